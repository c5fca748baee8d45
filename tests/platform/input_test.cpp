// Mouse buttons tracked from events, scripted input applied frame by frame, keys and text.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/headless_support.h"
#include "platform/platform.h"
#include "platform/script_parser.h"
#include "support/test_paths.h"

namespace {

using InputTest = Headless;

// Queues a button event with SDL; the platform sees it only at the next PumpMessages, so several
// calls before one pump land in the same frame. The ASSERT leaves only this helper, not the test
// that called it.
void PushButton(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = x;
  event.button.y = y;
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

std::vector<ScriptEvent> Script(const std::string& text) {
  ScriptParseResult parsed = ParseScript(text);
  // EXPECT rather than ASSERT, because an ASSERT cannot return from a function that has a result.
  EXPECT_TRUE(parsed.ok) << parsed.error;
  return parsed.events;
}

TEST_F(InputTest, PointerStartsAtTheCentreWithNoButton) {
  Start();
  ASSERT_EQ(PumpMessages(), 0);
  int x = 0, y = 0;
  GetMousePosition(&x, &y);
  // The centre of the 640 x 480 picture.
  EXPECT_EQ(x, 320);
  EXPECT_EQ(y, 240);
  EXPECT_EQ(GetMouseButtons(), 0);
}

TEST_F(InputTest, AClickWithinOneFrameStillShowsAsHeldOnce) {
  Start();
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 40);
  // Both events are queued before the pump, so the button is already up when it is sampled. The
  // press has to be remembered until GetMouseButtons reads it, or a quick click would be lost.
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 40);
  ASSERT_EQ(PumpMessages(), 0);
  int x = 0, y = 0;
  GetMousePosition(&x, &y);
  EXPECT_EQ(x, 30);
  EXPECT_EQ(y, 40);
  // The result is a bit mask: left is 1, right is 2 and middle is 4.
  EXPECT_EQ(GetMouseButtons(), 1);
  EXPECT_EQ(GetMouseButtons(), 0);  // only once: the button is up

  // A held right button stays held across samples; middle maps to bit 4.
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 0, 0);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 0, 0);
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 0, 0);
  ASSERT_EQ(PumpMessages(), 0);
  // Right is held and middle was clicked within the frame, so both bits show. The read uses up the
  // middle click, which leaves 2 for the next sample.
  EXPECT_EQ(GetMouseButtons(), 2 | 4);
  ASSERT_EQ(PumpMessages(), 0);
  EXPECT_EQ(GetMouseButtons(), 2);
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 0, 0);
  ASSERT_EQ(PumpMessages(), 0);
  EXPECT_EQ(GetMouseButtons(), 0);
}

// A frame ends with FlipScreen, so events numbered N are applied by the first PumpMessages after N
// - 1 flips. Pointer, text and keys are read through separate calls, each checked in the frame
// where its events fall due.
TEST_F(InputTest, ScriptedEventsApplyAtTheStartOfTheirFrame) {
  PlatformOptions options;
  options.script = Script(
      "1 mouse 10 20 0\n"
      "3 mouse 100 200 1\n"
      "3 mouse 100 200 0\n"  // a click within frame 3
      "3 text ab\n"
      "4 key Return\n"
      "4 text \xE6\x9C\xA8\n"
      "4 key Escape\n");
  Start(options);
  int x = 0, y = 0;
  ASSERT_EQ(PumpMessages(), 0);  // before frame 1
  GetMousePosition(&x, &y);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 20);
  EXPECT_EQ(GetMouseButtons(), 0);
  FlipScreen();                  // frame 1
  ASSERT_EQ(PumpMessages(), 0);  // before frame 2
  // Frame 2 has no script lines, and the text of frame 3 must not arrive early.
  EXPECT_EQ(TakeTypedText(), "");
  FlipScreen();                  // frame 2
  ASSERT_EQ(PumpMessages(), 0);  // before frame 3
  GetMousePosition(&x, &y);
  EXPECT_EQ(x, 100);
  // The press and release of frame 3 act like a real click within one frame: held for one read,
  // then up.
  EXPECT_EQ(GetMouseButtons(), 1);
  EXPECT_EQ(GetMouseButtons(), 0);
  EXPECT_EQ(TakeTypedText(), "ab");
  EXPECT_TRUE(TakeKeyPresses().empty());
  ASSERT_EQ(PumpMessages(), 0);  // pumping again in the same frame applies nothing new
  EXPECT_TRUE(TakeKeyPresses().empty());
  FlipScreen();                  // frame 3
  ASSERT_EQ(PumpMessages(), 0);  // before frame 4
  // Keys keep their script order even though a text line stands between them, since text goes to
  // its own queue.
  EXPECT_EQ(TakeKeyPresses(), (std::vector<std::string>{"Return", "Escape"}));
  EXPECT_EQ(TakeTypedText(), "\xE6\x9C\xA8");
  EXPECT_TRUE(TakeKeyPresses().empty());
}

