// Notes: short lines at the bottom of the map area telling what just happened (what the latest
// economy ticks did, a save that was written), newest last, each for a few seconds, never more
// than three at once. They only tell; nothing waits for them.
#pragma once
#include <string>
#include <vector>

#include "economy/economy_tick.h"

constexpr int kNoteFrames = 300;  // a note shows for about five seconds
constexpr int kMaxNotes = 3;

// The lines a tick's events are summarised in (at most three): the town stage that rose (with
// the buildings it opens), the buildings lost (with the good that ran short), the buildings
// that evolved, the goods that ran out. Empty for a quiet tick.
std::vector<std::string> TickNoteLines(const TickReport& report);

void AddTickNotes(const TickReport& report);
void AddNote(const std::string& text);
void ClearNotes();

// The notes shown now, oldest first.
std::vector<std::string> ShownNotes();
void DrawNotes();
