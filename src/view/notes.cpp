#include "view/notes.h"

#include <deque>
#include <map>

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
constexpr int kBottom = kScreenHeight - 4;  // the newest line's lower edge

struct Note {
  std::string text;  // cut to the map area's width when it was added
  int shownFrom = 0;  // g_frameCount when it was added
};

std::deque<Note> g_notes;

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

std::string StageLine(const TickReport& report) {
  std::vector<std::string> opened;
  for (const auto& type : g_buildingTypes)
    if (OfferedAtStage(*type, report.stageAfter) && !OfferedAtStage(*type, report.stageBefore))
      AddOnce(opened, ContentName(type->name));
  if (opened.empty()) return Format(_("町が段階 %d になりました"), report.stageAfter);
  return Format(_("町が段階 %d になりました (新しく %s)"), report.stageAfter, Joined(opened).c_str());
}

std::string DecayLine(const TickReport& report) {
  const TickReport::Decay& first = report.decays.front();
  bool oneKind = true;
  std::vector<std::string> goods;
  for (const TickReport::Decay& decay : report.decays) {
    oneKind = oneKind && decay.type == first.type && decay.good == first.good;
    AddOnce(goods, GoodName(decay.good));
  }
  const int count = static_cast<int>(report.decays.size());
  if (oneKind && count == 1)
    return Format(_("%sが%s不足でなくなりました"), TypeName(first.type), GoodName(first.good));
  if (oneKind)
    return Format(_("%s %d 軒が%s不足でなくなりました"), TypeName(first.type), count,
                  GoodName(first.good));
  return Format(_("%d 軒が%s不足でなくなりました"), count, Joined(goods).c_str());
}

std::string EvolutionLine(const TickReport& report) {
  const int target = report.evolutions.front().to;
  bool oneKind = true;
  for (const TickReport::Evolution& evolution : report.evolutions)
    oneKind = oneKind && evolution.to == target;
  const int count = static_cast<int>(report.evolutions.size());
  if (oneKind && count == 1) return Format(_("%sになりました"), TypeName(target));
  if (oneKind) return Format(_("%d 軒が%sになりました"), count, TypeName(target));
  return Format(_("%d 軒が建て替わりました"), count);
}

std::string DeficitLine(const TickReport& report) {
  std::vector<std::string> goods;
  for (int good : report.deficits) AddOnce(goods, GoodName(good));
  return Format(_("%sが足りません"), Joined(goods).c_str());
}

void DropOld() {
  while (!g_notes.empty() &&
         (static_cast<int>(g_notes.size()) > kMaxNotes ||
          static_cast<unsigned>(g_frameCount) - static_cast<unsigned>(g_notes.front().shownFrom) >=
              static_cast<unsigned>(kNoteFrames)))
    g_notes.pop_front();
}

}  // namespace

std::vector<std::string> TickNoteLines(const TickReport& report) {
  std::vector<std::string> lines;
  if (report.stageAfter > report.stageBefore) lines.push_back(StageLine(report));
  if (!report.decays.empty()) lines.push_back(DecayLine(report));
  if (!report.evolutions.empty()) lines.push_back(EvolutionLine(report));
  if (!report.deficits.empty() && lines.size() < kMaxNotes) lines.push_back(DeficitLine(report));
  return lines;
}

void AddTickNotes(const TickReport& report) {
  for (const std::string& line : TickNoteLines(report)) AddNote(line);
}

void AddNote(const std::string& text) {
  // Cut once here, so that drawing a frame builds no text.
  g_notes.push_back({FitText(text, kSidePanelLeft - 2 * kLeft - 8), g_frameCount});
  DropOld();
}

void ClearNotes() { g_notes.clear(); }

std::vector<std::string> ShownNotes() {
  DropOld();
  std::vector<std::string> shown;
  for (const Note& note : g_notes) shown.push_back(note.text);
  return shown;
}

void DrawNotes() {
  DropOld();
  const int black = MakeColor(0, 0, 0);
  int top = kBottom - kLineHeight * static_cast<int>(g_notes.size());
  for (const Note& note : g_notes) {
    // A dark band keeps the line readable over any building.
    SetBlendMode(1, 150);
    DrawBox(kLeft - 4, top, kLeft + TextWidth(note.text) + 4, top + kLineHeight - 1, black, true);
    SetBlendMode(0, 255);
    DrawText(kLeft, top + 1, note.text, g_white);
    top += kLineHeight;
  }
}
