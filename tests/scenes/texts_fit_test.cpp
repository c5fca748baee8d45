// Every text the screens draw stays inside the box it stands in, in Japanese and in English:
// the side panel is 200 pixels wide, and a translation longer than its place would run off the
// window, under a button or into a neighbouring text. Each screen is drawn with the shipped
// content in every state that shows a text (every catalogue name and cost, every building's
// panel with its figures, every refusal, costs that cannot be paid, every good, the file chooser
// with its notes, its folders, long names beside their dates, a composition and its replace
// question).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "i18n/translate.h"
#include "platform/test_hooks.h"
#include "scene_run.h"
#include "scenes/building_info_panel.h"
#include "scenes/scene_build_building.h"
#include "scenes/scene_building_info.h"
#include "scenes/scene_erase_building.h"
#include "scenes/scene_option.h"
#include "scenes/scene_resource_trade.h"
#include "scenes/scene_resource_view.h"
#include "scenes/scene_select_building.h"
#include "state/game_state.h"
#include "support/language.h"
#include "support/test_paths.h"
#include "view/file_chooser.h"
#include "view/file_dialog.h"
#include "view/side_frame.h"
#include "view/notes.h"
#include "economy/goal.h"

namespace {

constexpr Rect kMapArea{0, 0, kSidePanelLeft - 1, kScreenHeight - 1};
constexpr Rect kSidePanel{kSidePanelLeft, 0, kScreenWidth - 1, kScreenHeight - 1};

std::string Describe(const DrawnText& t) {
  std::ostringstream out;
  out << '"' << t.text << "\" at (" << t.left << ", " << t.top << ")-(" << t.right << ", "
      << t.bottom << ")";
  return out.str();
}

std::string Describe(const Rect& r) {
  std::ostringstream out;
  out << "the box (" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
  return out.str();
}

bool Inside(const DrawnText& t, const Rect& box) {
  return t.left >= box.left && t.top >= box.top && t.right - 1 <= box.right &&
         t.bottom - 1 <= box.bottom;
}

bool Crosses(const DrawnText& t, const Rect& box) {
  return t.left <= box.right && t.right - 1 >= box.left && t.top <= box.bottom &&
         t.bottom - 1 >= box.top;
}

long Area(const Rect& r) { return long{r.right - r.left + 1} * (r.bottom - r.top + 1); }

// The texts of one frame against the boxes drawn in it: each text lies inside the smallest box
// its top-left corner is in, crosses no smaller box inside that one, and overlaps no other text
// of the same box. The one-pixel outline ring of a text may touch a box's border.
void CheckFrame(const std::vector<DrawnText>& drawn, const std::vector<Rect>& boxes) {
  std::vector<DrawnText> texts = drawn;
  for (DrawnText& t : texts) {
    t.left += 1;
    t.top += 1;
    t.right -= 1;
    t.bottom -= 1;
  }
  std::map<int, std::vector<const DrawnText*>> byBox;
  for (const DrawnText& t : texts) {
    int home = -1;
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i)
      if (boxes[i].Contains(t.left, t.top) && (home < 0 || Area(boxes[i]) < Area(boxes[home])))
        home = i;
    if (home < 0) {
      ADD_FAILURE() << Describe(t) << " starts outside every box";
      continue;
    }
    const Rect& box = boxes[home];
    EXPECT_TRUE(Inside(t, box)) << Describe(t) << " runs out of " << Describe(box);
    for (const Rect& other : boxes) {
      if (Area(other) < Area(box) && box.Contains(other.left, other.top)) {
        EXPECT_FALSE(Crosses(t, other)) << Describe(t) << " runs into " << Describe(other);
      }
    }
    for (const DrawnText* earlier : byBox[home]) {
      const Rect area{earlier->left, earlier->top, earlier->right - 1, earlier->bottom - 1};
      EXPECT_FALSE(Crosses(t, area)) << Describe(t) << " overlaps " << Describe(*earlier);
    }
    byBox[home].push_back(&t);
  }
}

