/*
 * Turns script text into events in one pass that stops at the first malformed line. ParseScript
 * takes the lines in turn, offers each to ReadHeaderLine until an event has been read, cuts off
 * its comment and gives the rest to ParseLine, which takes words off the front with NextWord and
 * fills the event. Parsing works on views into the caller's string, and what is kept is copied
 * out. The header's writer and reader share their constants, so the two stay matched.
 */
#include "platform/script_parser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <string_view>

#include "i18n/format.h"
#include "i18n/number_read.h"
#include "i18n/translate.h"
#include "i18n/utf8.h"

namespace {

// The size must equal the number of names: a larger one would add empty entries, and
// IsScriptKeyName would then accept a missing name.
constexpr std::array<std::string_view, 25> kKeyNames = {
    "Return", "Escape", "BackSpace", "Delete", "Tab",    "Left",     "Right", "Up", "Down",
    "Home",   "End",    "Space",     "PageUp", "PageDown", "F11",
    "0",      "1",      "2",         "3",      "4",      "5",        "6",     "7",  "8",  "9"};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Splits off the next blank-separated word; `rest` keeps what follows it (leading blanks kept).
std::string_view NextWord(std::string_view& rest) {
  size_t start = 0;
  while (start < rest.size() && IsBlank(rest[start])) ++start;
  size_t end = start;
  while (end < rest.size() && !IsBlank(rest[end])) ++end;
  // From " 12 key Up" this takes "12" and leaves " key Up"; with nothing but blanks left, both the
  // word and the rest come out empty.
  std::string_view word = rest.substr(start, end - start);
  rest.remove_prefix(end);
  return word;
}

bool OnlyBlanks(std::string_view text) {
  return std::all_of(text.begin(), text.end(), IsBlank);
}

// An optionally signed decimal int; rejects empty text, stray characters and overflow.
bool ParseInt(std::string_view word, int* value) {
  // A leading plus is refused here, so "+5" is malformed whatever the shared reader accepts.
  if (!word.empty() && word[0] == '+') return false;
  return ReadWholeDecimal(word, value, true);
}

// Parses one line without its comment; false with `why` set when it is malformed.
bool ParseLine(std::string_view line, ScriptEvent* event, std::string* why) {
  std::string_view rest = line;
  std::string_view frameWord = NextWord(rest);
  if (!ParseInt(frameWord, &event->frame) || event->frame < 1) {
    *why = Format(_("フレームは 1 以上の整数で書いてください ('%s' ではなく)"), std::string(frameWord).c_str());
    return false;
  }
  std::string_view kind = NextWord(rest);
  if (kind == "mouse") {
    event->kind = ScriptEvent::Kind::Mouse;
    // The pointers and the names run in the same order, so the loop can say which field was wrong.
    int* fields[3] = {&event->x, &event->y, &event->buttons};
    const char* names[3] = {"X", "Y", "BUTTONS"};
    for (int i = 0; i < 3; ++i) {
      std::string_view word = NextWord(rest);
      if (!ParseInt(word, fields[i])) {
        *why = Format(_("mouse には X Y BUTTONS を整数で書いてください。%s が正しくありません"), names[i]);
        return false;
      }
    }
    // The buttons are bits added together: 5 is left and middle.
    if (event->buttons < 0 || event->buttons > 7) {
      *why = _("mouse の BUTTONS は 0 から 7 です (1 左、2 右、4 中)");
      return false;
    }
  } else if (kind == "text") {
    event->kind = ScriptEvent::Kind::Text;
    // The text is everything after the single space that follows the word.
    if (rest.empty() || rest[0] != ' ' || rest.size() == 1) {
      *why = _("text の後には空白を一つ置いて文字を書いてください");
      return false;
    }
    // Just one space goes, so further blanks belong to the text: "3 text  hi" gives " hi".
    // Trailing blanks stay too, which is why this branch returns before the check for leftovers.
    rest.remove_prefix(1);
    if (!IsValidUtf8(rest)) {
      *why = _("text の文字が正しい UTF-8 ではありません");
      return false;
    }
    event->text = std::string(rest);
    return true;
  } else if (kind == "key") {
    event->kind = ScriptEvent::Kind::Key;
    std::string_view name = NextWord(rest);
    if (!IsScriptKeyName(std::string(name))) {
      *why = Format(_("知らないキー '%s' です (Return, Escape, BackSpace, Delete, Tab, Left, Right, Up, "
                      "Down, Home, End, Space, PageUp, PageDown, F11, 0 から 9 のどれかを使ってください)"),
                    std::string(name).c_str());
      return false;
    }
    event->text = std::string(name);
  } else {
    *why = Format(_("知らない入力 '%s' です (mouse, text, key のどれかを使ってください)"), std::string(kind).c_str());
    return false;
  }
  if (!OnlyBlanks(rest)) {
    *why = Format(_("入力の後に余分な文字があります: '%s'"), std::string(rest).c_str());
    return false;
  }
  return true;
}

constexpr std::string_view kHeaderStart = "# mirutana ";
constexpr std::string_view kHeaderEnd = " input, written by --record";
constexpr std::string_view kSeedStart = "# seed ";

// A header line of a recorded script: who wrote it and with which seed; others are left alone.
void ReadHeaderLine(std::string_view line, ScriptParseResult* result) {
  // The length test keeps the two ends from overlapping and demands at least one character of
  // version between them.
  if (line.starts_with(kHeaderStart) && line.ends_with(kHeaderEnd) &&
      line.size() > kHeaderStart.size() + kHeaderEnd.size()) {
    line.remove_prefix(kHeaderStart.size());
    line.remove_suffix(kHeaderEnd.size());
    result->recordedBy = std::string(line);
  } else if (line.starts_with(kSeedStart)) {
    line.remove_prefix(kSeedStart.size());
    std::uint64_t seed = 0;
    const char* end = line.data() + line.size();
    const auto [stop, failed] = std::from_chars(line.data(), end, seed);
    // The whole remainder must be a number that fits 64 bits. "# seed 12x" stops at the x, so the
    // seed stays unset, and the line still passes as a comment.
    if (failed == std::errc() && stop == end) result->recordedSeed = seed;
  }
}

}  // namespace