// The script's only event is due in frame 5, which this test never reaches. Having a script at all
// is enough for the real click to be ignored from the first frame.
TEST_F(InputTest, ScriptedPointerOverridesRealEvents) {
  PlatformOptions options;
  options.script = Script("5 mouse 1 2 0\n");
  Start(options);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 60);
  ASSERT_EQ(PumpMessages(), 0);
  int x = 0, y = 0;
  GetMousePosition(&x, &y);
  EXPECT_EQ(x, 320);  // the script's pointer, still at its start
  EXPECT_EQ(y, 240);
  EXPECT_EQ(GetMouseButtons(), 0);
}

TEST_F(InputTest, RealKeysAndTypedTextFeedTheSameQueues) {
  Start();
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_BACKSPACE;
  ASSERT_EQ(SDL_PushEvent(&key), 1);
  // The same event can be changed and pushed again because SDL_PushEvent copies it into the queue.
  key.key.keysym.sym = SDLK_a;  // not a named key: only its text counts
  ASSERT_EQ(SDL_PushEvent(&key), 1);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "a", sizeof(text.text.text));
  ASSERT_EQ(SDL_PushEvent(&text), 1);
  ASSERT_EQ(PumpMessages(), 0);
  // The press of a adds nothing here; its letter arrives through the text event alone, so it is
  // not counted twice.
  EXPECT_EQ(TakeKeyPresses(), (std::vector<std::string>{"BackSpace"}));
  EXPECT_EQ(TakeTypedText(), "a");
}

void PushWindowEvent(Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void PushMotion(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

TEST_F(InputTest, APointerThatLeftIsNowhereAndAButtonHeldOnItsReturnIsNoPress) {
  Start();
  EXPECT_TRUE(PointerInPicture()) << "headless, the pointer starts known";
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 40);
  // The leave event follows the press in the same pump, so it must also drop a press that no read
  // has seen yet.
  PushWindowEvent(SDL_WINDOWEVENT_LEAVE);
  ASSERT_EQ(PumpMessages(), 0);
  EXPECT_FALSE(PointerInPicture());
  EXPECT_EQ(GetMouseButtons(), 0) << "a press just before leaving counts for nothing";
  // Presses outside do not count, and coming back with the button still held is no press.
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, -5, 40);
  // A negative x lies left of the picture. This press is not released before the pointer comes
  // back, which sets up the check after the motion below.
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, -5, 40);
  ASSERT_EQ(PumpMessages(), 0);
  EXPECT_FALSE(PointerInPicture());
  EXPECT_EQ(GetMouseButtons(), 0);
  PushMotion(50, 60);
  ASSERT_EQ(PumpMessages(), 0);
  EXPECT_TRUE(PointerInPicture());
  int x = 0, y = 0;
  GetMousePosition(&x, &y);
  EXPECT_EQ(x, 50);
  EXPECT_EQ(y, 60);
  EXPECT_EQ(GetMouseButtons(), 0);
  // Released and pressed again inside, it counts.
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 50, 60);
  // The release is pumped on its own, so the read that follows shows that letting go inside does
  // not count as a click either.
  ASSERT_EQ(PumpMessages(), 0);
  EXPECT_EQ(GetMouseButtons(), 0);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 60);
  ASSERT_EQ(PumpMessages(), 0);
  EXPECT_EQ(GetMouseButtons(), 1);
}

