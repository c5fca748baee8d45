// Notes: short lines at the bottom of the map area telling what just happened (what the latest
// economy ticks did, a save that was written), newest last. Each stays kNoteFrames (about eight
// seconds) and none is pushed out sooner: what arrives while the rows are full waits its turn;
// the same words as the newest shown or waiting note are not shown twice.
// A long note wraps over up to three rows. The last kNotesKept notes stay in the history, with
// the tick they came in and, where a note is about one building, its place.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "economy/economy_tick.h"

constexpr int kNoteFrames = 500;  // 8 s of 16 ms frames
constexpr int kMaxNoteRows = 3;   // rows shown at once
constexpr std::size_t kNotesKept = 100;

// A cell of the map a note is about.
struct NotePlace {
  int x = 0, y = 0;
};

struct Note {
  std::string text;
  int tick = 0;  // the town's tick count when it came
  std::optional<NotePlace> place;
};

// What a tick's events come to (at most three notes): the town stage that rose (with the
// buildings it opens), the buildings lost (with the good that ran short), the buildings that
// evolved, the goods that ran out. A note about one building names its place.
std::vector<Note> TickNotes(const TickReport& report);

void AddTickNotes(const TickReport& report);
void AddNote(const std::string& text, std::optional<NotePlace> place = std::nullopt);
void ClearNotes();

// The notes shown now, oldest first, and the history, oldest first.
std::vector<std::string> ShownNotes();
const std::vector<Note>& NoteHistory();
// Counts every note ever added (cleared or not), so a screen can tell its list is out of date.
unsigned NotesAdded();
void DrawNotes();
