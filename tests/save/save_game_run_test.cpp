// The built game saving and loading through the option menu and its file chooser, driven by an
// input script on the shipped content, and a save named on the command line.
#include <gtest/gtest.h>

#include <filesystem>

#include "i18n/translate.h"
#include "support/game_run.h"
#include "support/test_paths.h"

namespace {

// The game on the shipped content, headless, with a fixed seed.
GameRun RunShipped(const std::string& dir, const std::string& args) {
  return RunGame(dir, "--data '" + SourcePath("content") + "' --headless --seed 1 " + args);
}

// Shipped layout: tab chips 50 x 26, so chip 2 is x 570..620, y 36..62; the save entry's rows
// are 72..88 and the load entry's 98..114.
const char kToOptions[] = "2 mouse 580 45 0\n4 mouse 580 45 1\n5 mouse 580 45 0\n";
// The button goes down in `frame` and up in the next, so PressSave(8) fills frames 8 and 9; y 80
// falls in the save entry's rows.
std::string PressSave(int frame) {
  return std::to_string(frame) + " mouse 600 80 1\n" + std::to_string(frame + 1) + " mouse 600 80 0\n";
}
std::string PressLoad(int frame) {
  return std::to_string(frame) + " mouse 630 106 1\n" + std::to_string(frame + 1) + " mouse 630 106 0\n";
}
std::string At(int frame, const std::string& event) { return std::to_string(frame) + " " + event + "\n"; }

// Stops right after <resources> opens, so a save that starts with this text also has no
// <buildings> element between the stage and the resources.
const std::string kFresh = "<?xml version=\"1.0\" encoding=\"SHIFT_JIS\"?>\n<root><money>15000</money>"
                           "<stage>0</stage><resources>";
const std::string kTools30 = "<resource><type>\x93\xb9\x8b\xef</type><amount>30.000000</amount></resource>";

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The name is typed without an extension, and the file looked for is town.sav.
TEST(SaveGameRun, SavesThroughTheMenuThenLoadsItBack) {
  const std::string dir = ScratchDir();
  WriteFile(dir + "/input.txt", std::string(kToOptions) + PressSave(8) + At(12, "text town") +
                                    At(14, "key Return") + PressLoad(18) + At(22, "text town") +
                                    At(24, "key Return") + At(27, "mouse 300 300 0"));
  GameRun run = RunShipped(dir, "--save-dir saves --script input.txt");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The exit code alone proves little: a save that fails to load at start-up still ends with 0, so
  // stderr is searched for the error word too.
  EXPECT_FALSE(Contains(run.err, _("エラー"))) << run.err;
  const std::string saved = ReadFile(dir + "/saves/town.sav");
  // rfind with position 0 can match only at the start, so this asks whether the save begins with
  // kFresh.
  EXPECT_EQ(saved.rfind(kFresh, 0), 0u) << saved;
  EXPECT_TRUE(Contains(saved, kTools30)) << saved;
  EXPECT_FALSE(Contains(saved, "<buildings>"));
}

// The second chooser opens with the first save's name in its field. Typing must take that name's
// place; added to it, "other" would give something like townother.sav.
TEST(SaveGameRun, ASecondSaveTypedOverTheRememberedNameTakesTheTypedName) {
  const std::string dir = ScratchDir();
  WriteFile(dir + "/input.txt", std::string(kToOptions) + PressSave(8) + At(12, "text town") +
                                    At(14, "key Return") + PressSave(18) + At(22, "text other") +
                                    At(24, "key Return") + At(27, "mouse 300 300 0"));
  GameRun run = RunShipped(dir, "--save-dir saves --script input.txt");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(std::filesystem::is_regular_file(dir + "/saves/town.sav"));
  std::vector<std::string> others;
  // Any name containing "other" is collected, so a joined name would appear in the list and fail
  // the exact comparison below.
  for (const auto& entry : std::filesystem::directory_iterator(dir + "/saves"))
    if (Contains(entry.path().filename().native(), "other")) others.push_back(entry.path().filename());
  EXPECT_EQ(others, std::vector<std::string>{"other.sav"}) << "the remembered town.sav was replaced";
}

// A save of another game, in the form the game writes.
std::string RichGame(const std::string& freshSave) {
  std::string rich = freshSave;
  // Both texts must be present in the save: if find returned npos, replace would throw. The money
  // grows from five digits to six, which is why the edits go by searched text and not by fixed
  // offsets.
  rich.replace(rich.find("15000"), 5, "777777");
  rich.replace(rich.find("<stage>0"), 8, "<stage>2");
  return rich;
}

// One run loads rich, saves it as town over an existing file, then opens each chooser once more
// and leaves it with Escape.
TEST(SaveGameRun, LoadsAnotherGameAndReplacesAFileOnlyAfterAskingAndCancelChangesNothing) {
  const std::string dir = ScratchDir();
  std::filesystem::create_directories(dir + "/saves");
  // One fresh save to learn the shipped resources' form.
  WriteFile(dir + "/fresh.txt", std::string(kToOptions) + PressSave(8) + At(12, "text fresh") +
                                    At(14, "key Return") + At(16, "mouse 300 300 0"));
  ASSERT_EQ(RunShipped(dir, "--save-dir saves --script fresh.txt").exitCode, 0);
  const std::string rich = RichGame(ReadFile(dir + "/saves/fresh.sav"));
  WriteFile(dir + "/saves/rich.sav", rich);
  // This is no save at all, only a file in the way: it makes the name town raise the replace
  // question, and it cannot be mistaken for the result.
  WriteFile(dir + "/saves/town.sav", "older game");

  WriteFile(dir + "/input.txt",
            std::string(kToOptions) + PressLoad(8) + At(12, "text rich") + At(14, "key Return") +
                PressSave(18) + At(22, "text town") + At(24, "key Return") +
                At(27, "key Return") +  // yes to the replace question
                PressSave(30) + At(34, "key Escape") + PressLoad(38) + At(42, "key Escape") +
                At(45, "mouse 300 300 0"));
  GameRun run = RunShipped(dir, "--save-dir saves --script input.txt");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_FALSE(Contains(run.err, _("エラー"))) << run.err;
  // Equal bytes show both halves at once: the load took over money 777777 and stage 2, and the
  // confirmed save wrote them in place of the older text.
  EXPECT_EQ(ReadFile(dir + "/saves/town.sav"), rich);
  // The default-constructed iterator is the end, so the distance counts the folder's entries; a
  // file written by a cancelled chooser would be a fourth.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir + "/saves"),
                          std::filesystem::directory_iterator()), 3)
      << "fresh, rich and town: nothing else written";
}

