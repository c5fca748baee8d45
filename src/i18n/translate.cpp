#include "i18n/translate.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

// glibc caches every lookup; bumping this counter makes it forget them after a language switch.
extern "C" int _nl_msg_cat_cntr;

namespace {

constexpr const char* kTextDomain = "mirutana";
constexpr const char* kContentDomain = "mirutana-content";

bool IsUntranslatedLocale(const char* name) {
  return std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0 ||
         std::strncmp(name, "C.", 2) == 0;
}

bool IsSet(const char* value) { return value != nullptr && value[0] != '\0'; }

}  // namespace

const char* Translate(const char* msgid) { return dgettext(kTextDomain, msgid); }

const char* TranslatePlural(const char* singular, const char* plural, unsigned long count) {
  return dngettext(kTextDomain, singular, plural, count);
}

const char* TranslateInto(const char* language, const char* msgid) {
  const char* chosen = std::getenv("LANGUAGE");
  const std::string previous = chosen ? chosen : "";
  setenv("LANGUAGE", language, 1);
  ++_nl_msg_cat_cntr;
  // The catalogue stays loaded once read, so the text outlives the switch back.
  const char* text = dgettext(kTextDomain, msgid);
  if (chosen)
    setenv("LANGUAGE", previous.c_str(), 1);
  else
    unsetenv("LANGUAGE");
  ++_nl_msg_cat_cntr;
  return text;
}

const char* ContentName(const std::string& name) {
  // gettext("") is the catalogue's header, not an empty name.
  if (name.empty()) return name.c_str();
  return dgettext(kContentDomain, name.c_str());
}

std::string ChosenLanguages(const char* language, const char* lcAll, const char* lcMessages,
                            const char* lang) {
  if (IsSet(language)) return language;
  for (const char* value : {lcAll, lcMessages, lang})
    if (IsSet(value)) return IsUntranslatedLocale(value) ? "" : value;
  return "";
}

void SetUpLanguage(const std::string& localeDir) {
  std::string languages = ChosenLanguages(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                          std::getenv("LC_MESSAGES"), std::getenv("LANG"));
  setenv("LANGUAGE", languages.c_str(), 1);
  // Only the messages category: numbers in the content files are read in the C locale.
  // glibc ignores LANGUAGE while that category is "C", and a fresh Debian has no locale but
  // C.UTF-8, so the language comes from LANGUAGE on top of C.UTF-8 rather than from whichever
  // locales happen to be installed.
  const char* messages = std::setlocale(LC_MESSAGES, "");
  if (messages == nullptr || IsUntranslatedLocale(messages)) {
    if (std::setlocale(LC_MESSAGES, "C.UTF-8") == nullptr) std::setlocale(LC_MESSAGES, "C.utf8");
  }
  for (const char* domain : {kTextDomain, kContentDomain}) {
    bindtextdomain(domain, localeDir.c_str());
    // The texts are drawn as UTF-8 whatever LC_CTYPE says.
    bind_textdomain_codeset(domain, "UTF-8");
  }
  ++_nl_msg_cat_cntr;
}

std::string FindLocaleDir() {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::path exeDir = fs::read_symlink("/proc/self/exe", error).parent_path();
  if (!error) {
    // The build tree keeps them in build/locale, above the game, its tests and its tools.
    std::vector<fs::path> candidates;
    for (fs::path dir = exeDir; candidates.size() < 4; dir = dir.parent_path()) {
      candidates.push_back(dir / "locale");
      if (dir == dir.parent_path()) break;
    }
    // An install, relative to the binary so that the installed tree can be moved.
    candidates.push_back(exeDir / MIRUTANA_LOCALE_DIR_FROM_BIN);
    for (const fs::path& dir : candidates)
      if (fs::exists(dir / "en/LC_MESSAGES/mirutana.mo", error)) return dir.lexically_normal().string();
  }
  return MIRUTANA_INSTALL_LOCALE_DIR;
}
