/*
 * Words the events of an economy tick as notes and shows them for a while in rows at the lower
 * left. AddNote puts each note in the history and, unless it repeats the latest one, in a waiting
 * queue; Advance moves waiting notes into free rows and removes those whose time is up. Nothing
 * runs by itself: notes move on only when AddNote, ShownNotes or DrawNotes calls Advance. The
 * queues, the history and the change counter are shared by the whole file.
 */
#include "view/notes.h"

#include <deque>

#include "economy/catalogue_rules.h"
#include "i18n/format.h"
#include "i18n/translate.h"
#include "platform/platform.h"
#include "state/game_state.h"
#include "view/content_names.h"
#include "view/side_frame.h"
#include "view/utf8_text.h"

namespace {

constexpr int kLeft = 6;
constexpr int kLineHeight = 20;
constexpr int kBottom = kScreenHeight - 4;  // the newest row's lower edge
constexpr int kTextWidth = kSidePanelLeft - 2 * kLeft - 8;
// Notes waiting for a row; beyond this many the oldest waiting ones are left to the history.
constexpr std::size_t kMaxWaiting = 6;

struct ShownNote {
  std::string text;
  std::vector<std::string> rows;  // wrapped once when it came, so a frame builds no text
  int shownFrom = 0;               // g_frameCount when it got its rows
};

// Oldest first. Notes are appended as they get their rows, so the front one is the first to run
// out.
std::deque<ShownNote> g_shown;
std::deque<std::string> g_waiting;
std::vector<Note> g_history;
// Rises with each added note and with ClearNotes, so it shows changes that the history's size
// hides once that size stays at kNotesKept.
unsigned g_notesAdded = 0;

std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += (out.empty() ? "" : _("、")) + name;
  return out;
}

// Distinct names in first-seen order.
void AddOnce(std::vector<std::string>& names, const std::string& name) {
  for (const std::string& seen : names)
    if (seen == name) return;
  names.push_back(name);
}

// Lists what is offered at the new stage but was not at the old one, so a jump over several stages
// is told in one note. Types that share a name are listed once.
Note StageNote(const TickReport& report) {
  std::vector<std::string> opened;
  for (const auto& type : g_buildingTypes)
    if (OfferedAtStage(*type, report.stageAfter) && !OfferedAtStage(*type, report.stageBefore))
      AddOnce(opened, ContentName(type->name));
  Note note;
  note.text = opened.empty()
                  ? Format(_("町が段階 %d になりました"), report.stageAfter)
                  : Format(_("町が段階 %d になりました (新しく %s)"), report.stageAfter,
                           Joined(opened).c_str());
  // The building whose evolution raised it.
  for (const TickReport::Evolution& evolution : report.evolutions) {
    // The first evolution whose new type belongs to the reached stage gives the place. If none
    // matches, the note simply has no place.
    const int to = evolution.to;
    if (to >= 0 && to < static_cast<int>(g_buildingTypes.size()) &&
        g_buildingTypes[to]->stage == report.stageAfter) {
      note.place = NotePlace{evolution.x, evolution.y};
      break;
    }
  }
  return note;
}

// Needs at least one decay, since it reads the front; TickNotes checks that. One decay is told
// with its cell and place, three of the same type and good as a count of that type, and a mixture
// as a total with each good named once.
Note DecayNote(const TickReport& report) {
  const TickReport::Decay& first = report.decays.front();
  bool oneKind = true;
  std::vector<std::string> goods;
  for (const TickReport::Decay& decay : report.decays) {
    oneKind = oneKind && decay.type == first.type && decay.good == first.good;
    AddOnce(goods, GoodName(decay.good));
  }
  const int count = static_cast<int>(report.decays.size());
  if (oneKind && count == 1)
    return {Format(_("%s (%d, %d) が%s不足でなくなりました"), TypeName(first.type), first.x,
                   first.y, GoodName(first.good)),
            0, NotePlace{first.x, first.y}};
  if (oneKind)
    return {Format(P_("%s %d 軒が%s不足でなくなりました", "%s %d 軒が%s不足でなくなりました", count),
                   TypeName(first.type), count, GoodName(first.good)),
            0, std::nullopt};
  return {Format(P_("%d 軒が%s不足でなくなりました", "%d 軒が%s不足でなくなりました", count), count,
                 Joined(goods).c_str()),
          0, std::nullopt};
}

Note EvolutionNote(const TickReport& report) {
  const TickReport::Evolution& first = report.evolutions.front();
  bool oneKind = true;
  // Only the resulting type is compared. The buildings may have started as different types, which
  // is why the text for several names just the result.
  for (const TickReport::Evolution& evolution : report.evolutions)
    oneKind = oneKind && evolution.to == first.to;
  const int count = static_cast<int>(report.evolutions.size());
  if (oneKind && count == 1)
    return {Format(_("%s (%d, %d) が%sになりました"), TypeName(first.from), first.x, first.y,
                   TypeName(first.to)),
            0, NotePlace{first.x, first.y}};
  if (oneKind)
    return {Format(P_("%d 軒が%sになりました", "%d 軒が%sになりました", count), count,
                   TypeName(first.to)),
            0, std::nullopt};
  return {Format(P_("%d 軒が建て替わりました", "%d 軒が建て替わりました", count), count), 0,
          std::nullopt};
}

