// The file chooser's rules without a screen: the name field and its selection, listing in
// order with folders and dates, picking, double-clicks, scrolling, the default extension, the
// replace question, opening only existing files, the home folder, and the outcomes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>

#include "platform/platform.h"
#include "support/test_paths.h"
#include "view/file_chooser.h"
#include "view/file_dialog.h"
#include "view/utf8_text.h"

namespace {

// Keys go to one chooser in the order given, so each press acts on what the press before it left
// behind.
void Keys(FileChooser* chooser, std::initializer_list<const char*> keys) {
  for (const char* key : keys) ChooserKey(chooser, key);
}

// Each case starts from an empty field, and its steps run in order on that one field. Texts mix
// ASCII with three-byte characters, so an edit that moved by single bytes would land inside a
// character and fail here.
TEST(NameField, TypingAndEditingKeysWorkOnWholeCharacters) {
  struct Case {
    const char* label;
    std::vector<std::string> steps;  // "+text" types, anything else is a key
    std::string text;
    // A byte offset into the UTF-8 text, not a character count: 村の is two characters but leaves
    // the cursor at 6.
    std::size_t cursor;
    // When false, the anchor must have come back to the cursor, which is how a field without a
    // selection looks.
    bool selection = false;  // all of `text` is selected afterwards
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
      {"select all", {"+町x", "Home", kSelectAllKey}, "町x", 4, true},
      {"typing replaces the selection", {"+my town.sav", kSelectAllKey, "+other"}, "other", 5},
      {"backspace takes the selection", {"+村の家", kSelectAllKey, "BackSpace"}, "", 0},
      {"delete takes the selection", {"+村の家", kSelectAllKey, "Delete"}, "", 0},
      {"left goes to the selection's start", {"+ab", kSelectAllKey, "Left", "+x"}, "xab", 1},
      {"right goes to its end", {"+ab", "Home", kSelectAllKey, "Right", "+x"}, "abx", 3},
      {"home drops it", {"+ab", kSelectAllKey, "Home", "+x"}, "xab", 1},
      {"nothing typed keeps it", {"+ab", kSelectAllKey, "+\x01"}, "ab", 2, true},
  };
  for (const Case& c : cases) {
    NameField field;
    for (const std::string& step : c.steps) {
      // The mark is cut off before typing, so "+ 2" types a space and a 2. A step must hold at
      // least one character, and a typed text cannot be mistaken for a key name such as "Home".
      if (step[0] == '+') InsertTyped(&field, step.substr(1));
      else EXPECT_TRUE(EditNameField(&field, step)) << step;
    }
    EXPECT_EQ(field.utf8, c.text) << c.label;
    EXPECT_EQ(field.cursor, c.cursor) << c.label;
    // The selection runs from the anchor to the cursor. Selecting all of "町x" puts the anchor at 0
    // and the cursor at 4; with nothing selected both hold the same offset.
    EXPECT_EQ(field.anchor, c.selection ? 0 : c.cursor) << c.label;
  }
  NameField field;
  // False means the key is not an editing key. A BackSpace at the start changes nothing yet still
  // returns true in the cases above, so the result tells whose key it is, not whether the text
  // changed.
  EXPECT_FALSE(EditNameField(&field, "Return"));
}

// A name grows to the longest a file name may be (255 bytes a part between slashes, the ".sav"
// included) and a path (4095 bytes); text that would go beyond is refused whole, so no character
// is split, no ".sav" goes in cut short, and what was typed stays as it was.
TEST(NameField, TypingStopsAtTheLongestNameWithoutSplittingACharacter) {
  // One byte below the limit for a part, so a single ASCII letter fits and any longer character
  // does not.
  const std::string part254(254, 'n');
  // A slash goes in at offsets 200, 401 and so on. Twenty such groups of 201 bytes make 4020, and
  // the last part holds 74 more, so no part comes near 255 and the path limit alone decides these
  // cases.
  std::string longPath;  // 4094 bytes in parts of 200
  while (longPath.size() < 4094) longPath += longPath.size() % 201 == 200 ? '/' : 'd';
  struct Case {
    const char* label;
    std::string before;  // in the field, the cursor at its end
    std::size_t cursor;  // where the cursor stands in it
    std::string typed;
    std::string after;
    // What InsertTyped must return: true when the text went in, false when it was refused and the
    // field left alone.
    bool whole;
  };
  const Case cases[] = {
      {"the 255th byte goes in", part254, 254, "x", part254 + "x", true},
      {"the 256th does not", part254 + "x", 255, "y", part254 + "x", false},
      {"a two-byte character is refused at 254 + 2", part254, 254, "\xc3\xa9", part254, false},
      {"a three-byte character where one byte is left", part254, 254, "\xe7\x94\xba", part254, false},
      {"two characters of which only one fits", std::string(250, 'n'), 250,
       "\xe7\x94\xba\xe7\x94\xba", std::string(250, 'n'), false},
      {"\".sav\" where only \".sa\" fits", std::string(252, 'n'), 252, ".sav", std::string(252, 'n'), false},
      {"\".sav\" where it fits", std::string(251, 'n'), 251, ".sav", std::string(251, 'n') + ".sav", true},
      {"inserting in the middle counts the whole part", part254 + "x", 10, "y", part254 + "x", false},
      {"a slash starts a new part", part254 + "x", 255, "/y", part254 + "x/y", true},
      {"another part has room of its own", "a/" + part254, 256, "x", "a/" + part254 + "x", true},
      {"the whole path takes 4095 bytes", longPath, longPath.size(), "x", longPath + "x", true},
      {"but not 4096", longPath, longPath.size(), "xy", longPath, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The members are the text, the cursor and the anchor. Giving cursor and anchor the same
    // offset means nothing is selected, so the typed text is added to what is there and replaces
    // nothing.
    NameField field{c.before, c.cursor, c.cursor};
    EXPECT_EQ(InsertTyped(&field, c.typed), c.whole);
    // Sizes are compared first and the texts only as a truth value, so a failure prints two
    // numbers and not two names of up to 4095 bytes.
    EXPECT_EQ(field.utf8.size(), c.after.size());
    EXPECT_TRUE(field.utf8 == c.after);
  }
  // In place of a selection, what stays counts: a full field whose selection is typed over takes
  // a new name; text refused leaves the selection as it was.
  NameField full{std::string(255, 'n'), 255, 0};
  EXPECT_TRUE(InsertTyped(&full, "town.sav"));
  EXPECT_EQ(full.utf8, "town.sav");
  // Only the last five bytes are selected: 250 stay, and ten more would make 260, over the limit
  // of 255. The refusal must come before the selection is deleted, or those five bytes would be
  // lost.
  NameField partly{std::string(255, 'n'), 255, 250};
  EXPECT_FALSE(InsertTyped(&partly, "0123456789"));
  EXPECT_EQ(partly.utf8, std::string(255, 'n'));
  EXPECT_EQ(partly.anchor, 250u);
  EXPECT_EQ(partly.cursor, 255u);
}

// Gives each test its own small tree to list and choose from. The tests rely on its exact
// contents: the listing has six rows, with ".." at 0, the two folders at 1 and 2 and the saves at
// 3 to 5. A file added here changes the expected lists and what the Down key reaches.
class Chooser : public testing::Test {
 protected:
  void SetUp() override {
    dir = ScratchDir();
    // "C.SAV" must be listed although its extension is in capitals. "notes.txt" and "sav", which
    // has no dot, must be left out.
    for (const char* name : {"b.sav", "a.sav", "C.SAV", "notes.txt", "sav"}) WriteFile(dir + "/" + name, "x");
    std::filesystem::create_directories(dir + "/older.sav");  // a folder, not a save
    std::filesystem::create_directories(dir + "/old");
    WriteFile(dir + "/old/first.sav", "x");
  }
  // Takes the names in listing order, so a comparison checks the sorting too. These are the real
  // file names, not the text shown for them.
  std::vector<std::string> Listed(const FileChooser& chooser) {
    std::vector<std::string> names;
    for (const auto& e : chooser.entries) names.push_back(e.fileName);
    return names;
  }
  // ADD_FAILURE marks the test as failed without ending it, so the caller goes on with -1, the
  // same value the chooser holds when no row is highlighted.
  int Find(const FileChooser& chooser, const std::string& name) {
    for (int i = 0; i < static_cast<int>(chooser.entries.size()); ++i)
      if (chooser.entries[i].fileName == name) return i;
    ADD_FAILURE() << name << " is not listed";
    return -1;
  }
  std::string dir;
};

TEST_F(Chooser, ListsFoldersThenSaveFilesAndOpensOnTheLastPathSelected) {
  // With no last path the chooser starts in the folder it is given, with an empty name and no row
  // highlighted.
  FileChooser fresh = OpenFileChooser(ChooserMode::Save, dir, "");
  EXPECT_EQ(Listed(fresh), (std::vector<std::string>{"..", "old", "older.sav", "a.sav", "b.sav", "C.SAV"}));
  EXPECT_EQ(fresh.entries[0].kind, EntryKind::Parent);
  EXPECT_EQ(fresh.entries[2].kind, EntryKind::Folder);
  EXPECT_EQ(fresh.entries[3].kind, EntryKind::File);
  EXPECT_EQ(fresh.folder, dir);
  EXPECT_EQ(fresh.name.utf8, "");
  EXPECT_EQ(fresh.selected, -1);

  // A last path wins over the start folder: its folder is listed and "/elsewhere" is not used.
  FileChooser again = OpenFileChooser(ChooserMode::Save, "/elsewhere", dir + "/old/first.sav");
  EXPECT_EQ(again.folder, dir + "/old");
  EXPECT_EQ(again.name.utf8, "first.sav");
  EXPECT_EQ(again.name.anchor, 0u) << "the remembered name is selected as a whole";
  // "first.sav" is nine bytes, so with the anchor at 0 the whole name is selected and the next
  // typed text replaces it.
  EXPECT_EQ(again.name.cursor, 9u);
  EXPECT_EQ(again.selected, Find(again, "first.sav"));
  // Accepting the remembered name untouched must still ask, because saving again would overwrite
  // that file.
  ChooserAccept(&again);
  EXPECT_TRUE(again.confirmingReplace) << "the last save's file exists";

  FileChooser missing = OpenFileChooser(ChooserMode::Open, dir, "/no/such/folder/x.sav");
  EXPECT_EQ(Listed(missing), std::vector<std::string>{".."}) << "a way out stays";
  EXPECT_EQ(missing.state, ChooserState::Running);
}

TEST_F(Chooser, TypingOverTheRememberedNameSavesUnderTheTypedName) {
  FileChooser chooser = OpenFileChooser(ChooserMode::Save, dir, dir + "/a.sav");
  // The typed text replaces the selected "a.sav" as a whole. The highlight has to go as well,
  // since the name no longer belongs to that row.
  ChooserTyped(&chooser, "other");
  EXPECT_EQ(chooser.selected, -1);
  ChooserKey(&chooser, "Return");
  EXPECT_EQ(chooser.state, ChooserState::Chosen);
  EXPECT_EQ(chooser.path, dir + "/other.sav");

  // An arrow drops the selection, so typing adds to the name; so does a click in the field.
  FileChooser edited = OpenFileChooser(ChooserMode::Save, dir, dir + "/a.sav");
  ChooserKey(&edited, "Left");
  ChooserTyped(&edited, "the ");
  EXPECT_EQ(edited.name.utf8, "the a.sav");
  FileChooser clicked = OpenFileChooser(ChooserMode::Save, dir, dir + "/a.sav");
  // The cursor lands after the "a", and placing it ends the selection, so the "b" goes in between:
  // "a" + "b" + ".sav".
  ChooserPlaceCursor(&clicked, 1);
  ChooserTyped(&clicked, "b");
  EXPECT_EQ(clicked.name.utf8, "ab.sav");
  ChooserKey(&clicked, kSelectAllKey);
  ChooserTyped(&clicked, "c");
  EXPECT_EQ(clicked.name.utf8, "c");
}

// Runs of digits compare by value: 2 comes before 10, and 9 before 010 although "0" sorts below
// "9". Where names are otherwise equal the bytes settle it, so two different names never count as
// the same and the order does not depend on how the folder was read.
TEST(ChooserOrder, NamesSortIgnoringCaseWithNumbersInNaturalOrder) {
  struct Case {
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {"town 2.sav", "town 10.sav"}, {"town 9.sav", "town 010.sav"}, {"x2y3", "x2y10"},
      {"apple.sav", "Banana.sav"},   {"Apple", "apple"},  // the same but for case: bytes decide
      {"town.sav", "town1.sav"},     {"10", "a"},         {"z", "村"},
      {"town 01", "town 1"},  // the same number: bytes decide
      {"99", "100"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(NaturalNameLess(c.before, c.after)) << c.before << " < " << c.after;
    // Checking both directions shows the order is strict. A comparison that held both ways would
    // be no use for sorting.
    EXPECT_FALSE(NaturalNameLess(c.after, c.before)) << c.after << " > " << c.before;
  }
  // A name must not come before itself, which a sorting comparison has to guarantee.
  EXPECT_FALSE(NaturalNameLess("same", "same"));
}

TEST_F(Chooser, ListsInNaturalCaseInsensitiveOrderHidesDotNamesAndDatesFiles) {
  const std::string folder = dir + "/many";
  std::filesystem::create_directories(folder);
  for (const char* name : {"town 10.sav", "Town 2.sav", "town 1.sav", ".hidden.sav", "b.SAV"})
    WriteFile(folder + "/" + name, "x");
  for (const char* name : {"Zeta", "alpha 10", "alpha 9", ".config"})
    std::filesystem::create_directories(folder + "/" + name);
  // A written time in a known zone.
  using namespace std::chrono;
  const sys_days day = year(2026) / December / 13;
  // File times count from an epoch of their own, so the calendar time is converted with from_sys.
  // The 40 seconds are there to show that they are cut: 21:05:40 is listed as 21:05.
  std::filesystem::last_write_time(folder + "/b.SAV",
                                   file_clock::from_sys(day + hours(21) + minutes(5) + seconds(40)));
  const char* zone = std::getenv("TZ");
  // The value is copied because setenv may change or free the storage that getenv's pointer refers
  // to.
  const std::optional<std::string> oldZone = zone ? std::optional<std::string>(zone) : std::nullopt;
  // Written times are shown in local time, so the zone is fixed while the folder is listed.
  // Without this the expected text would depend on the machine.
  setenv("TZ", "UTC", 1);
  // Makes the C library take up the changed TZ; it is needed again after the old value is put
  // back.
  tzset();
  FileChooser chooser = OpenFileChooser(ChooserMode::Open, folder, "");
  // The dates are already stored as text in the entries, so the zone can be restored before the
  // first check, and a failing ASSERT cannot leave it changed. A TZ that was not set is removed,
  // since an empty one would mean something else.
  if (oldZone) setenv("TZ", oldZone->c_str(), 1);
  else unsetenv("TZ");
  tzset();

  EXPECT_EQ(Listed(chooser), (std::vector<std::string>{"..", "alpha 9", "alpha 10", "Zeta", "b.SAV",
                                                       "town 1.sav", "Town 2.sav", "town 10.sav"}));
  EXPECT_EQ(chooser.entries[Find(chooser, "b.SAV")].written, "2026-12-13 21:05");
  EXPECT_EQ(chooser.entries[Find(chooser, "Zeta")].written, "");

  ListFolder(&chooser, "/");
  // Stops the test here if the root lists nothing, as the next line reads the first entry.
  ASSERT_FALSE(chooser.entries.empty());
  EXPECT_NE(chooser.entries[0].kind, EntryKind::Parent) << "nothing above the root";
}

// The extension is added before the chooser looks for an existing file, so "b" asks about b.sav. A
// name with an extension of its own keeps it, and "old/second" is taken relative to the folder
// shown.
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
      // While the question is open Escape answers it and does not cancel the chooser. The name
      // stays in the field, so the next Return asks again.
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
  // Seven letters, and the "x" typed later makes eight, which is why eight BackSpaces follow to
  // empty the field.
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
  // One chooser goes through the whole test, so each step starts from the folder, name and
  // highlight the one before it left.
  FileChooser chooser = OpenFileChooser(ChooserMode::Open, dir, "");
  ChooserAccept(&chooser);
  EXPECT_EQ(chooser.state, ChooserState::Running) << "an empty name does nothing";
  ChooserPick(&chooser, Find(chooser, "a.sav"));
  EXPECT_EQ(chooser.name.utf8, "a.sav");
  Keys(&chooser, {"Down"});
  EXPECT_EQ(chooser.name.utf8, "b.sav");
  // The first Down reaches C.SAV, the last row, and the second has nowhere to go; the highlight
  // does not wrap round to "..".
  Keys(&chooser, {"Down", "Down"});
  EXPECT_EQ(chooser.selected, Find(chooser, "C.SAV")) << "stays on the last file";
  // The six entries end at row 5, so row 7 is past the list and the highlight stays where it was.
  ChooserPick(&chooser, 7);
  EXPECT_EQ(chooser.selected, Find(chooser, "C.SAV")) << "a row without a file picks nothing";

  Keys(&chooser, {"BackSpace"});
  EXPECT_EQ(chooser.name.utf8, "") << "the picked name was selected";
  ChooserTyped(&chooser, "old");
  // Typing the name of a listed folder does not highlight it. Return therefore works from the
  // text, finds that it names a folder and opens it, which also empties the field.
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
  EXPECT_EQ(chooser.firstRow, 0) << "nothing to scroll with two entries";
  // With no replace question open, Escape ends the chooser and leaves the path empty.
  ChooserKey(&chooser, "Escape");
  EXPECT_EQ(chooser.state, ChooserState::Cancelled);
  EXPECT_EQ(chooser.path, "");
}

TEST_F(Chooser, DoubleClicksAndReturnOpenFoldersAndChooseFiles) {
  FileChooser chooser = OpenFileChooser(ChooserMode::Open, dir, "");
  ChooserTyped(&chooser, "kept");
  const int old = Find(chooser, "old");
  // The last argument is the frame of the press. Two presses on the same row make a double-click
  // when their frames are close enough.
  ChooserClick(&chooser, old, 10);
  EXPECT_EQ(chooser.selected, old) << "one press highlights";
  EXPECT_EQ(chooser.name.utf8, "kept") << "a folder leaves the name alone";
  // One frame past the limit. The later presses use fixed frames such as 32 and 60, so a
  // kDoubleClickFrames of 21 or more would put this press level with or after the next one.
  ChooserClick(&chooser, old, 10 + kDoubleClickFrames + 1);
  EXPECT_EQ(chooser.folder, dir) << "too slow for a double-click";
  ChooserClick(&chooser, Find(chooser, "older.sav"), 32);
  ChooserClick(&chooser, old, 33);
  EXPECT_EQ(chooser.folder, dir) << "presses on two rows";
  // Exactly at the limit, which still counts as a double-click. Opening a folder this way keeps
  // the typed name, while opening it by typing its name clears the field.
  ChooserClick(&chooser, old, 33 + kDoubleClickFrames);
  EXPECT_EQ(chooser.folder, dir + "/old");
  EXPECT_EQ(chooser.name.utf8, "kept");
  EXPECT_EQ(chooser.selected, -1);

  // Up through "..": the folder left is highlighted, and Return opens it again.
  ChooserClick(&chooser, 0, 60);
  ChooserClick(&chooser, 0, 61);
  EXPECT_EQ(chooser.folder, dir);
  // The row number found at the start still fits, because the same folder is listed again with the
  // same contents.
  EXPECT_EQ(chooser.selected, old);
  ChooserKey(&chooser, "Return");
  EXPECT_EQ(chooser.folder, dir + "/old");
  // With nothing highlighted Down starts at row 0, which is "..", so Return goes up.
  Keys(&chooser, {"Down", "Return"});
  EXPECT_EQ(chooser.folder, dir) << "Down highlights .. first";
  // OK on a highlighted folder opens it, whatever the field says.
  ChooserPick(&chooser, old);
  // The field still holds "kept", which names no file here; the highlighted folder must win over
  // it.
  ChooserAccept(&chooser);
  EXPECT_EQ(chooser.folder, dir + "/old");

  // A file: chosen when opening, asked about when saving over it.
  const int first = Find(chooser, "first.sav");
  // A single press on a file only picks it. The second one, a frame later, chooses it.
  ChooserClick(&chooser, first, 70);
  EXPECT_EQ(chooser.state, ChooserState::Running);
  ChooserClick(&chooser, first, 71);
  EXPECT_EQ(chooser.state, ChooserState::Chosen);
  EXPECT_EQ(chooser.path, dir + "/old/first.sav");
  // This chooser lists the same folder, so the row held in `first` is valid for it too.
  FileChooser saving = OpenFileChooser(ChooserMode::Save, dir + "/old", "");
  ChooserClick(&saving, first, 5);
  ChooserClick(&saving, first, 6);
  EXPECT_TRUE(saving.confirmingReplace);
}

TEST_F(Chooser, ScrollsAndKeepsThePickedFileInView) {
  // Starting at 10 gives every name two digits, z10 to z21, so they sort after first.sav in the
  // order they are made.
  for (int i = 0; i < 12; ++i) WriteFile(dir + "/old/z" + std::to_string(10 + i) + ".sav", "x");
  FileChooser chooser = OpenFileChooser(ChooserMode::Open, dir + "/old", "");
  ASSERT_EQ(chooser.entries.size(), 14u) << ".., first.sav and twelve more";
  ChooserScroll(&chooser, 100);
  // A scroll of 100 stops where the last entry sits on the bottom row, leaving no empty rows below
  // it.
  EXPECT_EQ(chooser.firstRow, 14 - kChooserRows);
  ChooserScroll(&chooser, -2);
  EXPECT_EQ(chooser.firstRow, 14 - kChooserRows - 2);
  // With nothing highlighted Up starts from the end: row 13 of 14. The list was two rows short of
  // its end, so it has to scroll down to show that row.
  Keys(&chooser, {"Up"});
  EXPECT_EQ(chooser.selected, 13);
  EXPECT_EQ(chooser.firstRow, 14 - kChooserRows);
  ChooserPick(&chooser, 0);
  EXPECT_EQ(chooser.firstRow, 0);
}

TEST_F(Chooser, PageKeysScrollAPageAndHomeAndEndTheListOnlyWhileTheFieldIsEmpty) {
  for (int i = 0; i < 30; ++i) WriteFile(dir + "/old/z" + std::to_string(10 + i) + ".sav", "x");
  FileChooser chooser = OpenFileChooser(ChooserMode::Open, dir + "/old", "");
  // The furthest the list can scroll: 32 entries (the "..", first.sav and thirty more) less the
  // rows on show.
  const int last = static_cast<int>(chooser.entries.size()) - kChooserRows;
  struct Step {
    const char* key;
    int firstRow;
  };
  // The steps build on each other in one chooser. The PageDown after End shows that paging stops
  // at the last position.
  const Step steps[] = {{"PageDown", kChooserPageRows}, {"PageDown", 2 * kChooserPageRows},
                        {"PageUp", kChooserPageRows},   {"End", last},
                        {"PageDown", last},             {"Home", 0}};
  for (const Step& step : steps) {
    ChooserKey(&chooser, step.key);
    EXPECT_EQ(chooser.firstRow, step.firstRow) << step.key;
  }
  EXPECT_EQ(chooser.selected, -1) << "scrolling highlights nothing";
  ChooserTyped(&chooser, "ab");
  ChooserKey(&chooser, "Home");
  EXPECT_EQ(chooser.firstRow, 0);
  EXPECT_EQ(chooser.name.cursor, 0u) << "with a name, Home is the field's";
  // The list stands at the top, so an End that scrolled it would show in firstRow. Only the cursor
  // may move, to the end of "ab".
  ChooserKey(&chooser, "End");
  EXPECT_EQ(chooser.firstRow, 0);
  EXPECT_EQ(chooser.name.cursor, 2u);
}

TEST_F(Chooser, ATildeStandsForTheHomeFolder) {
  const char* home = std::getenv("HOME");
  // Copied before HOME is changed, because getenv's pointer may not outlive the setenv below.
  const std::string oldHome = home ? home : "";
  setenv("HOME", dir.c_str(), 1);
  FileChooser chooser = OpenFileChooser(ChooserMode::Save, dir + "/old", "");
  ChooserTyped(&chooser, "~/old/town");
  ChooserAccept(&chooser);
  EXPECT_EQ(chooser.path, dir + "/old/town.sav");
  FileChooser opening = OpenFileChooser(ChooserMode::Open, dir + "/old", "");
  // A "~" alone names a folder, so accepting it opens that folder and chooses nothing.
  ChooserTyped(&opening, "~");
  ChooserAccept(&opening);
  EXPECT_EQ(opening.folder, dir);
  ChooserTyped(&opening, "~a");  // only "~" alone or before a slash
  ChooserAccept(&opening);
  EXPECT_EQ(opening.folder, dir);
  EXPECT_FALSE(opening.note.empty()) << "no file " << dir << "/~a.sav";
  // The checks above are all EXPECTs, which let the test run on to this restore. A failing ASSERT
  // would return early and leave HOME pointing at the scratch folder for later tests.
  if (home) setenv("HOME", oldHome.c_str(), 1);
  else unsetenv("HOME");
}

TEST_F(Chooser, CompositionIsShownApartFromTheNameUntilItIsCommitted) {
  FileChooser chooser = OpenFileChooser(ChooserMode::Save, dir, dir + "/a.sav");
  // Kept for comparison: the revision must grow when what is shown changes, even though composing
  // leaves the name itself alone.
  const int revision = chooser.revision;
  ChooserComposing(&chooser, "まち");
  EXPECT_EQ(chooser.name.utf8, "a.sav");
  EXPECT_GT(chooser.revision, revision) << "the picture shows it";
  // The composition is emptied before its result is typed. The old name stayed selected all along,
  // so the committed character replaces it.
  ChooserComposing(&chooser, "");
  ChooserTyped(&chooser, "町");
  EXPECT_EQ(chooser.name.utf8, "町") << "committed, it replaces the selected name";
}

TEST_F(Chooser, NamesThatAreNotUtf8AreShownLossilyAndChosenByTheirRealName) {
  // The byte E9 followed by a dot is not valid UTF-8, though file names on Linux may hold such
  // bytes.
  const std::string latin1 = "caf\xe9.sav";
  WriteFile(dir + "/old/" + latin1, "x");
  FileChooser chooser = OpenFileChooser(ChooserMode::Open, dir + "/old", "");
  ASSERT_EQ(chooser.entries.size(), 3u);
  const int cafe = Find(chooser, latin1);
  EXPECT_EQ(chooser.entries[cafe].shownUtf8, "caf?.sav");
  // The path must be built from the entry's real name: "caf?.sav", as shown, is not a file in this
  // folder.
  ChooserPick(&chooser, cafe);
  ChooserAccept(&chooser);
  EXPECT_EQ(chooser.path, dir + "/old/" + latin1);

  // A four-byte character stays in one piece, and a byte that can begin no character becomes "?".
  EXPECT_EQ(Utf8Characters("村\U0001F600a\xff"), (std::vector<std::string>{"村", "\U0001F600", "a", "?"}));
}

TEST_F(Chooser, ANameTheFileSystemCannotHoldFails) {
  FileChooser chooser = OpenFileChooser(ChooserMode::Save, dir, "");
  // Typing stops at 255 bytes (TypingStopsAtTheLongestName...): the name is put in as it is.
  chooser.name.utf8 = std::string(300, 'n');
  // With ".sav" added the name is 304 bytes, over the 255 a part may have. The chooser ends as
  // failed instead of staying open.
  ChooserAccept(&chooser);
  EXPECT_EQ(chooser.state, ChooserState::Failed);
}

// Typing past the limit tells the player why nothing more goes in.
TEST_F(Chooser, ACharacterBeyondTheLongestNameIsRefusedWithANote) {
  FileChooser chooser = OpenFileChooser(ChooserMode::Save, dir, "");
  // 251 letters and four bytes of extension make exactly 255, so the next letter is the first one
  // refused. The refusal leaves the name usable, and no second ".sav" is added when it is
  // accepted.
  const std::string longest = std::string(251, 'n') + ".sav";
  ChooserTyped(&chooser, longest);
  EXPECT_EQ(chooser.note, "");
  ChooserTyped(&chooser, "n");
  EXPECT_EQ(chooser.name.utf8, longest);
  EXPECT_NE(chooser.note, "");
  ChooserAccept(&chooser);
  EXPECT_EQ(chooser.state, ChooserState::Chosen) << "255 bytes with the extension typed are a name";
}

TEST_F(Chooser, NamesUpToTheFileSystemsLimitAreChosen) {
  struct Case {
    std::string typed;
    ChooserState state;
  };
  // The extension is added before the length is judged.
  const Case cases[] = {{std::string(251, 'n'), ChooserState::Chosen},
                        {std::string(252, 'n'), ChooserState::Failed},
                        {std::string(251, 'n') + ".sav", ChooserState::Chosen},
                        {std::string(252, 'n') + ".sav", ChooserState::Failed}};
  // 251 letters become 255 bytes with ".sav" and are chosen; 252 become 256 and fail. Typing the
  // extension oneself gives the same totals and the same outcomes.
  for (const Case& c : cases) {
    FileChooser chooser = OpenFileChooser(ChooserMode::Save, dir, "");
    // The field takes no more than a file name (TypingStopsAtTheLongestName...); a longer one,
    // put there as it is, is still refused when chosen.
    if (c.typed.size() <= kLongestNamePart) {
      ChooserTyped(&chooser, c.typed);
    } else {
      chooser.name.utf8 = c.typed;
    }
    ChooserAccept(&chooser);
    EXPECT_EQ(chooser.state, c.state) << c.typed.size() << " bytes typed";
    if (c.state == ChooserState::Chosen) {
      // Both names that are chosen come out at exactly the limit, which shows that the extension
      // was added once and nothing was cut off.
      EXPECT_EQ(std::filesystem::path(chooser.path).filename().native().size(), 255u);
    }
  }
}

// DialogHitAt needs just a chooser's data and a point, so no window is opened. The points sit on
// the edges of the areas: a row is 18 pixels high from y = 128, so 145 is still row 0, 146 is row
// 1 and 271 is the last line of row 7.
TEST(FileDialogLayout, PressesHitTheRowsTheScrollBarTheFieldAndTheButtons) {
  FileChooser chooser;
  // Four pages of entries, so the scroll bar has a thumb with track left to press below it.
  chooser.entries.resize(4 * kChooserRows);
  FileChooser asking = chooser;
  // With the question open the list and the buttons beneath must not react: the point at 300,130,
  // a row otherwise, now hits nothing, and Yes and No take presses instead.
  asking.confirmingReplace = true;
  FileChooser shortList;
  // Exactly one page, so there is nothing to scroll and a press where the track would be hits
  // nothing.
  shortList.entries.resize(kChooserRows);
  struct Case {
    int x, y;
    const FileChooser* in;
    DialogHit hit;
    int row;
  };
  const Case cases[] = {
      {70, 128, &chooser, DialogHit::Row, 0},          {549, 145, &chooser, DialogHit::Row, 0},
      {300, 146, &chooser, DialogHit::Row, 1},         {300, 271, &chooser, DialogHit::Row, 7},
      {300, 127, &chooser, DialogHit::None, -1},       {550, 200, &chooser, DialogHit::None, -1},
      {560, 130, &chooser, DialogHit::ScrollUp, -1},   {560, 270, &chooser, DialogHit::ScrollDown, -1},
      {560, 146, &chooser, DialogHit::Thumb, -1},      {560, 240, &chooser, DialogHit::TrackBelow, -1},
      {560, 240, &shortList, DialogHit::None, -1},     {170, 305, &chooser, DialogHit::Field, -1},
      {569, 326, &chooser, DialogHit::Field, -1},      {169, 315, &chooser, DialogHit::None, -1},
      {390, 358, &chooser, DialogHit::Ok, -1},         {569, 385, &chooser, DialogHit::Cancel, -1},
      {300, 130, &asking, DialogHit::None, -1},        {240, 270, &asking, DialogHit::Yes, -1},
      {400, 270, &asking, DialogHit::No, -1},          {400, 370, &asking, DialogHit::None, -1},
  };
  for (const Case& c : cases) {
    DialogTarget target = DialogHitAt(*c.in, c.x, c.y);
    EXPECT_EQ(target.hit, c.hit) << c.x << "," << c.y;
    EXPECT_EQ(target.row, c.row) << c.x << "," << c.y;
  }
  // The last of the four pages. The thumb is now at the bottom of its track, so a point near its
  // old place lies above it.
  chooser.firstRow = 3 * kChooserRows;
  EXPECT_EQ(DialogHitAt(chooser, 560, 150).hit, DialogHit::TrackAbove) << "the thumb went down";
}

}  // namespace
