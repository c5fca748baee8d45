/*
 * Finds text that a trip into CP932 and back would change. FirstCp932Change judges one text, going
 * character by character only when the text as a whole does not come back. TextNotSurvivingCp932
 * applies it through a tree, depth first, and stops at the first finding. CharacterNotInCp932Text
 * asks the narrower question of which character has no CP932 form, and shares the wording of
 * Cp932ChangeText.
 */
#include "data/cp932_round_trip.h"

#include <algorithm>
#include <unordered_set>

#include "i18n/format.h"
#include "i18n/translate.h"
#include "i18n/utf8.h"
#include "platform/cp932.h"

namespace {

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::optional<Cp932Change> FirstCp932Change(std::string_view utf8) {
  if (IsAscii(utf8)) return std::nullopt;
  // Most texts are ASCII or come back whole: one conversion each way tells.
  if (const auto encoded = Utf8ToCp932(utf8); encoded && Cp932ToUtf8Lossy(*encoded) == utf8)
    return std::nullopt;
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8Char c = DecodeUtf8(utf8, at);
    if (c.length == 0) return std::nullopt;  // not UTF-8: the reader refuses it first
    const std::string_view written = utf8.substr(at, c.length);
    at += c.length;
    if (c.code < 0x80) continue;
    const auto encoded = Utf8ToCp932(written);
    const std::string back = encoded ? Cp932ToUtf8Lossy(*encoded) : std::string();
    // `back` is empty when the encoding failed and `written` never is, so a character CP932 cannot
    // hold always counts as changed.
    if (back == written) continue;
    Cp932Change change{std::string(written), c.code, back, 0};
    if (!back.empty()) change.backCode = DecodeUtf8(back, 0).code;
    return change;
  }
  // Reached when each character comes back on its own although the whole text did not.
  return std::nullopt;
}

std::string Cp932ChangeText(const Cp932Change& change) {
  const unsigned code = static_cast<unsigned>(change.code);
  if (change.comesBack.empty())
    return Format(_("%s (U+%04X) は Shift_JIS (CP932) で表せません"), change.written.c_str(), code);
  return Format(_("%s (U+%04X) は Shift_JIS (CP932) を通ると %s (U+%04X) に変わります"),
                change.written.c_str(), code, change.comesBack.c_str(),
                static_cast<unsigned>(change.backCode));
}

std::string CharacterNotInCp932Text(int line, const std::string& utf8) {
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8Char c = DecodeUtf8(utf8, at);
    if (c.length == 0) break;
    const std::string written = utf8.substr(at, c.length);
    at += c.length;
    // A character that CP932 holds as another one is passed over here, unlike in FirstCp932Change.
    if (c.code >= 0x80 && !Utf8ToCp932(written))
      return Format(_("%d 行目: %s"), line, Cp932ChangeText({written, c.code, "", 0}).c_str());
  }
  // Covers text that is not valid UTF-8, or in which no single character could be blamed: the line
  // is still named.
  return Format(_("%d 行目: %s"), line, _("Shift_JIS (CP932) で表せない文字があります"));
}

namespace {

// Names come back many times in a save: each different one is converted once.
std::string FindIn(const XMLNodes& node, const XMLNodes* parent,
                   std::unordered_set<std::string>& comeBack) {
  if (node.Name() == "#text") {
    // The set holds only non-ASCII texts that passed. A text that fails ends the whole search, so
    // it never needs remembering.
    if (IsAscii(node.Text()) || comeBack.count(node.Text()) > 0) return "";
    if (const auto change = FirstCp932Change(node.Text()))
      return Format(_("<%s> の \"%s\": %s"), parent ? parent->Name().c_str() : "",
                    node.Text().c_str(), Cp932ChangeText(*change).c_str());
    comeBack.insert(node.Text());
    return "";
  }
  for (const auto& child : node.Children())
    if (child)
      if (std::string found = FindIn(*child, &node, comeBack); !found.empty()) return found;
  return "";
}

}  // namespace

std::string TextNotSurvivingCp932(const XMLNodes& root) {
  std::unordered_set<std::string> comeBack;
  return FindIn(root, nullptr, comeBack);
}
