/*
 * Reads catalogue values and records where the reading departs from the text. Each value reader
 * returns the same result with or without notes; a second, stricter look at the text only decides
 * whether a warning is added. The remaining functions report unread keys, values carried over,
 * nodes that are no definitions and names a save would change. Findings are stored without file
 * name or line in their text, and NoteLine puts those in front when they are shown.
 */
#include "data/catalogue_notes.h"

#include <charconv>
#include <cmath>

#include "data/cp932_round_trip.h"
#include "data/number_text.h"
#include "i18n/format.h"
#include "i18n/number_read.h"
#include "i18n/translate.h"

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Trimmed(const std::string& text) {
  const char* blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(blanks);
  // Text of blanks alone ends here; otherwise npos would be passed to substr as the start, which
  // throws.
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Other full-width characters also begin with EF BC, so the third byte decides. It is compared as
// unsigned because a plain char may be signed and would then be negative.
bool StartsWithFullWidthDigit(const std::string& utf8) {
  // U+FF10 to U+FF19: EF BC 90 to EF BC 99.
  return utf8.size() >= 3 && utf8.compare(0, 2, "\xEF\xBC") == 0 &&
         static_cast<unsigned char>(utf8[2]) >= 0x90 && static_cast<unsigned char>(utf8[2]) <= 0x99;
}

void WarnReadAs(const XMLNodes& key, const std::string& shownValue, CatalogueNotes& notes) {
  const std::string value = ElementValue(key);
  if (StartsWithFullWidthDigit(Trimmed(value)))
    notes.Add(NoteKind::kWarning, key,
              Format(_("<%s> の %s を %s と読みます。全角の数字は読めないので、半角で書いてください"),
                     key.Name().c_str(), Quoted(value).c_str(), shownValue.c_str()));
  else
    notes.Add(NoteKind::kWarning, key,
              Format(_("<%s> の %s を %s と読みます"), key.Name().c_str(), Quoted(value).c_str(),
                     shownValue.c_str()));
}

// Changes only A to Z, whatever the locale, so the bytes of multi-byte UTF-8 characters stay
// intact.
std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

}  // namespace

// An element's own text sits in #text children, so a node with text of its own is something else,
// such as a processing instruction, whose name has no '#' to tell it by.
bool IsDefinitionElement(const XMLNodes& node) {
  return !node.Name().empty() && node.Name()[0] != '#' && node.Text().empty();
}

std::string NoteLine(const std::string& file, const CatalogueNote& note) {
  if (note.line <= 0) return file + ": " + note.text;
  return Format(_("%s %d 行目: %s"), file.c_str(), note.line, note.text.c_str());
}

int NotedInt(const XMLNodes& key, CatalogueNotes* notes) {
  const std::string value = ElementValue(key);
  const int read = CatalogueInt(value);
  if (notes && HasElementValue(key)) {
    const std::string plain = Trimmed(value);
    int whole = 0;
    // The parsed number is thrown away: only success counts. For "12abc" the value returned is
    // still the 12 from CatalogueInt, and the failure here brings the warning.
    if (!ReadWholeDecimal(plain, &whole, true)) WarnReadAs(key, std::to_string(read), *notes);
  }
  return read;
}

double NotedDouble(const XMLNodes& key, CatalogueNotes* notes) {
  const std::string value = ElementValue(key);
  const double read = CatalogueDouble(value);
  // A number no stock can hold is the checker's problem, not a reading to warn about.
  if (notes && HasElementValue(key) && std::isfinite(read)) {
    double whole = 0.0;
    if (!ReadWholeDecimal(Trimmed(value), &whole, true)) {
      char buffer[64];
      // Without a precision, to_chars writes the shortest text that reads back as the same double,
      // so 0.1 is shown as 0.1. It adds no terminating zero, hence the string is built from the
      // end pointer.
      const auto end = std::to_chars(buffer, buffer + sizeof buffer, read).ptr;
      WarnReadAs(key, std::string(buffer, end), *notes);
    }
  }
  return read;
}

bool NotedFlag(const XMLNodes& key, CatalogueNotes* notes) {
  const std::string value = ElementValue(key);
  // Only the exact text "1" is true. "0" and an empty key are false without a warning; other texts
  // are false with one.
  const bool read = value == "1";
  if (notes && HasElementValue(key) && value != "1" && value != "0")
    notes->Add(NoteKind::kWarning, key,
               Format(_("<%s> の %s を 0 (いいえ) と読みます。1 か 0 を書いてください"),
                      key.Name().c_str(), Quoted(value).c_str()));
  return read;
}

void NoteUnknownKey(const XMLNodes& key, std::initializer_list<const char*> known,
                    CatalogueNotes* notes) {
  if (!notes || !IsDefinitionElement(key)) return;
  for (const char* name : known) {
    if (key.Name() == name) return;
    // Only the key is lowered, so the entries of `known` must be in lower case for the hint about
    // letter case to appear.
    if (LowerAscii(key.Name()) == name) {
      notes->Add(NoteKind::kWarning, key,
                 Format(_("<%s> は読まれません。大文字と小文字を区別するので、<%s> と書いてください"),
                        key.Name().c_str(), name));
      return;
    }
  }
  notes->Add(NoteKind::kWarning, key,
             Format(_("<%s> はゲームが読まないキーなので、読み飛ばします"), key.Name().c_str()));
}

void NoteMissingKeys(const XMLNodes& definition, const std::vector<CarriedKey>& carried, bool first,
                     CatalogueNotes* notes) {
  // The first definition starts from plain defaults (0, no picture), which surprise nobody.
  if (!notes || first) return;
  for (const CarriedKey& key : carried) {
    bool given = false;
    // Presence alone counts: a key that is there but empty is treated as given and gets no warning
    // here.
    for (const auto& child : definition.Children()) given = given || child->Name() == key.key;
    if (given) continue;
    notes->Add(NoteKind::kWarning, definition,
               Format(_("<%s> がありません。前の定義と同じ %s を使います"), key.key,
                      key.used.c_str()));
  }
}

void NoteNotADefinition(const XMLNodes& node, CatalogueNotes* notes) {
  if (!notes) return;
  if (node.Name() == "#comment")
    notes->Add(NoteKind::kRemark, node, _("コメントは定義ではないので、読み飛ばします"));
  else if (node.Name() == "#text" || node.Name() == "#cdata-section")
    notes->Add(NoteKind::kWarning, node,
               Format(_("定義の間にあるテキスト %s は定義ではないので、読み飛ばします"),
                      Quoted(Trimmed(node.Text())).c_str()));
  else
    notes->Add(NoteKind::kRemark, node,
               Format(_("処理命令 <?%s?> は定義ではないので、読み飛ばします"), node.Name().c_str()));
}

// SayDefinition uses the empty result to tell a character change, which this function words, from
// other reasons a name fails to survive a save.
std::string NameSaveProblem(const std::string& name) {
  const auto change = FirstCp932Change(name);
  if (!change) return "";
  return Format(_("名前 %s はセーブから元どおりに戻りません: %s"), Quoted(name).c_str(),
                Cp932ChangeText(*change).c_str());
}
