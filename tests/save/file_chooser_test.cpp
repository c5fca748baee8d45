// The file chooser's rules without a screen: the name field, listing, picking, the default
// extension, the replace question, opening only existing files, and the outcomes.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_paths.h"
#include "view/file_chooser.h"
#include "view/file_dialog.h"
#include "view/utf8_text.h"

namespace {

void Keys(FileChooser* chooser, std::initializer_list<const char*> keys) {
  for (const char* key : keys) ChooserKey(chooser, key);
}

TEST(NameField, TypingAndEditingKeysWorkOnWholeCharacters) {
  struct Case {
    const char* label;
    std::vector<std::string> steps;  // "+text" types, anything else is a key
    std::string text;
    std::size_t cursor;
  };
  const Case cases[] = {
      {"typing appends", {"+town", "+ 2"}, "town 2", 6},
      {"backspace removes a whole multi-byte character", {"+村の家", "BackSpace"}, "村の", 6},
      {"backspace at the start does nothing", {"+ab", "Home", "BackSpace"}, "ab", 0},
      {"insert in the middle", {"+ac", "Left", "+b"}, "abc", 2},
      {"delete under the cursor", {"+町x", "Home", "Delete"}, "x", 0},
      {"delete at the end does nothing", {"+ab", "Delete"}, "ab", 2},
      {"right over a multi-byte character", {"+町x", "Home", "Right"}, "町x", 3},
      {"end after home", {"+abc", "Home", "End"}, "abc", 3},
      {"control characters and broken bytes are dropped", {"+a\tb\x01\xff" "c"}, "abc", 3},
  };
  for (const Case& c : cases) {
    NameField field;
    for (const std::string& step : c.steps) {
      if (step[0] == '+') InsertTyped(&field, step.substr(1));
      else EXPECT_TRUE(EditNameField(&field, step)) << step;
    }
    EXPECT_EQ(field.utf8, c.text) << c.label;
    EXPECT_EQ(field.cursor, c.cursor) << c.label;
  }
  NameField field;
  EXPECT_FALSE(EditNameField(&field, "Return"));
}

class Chooser : public testing::Test {
 protected:
  void SetUp() override {
    dir = ScratchDir();
    for (const char* name : {"b.sav", "a.sav", "C.SAV", "notes.txt", "sav"}) WriteFile(dir + "/" + name, "x");
    std::filesystem::create_directories(dir + "/older.sav");  // a folder, not a save
    std::filesystem::create_directories(dir + "/old");
    WriteFile(dir + "/old/first.sav", "x");
  }
  std::vector<std::string> Listed(const FileChooser& chooser) {
    std::vector<std::string> names;
    for (const auto& e : chooser.entries) names.push_back(e.fileName);
    return names;
  }
  std::string dir;
};

TEST_F(Chooser, ListsSaveFilesByNameAndOpensOnTheLastPath) {
  FileChooser fresh = OpenFileChooser(ChooserMode::Save, dir, "");
  EXPECT_EQ(Listed(fresh), (std::vector<std::string>{"C.SAV", "a.sav", "b.sav"}));
  EXPECT_EQ(fresh.folder, dir);
  EXPECT_EQ(fresh.name.utf8, "");
  EXPECT_EQ(fresh.selected, -1);

  FileChooser again = OpenFileChooser(ChooserMode::Save, "/elsewhere", dir + "/old/first.sav");
  EXPECT_EQ(again.folder, dir + "/old");
  EXPECT_EQ(again.name.utf8, "first.sav");
  EXPECT_EQ(again.selected, 0);
  ChooserAccept(&again);
  EXPECT_TRUE(again.confirmingReplace) << "the last save's file exists";

  FileChooser missing = OpenFileChooser(ChooserMode::Open, dir, "/no/such/folder/x.sav");
  EXPECT_TRUE(missing.entries.empty());
  EXPECT_EQ(missing.state, ChooserState::Running);
}

TEST_F(Chooser, SaveAddsTheExtensionAndAsksBeforeReplacing) {
  struct Case {
    const char* typed;
    bool asks;
    std::string path;
  };
  const Case cases[] = {
      {"new", false, "/new.sav"},
      {"new.dat", false, "/new.dat"},
      {"b", true, "/b.sav"},
      {"a.sav", true, "/a.sav"},
      {"old/second", false, "/old/second.sav"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    FileChooser chooser = OpenFileChooser(ChooserMode::Save, dir, "");
    ChooserTyped(&chooser, c.typed);
    ChooserKey(&chooser, "Return");
    EXPECT_EQ(chooser.confirmingReplace, c.asks);
    if (c.asks) {
      ChooserKey(&chooser, "Escape");  // no: back to the chooser, nothing chosen
      EXPECT_EQ(chooser.state, ChooserState::Running);
      EXPECT_FALSE(chooser.confirmingReplace);
      ChooserKey(&chooser, "Return");
      ASSERT_TRUE(chooser.confirmingReplace);
      ChooserAnswerReplace(&chooser, true);
    }
    EXPECT_EQ(chooser.state, ChooserState::Chosen);
    EXPECT_EQ(chooser.path, dir + c.path);
  }
}

TEST_F(Chooser, OpenTakesOnlyExistingFiles) {
  FileChooser chooser = OpenFileChooser(ChooserMode::Open, dir, "");
  ChooserTyped(&chooser, "nothing");
  ChooserAccept(&chooser);
  EXPECT_EQ(chooser.state, ChooserState::Running);
  EXPECT_FALSE(chooser.note.empty()) << "the player is told the file is missing";
  ChooserTyped(&chooser, "x");
  EXPECT_TRUE(chooser.note.empty()) << "editing clears the note";
  Keys(&chooser, {"End", "BackSpace", "BackSpace", "BackSpace", "BackSpace", "BackSpace",
                  "BackSpace", "BackSpace", "BackSpace"});
  ChooserTyped(&chooser, "b");
  ChooserAccept(&chooser);
  EXPECT_EQ(chooser.state, ChooserState::Chosen) << "b finds b.sav";
  EXPECT_EQ(chooser.path, dir + "/b.sav");
  EXPECT_FALSE(chooser.confirmingReplace);
}

TEST_F(Chooser, PickingScrollingFoldersCancelAndEmptyNames) {
  FileChooser chooser = OpenFileChooser(ChooserMode::Open, dir, "");
  ChooserAccept(&chooser);
  EXPECT_EQ(chooser.state, ChooserState::Running) << "an empty name does nothing";
  ChooserPick(&chooser, 1);
  EXPECT_EQ(chooser.name.utf8, "a.sav");
  Keys(&chooser, {"Down"});
  EXPECT_EQ(chooser.name.utf8, "b.sav");
  Keys(&chooser, {"Down"});
  EXPECT_EQ(chooser.selected, 2) << "stays on the last file";
  ChooserPick(&chooser, 7);
  EXPECT_EQ(chooser.selected, 2) << "a row without a file picks nothing";

  Keys(&chooser, {"BackSpace", "BackSpace", "BackSpace", "BackSpace", "BackSpace"});
  ChooserTyped(&chooser, "old");
  EXPECT_EQ(chooser.selected, -1);
  ChooserKey(&chooser, "Return");
  EXPECT_EQ(chooser.state, ChooserState::Running) << "a folder name opens the folder";
  EXPECT_EQ(chooser.folder, dir + "/old");
  EXPECT_EQ(chooser.name.utf8, "");
  ChooserTyped(&chooser, "..");
  ChooserKey(&chooser, "Return");
  EXPECT_EQ(chooser.folder, dir) << "and .. the one above";
  ChooserTyped(&chooser, "old");
  ChooserKey(&chooser, "Return");

  ChooserScroll(&chooser, 5);
  EXPECT_EQ(chooser.firstRow, 0) << "nothing to scroll with one file";
  ChooserKey(&chooser, "Escape");
  EXPECT_EQ(chooser.state, ChooserState::Cancelled);
  EXPECT_EQ(chooser.path, "");
}

TEST_F(Chooser, ScrollsAndKeepsThePickedFileInView) {
  for (int i = 0; i < 12; ++i) WriteFile(dir + "/old/z" + std::to_string(10 + i) + ".sav", "x");
  FileChooser chooser = OpenFileChooser(ChooserMode::Open, dir + "/old", "");
  ASSERT_EQ(chooser.entries.size(), 13u);
  ChooserScroll(&chooser, 100);
  EXPECT_EQ(chooser.firstRow, 13 - kChooserRows);
  ChooserScroll(&chooser, -2);
  EXPECT_EQ(chooser.firstRow, 13 - kChooserRows - 2);
  Keys(&chooser, {"Up"});
  EXPECT_EQ(chooser.selected, 12);
  EXPECT_EQ(chooser.firstRow, 13 - kChooserRows);
  ChooserPick(&chooser, 0);
  EXPECT_EQ(chooser.firstRow, 0);
}

TEST_F(Chooser, NamesThatAreNotUtf8AreShownLossilyAndChosenByTheirRealName) {
  const std::string latin1 = "caf\xe9.sav";
  WriteFile(dir + "/old/" + latin1, "x");
  FileChooser chooser = OpenFileChooser(ChooserMode::Open, dir + "/old", "");
  ASSERT_EQ(chooser.entries.size(), 2u);
  EXPECT_EQ(chooser.entries[0].shownUtf8, "caf?.sav");
  ChooserPick(&chooser, 0);
  ChooserAccept(&chooser);
  EXPECT_EQ(chooser.path, dir + "/old/" + latin1);

  EXPECT_EQ(Utf8Characters("村\U0001F600a\xff"), (std::vector<std::string>{"村", "\U0001F600", "a", "?"}));
}

TEST_F(Chooser, ANameTheFileSystemCannotHoldFails) {
  FileChooser chooser = OpenFileChooser(ChooserMode::Save, dir, "");
  ChooserTyped(&chooser, std::string(300, 'n'));
  ChooserAccept(&chooser);
  EXPECT_EQ(chooser.state, ChooserState::Failed);
}

TEST(FileDialogLayout, PressesHitTheRowsAndButtons) {
  struct Case {
    int x, y;
    bool confirming;
    DialogHit hit;
    int row;
  };
  const Case cases[] = {
      {130, 128, false, DialogHit::Row, 0},  {489, 145, false, DialogHit::Row, 0},
      {300, 146, false, DialogHit::Row, 1},  {300, 271, false, DialogHit::Row, 7},
      {300, 127, false, DialogHit::None, -1}, {490, 200, false, DialogHit::None, -1},
      {500, 130, false, DialogHit::ScrollUp, -1}, {500, 270, false, DialogHit::ScrollDown, -1},
      {330, 358, false, DialogHit::Ok, -1}, {509, 385, false, DialogHit::Cancel, -1},
      {300, 130, true, DialogHit::None, -1}, {240, 270, true, DialogHit::Yes, -1},
      {400, 270, true, DialogHit::No, -1},  {340, 370, true, DialogHit::None, -1},
  };
  for (const Case& c : cases) {
    DialogTarget target = DialogHitAt(c.x, c.y, c.confirming);
    EXPECT_EQ(target.hit, c.hit) << c.x << "," << c.y;
    EXPECT_EQ(target.row, c.row) << c.x << "," << c.y;
  }
}

}  // namespace
