// The option menu's entries: which presses save or load (whole rows of the side panel, any
// other button may be held) and where the rows lie for a given tab chip height.
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "scenes/scene_option.h"

namespace {

TEST(OptionMenu, EntryRowsReachAcrossThePanelAndNeedALeftPress) {
  // A tab chip that does not load measures 0 x 0: save rows 20..36, load rows 46..62.
  g_infoChipImages = {-1, -1, -1};
  struct Case {
    int x, y, buttons, before;
    OptionEntry entry;
  };
  const Case cases[] = {
      {639, 28, 1, 0, OptionEntry::Save},  // far right of the text still saves
      {440, 20, 1, 0, OptionEntry::Save},  // the panel's edge counts
      {449, 36, 1, 0, OptionEntry::Save},
      {439, 28, 1, 0, OptionEntry::None},  // the map does not
      {500, 19, 1, 0, OptionEntry::None},
      {500, 37, 1, 0, OptionEntry::None},
      {500, 46, 1, 0, OptionEntry::Load},
      {639, 62, 1, 0, OptionEntry::Load},
      {500, 63, 1, 0, OptionEntry::None},
      {500, 28, 3, 2, OptionEntry::Save},  // right button held since before: still a left press
      {500, 28, 3, 0, OptionEntry::Save},
      {500, 28, 1, 1, OptionEntry::None},  // left held, not pressed
      {500, 28, 2, 0, OptionEntry::None},  // right press only
      {500, 72, 1, 0, OptionEntry::NewTown},  // then every 26 pixels
      {500, 98, 1, 0, OptionEntry::History},
      {500, 124, 1, 0, OptionEntry::Statistics},
      {500, 150, 1, 0, OptionEntry::Settings},
      {500, 176, 1, 0, OptionEntry::Quit},
      {500, 141, 1, 0, OptionEntry::None},
  };
  for (const Case& c : cases) {
    g_mouseX = c.x;
    g_mouseY = c.y;
    g_mouseButtons = c.buttons;
    g_prevMouseButtons = c.before;
    EXPECT_EQ(PressedOptionEntry(), c.entry)
        << c.x << "," << c.y << " buttons " << c.buttons << " before " << c.before;
  }
  g_infoChipImages.clear();
}

TEST(OptionMenu, RowsFollowTheTabChipHeight) {
  EXPECT_EQ(OptionEntryAt(450, 71, 26), OptionEntry::None);
  EXPECT_EQ(OptionEntryAt(450, 72, 26), OptionEntry::Save);
  EXPECT_EQ(OptionEntryAt(450, 88, 26), OptionEntry::Save);
  EXPECT_EQ(OptionEntryAt(450, 97, 26), OptionEntry::None);
  EXPECT_EQ(OptionEntryAt(450, 98, 26), OptionEntry::Load);
  EXPECT_EQ(OptionEntryAt(450, 114, 26), OptionEntry::Load);
  EXPECT_EQ(OptionEntryAt(450, 115, 26), OptionEntry::None);
}

}  // namespace
