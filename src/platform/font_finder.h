// Finds a font file that really covers Japanese, through fontconfig. fontconfig always offers
// some match, so the match is checked for the "ja" language and a few kana and kanji.
#pragma once
#include <optional>
#include <string>

struct FontFile {
  std::string path;
  int index = 0;  // face inside a collection file
};

constexpr const char* kJapaneseFontPattern = "sans-serif:lang=ja";
constexpr const char* kJapaneseFontPackage = "fonts-ipafont-gothic";

// The best match for a fontconfig pattern, or nullopt when that match does not cover Japanese.
std::optional<FontFile> FindJapaneseFont(const std::string& pattern);
