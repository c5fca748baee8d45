// config.txt: which lines set which values, and which values the game refuses.
#include "support/succeeds.h"
#include "app/config_reader.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "support/language.h"
#include "support/test_paths.h"
#include "support/tiny_png.h"

namespace {

// The expected values stand in the fixed order that ReadConfig returns and CheckConfigValues
// takes; the tests below rely on the same positions, with the width at index 1.
struct ConfigCase {
  const char* what;
  std::string file;
  std::vector<int> expected;  // Chip_Height, Chip_Width, Chip_Length, Chip_Variety, Height_Mountain, Info_Variety
};

// Goes through a real file, so opening and reading are tested along with the parsing. A failed
// read is reported here and gives an empty list, which can't equal six expected values, so the
// case fails as well.
std::vector<int> Read(const std::string& contents) {
  const std::string path = ScratchDir() + "/config.txt";
  WriteFile(path, contents);
  const Result<std::vector<int>> read = ReadConfig(path);
  EXPECT_TRUE(read) << read.problem();
  return read ? *read : std::vector<int>{};
}

TEST(ConfigReader, ReadsTheCases) {
  // A value of 0 means that no line set the key. Blanks are dropped before the number is read, so
  // "6 4" is 64 and "64 # wide" ends at the #. A line counts only if it splits at = into exactly
  // two tokens; an empty one at the end is not counted. A line that gives no usable number leaves
  // the earlier value alone. "Chip_Width=64" is 13 bytes, hence the 13 taken off to make a line of
  // exactly the limit.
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
      // Lines longer than any key=value are skipped unread, whatever they begin with.
      {"a line of 10 MB of = is skipped", std::string(10 << 20, '=') + "\nChip_Width=64\n",
       {0, 64, 0, 0, 0, 0}},
      {"a key=value padded past the limit is skipped",
       "Chip_Width=64" + std::string(kMaxConfigLineBytes, ' ') + "\nChip_Length=32\n",
       {0, 0, 32, 0, 0, 0}},
      {"a line as long as the limit is read",
       "Chip_Width=64" + std::string(kMaxConfigLineBytes - 13, ' ') + "\n", {0, 64, 0, 0, 0, 0}},
  };
  for (const ConfigCase& c : cases) EXPECT_EQ(Read(c.file), c.expected) << c.what;
}

