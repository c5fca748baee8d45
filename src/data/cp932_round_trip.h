// Whether a text comes back the same through Shift-JIS (CP932), the encoding of every file the
// game writes: some characters CP932 cannot hold at all, some it holds as another character
// (〜 U+301C comes back as ～ U+FF5E, ¥ as \), so a name using them never finds its type again.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "data/xml_nodes.h"

struct Cp932Change {
  std::string written;    // the character as written, UTF-8
  char32_t code = 0;
  std::string comesBack;  // what reading it back gives; "" when CP932 cannot hold it
  char32_t backCode = 0;
};

// The first character of valid UTF-8 text that does not come back the same; nothing when all do.
std::optional<Cp932Change> FirstCp932Change(std::string_view utf8);
// "〜 (U+301C) becomes ～ (U+FF5E) in Shift-JIS", in the player's language.
std::string Cp932ChangeText(const Cp932Change& change);

// "line 5: 😀 (U+1F600) cannot be written in Shift-JIS" for the first character of `utf8` that
// Shift-JIS cannot hold, as the reader refuses a text.
std::string CharacterNotInCp932Text(int line, const std::string& utf8);

// The first text of a tree to be written that would not come back the same, named with its
// element: "<type> "〜": …"; "" when every one does.
std::string TextNotSurvivingCp932(const XMLNodes& root);
