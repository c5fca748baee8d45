// settings.ini: what is written reads back the same, and a broken file starts cleanly with
// every bad line told and the rest kept.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "save/settings_file.h"
#include "support/language.h"
#include "support/test_paths.h"

namespace {

// Compares whole Settings objects, so a value lost on the way shows as a difference: volume is set
// to 35, and a dropped line would bring back the default 80.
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
  changed.renderer = "opengles2";
  changed.foundRenderer = "software";
  const std::string path = ScratchDir() + "/config/mirutana/settings.ini";  // folders made
  ASSERT_TRUE(WriteSettingsFile(path, changed));
  std::vector<std::string> problems;
  EXPECT_EQ(ReadSettingsFile(path, &problems), changed);
  EXPECT_TRUE(problems.empty());
  // The same problems vector is passed again. It was empty after the first read, so the check
  // below speaks for this read alone.
  EXPECT_EQ(ReadSettingsFile(ScratchDir() + "/missing.ini", &problems), Settings{});
  EXPECT_TRUE(problems.empty()) << "a missing file is no problem";
}

// What is no settings file starts the game with the settings it ships with, at once: a FIFO is
// not waited on, a device not read on, a huge file not read at all.
TEST(SettingsFile, WhatIsNoSettingsFileStartsWithTheDefaultsAndIsTold) {
  // The messages below are compared word for word, so the language has to be fixed while the test
  // runs.
  ScopedLanguage english("en");
  const std::string dir = ScratchDir();
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> make;
    std::vector<std::string> problems;
  };
  // Nothing ever writes to the FIFO, so a reader that waited for data would hang here. The large
  // file is 65 << 10 = 66560 bytes, 1024 over the limit, and all '#', so its size is what gets it
  // refused. A folder gives the defaults without a message, as a missing file does.
  const Case cases[] = {
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
       {"not a regular file; not read"}},
      {"a link to /dev/zero",
       [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
       {"not a regular file; not read"}},
      {"over 64 KB", [](const std::string& p) { WriteFile(p, std::string(65 << 10, '#')); },
       {"too large to be a settings file (the limit is 64 KB); not read"}},
      {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }, {}},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own name, settings0.ini to settings3.ini, because mkfifo and
    // create_symlink fail on a name already taken.
    const std::string path = dir + "/settings" + std::to_string(index++) + ".ini";
    c.make(path);
    std::vector<std::string> problems;
    EXPECT_EQ(ReadSettingsFile(path, &problems), Settings{});
    EXPECT_EQ(problems, c.problems);
  }
}

TEST(SettingsFile, ABrokenLineIsSkippedAndToldTheRestKept) {
  struct Case {
    const char* line;
    const char* problem;  // what the message names; "" for a line that is fine
  };
  // "4O" ends in a letter, not a zero. Keys are matched by case, and an empty value is fine for
  // found_renderer but not for renderer. "volume 40" has no '=', so its message is searched for
  // "1", the line's position in the text.
  const Case cases[] = {
      {"volume=40", ""},         {"  volume = 40  ", ""},   {"# a comment", ""},
      {"", ""},                  {"volume=101", "volume"},  {"volume=-1", "volume"},
      {"volume=4O", "volume"},   {"speed=3", "speed"},      {"mute=maybe", "mute"},
      {"scale=9", "scale"},      {"autosave_interval=0", "autosave_interval"},
      {"Volume=40", "Volume"},   {"colour=red", "colour"},  {"volume 40", "1"},
      {"\xEF\xBB\xBFvolume=40", "volume"},
      {"renderer=software", ""}, {"found_renderer=", ""},  {"renderer=", "renderer"},
      {"renderer=Open GL", "renderer"},                   {"found_renderer=a;b", "found_renderer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> problems;
    const Settings read = ParseSettings(std::string(c.line) + "\nspeed=2\n", &problems);
    EXPECT_EQ(read.speed, 2) << "the next line is read";
    if (c.problem[0] == '\0') {
      EXPECT_TRUE(problems.empty());
      // Of the good lines, those with "40" in them set the volume, while a comment, a blank line
      // or a renderer line leaves it at 80.
      EXPECT_EQ(read.volume, std::string(c.line).find("40") != std::string::npos ? 40 : 80);
    } else {
      ASSERT_EQ(problems.size(), 1u);
      EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
      // A refused value is not clamped: volume=101 leaves 80, not 100.
      EXPECT_EQ(read.volume, Settings{}.volume);
    }
  }
}

TEST(SettingsFile, ItsPlaceFollowsTheDesktopsConfigFolder) {
  const char* saved = std::getenv("XDG_CONFIG_HOME");
  // Copied because setenv may invalidate the pointer getenv returned; afterwards saved only tells
  // whether the variable was set.
  const std::string before = saved ? saved : "";
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
  EXPECT_EQ(DefaultSettingsPath(), "/tmp/cfg/mirutana/settings.ini");
  setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored, as the desktop rules say
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(DefaultSettingsPath(), "/home/player/.config/mirutana/settings.ini");
  // The environment belongs to the whole process, so later tests would see these values. The
  // checks above are EXPECTs, so a failure still gets here.
  setenv("HOME", home.c_str(), 1);
  if (saved)
    setenv("XDG_CONFIG_HOME", before.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