// The scripts here never open the load chooser, so whatever copy.sav holds comes from the state
// the game started with.
TEST(SaveGameRun, ASaveNamedOnTheCommandLineIsLoadedAtStartUp) {
  const std::string dir = ScratchDir();
  WriteFile(dir + "/fresh.txt", std::string(kToOptions) + PressSave(8) + At(12, "text fresh") +
                                    At(14, "key Return") + At(16, "mouse 300 300 0"));
  ASSERT_EQ(RunShipped(dir, "--save-dir saves --script fresh.txt").exitCode, 0);
  const std::string rich = RichGame(ReadFile(dir + "/saves/fresh.sav"));
  WriteFile(dir + "/rich.sav", rich);

  WriteFile(dir + "/copy.txt", std::string(kToOptions) + PressSave(8) + At(12, "text copy") +
                                   At(14, "key Return") + At(16, "mouse 300 300 0"));
  GameRun good = RunShipped(dir, "--save-dir saves --script copy.txt rich.sav");
  EXPECT_EQ(good.exitCode, 0) << good.err;
  EXPECT_EQ(ReadFile(dir + "/saves/copy.sav"), rich);

  WriteFile(dir + "/bad.sav", "<root><money>lots</money></root>");
  // Without this the second run would meet the replace question, which its script does not answer,
  // and the first run's copy could be read as its result.
  std::filesystem::remove(dir + "/saves/copy.sav");
  GameRun bad = RunShipped(dir, "--save-dir saves --script copy.txt bad.sav");
  EXPECT_EQ(bad.exitCode, 0) << "play starts fresh";
  EXPECT_TRUE(Contains(bad.err, _("エラー"))) << bad.err;
  EXPECT_TRUE(Contains(bad.err, "<money>")) << "the reason is on stderr: " << bad.err;
  // The copy begins with money 15000 and stage 0 again, so nothing of the refused save reached the
  // game.
  EXPECT_EQ(ReadFile(dir + "/saves/copy.sav").rfind(kFresh, 0), 0u);
}

// The chooser opens at frame 8 and the name is typed at 11, but no Return follows. The limit of 14
// frames must therefore end the run from inside the open dialog, and the typed name must not
// become a file.
TEST(SaveGameRun, TheRunEndsWhileTheChooserIsOpen) {
  const std::string dir = ScratchDir();
  WriteFile(dir + "/input.txt", std::string(kToOptions) + PressSave(8) + At(11, "text never"));
  GameRun run = RunShipped(dir, "--save-dir saves --frames 14 --script input.txt");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_FALSE(std::filesystem::exists(dir + "/saves/never.sav"));
}

}  // namespace
