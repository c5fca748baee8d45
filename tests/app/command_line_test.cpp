// The command line is a public contract: good lines parse to the right settings, bad ones are
// refused with a one-line message (the program then exits with code 2).
#include "support/succeeds.h"
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/language.h"

namespace {

using Args = std::vector<std::string>;

// Parses `args` into *line, or gives the problem in *error.
bool Parses(const Args& args, CommandLine* line, std::string* error) {
  // A refused line leaves *line as it was, so a caller that goes on after a failure still sees the
  // settings of the parse before. A good line replaces the whole object, which lets the tests
  // below reuse one CommandLine and still check defaults.
  const Result<CommandLine> parsed = ParseCommandLine(args);
  if (parsed) *line = *parsed;
  return Succeeds(parsed, error);
}

TEST(CommandLine, ParsesGoodLines) {
  CommandLine line;
  std::string error;
  // The save is the one argument here that is neither an option nor an option's value, and it ends
  // up in saves.
  ASSERT_TRUE(Parses({"--data", "d", "--save-dir", "s", "--seed", "42", "--headless",
                                "--frames", "5", "--script", "in.txt", "--screenshot", "x.png",
                                "town.sav"},
                               &line, &error))
      << error;
  EXPECT_EQ(line.mode, CommandLine::Mode::Play);
  EXPECT_EQ(line.dataDir, "d");
  EXPECT_EQ(line.saveDir, "s");
  EXPECT_EQ(line.seed, 42u);
  EXPECT_TRUE(line.headless);
  EXPECT_EQ(line.frames, 5);
  EXPECT_EQ(line.scriptPath, "in.txt");
  EXPECT_EQ(line.screenshotPath, "x.png");
  EXPECT_EQ(line.saves, Args{"town.sav"});

  // No arguments at all is a good line. Because line still held seed 42 and 5 frames from the
  // parse above, the checks that follow also prove that nothing of an earlier line survives.
  ASSERT_TRUE(Parses({}, &line, &error));
  EXPECT_EQ(line.mode, CommandLine::Mode::Play);
  EXPECT_FALSE(line.seed.has_value());
  EXPECT_EQ(line.frames, 0);

  // Only --check takes several saves: the same two names without it are among the refused lines in
  // the next test. --format likewise needs --check beside it.
  ASSERT_TRUE(Parses({"--check", "--data", "d", "--format", "json", "a.sav", "b.sav"},
                               &line, &error));
  EXPECT_EQ(line.mode, CommandLine::Mode::Check);
  EXPECT_TRUE(line.json);
  EXPECT_EQ(line.saves, (Args{"a.sav", "b.sav"}));

  // A headless run has to have an end, given here by the script instead of --frames; --headless
  // with neither is refused. A scale of 0 means that none was asked for, and it can't be confused
  // with a given one since --scale 0 is refused.
  ASSERT_TRUE(Parses({"--headless", "--script", "s.txt"}, &line, &error));
  EXPECT_EQ(line.scale, 0);
  EXPECT_EQ(line.recordPath, "");
  ASSERT_TRUE(Parses({"--scale", "3", "--record", "game.txt"}, &line, &error)) << error;
  EXPECT_EQ(line.scale, 3);
  EXPECT_EQ(line.recordPath, "game.txt");
  // autosave has three states: empty when neither flag was given, else true or false. The empty
  // state has to stay distinct, as the default depends on whether the game has a window.
  EXPECT_FALSE(line.autosave.has_value());
  ASSERT_TRUE(Parses({"--headless", "--frames", "1", "--autosave"}, &line, &error));
  EXPECT_EQ(line.autosave, true);
  // Repeating the same flag is harmless; only the two opposite flags together are refused.
  ASSERT_TRUE(Parses({"--no-autosave", "--no-autosave"}, &line, &error));
  EXPECT_EQ(line.autosave, false);
  // This is 2^64 - 1, the largest seed a 64-bit unsigned number holds. The refused lines below
  // hold the next number up, so the two tests pin the limit from both sides.
  ASSERT_TRUE(Parses({"--seed", "18446744073709551615", "--frames", "1"}, &line, &error));
  EXPECT_EQ(line.seed, 18446744073709551615u);
  ASSERT_TRUE(Parses({"--speed", "4", "--start-menu"}, &line, &error)) << error;
  EXPECT_EQ(line.speed, 4);
  EXPECT_TRUE(OpensWithStartMenu(line));
  // The menu opens by itself only in a window with no save and no script named.
  const std::pair<Args, bool> menus[] = {{{}, true},
                                         {{"town.sav"}, false},
                                         {{"--script", "s.txt"}, false},
                                         {{"--headless", "--frames", "1"}, false},
                                         {{"--headless", "--frames", "1", "--start-menu"}, true}};
  // The last two rows differ only in --start-menu, which shows that asking for the menu outweighs
  // --headless. On a failure only the argument count is printed, so the rows with two or more
  // arguments are told apart by that number: 2, 3 and 4.
  for (const auto& [args, opens] : menus) {
    ASSERT_TRUE(Parses(args, &line, &error)) << error;
    EXPECT_EQ(OpensWithStartMenu(line), opens) << args.size();
  }
  // Once --help has been read, the unknown option after it no longer makes the line bad, so
  // someone who asks for help gets it.
  ASSERT_TRUE(Parses({"--help", "--bogus"}, &line, &error));
  EXPECT_EQ(line.mode, CommandLine::Mode::Help);
  ASSERT_TRUE(Parses({"--version"}, &line, &error));
  EXPECT_EQ(line.mode, CommandLine::Mode::Version);
}

TEST(CommandLine, RefusesBadLinesWithAMessage) {
  // Some of the texts looked for, such as "one save", are words of the message and not arguments,
  // so the language has to be fixed before anything is parsed.
  ScopedLanguage english("en");
  struct BadCase {
    Args args;
    const char* mentions;  // the message names the culprit
  };
  // Numbers are tried just past their limits as well as malformed: 18446744073709551616 is 2^64,
  // one more than the largest seed, and 9999999999 is beyond a 32-bit int. "+2" is refused
  // although its value would be a valid speed. The --check rows hold options that make sense only
  // when playing.
  const BadCase cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"-x"}, "-x"},
      {{"--data"}, "--data"},
      {{"--data", ""}, "--data"},
      {{"--seed", "abc"}, "abc"},
      {{"--seed", "-1"}, "-1"},
      {{"--seed", "12x"}, "12x"},
      {{"--seed", "18446744073709551616"}, "--seed"},
      {{"--frames", "0"}, "--frames"},
      {{"--frames", "-3"}, "--frames"},
      {{"--frames", "9999999999"}, "--frames"},
      {{"--frames"}, "--frames"},
      {{"--script"}, "--script"},
      {{"--screenshot"}, "--screenshot"},
      {{"--format", "json"}, "--format"},
      {{"--check", "--format", "xml"}, "xml"},
      {{"--check", "--headless"}, "--headless"},
      {{"--check", "--seed", "1"}, "--seed"},
      {{"a.sav", "b.sav"}, "one save"},
      {{"--headless"}, "--headless"},
      {{"--scale", "0"}, "--scale"},
      {{"--scale", "x2"}, "x2"},
      {{"--scale"}, "--scale"},
      {{"--record"}, "--record"},
      {{"--record", ""}, "--record"},
      {{"--check", "--record", "r.txt"}, "--record"},
      {{"--check", "--scale", "2"}, "--scale"},
      {{"--autosave", "--no-autosave"}, "--no-autosave"},
      {{"--check", "--autosave"}, "--autosave"},
      {{"--speed", "3"}, "--speed"},
      {{"--speed", "+2"}, "+2"},
      {{"--speed"}, "--speed"},
      {{"--check", "--start-menu"}, "--start-menu"},
  };
  for (const BadCase& c : cases) {
    // A fresh line and error for each case, so that a message left by the case before can't
    // satisfy the checks below.
    CommandLine line;
    std::string error;
    std::string shown;
    // The quotes make an empty argument visible in a failure: {"--data", ""} is shown as '--data'
    // ''.
    for (const auto& a : c.args) shown += "'" + a + "' ";
    EXPECT_FALSE(Parses(c.args, &line, &error)) << shown;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << shown << "-> " << error;
    // The message carries no line end of its own, not even a last one; whoever prints it adds
    // that.
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
  }
}

