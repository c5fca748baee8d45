/*
 * Asks fontconfig for its best match to a pattern and returns that match's file and face index
 * only if its language and character sets both pass the Japanese check; the configuration is
 * loaded afresh for each call.
 */
#include "platform/font_finder.h"

#include <fontconfig/fontconfig.h>

namespace {

bool CoversJapanese(FcPattern* match) {
  FcLangSet* languages = nullptr;
  // A "ja" entry that differs only in territory still passes.
  if (FcPatternGetLangSet(match, FC_LANG, 0, &languages) != FcResultMatch ||
      FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>("ja")) == FcLangDifferentLang)
    return false;
  // Both sets belong to the pattern, so they are not freed here.
  FcCharSet* chars = nullptr;
  if (FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
  // Hiragana, katakana, kanji and a full-width sign the game's texts use.
  for (FcChar32 c : {0x3042u, 0x30A2u, 0x6728u, 0x98DFu, 0xFF08u})
    if (!FcCharSetHasChar(chars, c)) return false;
  return true;
}

}  // namespace

std::optional<FontFile> FindJapaneseFont(const std::string& pattern) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return std::nullopt;
  std::optional<FontFile> found;
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
  if (wanted) {
    // FcFontMatch needs both substitutions done first.
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, wanted, &result);
    if (match && result == FcResultMatch && CoversJapanese(match)) {
      FcChar8* file = nullptr;
      int index = 0;
      if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        // Without an index in the match, face 0 stands.
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // The path is copied here because `file` points into `match`, destroyed below.
        found = FontFile{reinterpret_cast<const char*>(file), index};
      }
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(wanted);
  }
  FcConfigDestroy(config);
  return found;
}
