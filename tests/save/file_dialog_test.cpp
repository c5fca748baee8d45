// The file dialog run headless with scripted input: double-clicks and Return through folders,
// the scroll bar, Page Down and the wheel moving the list; and its picture: the composition
// shown in the field, underscores drawn inside their rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "platform/platform.h"
#include "platform/test_hooks.h"
#include "state/game_state.h"
#include "support/script_events.h"
#include "support/test_paths.h"
#include "view/file_dialog.h"

namespace {

// FileDialogBoxes(false) in its order: the panel, the title bar, the list, its rows, ...
Rect RowBox(int row) { return FileDialogBoxes(false)[3 + row]; }
Rect ScrollDownBox() { return FileDialogBoxes(false)[3 + kChooserRows + 1]; }
int RowY(int row) { return (RowBox(row).top + RowBox(row).bottom) / 2; }

// A left click: pressed in `frame`, released in the next.
void Click(std::vector<ScriptEvent>* script, int frame, int x, int y) {
  script->push_back(MouseAt(frame, x, y, 1));
  script->push_back(MouseAt(frame + 1, x, y, 0));
}

class FileDialogRun : public testing::Test {
 protected:
  void Start(std::vector<ScriptEvent> script = {}) {
    PlatformOptions options;
    options.headless = true;
    options.maxFrames = 400;  // a dialog the script never closes ends the run
    options.script = std::move(script);
    SetPlatformOptions(options);
    ASSERT_EQ(InitPlatform(), 0);
    g_white = MakeColor(255, 255, 255);
    g_mouseButtons = 0;
    RecordDrawnTexts(true);
  }
  void TearDown() override {
    RecordDrawnTexts(false);
    EndPlatform();
  }
  // The names in the list's rows, top to bottom, as the last frame drew them.
  std::vector<std::string> ShownRows() {
    std::map<int, std::vector<DrawnText>> frames;
    for (DrawnText& t : TakeDrawnTexts()) frames[t.frame].push_back(std::move(t));
    std::vector<std::string> rows;
    if (frames.empty()) return rows;
    for (int row = 0; row < kChooserRows; ++row) {
      const DrawnText* name = nullptr;  // the leftmost text of the row; the date is right of it
      for (const DrawnText& t : frames.rbegin()->second)
        if (RowBox(row).Contains(t.left, t.top) && (!name || t.left < name->left)) name = &t;
      if (name) rows.push_back(name->text);
    }
    return rows;
  }
};

TEST_F(FileDialogRun, DoubleClicksAndReturnOpenFoldersGoUpAndChooseFiles) {
  const std::string dir = ScratchDir();
  WriteFile(dir + "/top.sav", "x");
  std::filesystem::create_directories(dir + "/sub");
  WriteFile(dir + "/sub/inner.sav", "x");
  // The rows: "..", "sub", "top.sav"; in sub: "..", "inner.sav".
  std::vector<ScriptEvent> doubleClicks, slowClicks;
  for (int frame : {2, 4, 8, 10}) Click(&doubleClicks, frame, 300, RowY(1));
  for (int frame : {2, 2 + kDoubleClickFrames + 1}) Click(&slowClicks, frame, 300, RowY(1));
  slowClicks.push_back(KeyAt(40, "Escape"));
  std::vector<ScriptEvent> keys;
  int frame = 2;
  // In, up again, then down from the highlighted sub: past it to top.sav, which is the last.
  for (const char* key : {"Down", "Down", "Return", "Down", "Return", "Down", "Down", "Return"})
    keys.push_back(KeyAt(frame++, key));
  struct Case {
    const char* label;
    std::vector<ScriptEvent> script;
    ChooserState state;
    std::string path;
  };
  const Case cases[] = {
      {"a double-click opens sub, another chooses its file", doubleClicks, ChooserState::Chosen,
       dir + "/sub/inner.sav"},
      {"presses too far apart only highlight", slowClicks, ChooserState::Cancelled, ""},
      {"Return opens sub, and .. back up with sub highlighted", keys, ChooserState::Chosen,
       dir + "/top.sav"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_NO_FATAL_FAILURE(Start(c.script));
    const FileDialogResult result = RunFileDialog(ChooserMode::Open, dir, "", nullptr);
    EXPECT_EQ(result.state, c.state);
    EXPECT_EQ(result.path, c.path);
    EXPECT_LT(PresentedFrameCount(), 40 + 2) << "closed by the script, not the frame limit";
    TearDown();
  }
}

TEST_F(FileDialogRun, PageDownHeldArrowsTheTrackAndTheDraggedThumbMoveTheList) {
  const std::string dir = ScratchDir();
  for (int i = 1; i <= 30; ++i) WriteFile(dir + "/file " + std::to_string(i) + ".sav", "x");
  // 31 rows: "..", then "file 1.sav" to "file 30.sav".
  const Rect down = ScrollDownBox();
  const int barX = (down.left + down.right) / 2, downY = (down.top + down.bottom) / 2;
  const int trackTop = FileDialogBoxes(false)[3 + kChooserRows].bottom + 2;
  std::vector<ScriptEvent> arrowClick, arrowHeldBriefly, arrowHeld, thumbDragged, trackClick;
  Click(&arrowClick, 2, barX, downY);
  // Held 18 frames, then 48: a row every three frames after the first twenty.
  arrowHeldBriefly = {MouseAt(2, barX, downY, 1), MouseAt(21, barX, downY, 0)};
  arrowHeld = {MouseAt(2, barX, downY, 1), MouseAt(50, barX, downY, 0)};
  thumbDragged = {MouseAt(2, barX, trackTop + 2, 1), MouseAt(3, barX, trackTop + 40, 1),
                  MouseAt(4, barX, down.bottom + 60, 1), MouseAt(5, barX, down.bottom + 60, 0)};
  Click(&trackClick, 2, barX, down.top - 4);
  struct Case {
    const char* label;
    std::vector<ScriptEvent> script;
    std::string firstShown, lastShown;
  };
  const Case cases[] = {
      {"nothing", {}, "..", "file 7.sav"},
      {"Page Down", {KeyAt(2, "PageDown")}, "file 7.sav", "file 14.sav"},
      {"a click on the down arrow", arrowClick, "file 1.sav", "file 8.sav"},
      {"the down arrow held briefly", arrowHeldBriefly, "file 1.sav", "file 8.sav"},
      {"the down arrow held", arrowHeld, "file 11.sav", "file 18.sav"},
      {"a click on the track below the thumb", trackClick, "file 7.sav", "file 14.sav"},
      {"the thumb dragged to the bottom", thumbDragged, "file 23.sav", "file 30.sav"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<ScriptEvent> script = c.script;
    script.push_back(KeyAt(60, "Escape"));
    ASSERT_NO_FATAL_FAILURE(Start(script));
    EXPECT_EQ(RunFileDialog(ChooserMode::Open, dir, "", nullptr).state, ChooserState::Cancelled);
    const std::vector<std::string> rows = ShownRows();
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kChooserRows));
    EXPECT_EQ(rows.front(), c.firstShown);
    EXPECT_EQ(rows.back(), c.lastShown);
    TearDown();
  }
}

TEST(FileDialogPointer, TheWheelScrollsTheListThreeRowsANotch) {
  const std::string dir = ScratchDir();
  for (int i = 1; i <= 30; ++i) WriteFile(dir + "/file " + std::to_string(i) + ".sav", "x");
  FileChooser chooser = OpenFileChooser(ChooserMode::Open, dir, "");
  DialogPointer pointer;
  struct Step {
    int steps;
    int firstRow;
  };
  // Toward the player (negative) goes down the list.
  const Step steps[] = {{-1, 3}, {-2, 9}, {1, 6}, {-100, 31 - kChooserRows}, {100, 0}};
  int frame = 1;
  for (const Step& step : steps) {
    DialogPointerInput(&chooser, &pointer, {0, 0, 0, step.steps, frame++});
    EXPECT_EQ(chooser.firstRow, step.firstRow) << step.steps;
  }
  chooser.confirmingReplace = true;
  DialogPointerInput(&chooser, &pointer, {0, 0, 0, -1, frame++});
  EXPECT_EQ(chooser.firstRow, 0) << "not behind the replace question";
}

using FileDialogPicture = FileDialogRun;

TEST_F(FileDialogPicture, TheCompositionIsShownInTheFieldInPlaceOfTheSelection) {
  const std::string dir = ScratchDir();
  WriteFile(dir + "/a.sav", "x");
  ASSERT_NO_FATAL_FAILURE(Start());
  FileChooser chooser = OpenFileChooser(ChooserMode::Save, dir, dir + "/a.sav");
  const Rect field = FileDialogBoxes(false)[3 + kChooserRows + 2];
  auto fieldTexts = [&] {
    std::string shown;
    for (const DrawnText& t : TakeDrawnTexts())
      if (field.Contains(t.left, t.top)) shown += "[" + t.text + "]";
    return shown;
  };
  DrawFileDialog(chooser, nullptr);
  EXPECT_EQ(fieldTexts(), "[a.sav]");
  ChooserComposing(&chooser, "まち");
  DrawFileDialog(chooser, nullptr);
  EXPECT_EQ(fieldTexts(), "[まち]");
  EXPECT_EQ(chooser.name.utf8, "a.sav");
  ChooserKey(&chooser, "Left");  // the selection dropped: composed at the cursor
  DrawFileDialog(chooser, nullptr);
  EXPECT_EQ(fieldTexts(), "[まち][a.sav]");
}

// Counted, not timed: the field is measured outwards from the cursor, so a name forty times as
// long costs its picture no more measuring (it once grew with the square of the name).
TEST_F(FileDialogPicture, TheFieldMeasuresWhatItShowsHoweverLongTheName) {
  ASSERT_NO_FATAL_FAILURE(Start());
  const std::string dir = ScratchDir();
  auto measuredFor = [&](std::size_t length) {
    FileChooser chooser = OpenFileChooser(ChooserMode::Save, dir, "");
    chooser.name.utf8.clear();
    while (chooser.name.utf8.size() < length) chooser.name.utf8 += "town/";
    chooser.name.cursor = chooser.name.anchor = chooser.name.utf8.size();
    const long long before = MeasuredTextBytes();
    DrawFileDialog(chooser, nullptr);
    return MeasuredTextBytes() - before;
  };
  const long long shortName = measuredFor(100);
  const long long longName = measuredFor(4000);
  EXPECT_GT(shortName, 0);
  EXPECT_LT(longName, 2 * shortName);
}

TEST_F(FileDialogPicture, UnderscoresAreDrawnInsideTheirRowsAlsoOnTheSelectionBar) {
  const std::string dir = ScratchDir();
  WriteFile(dir + "/a_b.sav", "x");
  WriteFile(dir + "/c_d.sav", "x");
  ASSERT_NO_FATAL_FAILURE(Start());
  // a_b.sav highlighted (and in the field), c_d.sav not.
  const FileChooser chooser = OpenFileChooser(ChooserMode::Save, dir, dir + "/a_b.sav");
  DrawFileDialog(chooser, nullptr);
  const std::vector<DrawnText> drawn = TakeDrawnTexts();
  for (int row = 0; row < 3; ++row) {
    const std::string name = chooser.entries[row].shownUtf8;
    SCOPED_TRACE(name);
    const Rect box = RowBox(row);
    const DrawnText* text = nullptr;
    for (const DrawnText& t : drawn)
      if (t.text == name && box.Contains(t.left, t.top)) text = &t;
    ASSERT_TRUE(text);
    EXPECT_LE(text->bottom - 1, box.bottom) << "the text's picture ends inside the row";
    // Every column under the '_' holds a pixel of the text's colour within the row.
    const std::size_t lowLine = name.find('_');
    if (lowLine == std::string::npos) continue;
    const int from = text->left + TextWidth(name.substr(0, lowLine));
    const int to = text->left + TextWidth(name.substr(0, lowLine + 1));
    ASSERT_LT(from, to);
    for (int x = from; x < to; ++x) {
      bool inked = false;
      for (int y = box.top; y <= box.bottom && !inked; ++y) {
        int rgb = 0;
        inked = ReadPixel(x, y, &rgb) && rgb == g_white;
      }
      EXPECT_TRUE(inked) << "column " << x;
    }
  }
  EXPECT_EQ(chooser.selected, 1) << "the first file is on the selection bar";
}

}  // namespace