// Every frame recorded since the last call, checked against `boxes`.
void CheckRecordedFrames(const std::vector<Rect>& boxes, const std::string& what) {
  SCOPED_TRACE(what);
  std::map<int, std::vector<DrawnText>> frames;
  for (DrawnText& t : TakeDrawnTexts()) frames[t.frame].push_back(std::move(t));
  EXPECT_FALSE(frames.empty()) << "nothing was drawn";
  for (const auto& [frame, texts] : frames) CheckFrame(texts, boxes);
}

class TextsFit : public SceneRun, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override { language.emplace(GetParam()); }
  void TearDown() override {
    RecordDrawnTexts(false);
    SceneRun::TearDown();
    language.reset();
  }
  void StartRecording(std::vector<ScriptEvent> script = {}) {
    ASSERT_NO_FATAL_FAILURE(Start(std::move(script)));
    // Large figures, so the widest numbers are drawn beside the labels.
    g_money = 1999999999;
    for (Good& good : g_goods) good.stock = 99999;
    g_stage = 99;  // every buildable type in the catalogue
    RecordDrawnTexts(true);
  }
  std::optional<ScopedLanguage> language;
};

int TabChipHeight() {
  int width = 0, height = 0;
  GetImageSize(g_infoChipImages.empty() ? kFailedImage : g_infoChipImages[0], &width, &height);
  return height;
}

TEST_P(TextsFit, HomeCatalogueAndEveryBuildingsPanel) {
  ASSERT_NO_FATAL_FAILURE(StartRecording());
  Scene_SelectBuilding home;
  int thumbWidth = 0, thumbHeight = 0;
  GetImageSize(g_buildingTypes[0]->GetImage(4), &thumbWidth, &thumbHeight);
  // Points at every picture of the catalogue in turn, a frame each; returns how many.
  auto pointAtEveryPicture = [&] {
    int slot = 0;
    for (const auto& type : g_buildingTypes) {
      if (!ShownInCatalogue(*type)) continue;
      const Rect at = CatalogueSlotRect(slot++, thumbWidth, thumbHeight);
      g_mouseX = (at.left + at.right) / 2;
      g_mouseY = (at.top + at.bottom) / 2;
      home.Draw();
    }
    return slot;
  };
  ASSERT_GT(pointAtEveryPicture(), 0);
  // The cost line stands above the evolution toggle and the erase button, clear of both.
  CheckRecordedFrames({kMapArea, kSidePanel, EvolveToggleRect(), EraseButtonRect()},
                      "catalogue names and costs");
  // Costs that cannot be paid are drawn in red, where the others stand.
  g_money = 0;
  for (Good& good : g_goods) good.stock = 0;
  pointAtEveryPicture();
  CheckRecordedFrames({kMapArea, kSidePanel, EvolveToggleRect(), EraseButtonRect()},
                      "catalogue costs not paid");
  g_money = 1999999999;
  for (Good& good : g_goods) good.stock = 99999;

  int slotWidth = 0, slotHeight = 0;
  GetImageSize(g_resourceBackImage, &slotWidth, &slotHeight);
  for (int i = 0; i < static_cast<int>(g_buildingTypes.size()); ++i) {
    SCOPED_TRACE(g_buildingTypes[i]->name);
    Scene_BuildingInfo(i, 0).Draw();
    // The group labels stand left of their icons.
    int pictureWidth = 0, pictureHeight = 0;
    GetImageSize(g_buildingTypes[i]->GetImage(0), &pictureWidth, &pictureHeight);
    const InfoPanelLayout layout = LayOutBuildingInfo(*g_buildingTypes[i], 2 * TabChipHeight() + 10,
                                                      pictureHeight, slotHeight);
    const int iconsLeft = InfoIconPosition(layout.consumptionTop, 0, slotWidth, slotHeight).x;
    std::vector<Rect> boxes = {kMapArea, kSidePanel};
    // Each group of icons: its rows of three, from its top.
    const std::pair<int, int> groups[] = {{layout.consumptionTop, layout.consumptionCount},
                                          {layout.productionTop, layout.productionCount},
                                          {layout.costTop, layout.costCount}};
    for (const auto& [top, count] : groups)
      if (count > 0)
        boxes.push_back({iconsLeft, top, kScreenWidth - 1,
                         top + ((count - 1) / 3 + 1) * (slotHeight + 10) - 11});
    CheckRecordedFrames(boxes, "information panel");
  }
}

