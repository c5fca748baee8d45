// The command line is a public contract: good lines parse to the right settings, bad ones are
// refused with a one-line message (the program then exits with code 2).
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace {

using Args = std::vector<std::string>;

TEST(CommandLine, ParsesGoodLines) {
  CommandLine line;
  std::string error;
  ASSERT_TRUE(ParseCommandLine({"--data", "d", "--save-dir", "s", "--seed", "42", "--headless",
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

  ASSERT_TRUE(ParseCommandLine({}, &line, &error));
  EXPECT_EQ(line.mode, CommandLine::Mode::Play);
  EXPECT_FALSE(line.seed.has_value());
  EXPECT_EQ(line.frames, 0);

  ASSERT_TRUE(ParseCommandLine({"--check", "--data", "d", "--format", "json", "a.sav", "b.sav"},
                               &line, &error));
  EXPECT_EQ(line.mode, CommandLine::Mode::Check);
  EXPECT_TRUE(line.json);
  EXPECT_EQ(line.saves, (Args{"a.sav", "b.sav"}));

  ASSERT_TRUE(ParseCommandLine({"--headless", "--script", "s.txt"}, &line, &error));
  ASSERT_TRUE(ParseCommandLine({"--seed", "18446744073709551615", "--frames", "1"}, &line, &error));
  EXPECT_EQ(line.seed, 18446744073709551615u);
  ASSERT_TRUE(ParseCommandLine({"--help", "--bogus"}, &line, &error));
  EXPECT_EQ(line.mode, CommandLine::Mode::Help);
  ASSERT_TRUE(ParseCommandLine({"--version"}, &line, &error));
  EXPECT_EQ(line.mode, CommandLine::Mode::Version);
}

TEST(CommandLine, RefusesBadLinesWithAMessage) {
  struct BadCase {
    Args args;
    const char* mentions;  // the message names the culprit
  };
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
  };
  for (const BadCase& c : cases) {
    CommandLine line;
    std::string error;
    std::string shown;
    for (const auto& a : c.args) shown += "'" + a + "' ";
    EXPECT_FALSE(ParseCommandLine(c.args, &line, &error)) << shown;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << shown << "-> " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
  }
}

}  // namespace