// Every line that sets nothing, though it is no comment or blank line, is named with its number
// and why; every key no line sets is listed. The values stay those ReadConfig gives.
TEST(ConfigReader, EachLineReadPastIsNamedWithItsNumberAndWhy) {
  ScopedLanguage english("en");
  // With a Chip_Height line before it, this makes four lines, so a line added at the end is number
  // 5. The text in all has five, so there an added line is number 6.
  const std::string rest = "Chip_Length=32\nChip_Variety=4\nInfo_Variety=3\n";
  // Height_Mountain is left out on purpose: most cases below expect no note about it, because its
  // absence is not reported.
  const std::string all = "Chip_Height=16\nChip_Width=64\n" + rest;
  struct SkipCase {
    const char* what;
    std::string file;
    std::vector<std::string> notes;
  };
  auto skipped = [](int line, const std::string& why) {
    return "config.txt line " + std::to_string(line) + " is skipped: " + why;
  };
  // Expected wherever the bad line was the only one meant to set the width. The cases built on all
  // have already read 64, so they get just the note about the line.
  const std::string noWidth = "config.txt does not set Chip_Width (read as 0)";
  // Notes on lines come first, then one note that lists the missing keys together. A byte order
  // mark spoils the whole first line, so Chip_Height is missing as well. The full-width characters
  // are given once in UTF-8 and once in Shift-JIS, and both must be quoted in the note as UTF-8:
  // the bytes 81 81 come back as EF BC 9D.
  const SkipCase cases[] = {
      {"all six keys", all + "Height_Mountain=8\n", {}},
      {"comments and blank lines", "# geometry\n\n \t\n" + all, {}},
      {"a UTF-8 byte order mark", "\xEF\xBB\xBF" + all,
       {skipped(1, "it starts with a UTF-8 byte order mark; save the file without one"),
        "config.txt does not set Chip_Height (read as 0)"}},
      {"wrong letter case", "Chip_Height=16\nchip_width=64\n" + rest,
       {skipped(2, "the key chip_width differs in letter case; write Chip_Width"), noWidth}},
      {"a colon", "Chip_Height=16\nChip_Width: 64\n" + rest,
       {skipped(2, "the key and the value are separated by \"" ":" "\"; separate them with an ASCII ="), noWidth}},
      {"a full-width = saved as UTF-8", "Chip_Height=16\nChip_Width\xEF\xBC\x9D" "64\n" + rest,
       {skipped(2, "the key and the value are separated by \"\xEF\xBC\x9D\"; separate them with an ASCII ="), noWidth}},
      {"a full-width = in Shift-JIS", "Chip_Height=16\nChip_Width\x81\x81" "64\n" + rest,
       {skipped(2, "the key and the value are separated by \"\xEF\xBC\x9D\"; separate them with an ASCII ="), noWidth}},
      {"full-width digits saved as UTF-8", "Chip_Height=16\n" + rest + "Chip_Width=\xEF\xBC\x96\xEF\xBC\x94\n",
       {skipped(5, "Chip_Width: the value \xEF\xBC\x96\xEF\xBC\x94 is written in full-width digits; write ASCII digits"), noWidth}},
      {"full-width digits in Shift-JIS", "Chip_Height=16\n" + rest + "Chip_Width=\x82\x55\x82\x53\n",
       {skipped(5, "Chip_Width: the value \xEF\xBC\x96\xEF\xBC\x94 is written in full-width digits; write ASCII digits"), noWidth}},
      {"no value", all + "Chip_Width=\n", {skipped(6, "Chip_Width has no value")}},
      {"no number", all + "Chip_Width=wide\n", {skipped(6, "Chip_Width: the value wide is not a number")}},
      {"too large", all + "Chip_Width=99999999999\n", {skipped(6, "Chip_Width: the value 99999999999 is too large")}},
      {"two =", all + "Chip_Width=64=1\n", {skipped(6, "it has more than one =; write key=value")}},
      {"no =", all + "Chip_Width 64\n", {skipped(6, "it has no =; write key=value")}},
      {"an unknown key", all + "Colour=red\n", {skipped(6, "Colour is not a key the game knows")}},
      {"a line too long", all + std::string(kMaxConfigLineBytes + 1, 'x') + "\n",
       {skipped(6, "the line is longer than 1024 bytes")}},
      {"nothing at all", "",
       {"config.txt does not set Chip_Height, Chip_Width, Chip_Length, Chip_Variety, Info_Variety (read as 0)"}},
  };
  for (const SkipCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ConfigReading reading = ReadConfigTextReport(c.file);
    EXPECT_EQ(ConfigReadingNotes(reading), c.notes);
    // The report and the plain reader must agree on the values for the same text, so that
    // explaining a line never changes how it is read.
    EXPECT_EQ(reading.values, ReadConfigText(c.file));
  }
}

// Only the failure itself is checked here; the wording for each reason has its own test further
// down.
TEST(ConfigReader, MissingFileGivesEmptyResult) {
  EXPECT_FALSE(ReadConfig(ScratchDir() + "/no-such-config.txt"));
}

