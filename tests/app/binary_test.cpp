// The built game run as a player or a script would run it: exit codes and messages of bad
// command lines and failed start-ups, and headless runs that end by themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "content_fixture.h"
#include "i18n/translate.h"
#include "support/game_run.h"
#include "support/language.h"
#include "support/test_paths.h"

namespace {

bool IsPngOfScreenSize(const std::string& bytes) {
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return false;
  auto be32 = [&](size_t at) {
    return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
           (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
  };
  return be32(16) == 640 && be32(20) == 480;
}

TEST(GameBinary, BadCommandLinesExitWithCodeTwoAndOneLine) {
  const std::string dir = ScratchDir();
  for (const char* args : {"--bogus", "--frames abc", "--frames", "--seed -4",
                           "--headless", "--data no-such-folder --headless --frames 1"}) {
    GameRun run = RunGame(dir, args);
    EXPECT_EQ(run.exitCode, 2) << args;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << args << ": " << run.err;
  }
  GameRun help = RunGame(dir, "--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("--screenshot FILE"), std::string::npos);
  GameRun version = RunGame(dir, "--version");
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out.rfind("mirutana ", 0), 0u);
}

TEST(GameBinary, FailedStartUpsExitNonZeroWithTheirMessage) {
  const std::string content = MakeContent();
  const std::string empty = content + "/empty";
  std::filesystem::create_directories(empty);
  GameRun noConfig = RunGame(content, "--data empty --headless --frames 3");
  EXPECT_NE(noConfig.exitCode, 0);
  // The message box text, in UTF-8 on stderr.
  EXPECT_NE(noConfig.err.find(_("コンフィグファイルの読み込みに失敗しました")), std::string::npos)
      << noConfig.err;

  const std::string bad = content + "/bad";
  std::filesystem::create_directories(bad);
  std::filesystem::copy(content + "/img", bad + "/img", std::filesystem::copy_options::recursive);
  WriteFile(bad + "/config.txt", "Chip_Width=0\nChip_Length=32\nChip_Variety=2\nInfo_Variety=3\n");
  GameRun zeroWidth = RunGame(content, "--data bad --headless --frames 3");
  EXPECT_NE(zeroWidth.exitCode, 0);
  EXPECT_NE(zeroWidth.err.find("Chip_Width"), std::string::npos) << zeroWidth.err;

  std::filesystem::copy_file(content + "/config.txt", bad + "/config.txt",
                             std::filesystem::copy_options::overwrite_existing);
  std::filesystem::copy_file(content + "/resource.xml", bad + "/resource.xml");
  GameRun noBuildings = RunGame(content, "--data bad --headless --frames 3");
  EXPECT_NE(noBuildings.exitCode, 0);
  EXPECT_NE(noBuildings.err.find("building.xml"), std::string::npos) << noBuildings.err;
}

TEST(GameBinary, ADriverThatShowsNothingIsRefusedAtOnce) {
  const std::string content = MakeContent();
  for (const char* driver : {"offscreen", "dummy"}) {
    SCOPED_TRACE(driver);
    std::filesystem::remove(content + "/shot.png");
    GameRun run = RunGame(content, "--data . --frames 100000 --screenshot shot.png",
                          std::string("SDL_VIDEODRIVER=") + driver);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(driver), std::string::npos) << run.err;
    // The refusal comes before the first frame: no frame was shown to be kept.
    EXPECT_FALSE(std::filesystem::exists(content + "/shot.png"));
  }
}

TEST(GameBinary, HeadlessRunsAutosaveOnlyWhenAsked) {
  const std::string dir = ScratchDir();
  // At x4 the tenth tick comes at frame 1500; a building placed first makes the game worth
  // keeping (an untouched one is never autosaved).
  WriteFile(dir + "/fast.txt",
            "1 key 3\n2 mouse 460 100 0\n3 mouse 460 100 1\n4 mouse 460 100 0\n"
            "5 mouse 320 180 0\n6 mouse 320 180 1\n7 mouse 320 180 0\n");
  const std::string run = "--data " + SourcePath("content") + " --headless --script fast.txt --frames 1501";
  EXPECT_EQ(RunGame(dir, run + " --save-dir asked --autosave").exitCode, 0);
  EXPECT_TRUE(std::filesystem::exists(dir + "/asked/autosave.sav"));
  EXPECT_EQ(RunGame(dir, run + " --save-dir quiet").exitCode, 0);
  EXPECT_FALSE(std::filesystem::exists(dir + "/quiet/autosave.sav"));
  // Nobody reads a headless run's notes: a failed autosave is told on stderr.
  WriteFile(dir + "/blocked", "a file where the save folder should be");
  const GameRun blocked = RunGame(dir, run + " --save-dir blocked --autosave");
  EXPECT_EQ(blocked.exitCode, 0);
  EXPECT_NE(blocked.err.find("autosave.sav"), std::string::npos) << blocked.err;
}

// A save killed between its temporary file and the rename left the temporary behind: the next
// start takes it away, and nothing else in the save folder.
TEST(GameBinary, StartingRemovesLeftoverTemporariesFromTheSaveFolder) {
  const std::string dir = ScratchDir();
  std::filesystem::create_directories(dir + "/saves");
  WriteFile(dir + "/saves/.mirutana-Q7xk2P", "half a save");
  WriteFile(dir + "/saves/town.sav", "a save");
  WriteFile(dir + "/saves/.mirutana-notes.txt", "someone's file");
  const GameRun run = RunGame(dir, "--data " + SourcePath("content") +
                                       " --headless --frames 1 --save-dir saves");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_FALSE(std::filesystem::exists(dir + "/saves/.mirutana-Q7xk2P"));
  EXPECT_TRUE(std::filesystem::exists(dir + "/saves/town.sav"));
  EXPECT_TRUE(std::filesystem::exists(dir + "/saves/.mirutana-notes.txt"));
}

TEST(GameBinary, HeadlessRunsEndByThemselvesAndWriteTheScreenshot) {
  ScopedLanguage english("en");
  const std::string content = MakeContent();
  GameRun frames = RunGame(content, "--headless --frames 5 --screenshot shot.png --seed 7");
  EXPECT_EQ(frames.exitCode, 0) << frames.err;
  EXPECT_TRUE(IsPngOfScreenSize(ReadFile(content + "/shot.png")));

  // Without --frames a headless run ends after the frame of the script's last event.
  WriteFile(content + "/input.txt", "# move then stop\n2 mouse 100 100 0\n4 mouse 200 200 0\n");
  GameRun scripted = RunGame(content, "--headless --script input.txt");
  EXPECT_EQ(scripted.exitCode, 0) << scripted.err;

  WriteFile(content + "/broken.txt", "1 mouse 1 1 0\n2 wiggle\n");
  GameRun broken = RunGame(content, "--headless --script broken.txt");
  EXPECT_EQ(broken.exitCode, 2);
  EXPECT_NE(broken.err.find("line 2"), std::string::npos) << broken.err;
}

// A recording's header names its version and seed, with the replay command quoted for a shell;
// a replay in another version or without that seed goes on, with a warning. Old scripts have no
// header and replay without one.
TEST(GameBinary, RecordedScriptsAreCheckedWhenReplayed) {
  ScopedLanguage english("en");
  const std::string content = MakeContent();
  std::filesystem::create_directories(content + "/my saves");
  GameRun recorded = RunGame(content, "--headless --frames 3 --seed 7 --data . --record 'my saves/rec.txt'");
  ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
  const std::string script = ReadFile(content + "/my saves/rec.txt");
  EXPECT_NE(script.find("# seed 7\n"), std::string::npos) << script;
  EXPECT_NE(script.find("--script 'my saves/rec.txt'\n"), std::string::npos) << script;

  GameRun same = RunGame(content, "--headless --seed 7 --data . --script 'my saves/rec.txt'");
  EXPECT_EQ(same.exitCode, 0) << same.err;
  EXPECT_EQ(same.err, "");
  GameRun unseeded = RunGame(content, "--headless --data . --script 'my saves/rec.txt'");
  EXPECT_EQ(unseeded.exitCode, 0) << unseeded.err;
  EXPECT_NE(unseeded.err.find("recorded with --seed 7"), std::string::npos) << unseeded.err;

  WriteFile(content + "/old.txt", "# mirutana 0.0.1 input, written by --record\n# seed 7\n1 key 3\n");
  GameRun older = RunGame(content, "--headless --seed 7 --data . --script old.txt");
  EXPECT_EQ(older.exitCode, 0) << older.err;
  EXPECT_NE(older.err.find("recorded by mirutana 0.0.1"), std::string::npos) << older.err;
}

TEST(GameBinary, CheckReportsOnTheContentFolder) {
  const std::string content = MakeContent();
  std::filesystem::create_directories(content + "/empty");
  GameRun good = RunGame(content, "--check --data .");
  EXPECT_EQ(good.exitCode, 0) << good.out << good.err;
  GameRun empty = RunGame(content, "--check --format json --data empty");
  EXPECT_EQ(empty.exitCode, 1);
  EXPECT_NE(empty.out.find("config.txt"), std::string::npos) << empty.out;
}

// The language comes from LANGUAGE, else from the locale variables, as on a fresh Debian that has
// no locale but C.UTF-8; it is set before the command line is read, so its errors follow it too.
TEST(GameBinary, HelpAndCommandLineErrorsSpeakTheAskedLanguage) {
  const std::string dir = ScratchDir();
  struct Case {
    const char* environment;
    bool english;
  };
  const Case cases[] = {
      {"-u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8", false},
      {"-u LC_ALL -u LC_MESSAGES LANGUAGE=en LANG=C.UTF-8", true},
      // A locale this machine need not have installed still chooses the language.
      {"-u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8", true},
      {"-u LC_ALL -u LC_MESSAGES LANGUAGE=ja LANG=en_US.UTF-8", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.environment);
    GameRun help = RunGame(dir, "--help", c.environment);
    EXPECT_EQ(help.exitCode, 0);
    GameRun bogus = RunGame(dir, "--bogus", c.environment);
    EXPECT_EQ(bogus.exitCode, 2);
    if (c.english) {
      EXPECT_EQ(help.out.rfind("usage: mirutana [--data DIR]", 0), 0u) << help.out;
      EXPECT_NE(help.out.find("  --save-dir DIR     folder for save files\n"), std::string::npos)
          << help.out;
      // Every word translated: nothing but ASCII is left.
      EXPECT_TRUE(std::all_of(help.out.begin(), help.out.end(),
                              [](char b) { return static_cast<unsigned char>(b) < 0x80; }))
          << help.out;
      EXPECT_EQ(bogus.err, "mirutana: unknown option --bogus (see --help)\n");
    } else {
      EXPECT_EQ(help.out.rfind("使い方: mirutana [--data DIR]", 0), 0u) << help.out;
      EXPECT_NE(help.out.find("  --save-dir DIR     セーブファイルを置くフォルダ\n"),
                std::string::npos)
          << help.out;
      EXPECT_EQ(help.out.find("usage"), std::string::npos) << help.out;
      EXPECT_EQ(bogus.err, "mirutana: --bogus は知らないオプションです (--help を参照してください)\n");
    }
  }
}

// The whole report follows the language, problems and JSON values included; names, files and
// JSON keys stay as they are.
TEST(GameBinary, CheckReportSpeaksTheAskedLanguage) {
  const std::string content = MakeContent();
  const std::string broken = content + "/broken";
  std::filesystem::create_directories(broken);
  for (const char* part : {"config.txt", "resource.xml", "building.xml", "img"})
    std::filesystem::copy(content + "/" + part, broken + "/" + part,
                          std::filesystem::copy_options::recursive);
  std::filesystem::remove(broken + "/img/erase.png");
  struct Case {
    const char* language;
    const char* args;
    int exitCode;
    std::vector<std::string> expected;  // parts of the report
  };
  const Case cases[] = {
      {"ja", "--check --data .", 0,
       {"コンテンツのフォルダ: .\n", "\n資源 (1)\n", "\n建物 (1)\n", "\n問題は見つかりませんでした。\n"}},
      {"en", "--check --data .", 0,
       {"Content folder: .\n", "\nResources (1)\n", "\nBuildings (1)\n", "\nNo problems found.\n"}},
      {"ja", "--check --data broken", 1, {"\n問題 (1):\n  - img/erase.png を読み込めません\n"}},
      {"en", "--check --data broken", 1, {"\nProblems (1):\n  - img/erase.png does not load\n"}},
      {"ja", "--check --format json --data broken", 1,
       {"\"problems\": [\"img/erase.png を読み込めません\"]"}},
      {"en", "--check --format json --data broken", 1,
       {"\"problems\": [\"img/erase.png does not load\"]"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "LANGUAGE=" << c.language << " " << c.args);
    ScopedLanguage language(c.language);
    GameRun run = RunGame(content, c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    for (const std::string& text : c.expected)
      EXPECT_NE(run.out.find(text), std::string::npos) << text << "\n" << run.out;
  }
}

TEST(GameBinary, FindsTheShippedContentFromAnyFolder) {
  if (!std::filesystem::exists(SourcePath("content/config.txt")))
    GTEST_SKIP() << "no shipped content in this tree";
  const std::string dir = ScratchDir();  // holds no config.txt
  GameRun run = RunGame(dir, "--headless --frames 2 --screenshot shot.png");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(IsPngOfScreenSize(ReadFile(dir + "/shot.png")));
}

// The game copied out of its build folder, as a build made outside the source tree is, still
// finds the content it was built with.
TEST(GameBinary, FindsTheShippedContentAwayFromItsBuildFolder) {
  if (!std::filesystem::exists(SourcePath("content/config.txt")))
    GTEST_SKIP() << "no shipped content in this tree";
  const std::string dir = ScratchDir();
  std::filesystem::create_directories(dir + "/elsewhere");
  std::filesystem::create_directories(dir + "/empty");
  const std::string copy = dir + "/elsewhere/mirutana";
  std::filesystem::copy_file(MirutanaBinary(), copy);
  GameRun run = RunGame(dir + "/empty", "--headless --frames 2 --screenshot shot.png", "", copy);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(IsPngOfScreenSize(ReadFile(dir + "/empty/shot.png")));
}

}  // namespace