Note DeficitNote(const TickReport& report) {
  std::vector<std::string> goods;
  for (int good : report.deficits) AddOnce(goods, GoodName(good));
  return {Format(_("%sが足りません"), Joined(goods).c_str()), 0, std::nullopt};
}

// Counts wrapped rows, not notes: a note of two rows and a note of one make 3.
int ShownRows() {
  int rows = 0;
  for (const ShownNote& note : g_shown) rows += static_cast<int>(note.rows.size());
  return rows;
}

// Notes whose time is up go; waiting ones take the rows that are free, oldest first.
void Advance() {
  // The unsigned difference stays right when the frame counter wraps. If the counter was set back,
  // say from 100 to 90, the difference becomes huge and the note goes at once.
  while (!g_shown.empty() && static_cast<unsigned>(g_frameCount) -
                                     static_cast<unsigned>(g_shown.front().shownFrom) >=
                                 static_cast<unsigned>(kNoteFrames))
    g_shown.pop_front();
  while (!g_waiting.empty()) {
    // Only the front note is tried, so a shorter one behind it never overtakes. Wrapping to at
    // most kMaxNoteRows lets even the longest note fit once the rows are empty.
    std::vector<std::string> rows = WrapText(g_waiting.front(), kTextWidth, kMaxNoteRows);
    // An empty text still takes one row.
    if (rows.empty()) rows.push_back("");
    if (ShownRows() + static_cast<int>(rows.size()) > kMaxNoteRows) break;
    // The display time starts here, not in AddNote, so waiting costs a note none of it.
    g_shown.push_back({std::move(g_waiting.front()), std::move(rows), g_frameCount});
    g_waiting.pop_front();
  }
}

}  // namespace

std::vector<Note> TickNotes(const TickReport& report) {
  std::vector<Note> notes;
  if (report.stageAfter > report.stageBefore) notes.push_back(StageNote(report));
  if (!report.decays.empty()) notes.push_back(DecayNote(report));
  if (!report.evolutions.empty()) notes.push_back(EvolutionNote(report));
  // At most three notes come from a tick: when stage, decay and evolution notes are all present,
  // the deficit is left out of the history as well.
  if (!report.deficits.empty() && notes.size() < 3) notes.push_back(DeficitNote(report));
  return notes;
}

void AddTickNotes(const TickReport& report) {
  for (const Note& note : TickNotes(report)) AddNote(note.text, note.place);
}

void AddNote(const std::string& text, std::optional<NotePlace> place) {
  // Keeps the newest kNotesKept - 1 entries, so the one added next brings the history to exactly
  // kNotesKept.
  if (g_history.size() >= kNotesKept)
    g_history.erase(g_history.begin(),
                    g_history.end() - static_cast<std::ptrdiff_t>(kNotesKept - 1));
  g_history.push_back({text, g_town.clock.ticks, place});
  ++g_notesAdded;
  // The same words again while they are still on screen or waiting add nothing to read.
  const bool repeated = g_waiting.empty() ? !g_shown.empty() && g_shown.back().text == text
                                          : g_waiting.back() == text;
  // Only the latest note is compared, so A, B, A queues all three. A repeat has already entered
  // the history and the counter above.
  if (!repeated) g_waiting.push_back(text);
  while (g_waiting.size() > kMaxWaiting) g_waiting.pop_front();
  Advance();
}

void ClearNotes() {
  // Raised rather than reset, so a caller comparing counts notices the clearing too.
  ++g_notesAdded;
  g_shown.clear();
  g_waiting.clear();
  g_history.clear();
}

std::vector<std::string> ShownNotes() {
  Advance();
  std::vector<std::string> shown;
  for (const ShownNote& note : g_shown) shown.push_back(note.text);
  return shown;
}

// Refers to the live list: AddNote and ClearNotes invalidate references to its elements.
const std::vector<Note>& NoteHistory() { return g_history; }

unsigned NotesAdded() { return g_notesAdded; }

void DrawNotes() {
  Advance();
  const int black = MakeColor(0, 0, 0);
  // Measured up from the bottom: three rows start 60 pixels above kBottom, with the oldest note on
  // top.
  int top = kBottom - kLineHeight * ShownRows();
  for (const ShownNote& note : g_shown) {
    for (const std::string& row : note.rows) {
      // A dark band keeps the row readable over any building.
      SetBlendMode(1, 150);
      DrawBox(kLeft - 4, top, kLeft + TextWidth(row) + 4, top + kLineHeight - 1, black, true);
      // Restored before the text, which would otherwise be blended like the band.
      SetBlendMode(0, 255);
      DrawText(kLeft, top + 1, row, g_white);
      top += kLineHeight;
    }
  }
}
