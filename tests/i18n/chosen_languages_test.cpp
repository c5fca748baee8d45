// Which language the environment asks for: LANGUAGE wins when set, else the first locale
// variable set, and the C locale means the untranslated (Japanese) texts.
#include <gtest/gtest.h>

#include <string>

#include "i18n/translate.h"

namespace {

struct Case {
  const char* language;
  const char* lcAll;
  const char* lcMessages;
  const char* lang;
  std::string expected;
};

TEST(ChosenLanguages, FollowsTheVariablesInGettextsOrder) {
  const Case cases[] = {
      {nullptr, nullptr, nullptr, nullptr, ""},
      {"", "", "", "", ""},
      {"en", nullptr, nullptr, "C.UTF-8", "en"},
      {"en:fr", "C", nullptr, nullptr, "en:fr"},
      {"", "en_US.UTF-8", "fr_FR.UTF-8", "ja_JP.UTF-8", "en_US.UTF-8"},
      {nullptr, "", "en_GB.UTF-8", "C", "en_GB.UTF-8"},
      {nullptr, nullptr, nullptr, "ja_JP.UTF-8", "ja_JP.UTF-8"},
      // A C locale higher up hides a language set lower down.
      {nullptr, "C", nullptr, "en_US.UTF-8", ""},
      {nullptr, nullptr, "POSIX", "en_US.UTF-8", ""},
      {nullptr, nullptr, nullptr, "C.UTF-8", ""},
      {nullptr, "C.utf8", nullptr, "en_US.UTF-8", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "LANGUAGE=" << (c.language ? c.language : "(unset)")
                                    << " LC_ALL=" << (c.lcAll ? c.lcAll : "(unset)")
                                    << " LC_MESSAGES=" << (c.lcMessages ? c.lcMessages : "(unset)")
                                    << " LANG=" << (c.lang ? c.lang : "(unset)"));
    EXPECT_EQ(ChosenLanguages(c.language, c.lcAll, c.lcMessages, c.lang), c.expected);
  }
}

}  // namespace
