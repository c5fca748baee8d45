// settings.ini: what is written reads back the same, and a broken file starts cleanly with
// every bad line told and the rest kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "save/settings_file.h"
#include "support/test_paths.h"

namespace {

TEST(SettingsFile, WhatIsWrittenReadsBackTheSame) {
  Settings changed;
  changed.volume = 35;
  changed.muted = true;
  changed.music = true;
  changed.scale = 3;
  changed.fullScreen = true;
  changed.speed = 4;
  changed.autosave = false;
  changed.autosaveTicks = 25;
  const std::string path = ScratchDir() + "/config/mirutana/settings.ini";  // folders made
  ASSERT_TRUE(WriteSettingsFile(path, changed));
  std::vector<std::string> problems;
  EXPECT_EQ(ReadSettingsFile(path, &problems), changed);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(ReadSettingsFile(ScratchDir() + "/missing.ini", &problems), Settings{});
  EXPECT_TRUE(problems.empty()) << "a missing file is no problem";
}

TEST(SettingsFile, ABrokenLineIsSkippedAndToldTheRestKept) {
  struct Case {
    const char* line;
    const char* problem;  // what the message names; "" for a line that is fine
  };
  const Case cases[] = {
      {"volume=40", ""},         {"  volume = 40  ", ""},   {"# a comment", ""},
      {"", ""},                  {"volume=101", "volume"},  {"volume=-1", "volume"},
      {"volume=4O", "volume"},   {"speed=3", "speed"},      {"mute=maybe", "mute"},
      {"scale=9", "scale"},      {"autosave_interval=0", "autosave_interval"},
      {"Volume=40", "Volume"},   {"colour=red", "colour"},  {"volume 40", "1"},
      {"\xEF\xBB\xBFvolume=40", "volume"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> problems;
    const Settings read = ParseSettings(std::string(c.line) + "\nspeed=2\n", &problems);
    EXPECT_EQ(read.speed, 2) << "the next line is read";
    if (c.problem[0] == '\0') {
      EXPECT_TRUE(problems.empty());
      EXPECT_EQ(read.volume, std::string(c.line).find("40") != std::string::npos ? 40 : 80);
    } else {
      ASSERT_EQ(problems.size(), 1u);
      EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
      EXPECT_EQ(read.volume, Settings{}.volume);
    }
  }
}

TEST(SettingsFile, ItsPlaceFollowsTheDesktopsConfigFolder) {
  const char* saved = std::getenv("XDG_CONFIG_HOME");
  const std::string before = saved ? saved : "";
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
  EXPECT_EQ(DefaultSettingsPath(), "/tmp/cfg/mirutana/settings.ini");
  setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored, as the desktop rules say
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(DefaultSettingsPath(), "/home/player/.config/mirutana/settings.ini");
  setenv("HOME", home.c_str(), 1);
  if (saved)
    setenv("XDG_CONFIG_HOME", before.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