std::string RecordedScriptHeader(const std::string& version, std::uint64_t seed,
                                 const std::string& replayCommand) {
  return std::string(kHeaderStart) + version + std::string(kHeaderEnd) + "\n" +
         std::string(kSeedStart) + std::to_string(seed) + "\n# replay: " + replayCommand + "\n";
}

bool IsScriptKeyName(const std::string& name) {
  // The match is exact, case included: "Up" is a key, "up" is not.
  return std::find(kKeyNames.begin(), kKeyNames.end(), name) != kKeyNames.end();
}

ScriptParseResult ParseScript(const std::string& contents) {
  ScriptParseResult result;
  std::string_view all = contents;
  int lineNumber = 0;
  while (!all.empty()) {
    size_t end = all.find('\n');
    std::string_view line = all.substr(0, end);
    // A last line without a newline needs its own case: npos + 1 wraps to 0, nothing would be
    // removed and the loop would never end.
    all.remove_prefix(end == std::string_view::npos ? all.size() : end + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (result.events.empty()) ReadHeaderLine(line, &result);  // only above the first event
    // The cut comes after the header check, since header lines are comments themselves. It applies
    // inside text as well: "5 text a#b" types "a".
    size_t hash = line.find('#');
    if (hash != std::string_view::npos) line = line.substr(0, hash);
    if (OnlyBlanks(line)) continue;
    ScriptEvent event;
    event.line = lineNumber;
    std::string why;
    if (!ParseLine(line, &event, &why)) {
      result.error = Format(_("%d 行目: %s"), lineNumber, why.c_str());
      result.errorLine = lineNumber;
      // Drops the events of earlier good lines, so a failed script yields none of them.
      result.events.clear();
      return result;
    }
    result.events.push_back(std::move(event));
  }
  // Stable, so events of the same frame keep their file order, such as a press and the release
  // written after it.
  std::stable_sort(result.events.begin(), result.events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  result.ok = true;
  return result;
}
