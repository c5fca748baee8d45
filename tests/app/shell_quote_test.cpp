// Words in a recorded script's replay command read back unchanged by a POSIX shell.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/shell_quote.h"

namespace {

TEST(ShellQuoted, PlainWordsStayAndOthersAreQuoted) {
  const std::pair<std::string, std::string> cases[] = {
      {"content", "content"},
      {"/home/me/game-1.0/saves_2,x:y@z%+=", "/home/me/game-1.0/saves_2,x:y@z%+="},
      {"", "''"},
      {"my town.sav", "'my town.sav'"},
      {"it's", "'it'\\''s'"},
      {"$HOME;rm *", "'$HOME;rm *'"},
      {"=x", "'=x'"},
      {"町.sav", "'町.sav'"},
  };
  for (const auto& [word, quoted] : cases) EXPECT_EQ(ShellQuoted(word), quoted) << word;
}

// The shell itself reads each quoted word back as it was.
TEST(ShellQuoted, TheShellReadsTheWordBack) {
  for (const std::string word : {"a b", "it's", "'\"\\`$(x)`", "tab\there", "line\nbreak", "-n"}) {
    const std::string command = "printf %s " + ShellQuoted(word);
    std::FILE* shell = popen(command.c_str(), "r");
    ASSERT_NE(shell, nullptr);
    std::string back;
    char buffer[256];
    while (std::size_t got = std::fread(buffer, 1, sizeof buffer, shell)) back.append(buffer, got);
    EXPECT_EQ(pclose(shell), 0);
    EXPECT_EQ(back, word);
  }
}

}  // namespace
