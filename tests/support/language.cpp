#include "support/language.h"

#include <cstdlib>

#include "i18n/translate.h"

namespace {

// Every test program starts in Japanese, the game's own language, whatever the machine's locale;
// the game binaries the tests start inherit it. A test that wants another language says so.
const bool kJapaneseFirst = [] {
  setenv("LANGUAGE", "ja", 1);
  return true;
}();

}  // namespace

ScopedLanguage::ScopedLanguage(const char* language) {
  if (const char* old = std::getenv("LANGUAGE")) previous_ = old;
  setenv("LANGUAGE", language, 1);
  SetUpLanguage(FindLocaleDir());
}

ScopedLanguage::~ScopedLanguage() {
  if (previous_)
    setenv("LANGUAGE", previous_->c_str(), 1);
  else
    unsetenv("LANGUAGE");
  SetUpLanguage(FindLocaleDir());
}
