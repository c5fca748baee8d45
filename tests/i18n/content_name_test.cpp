// Texts and the names of goods and buildings through the compiled translations in build/locale,
// switching the language within one run the way the game's start-up sets it.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "i18n/translate.h"

namespace {

const char* const kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// Puts the language variables and the messages locale back as they were.
class LanguageTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
    savedLocale_ = std::setlocale(LC_MESSAGES, nullptr);
  }
  void TearDown() override {
    for (size_t i = 0; i < saved_.size(); ++i) SetVariable(kVariables[i], saved_[i]);
    std::setlocale(LC_MESSAGES, savedLocale_.c_str());
  }
  static void SetVariable(const char* name, const std::optional<std::string>& value) {
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  // Starts the language the way the game does, with only these variables set.
  static void UseLanguage(const char* language, const char* lcAll, const char* lang) {
    auto from = [](const char* v) { return v ? std::optional<std::string>(v) : std::nullopt; };
    SetVariable("LANGUAGE", from(language));
    SetVariable("LC_ALL", from(lcAll));
    SetVariable("LC_MESSAGES", std::nullopt);
    SetVariable("LANG", from(lang));
    SetUpLanguage(MIRUTANA_BUILD_LOCALE_DIR);
  }

 private:
  std::vector<std::optional<std::string>> saved_;
  std::string savedLocale_;
};

TEST_F(LanguageTest, TheTestsFindTheBuildsTranslations) {
  EXPECT_TRUE(std::filesystem::equivalent(FindLocaleDir(), MIRUTANA_BUILD_LOCALE_DIR))
      << FindLocaleDir();
}

// One run through all rows: a lookup cached under the previous language would show here.
TEST_F(LanguageTest, ShippedNamesFollowTheChosenLanguage) {
  struct Case {
    const char* language;
    const char* lcAll;
    const char* lang;
    const char* name;
    const char* expected;
  };
  const Case cases[] = {
      // English asked for through a locale this machine need not have installed; first, while
      // the messages locale is still the program's initial "C".
      {nullptr, nullptr, "en_US.UTF-8", "城", "Castle"},
      {"en", nullptr, "C.UTF-8", "木", "Wood"},
      {nullptr, nullptr, "C.UTF-8", "木", "木"},
      {"en", nullptr, "C.UTF-8", "木こり小屋", "Woodcutter's Hut"},
      {nullptr, "C", "en_US.UTF-8", "城", "城"},
      {nullptr, nullptr, "ja_JP.UTF-8", "城", "城"},
      // LANGUAGE wins even over a C locale, which gettext alone would not allow.
      {"en", nullptr, "C", "石材", "Stone"},
      {"en", "C", "ja_JP.UTF-8", "布", "Cloth"},
      {"", "POSIX", "en_US.UTF-8", "布", "布"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "LANGUAGE=" << (c.language ? c.language : "(unset)")
                                    << " LC_ALL=" << (c.lcAll ? c.lcAll : "(unset)")
                                    << " LANG=" << c.lang << " name=" << c.name);
    UseLanguage(c.language, c.lcAll, c.lang);
    EXPECT_STREQ(ContentName(c.name), c.expected);
  }
}

TEST_F(LanguageTest, NamesWithoutTranslationComeBackAsTheyAre) {
  UseLanguage("en", nullptr, "C.UTF-8");
  ASSERT_STREQ(ContentName("木"), "Wood");
  // The same storage, not a copy: the caller's string keeps the result alive.
  const std::string unknown = "未知の品";
  EXPECT_EQ(ContentName(unknown), unknown.c_str());
  // gettext would give the catalogue's header for an empty text.
  EXPECT_STREQ(ContentName(""), "");
  const char* text = "まだ訳のない文";
  EXPECT_EQ(Translate(text), text);
  EXPECT_STREQ(Translate("セーブ"), "Save");
}

}  // namespace
