// config.txt: which lines set which values, and which values the game refuses.
#include "app/config_reader.h"

#include <gtest/gtest.h>

#include "support/test_paths.h"

namespace {

struct ConfigCase {
  const char* what;
  std::string file;
  std::vector<int> expected;  // Chip_Height, Chip_Width, Chip_Length, Chip_Variety, Height_Mountain, Info_Variety
};

std::vector<int> Read(const std::string& contents) {
  const std::string path = ScratchDir() + "/config.txt";
  WriteFile(path, contents);
  return ReadConfig(path);
}

TEST(ConfigReader, ReadsTheCases) {
  const ConfigCase cases[] = {
      {"all six keys",
       "Chip_Height=16\nChip_Width=64\nChip_Length=32\nChip_Variety=4\nHeight_Mountain=9\n"
       "Info_Variety=3\n",
       {16, 64, 32, 4, 9, 3}},
      {"blanks anywhere, even between digits", " Chip_Width \t= 6 4\n", {0, 64, 0, 0, 0, 0}},
      {"full-width spaces are blanks", "\x81@Chip_Width\x81@=\x81@" "64\n", {0, 64, 0, 0, 0, 0}},
      {"number ends at the first other character", "Chip_Width=64 # wide\n", {0, 64, 0, 0, 0, 0}},
      {"trailing = still two tokens", "Chip_Width=64=\n", {0, 64, 0, 0, 0, 0}},
      {"== gives three tokens", "Chip_Width==64\n", {0, 0, 0, 0, 0, 0}},
      {"two = with text gives three tokens", "Chip_Width=64=1\n", {0, 0, 0, 0, 0, 0}},
      {"keys are case-sensitive", "chip_width=64\n", {0, 0, 0, 0, 0, 0}},
      {"comment line", "#Chip_Width=64\n", {0, 0, 0, 0, 0, 0}},
      {"blank before # is no comment, key keeps the #", " #Chip_Width=64\n", {0, 0, 0, 0, 0, 0}},
      {"signs", "Chip_Width=+7\nChip_Length=-5\n", {0, 7, -5, 0, 0, 0}},
      {"hex reads as 0", "Chip_Width=0x10\n", {0, 0, 0, 0, 0, 0}},
      {"64abc reads 64", "Chip_Width=64abc\n", {0, 64, 0, 0, 0, 0}},
      {"last line wins", "Chip_Width=64\nChip_Width=32\n", {0, 32, 0, 0, 0, 0}},
      {"no number keeps the previous value", "Chip_Width=64\nChip_Width=wide\n", {0, 64, 0, 0, 0, 0}},
      {"empty value keeps the previous value", "Chip_Width=64\nChip_Width= \n", {0, 64, 0, 0, 0, 0}},
      {"too large keeps the previous value", "Chip_Width=64\nChip_Width=99999999999\n", {0, 64, 0, 0, 0, 0}},
      {"last line without line end", "Chip_Height=16\nChip_Width=64", {16, 64, 0, 0, 0, 0}},
      {"CRLF line ends", "Chip_Width=64\r\nChip_Length=32\r\n", {0, 64, 32, 0, 0, 0}},
      {"unknown keys and junk ignored", "Foo=1\n\n=\njunk\nChip_Variety=4\n", {0, 0, 0, 4, 0, 0}},
      {"only comments: six zeros", "# nothing\n# here\n", {0, 0, 0, 0, 0, 0}},
  };
  for (const ConfigCase& c : cases) EXPECT_EQ(Read(c.file), c.expected) << c.what;
}

TEST(ConfigReader, MissingFileGivesEmptyResult) {
  EXPECT_TRUE(ReadConfig(ScratchDir() + "/no-such-config.txt").empty());
}

TEST(ConfigReader, ProblemNamesTheFirstUnusableKey) {
  const std::vector<int> good = {16, 64, 32, 4, 0, 3};
  EXPECT_EQ(ConfigProblem(good), "");
  EXPECT_EQ(ConfigProblem({0, 64, 32, 2, 0, 1}), "") << "the smallest usable values";
  struct ProblemCase {
    std::vector<int> values;
    const char* key;
  };
  const ProblemCase cases[] = {
      {{16, 0, 32, 4, 0, 3}, "Chip_Width"},   {{16, -64, 32, 4, 0, 3}, "Chip_Width"},
      {{16, 64, 0, 4, 0, 3}, "Chip_Length"},  {{16, 64, 32, 1, 0, 3}, "Chip_Variety"},
      {{16, 64, 32, 4, 0, 0}, "Info_Variety"}, {{0, 0, 0, 0, 0, 0}, "Chip_Width"},
  };
  for (const ProblemCase& c : cases) {
    std::string problem = ConfigProblem(c.values);
    EXPECT_NE(problem.find(c.key), std::string::npos) << problem;
  }
  EXPECT_NE(ConfigProblem({}), "");
}

}  // namespace