TEST_P(TextsFit, NotesWrapAndTheGoalLineFitsInEveryKind) {
  ASSERT_NO_FATAL_FAILURE(StartRecording());
  Scene_SelectBuilding home;
  // A stage that opens every building of the catalogue, a loss and an evolution, all named.
  TickReport report;
  report.stageBefore = 0;
  report.stageAfter = 99;
  report.decays.push_back({0, 0, 39, 39});
  report.evolutions.push_back({0, 1, 38, 38});
  ClearNotes();
  AddTickNotes(report);
  g_stage = 0;
  home.Draw();
  CheckRecordedFrames({kMapArea, kSidePanel}, "notes and the goal to place");
  for (int stage : {1, LastStage()}) {
    g_stage = stage;
    g_buildings.clear();
    for (int type = 0; type < static_cast<int>(g_buildingTypes.size()); ++type)
      g_buildings.push_back(std::make_shared<Building>(type, 2 + 3 * type, 30, 0,
                                                       g_buildingTypes[type]->images));
    for (Good& good : g_goods) good.stock = 0;
    home.Draw();
    CheckRecordedFrames({kMapArea, kSidePanel}, "the goal of a town at stage " + std::to_string(stage));
  }
  ClearNotes();
}

TEST_P(TextsFit, PlacingWithEveryRefusal) {
  ASSERT_NO_FATAL_FAILURE(StartRecording());
  g_mouseX = 200;
  g_mouseY = 200;
  for (int i = 0; i < static_cast<int>(g_buildingTypes.size()); ++i) {
    SCOPED_TRACE(g_buildingTypes[i]->name);
    for (const char* refusal :
         {"マップの外です", "他の建物と重なります", "資材が足りません", "お金が足りません",
          "建てられません"}) {
      Scene_BuildBuilding build(i);
      build.refusal = Translate(refusal);
      build.refusalFrames = kRefusalFrames;
      build.Draw();
    }
    CheckRecordedFrames({kMapArea, kSidePanel}, "placing screen");
  }
  // Nothing to pay with: every cost of the status line is red, drawn after its stock.
  g_money = 0;
  for (Good& good : g_goods) good.stock = 0;
  for (int i = 0; i < static_cast<int>(g_buildingTypes.size()); ++i) Scene_BuildBuilding(i).Draw();
  CheckRecordedFrames({kMapArea, kSidePanel}, "placing screen, costs not paid");
}

TEST_P(TextsFit, GoodsTradeDemolitionAndOptions) {
  ASSERT_NO_FATAL_FAILURE(StartRecording());
  Scene_ResourceView goods;
  int cardWidth = 0, cardHeight = 0;
  GetImageSize(g_resourceBackImage, &cardWidth, &cardHeight);
  for (int i = 0; i < static_cast<int>(g_goods.size()); ++i) {
    const Rect card = ResourceCardRect(i, TabChipHeight(), cardWidth, cardHeight);
    g_mouseX = (card.left + card.right) / 2;
    g_mouseY = (card.top + card.bottom) / 2;
    goods.Draw();
  }
  CheckRecordedFrames({kMapArea, kSidePanel}, "goods");

  // The good's name stands beside its card, off it.
  const TradeLayout layout = LayOutTrade(TabChipHeight());
  const Rect tradeCard{450, layout.cardTop, 450 + cardWidth - 1, layout.cardTop + cardHeight - 1};
  for (int i = 0; i < static_cast<int>(g_goods.size()); ++i) Scene_ResourceTrade(i).Draw();
  CheckRecordedFrames({kMapArea, kSidePanel, tradeCard}, "trade");

  Scene_EraseBuilding().Draw();
  Scene_Option().Draw();
  CheckRecordedFrames({kMapArea, kSidePanel}, "demolition and options");
}