TEST_F(InputTest, WheelNotchesAddUpUntilTakenAndAFlippedWheelTurnsBack) {
  Start();
  EXPECT_EQ(TakeWheelSteps(), 0);
  auto wheel = [](int y, Uint32 direction) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = y;
    // SDL carries the turn both as whole notches and as a float; the two are kept in agreement.
    event.wheel.preciseY = static_cast<float>(y);
    event.wheel.direction = direction;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  };
  wheel(1, SDL_MOUSEWHEEL_NORMAL);
  wheel(2, SDL_MOUSEWHEEL_NORMAL);
  ASSERT_EQ(PumpMessages(), 0);
  EXPECT_EQ(TakeWheelSteps(), 3) << "away from the player is positive";
  EXPECT_EQ(TakeWheelSteps(), 0) << "taken once";
  wheel(-1, SDL_MOUSEWHEEL_NORMAL);
  wheel(1, SDL_MOUSEWHEEL_FLIPPED);  // natural scrolling: the same turn toward the player
  ASSERT_EQ(PumpMessages(), 0);
  // The flipped +1 counts as -1, and with the plain -1 the sum is -2.
  EXPECT_EQ(TakeWheelSteps(), -2);
}

// Queues the input method's current composition. An empty string means that nothing is being
// composed any more.
void PushEditing(const char* text) {
  SDL_Event event{};
  event.type = SDL_TEXTEDITING;
  SDL_strlcpy(event.edit.text, text, sizeof(event.edit.text));
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void PushKey(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = sym;
  event.key.keysym.mod = mod;
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

TEST_F(InputTest, CompositionIsShownApartAndOnlyCommittedTextIsTyped) {
  Start();
  PushEditing("ま");
  // Each editing event carries the whole composition, so the second replaces the first instead of
  // being added to it.
  PushEditing("まち");
  ASSERT_EQ(PumpMessages(), 0);
  EXPECT_EQ(ComposingText(), "まち");
  EXPECT_EQ(TakeTypedText(), "");
  // Return converts and commits: it is the input method's key, not the game's.
  PushKey(SDLK_RETURN);
  // The order matters: Return is queued while the composition is still open and the empty edit
  // closes it afterwards. The later Return, pushed with nothing composed, is reported as a key.
  PushEditing("");
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "町", sizeof(text.text.text));
  ASSERT_EQ(SDL_PushEvent(&text), 1);
  ASSERT_EQ(PumpMessages(), 0);
  EXPECT_EQ(ComposingText(), "");
  EXPECT_EQ(TakeTypedText(), "町");
  EXPECT_TRUE(TakeKeyPresses().empty());
  PushKey(SDLK_RETURN);
  ASSERT_EQ(PumpMessages(), 0);
  EXPECT_EQ(TakeKeyPresses(), std::vector<std::string>{"Return"}) << "nothing composed any more";

  // A composition longer than an event's 32 bytes comes whole in the extended event.
  const std::string longer = "とうきょうとっきょきょかきょく";
  SDL_Event extended{};
  extended.type = SDL_TEXTEDITING_EXT;
  // The extended event points to a heap string instead of holding the text itself, hence the
  // SDL_strdup. The 15 kana take 45 bytes in UTF-8, too many for the plain event's 32.
  extended.editExt.text = SDL_strdup(longer.c_str());
  ASSERT_EQ(SDL_PushEvent(&extended), 1);
  ASSERT_EQ(PumpMessages(), 0);
  EXPECT_EQ(ComposingText(), longer);
}

TEST_F(InputTest, CtrlAIsReportedUnderANameNoScriptHolds) {
  Start();
  PushKey(SDLK_a, KMOD_LCTRL);
  PushKey(SDLK_a);                      // a plain a is text, not a key
  PushKey(SDLK_a, KMOD_LCTRL | KMOD_LALT);  // another program's shortcut
  ASSERT_EQ(PumpMessages(), 0);
  EXPECT_EQ(TakeKeyPresses(), std::vector<std::string>{kSelectAllKey});
  // The parser refuses the name, so a script cannot produce this key.
  EXPECT_FALSE(ParseScript(std::string("1 key ") + kSelectAllKey + "\n").ok);
}

// M mutes: reported without Ctrl, Alt or the system key, and left out of a recording.
TEST_F(InputTest, MIsReportedForMutingAndARecordingLeavesItOut) {
  const std::string scratch = ScratchDir();
  PlatformOptions options;
  options.recordPath = scratch + "/input.txt";
  Start(options);
  PushKey(SDLK_m);
  PushKey(SDLK_m, KMOD_LSHIFT);
  PushKey(SDLK_m, KMOD_LCTRL);
  PushKey(SDLK_m, KMOD_RALT);
  PushKey(SDLK_m, KMOD_LGUI);
  PushKey(SDLK_RETURN);
  ASSERT_EQ(PumpMessages(), 0);
  // Of the five M presses only the plain and the shifted one are reported; Ctrl, right Alt and the
  // system key each suppress theirs.
  EXPECT_EQ(TakeKeyPresses(), (std::vector<std::string>{kMuteKey, kMuteKey, "Return"}));
  // The recording is read only after the platform has ended. TearDown calls EndPlatform a second
  // time.
  EndPlatform();
  const ScriptParseResult replay = ParseScript(ReadFile(options.recordPath));
  // Removed before the assertions, so the folder goes even when the replay does not parse.
  std::filesystem::remove_all(scratch);
  ASSERT_TRUE(replay.ok) << replay.error;
  std::vector<std::string> keys;
  for (const ScriptEvent& e : replay.events)
    if (e.kind == ScriptEvent::Kind::Key) keys.push_back(e.text);
  EXPECT_EQ(keys, std::vector<std::string>{"Return"});
}

TEST_F(InputTest, ARecordingNotesCtrlAAndTheWheelButStaysAScript) {
  PlatformOptions options;
  options.recordPath = ScratchDir() + "/input.txt";
  Start(options);
  PushKey(SDLK_a, KMOD_RCTRL);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = -1;
  ASSERT_EQ(SDL_PushEvent(&wheel), 1);
  // Two turns in the same frame, to show below that the recording notes the wheel once per frame
  // and not once per event.
  ASSERT_EQ(SDL_PushEvent(&wheel), 1);
  PushKey(SDLK_RETURN);
  ASSERT_EQ(PumpMessages(), 0);
  EndPlatform();
  const std::string recorded = ReadFile(options.recordPath);
  // Ctrl+A cannot be written as a key line, since the parser refuses its name, so it is recorded
  // as a # note with its frame number.
  EXPECT_NE(recorded.find(std::string("# 1: ") + kSelectAllKey), std::string::npos) << recorded;
  EXPECT_NE(recorded.find("# 1: the wheel"), std::string::npos) << recorded;
  // The first and last match are the same position only if the word occurs once.
  EXPECT_EQ(recorded.find("wheel"), recorded.rfind("wheel")) << "one note for the frame";
  const ScriptParseResult replay = ParseScript(recorded);
  ASSERT_TRUE(replay.ok) << replay.error;
  std::vector<std::string> keys;
  for (const ScriptEvent& e : replay.events)
    if (e.kind == ScriptEvent::Kind::Key) keys.push_back(e.text);
  // The # notes yield no events on replay, which leaves Return as the only key.
  EXPECT_EQ(keys, std::vector<std::string>{"Return"});
}

}  // namespace
