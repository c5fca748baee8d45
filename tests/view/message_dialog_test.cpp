// The game's own message box, run headless: it shows the caption, the text and the reason in its
// box with an OK button, stays until Return, Escape or a press on OK, and fits long reasons.
// Also the unknown pointer at the frame start: it points at nothing and does not scroll.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/platform.h"
#include "platform/test_hooks.h"
#include "state/game_state.h"
#include "support/script_events.h"
#include "view/frame.h"
#include "view/message_dialog.h"
#include "view/utf8_text.h"

namespace {

class MessageDialog : public testing::Test {
 protected:
  void Start(std::vector<ScriptEvent> script) {
    PlatformOptions options;
    options.headless = true;
    options.script = std::move(script);
    SetPlatformOptions(options);
    g_white = MakeColor(255, 255, 255);
    ASSERT_EQ(InitPlatform(), 0);
    RecordDrawnTexts(true);
  }
  void TearDown() override {
    RecordDrawnTexts(false);
    EndPlatform();
  }
  static bool Drawn(const std::vector<DrawnText>& texts, const std::string& text) {
    return std::any_of(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == text; });
  }
};

ScriptEvent Key(int frame, const char* name) { return KeyAt(frame, name); }

TEST_F(MessageDialog, ShowsCaptionTextAndReasonUntilClosed) {
  struct Case {
    const char* how;
    std::vector<ScriptEvent> script;
    int frames;  // frames drawn before it closed
  };
  const MessageLayout layout = LayOutMessage("ロードできませんでした", "x");
  const int okX = (layout.ok.left + layout.ok.right) / 2, okY = (layout.ok.top + layout.ok.bottom) / 2;
  const std::vector<Case> cases = {
      {"Return", {Key(4, "Return")}, 4},
      {"Escape", {Key(2, "Escape")}, 2},
      {"a click on OK", {MouseAt(1, okX, okY, 0), MouseAt(3, okX, okY, 1)}, 3},
      // A press outside the button and other keys leave it open.
      {"only Return", {MouseAt(1, 10, 10, 0), MouseAt(2, 10, 10, 1), Key(3, "Tab"), Key(5, "Return")}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Start(c.script);
    RunMessageDialog("エラー", "ロードできませんでした", "town.sav: <money> has no value", nullptr);
    EXPECT_EQ(PresentedFrameCount(), c.frames);
    const std::vector<DrawnText> texts = TakeDrawnTexts();
    for (const char* text : {"エラー", "ロードできませんでした", "town.sav: <money> has no value", "OK"})
      EXPECT_TRUE(Drawn(texts, text)) << text;
    TearDown();
  }
}

TEST_F(MessageDialog, LongReasonsWrapInsideTheBox) {
  Start({Key(1, "Return")});
  const std::string path = "/home/player/.local/share/mirutana/saves/" + std::string(60, 'a') + ".sav";
  const std::string reason = path + ": cannot write the file because the folder is missing or not writable";
  const MessageLayout layout = LayOutMessage("セーブできませんでした", reason);
  EXPECT_GT(layout.reasonLines.size(), 2u);
  EXPECT_GE(layout.box.top, 0);
  EXPECT_LE(layout.box.bottom, kScreenHeight - 1);
  RunMessageDialog("エラー", "セーブできませんでした", reason, nullptr);
  for (const DrawnText& t : TakeDrawnTexts()) {
    EXPECT_GE(t.left, layout.box.left) << t.text;
    EXPECT_LE(t.right, layout.box.right + 1) << t.text;
  }
}

TEST_F(MessageDialog, WrappingBreaksAtSpacesOrBetweenCharacters) {
  Start({});
  const int width = TextWidth("0123456789");
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"12345 678 90123", {"12345 678", "90123"}},
      {"0123456789abc", {"0123456789", "abc"}},   // one long word is cut where it must be
      {"ab\ncd", {"ab", "cd"}},
      {"", {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(WrapText(c.text, width, 0), c.lines) << c.text;
  // Japanese has no spaces: any two characters may part; a cut text ends in an ellipsis.
  const std::vector<std::string> cut = WrapText(std::string(40, 'x'), width, 2);
  ASSERT_EQ(cut.size(), 2u);
  EXPECT_EQ(cut[1].substr(cut[1].size() - 3), "…");
  EXPECT_LE(TextWidth(cut[1]), width);
  for (const std::string& line : WrapText("ファイルが見つかりませんでしたのでもう一度", width, 0))
    EXPECT_LE(TextWidth(line), width) << line;
}

TEST_F(MessageDialog, AnUnknownPointerPointsAtNothingAndDoesNotScroll) {
  Start({});
  g_config = {16, 64, 32, 2, 0, 3};
  g_terrain.assign(40, std::vector<int>(40, 1));
  g_scrollX = g_scrollY = 0;
  SDL_Event leave{};
  leave.type = SDL_WINDOWEVENT;
  leave.window.event = SDL_WINDOWEVENT_LEAVE;
  ASSERT_EQ(SDL_PushEvent(&leave), 1);
  ASSERT_EQ(PumpMessages(), 0);
  for (int frame = 0; frame < 30; ++frame) StartFrame();
  EXPECT_FALSE(g_mouseKnown);
  EXPECT_EQ(g_mouseX, -1);
  EXPECT_EQ(g_mouseY, -1);
  EXPECT_EQ(g_mouseButtons, 0);
  EXPECT_EQ(g_scrollX, 0);
  EXPECT_EQ(g_scrollY, 0);
  g_terrain.clear();
  g_config.clear();
}

}  // namespace