TEST_P(TextsFit, FileChooserWithItsNotesAndTheReplaceQuestion) {
  const std::string dir = ScratchDir();
  WriteFile(dir + "/town.sav", "x");
  // Long names beside their dates, folders, and enough rows to scroll.
  WriteFile(dir + "/とても長い名前の町のセーブデータ、春から秋までの記録.sav", "x");
  WriteFile(dir + "/a_very_long_name_with_underscores_that_does_not_fit.sav", "x");
  for (int i = 0; i < 8; ++i) WriteFile(dir + "/town " + std::to_string(i) + ".sav", "x");
  std::filesystem::create_directories(dir + "/古い町のセーブデータを集めたフォルダ、二〇二五年から");
  std::filesystem::create_directories(dir + "/old_towns");
  std::vector<ScriptEvent> script;
  auto type = [&](int frame, const std::string& text) {
    ScriptEvent event;
    event.frame = frame;
    event.kind = ScriptEvent::Kind::Text;
    event.text = text;
    script.push_back(event);
  };
  // Open: a missing file, then cancel. Save: a missing folder, then a name that exists, whose
  // question is answered no, then cancel.
  type(2, "nothing-here");
  script.push_back(KeyAt(3, "Return"));
  script.push_back(KeyAt(5, "Escape"));
  type(7, "no/such/folder/town");
  script.push_back(KeyAt(8, "Return"));
  for (int i = 0; i < 19; ++i) script.push_back(KeyAt(10, "BackSpace"));
  type(11, "town");
  script.push_back(KeyAt(12, "Return"));
  script.push_back(KeyAt(14, "Escape"));
  script.push_back(KeyAt(16, "Escape"));
  // Open again: every row highlighted in turn, a page down, then cancel.
  for (int i = 0; i < 12; ++i) script.push_back(KeyAt(18 + i, "Down"));
  script.push_back(KeyAt(31, "PageDown"));
  script.push_back(KeyAt(33, "Escape"));
  ASSERT_NO_FATAL_FAILURE(StartRecording(script));
  // Drawn over black, so only the dialog's own texts are in the frames.
  EXPECT_EQ(RunFileDialog(ChooserMode::Open, dir, "", nullptr).state, ChooserState::Cancelled);
  EXPECT_EQ(RunFileDialog(ChooserMode::Save, dir, "", nullptr).state, ChooserState::Cancelled);
  EXPECT_EQ(RunFileDialog(ChooserMode::Open, dir, "", nullptr).state, ChooserState::Cancelled);
  // An input method composing in a long name, before and after the cursor.
  FileChooser composing = OpenFileChooser(ChooserMode::Save, dir, dir + "/town.sav");
  ChooserTyped(&composing, "とても長い名前の町のセーブデータ、春から秋までの記録と冬の記録");
  ChooserKey(&composing, "Home");
  ChooserComposing(&composing, "とうきょうのまち");
  DrawFileDialog(composing, nullptr);
  ChooserKey(&composing, "End");
  DrawFileDialog(composing, nullptr);

  std::map<int, std::vector<DrawnText>> frames;
  for (DrawnText& t : TakeDrawnTexts()) frames[t.frame].push_back(std::move(t));
  bool sawNote = false, sawQuestion = false;
  const std::string question = _("上書きしますか?");
  const std::vector<Rect> questionBoxes = FileDialogBoxes(true);
  for (const auto& [frame, texts] : frames) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    bool confirming = false;
    for (const DrawnText& t : texts) {
      confirming = confirming || t.text == question;
      sawNote = sawNote || t.text == _("ファイルが見つかりません") || t.text == _("フォルダが見つかりません");
    }
    if (!confirming) {
      CheckFrame(texts, FileDialogBoxes(false));
      continue;
    }
    // The question is drawn last, over the dimmed chooser, whose texts were checked in the
    // frames before it: its texts are those after the chooser's last one outside its panel.
    sawQuestion = true;
    auto first = texts.end();
    while (first != texts.begin() && questionBoxes[0].Contains(std::prev(first)->left,
                                                               std::prev(first)->top))
      --first;
    CheckFrame(std::vector<DrawnText>(first, texts.end()), questionBoxes);
  }
  EXPECT_TRUE(sawNote);
  EXPECT_TRUE(sawQuestion);
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFit, testing::Values("ja", "en"),
                         [](const testing::TestParamInfo<const char*>& language) {
                           return std::string(language.param) == "ja" ? "Japanese" : "English";
                         });

}  // namespace