// The English usage is the one scripts and players have always seen, to the byte.
TEST(CommandLine, EnglishUsageLooksAsBefore) {
  ScopedLanguage english("en");
  // The whole text is compared, so a new option or a changed space has to be repeated here. The
  // next test checks only the layout and holds for other wordings too.
  EXPECT_EQ(UsageText(),
            "usage: mirutana [--data DIR] [--save-dir DIR] [--seed N] [--headless] [--frames N]\n"
            "                [--script FILE] [--screenshot FILE] [--scale N] [--record FILE]\n"
            "                [--autosave | --no-autosave] [--speed N] [--start-menu] [SAVE.sav]\n"
            "       mirutana --check [--data DIR] [--format json] [SAVE.sav ...]\n"
            "       mirutana --help | --version\n"
            "\n"
            "  --data DIR         read config.txt, resource.xml, building.xml and img/ from DIR\n"
            "  --save-dir DIR     folder for save files\n"
            "  --seed N           seed the game's random numbers (default: from the clock)\n"
            "  --headless         draw into memory, no window; the clock runs as fast as it can\n"
            "  --frames N         end after N frames\n"
            "  --script FILE      scripted input, one event a line (F mouse X Y BUTTONS,\n"
            "                     F text TEXT, F key NAME)\n"
            "  --screenshot FILE  write the last frame as PNG when the program ends\n"
            "  --scale N          show the picture N times its size (default: the largest that fits)\n"
            "  --record FILE      record the input as a --script file (the seed at its top)\n"
            "  --autosave         write autosave.sav every 10 ticks and at the end (default: in a window)\n"
            "  --no-autosave      no autosave\n"
            "  --speed N          start the economy at speed 1, 2 or 4 (default: the settings' speed)\n"
            "  --start-menu       start with the start menu (default: in a window when no save or\n"
            "                     script is named)\n"
            "  --check            check the content (and saves) and report problems\n"
            "  --format json      --check reports as JSON\n"
            "\n"
            "Keys:\n"
            "  arrows           scroll the map\n"
            "  Home             centre the view on the town\n"
            "  Space            pause and resume the economy\n"
            "  1, 2, 3          economy speed x1, x2, x4\n"
            "  F11, Alt+Return  full screen on and off\n"
            "  Return, Escape   OK and Cancel in dialogs\n");
}

