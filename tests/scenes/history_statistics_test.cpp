// The history of notes and the statistics screen, played headless on the shipped content.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/building_order.h"
#include "economy/economy_tick.h"
#include "platform/test_hooks.h"
#include "scene_run.h"
#include "scenes/scene_history.h"
#include "scenes/scene_select_building.h"
#include "scenes/scene_statistics.h"
#include "state/game_state.h"
#include "view/notes.h"
#include "view/view_centre.h"

namespace {

using HistoryAndStatistics = SceneRun;

// Rows are 20 high and the first starts 30 below the box's top; the extra 8 lands inside the row.
// Shown row 1 gives top + 30 + 20 + 8 = top + 58.
int RowMiddle(int shownRow) { return kHistoryBox.top + 30 + shownRow * 20 + 8; }

TEST_F(HistoryAndStatistics, ANoteAboutABuildingCentresTheViewOnItAndOthersDoNothing) {
  // Newest first: "nothing to find" is row 0, the one with a place row 1.
  Start({MouseAt(1, 200, RowMiddle(0), 0), MouseAt(2, 200, RowMiddle(0), 1),
         MouseAt(3, 200, RowMiddle(1), 0), MouseAt(4, 200, RowMiddle(1), 1)});
  ASSERT_FALSE(HasFatalFailure());
  // Leaves just the two notes added below, so that the rows pressed by the script are theirs.
  ClearNotes();
  AddNote("a hut went", NotePlace{21, 17});
  AddNote("nothing to find");
  Scene_History history;
  ASSERT_EQ(Frame(&history), &history);
  ASSERT_EQ(Frame(&history), &history) << "a note with no place presses nothing";
  ASSERT_EQ(Frame(&history), &history);
  Scene_Base* next = Frame(&history);
  ASSERT_NE(next, &history);
  // Ownership is taken only after the check above rules out the history scene itself, which lives
  // on the stack and must not be deleted.
  std::unique_ptr<Scene_Base> owned(next);
  EXPECT_NE(dynamic_cast<Scene_SelectBuilding*>(next), nullptr) << "back to play";
  const MapPoint centre = ViewCentre();
  // The middle of cell (21, 17), not its corner, hence the halves.
  EXPECT_NEAR(centre.x, 21.5, 0.05);
  EXPECT_NEAR(centre.y, 17.5, 0.05);
  ClearNotes();
}

TEST_F(HistoryAndStatistics, HistoryRowsCountFromTheNewestAndScroll) {
  ClearNotes();
  // Enough notes that the -1 below the list comes from the row limit and not from running out of
  // notes.
  for (int i = 0; i < 30; ++i) AddNote("note " + std::to_string(i));
  EXPECT_EQ(HistoryRowAt(200, RowMiddle(0), 0), 0);
  EXPECT_EQ(HistoryRowAt(200, RowMiddle(kHistoryRows - 1), 5), kHistoryRows - 1 + 5);
  EXPECT_EQ(HistoryRowAt(200, RowMiddle(kHistoryRows), 0), -1) << "below the list";
  EXPECT_EQ(HistoryRowAt(kHistoryBox.right + 1, RowMiddle(0), 0), -1);
  ClearNotes();
  EXPECT_EQ(HistoryRowAt(200, RowMiddle(0), 0), -1) << "no notes, no rows";
}

TEST_F(HistoryAndStatistics, AfterTwentyTicksTheGraphShowsEveryTickAndTheLatestFigure) {
  Start();
  ASSERT_FALSE(HasFatalFailure());
  // A few huts, so that money and residences move.
  int hut = -1;
  for (int i = 0; i < static_cast<int>(g_buildingTypes.size()); ++i)
    if (g_buildingTypes[i]->name == "小屋") hut = i;
  ASSERT_GE(hut, 0);
  for (int i = 0; i < 4; ++i)
    InsertSorted(g_buildings, std::make_shared<Building>(hut, 10 + 2 * i, 10, 0,
                                                         g_buildingTypes[hut]->images));
  // The checks below expect one figures entry per tick, the last holding tick 20 and the money
  // left after it.
  for (int tick = 0; tick < 20; ++tick) EconomyTick(g_town);
  ASSERT_EQ(g_town.figures.size(), 20u);
  EXPECT_EQ(g_town.figures.back().tick, 20);
  EXPECT_EQ(g_town.figures.back().money, g_money);

  RecordDrawnTexts(true);
  Scene_Statistics statistics;
  ASSERT_EQ(Frame(&statistics), &statistics);
  std::string drawn;
  // The separator keeps the digits of neighbouring texts from joining into a false match.
  for (const DrawnText& text : TakeDrawnTexts()) drawn += text.text + "|";
  RecordDrawnTexts(false);
  EXPECT_NE(drawn.find(std::to_string(g_money)), std::string::npos)
      << "the money now, " << g_money << ", in " << drawn;
  // Twenty columns from the left, none after them.
  const int width = GraphColumnWidth(20);
  EXPECT_EQ(width, 20);
  // The twentieth column starts 19 * 20 = 380 from the left and ends at 399. The bottom-left pixel
  // serves as the bar colour, so the pixel at 399 must match it and the one at 400 must not.
  const int lastColumn = kGraphArea.left + 19 * width;
  const int bar = Pixel(kGraphArea.left, kGraphArea.bottom - 1);
  EXPECT_EQ(Pixel(lastColumn + width - 1, kGraphArea.bottom - 1), bar);
  EXPECT_NE(Pixel(lastColumn + width, kGraphArea.bottom - 1), bar);
  EXPECT_EQ(GraphColumnWidth(200), 2);
  // Residences are the second series: the huts the ticks left.
  int residences = 0;
  // Summed after the ticks, from the buildings then standing, because it is compared with the
  // newest figures entry.
  for (const auto& building : g_buildings) residences += g_buildingTypes[building->type]->residence;
  EXPECT_GT(residences, 0);
  EXPECT_EQ(SeriesValue(g_town.figures.back(), 1), residences);
}

}  // namespace