TEST(ConfigReader, ProblemNamesTheFirstUnusableKey) {
  const std::vector<int> good = {16, 64, 32, 4, 0, 3};
  EXPECT_EQ(CheckConfigValues(good).problem(), "");
  // Zero is usable for Chip_Height and Height_Mountain but not for the other four, whose smallest
  // values are 1, 1, 2 and 3.
  EXPECT_EQ(CheckConfigValues({0, 1, 1, 2, 0, 3}).problem(), "") << "the smallest usable values";
  struct ProblemCase {
    std::vector<int> values;
    const char* key;
  };
  // With six zeros several keys are wrong at once. Chip_Height may be 0, so the first to be named
  // is Chip_Width.
  const ProblemCase cases[] = {
      {{16, 0, 32, 4, 0, 3}, "Chip_Width"},   {{16, -64, 32, 4, 0, 3}, "Chip_Width"},
      {{16, 64, 0, 4, 0, 3}, "Chip_Length"},  {{16, 64, 32, 1, 0, 3}, "Chip_Variety"},
      {{16, 64, 32, 4, 0, 0}, "Info_Variety"}, {{0, 0, 0, 0, 0, 0}, "Chip_Width"},
  };
  for (const ProblemCase& c : cases) {
    std::string problem = CheckConfigValues(c.values).problem();
    EXPECT_NE(problem.find(c.key), std::string::npos) << problem;
  }
  // An empty list has no values to look at; it has to come back with a problem and must not pass
  // as good.
  EXPECT_NE(CheckConfigValues({}).problem(), "");
}

// Each key at both ends of its range, one step beyond each, and the extremes of an int.
TEST(ConfigReader, ValuesOutsideTheirRangeAreRefusedNamingIt) {
  ScopedLanguage english("en");
  // Chip_Width 1, so that 16384 chips still fit the widest sheet.
  const std::vector<int> good = {16, 1, 32, 4, 0, 3};
  // The index is the key's place in the list of values. Index 4, Height_Mountain, has no row
  // because it has no range.
  struct RangeCase {
    int index;
    const char* key;
    int lowest, highest;
  };
  const RangeCase cases[] = {
      {0, "Chip_Height", 0, 4096},  {1, "Chip_Width", 1, 4096},     {2, "Chip_Length", 1, 4096},
      {3, "Chip_Variety", 2, 16384}, {5, "Info_Variety", 3, 16384},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.key);
    // Copied anew for each key, so that only the value under test differs from a usable set.
    std::vector<int> values = good;
    // Both ends belong to the range. Chip_Width at 4096 with the 4 chips of good makes 16384,
    // exactly the widest sheet, so a larger variety in good would make this case fail for another
    // reason.
    for (int usable : {c.lowest, c.highest}) {
      values[c.index] = usable;
      EXPECT_EQ(CheckConfigValues(values).problem(), "") << usable;
    }
    // The whole message is compared, which also fixes the order of the checks: 16385 chips of
    // width 1 are too wide for a sheet as well, yet the range of Chip_Variety must be the problem
    // named.
    for (int refused : {c.lowest - 1, c.highest + 1, INT_MIN, INT_MAX}) {
      values[c.index] = refused;
      EXPECT_EQ(CheckConfigValues(values).problem(),
                "config.txt: " + std::string(c.key) + " must be from " + std::to_string(c.lowest) +
                    " to " + std::to_string(c.highest) + " (it is " + std::to_string(refused) + ")");
    }
  }
  // Nothing reads Height_Mountain: any value will do.
  for (int any : {INT_MIN, -1, INT_MAX}) EXPECT_EQ(CheckConfigValues({16, 64, 32, 4, any, 3}).problem(), "");
}

// The chips lie side by side on one sheet, which can be no wider than a picture.
TEST(ConfigReader, ChipsWiderTogetherThanAPictureAreRefused) {
  ScopedLanguage english("en");
  // 256 chips of 64 pixels make exactly 16384, the last width allowed; one chip more, in the next
  // check, makes 16448.
  EXPECT_EQ(CheckConfigValues({16, 64, 32, 256, 0, 3}).problem(), "");
  EXPECT_EQ(CheckConfigValues({16, 64, 32, 257, 0, 3}).problem(),
            "config.txt: Chip_Variety \u00d7 Chip_Width must be at most 16384, the widest a picture "
            "may be (it is 257 \u00d7 64)");
  // Each of the two values is at the top of its own range and fine alone; only their product,
  // 67108864, is refused.
  EXPECT_NE(CheckConfigValues({16, 4096, 32, 16384, 0, 3}).problem(), "");
}