// The terminal column where `part` starts in `line`, -1 when it is not there.
int ColumnOf(const std::string& line, const std::string& part) {
  // find counts bytes, so the part of the line before the match is measured again in columns.
  // Before "mirutana" the Japanese heading "使い方: " takes 11 bytes in UTF-8 but only 8 columns.
  const auto at = line.find(part);
  return at == std::string::npos ? -1 : TerminalColumns(line.substr(0, at));
}

// Whatever width the translated words take, the synopsis lines continue under the first, every
// option's meaning, wrapped lines too, starts in one column, and so does every key's.
TEST(CommandLine, UsageLinesUpInEveryLanguage) {
  for (const char* language : {"ja", "en"}) {
    SCOPED_TRACE(language);
    ScopedLanguage chosen(language);
    std::istringstream text(UsageText());
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    ASSERT_GE(lines.size(), 15u);
    // In English this is 7, the width of "usage: ". Both -1, for a text not found, and 0, for a
    // line without its heading word, fail the assertion.
    const int program = ColumnOf(lines[0], "mirutana [--data");
    ASSERT_GT(program, 0) << lines[0];
    EXPECT_EQ(ColumnOf(lines[1], "[--script"), ColumnOf(lines[0], "[--data")) << lines[1];
    EXPECT_EQ(ColumnOf(lines[2], "[--autosave"), ColumnOf(lines[0], "[--data")) << lines[2];
    EXPECT_EQ(ColumnOf(lines[3], "mirutana --check"), program) << lines[3];
    EXPECT_EQ(ColumnOf(lines[4], "mirutana --help"), program) << lines[4];
    EXPECT_EQ(lines[5], "");
    const int meaning = 2 + 17 + 2;  // two spaces past the longest name, "--screenshot FILE"
    // Declared outside the loop because its last value is needed afterwards: it stops at the empty
    // line between the options and the keys.
    std::size_t i = 6;
    for (; i < lines.size() && !lines[i].empty(); ++i) {
      const std::string& line = lines[i];
      // An option line: the name, two spaces or more, the meaning; else a meaning continued.
      const std::size_t gap = line.compare(0, 4, "  --") == 0 ? line.find("  ", 4) : 0;
      // For "  --data DIR         read ..." the gap is found at byte 12 and the meaning at 21. A
      // continued line has a gap of 0, so its first character that is no space counts. An option
      // with no double space after its name gives npos twice over and fails the assertion below.
      const std::size_t start = line.find_first_not_of(' ', gap);
      ASSERT_NE(start, std::string::npos) << line;
      EXPECT_EQ(TerminalColumns(line.substr(0, start)), meaning) << line;
    }
    // The keys: after their heading, the meanings in one column, two past "F11, Alt+Return".
    ASSERT_LT(i + 2, lines.size());
    // Line i is empty and i + 1 is the heading, so the keys start at i + 2. The assertion above
    // keeps the first iterator from passing the end.
    for (const std::string& line : std::vector<std::string>(lines.begin() + i + 2, lines.end())) {
      // The search starts at byte 2 to get past the indent. Single spaces inside a name, as in
      // "F11, Alt+Return", don't end it: only two in a row do.
      const std::size_t start = line.find_first_not_of(' ', line.find("  ", 2));
      ASSERT_NE(start, std::string::npos) << line;
      EXPECT_EQ(TerminalColumns(line.substr(0, start)), 2 + 15 + 2) << line;
    }
  }
}

TEST(CommandLine, TerminalColumnsCountWideCharactersTwice) {
  // Bytes, characters and columns all differ in these texts: "使い方:" is 10 bytes and 4 characters
  // but 2 + 2 + 2 + 1 = 7 columns. The last text is one character of four bytes, the longest form
  // UTF-8 has.
  const std::pair<const char*, int> cases[] = {
      {"", 0},
      {"--data DIR", 10},
      {"使い方:", 7},
      {"木×5", 4},                // the multiplication sign is narrow
      {"Ａ", 2},                  // full width
      {"ｱ", 1},                   // half-width katakana
      {"\xf0\xa0\x80\x8b", 2},  // U+2000B, a CJK character beyond U+FFFF
  };
  for (const auto& [text, columns] : cases) EXPECT_EQ(TerminalColumns(text), columns) << text;
}

}  // namespace