// Where a config.txt was meant but none can be read, the reason names what is there instead.
TEST(ConfigReader, AFileThatCannotBeReadSaysWhy) {
  ScopedLanguage english("en");
  const std::string dir = ScratchDir();
  // This makes a folder that is itself called config.txt, so the path exists but can't be read as
  // a file.
  std::filesystem::create_directories(dir + "/folder/config.txt");
  std::filesystem::create_directories(dir + "/misnamed");
  // The file differs from the expected name only in its capital C. The case needs a file system
  // that tells the two apart, else config.txt would simply be opened.
  WriteFile(dir + "/misnamed/Config.txt", "Chip_Width=64\n");
  std::filesystem::create_directories(dir + "/none");
  struct WhyCase {
    std::string path, why;
  };
  const WhyCase cases[] = {
      {dir + "/folder/config.txt", "config.txt is a folder"},
      {dir + "/misnamed/config.txt", "the folder " + dir + "/misnamed has no config.txt (it has "
                                     "Config.txt, but names are case-sensitive)"},
      {dir + "/none/config.txt", "the folder " + dir + "/none has no config.txt"},
  };
  for (const WhyCase& c : cases) {
    // Starting from a text that no message contains shows that a failure really writes its reason.
    std::string why = "untouched";
    EXPECT_FALSE(Succeeds(ReadConfig(c.path), &why)) << c.path;
    EXPECT_EQ(why, c.why);
  }
  std::string why = "untouched";
  // The same file read under its real name succeeds, so the refusal above was about the name asked
  // for and not the contents. One line sets one key, but the result still has all six values, and
  // success empties the reason.
  const Result<std::vector<int>> read = ReadConfig(dir + "/misnamed/Config.txt");
  ASSERT_TRUE(Succeeds(read, &why));
  EXPECT_EQ(read->size(), 6u);
  EXPECT_EQ(why, "");
}

// Measured from the headers: a sheet that cannot give each tile a pixel, or each chip its size.
TEST(ConfigReader, SheetsTooSmallForTheirCountsAreNamed) {
  ScopedLanguage english("en");
  const std::string dir = ScratchDir();
  std::filesystem::create_directories(dir + "/img");
  // Just right for the first case: 2 chips of width 64 are 128 pixels across, and Chip_Height 16
  // plus Chip_Length 32 are 48 down. A third chip needs 192 across, and a Chip_Height of 17 needs
  // 49 down.
  WriteSolidPng(dir + "/img/Chip.png", 128, 48, 0x40a040ff);
  // Three pixels across give three tiles one pixel each; a fourth tile would get none.
  WriteSolidPng(dir + "/img/infochip.png", 3, 20, 0x808080ff);
  struct SheetCase {
    std::vector<int> values;
    std::string problem;  // "" for none
  };
  const SheetCase cases[] = {
      {{16, 64, 32, 2, 0, 3}, ""},
      {{16, 64, 32, 3, 0, 3}, "img/Chip.png is 128x48, smaller than the 192x48 that config.txt asks for"},
      {{17, 64, 32, 2, 0, 3}, "img/Chip.png is 128x48, smaller than the 128x49 that config.txt asks for"},
      {{16, 64, 32, 2, 0, 4}, "img/infochip.png is 3 pixels wide, too narrow to cut into Info_Variety=4 tiles"},
  };
  for (const SheetCase& c : cases) {
    const std::vector<std::string> problems = SheetProblems(c.values, dir);
    // The text after EXPECT_TRUE is evaluated only when the check fails, and then the list has an
    // entry, so front() never meets an empty one. The other branch compares the whole list, so a
    // second problem beside the expected one fails too.
    if (c.problem.empty())
      EXPECT_TRUE(problems.empty()) << problems.front();
    else
      EXPECT_EQ(problems, std::vector<std::string>{c.problem});
  }
  // Sheets that are not there are the loaders' to report.
  EXPECT_TRUE(SheetProblems({16, 64, 32, 3, 0, 4}, dir + "/img").empty());
}

}  // namespace
