// The frame every play scene runs: the start (time stamp, mouse sample, the keys of play, cell
// under the mouse, edge scrolling), the finish (remember the buttons, an economy tick every
// 600th frame at x1 unless paused, its notes, pacing to at least 16 ms, frame count) and the
// mouse terms the scenes' input rules use.
#pragma once
#include <string>
#include <vector>

#include "view/map_view.h"

class Scene_Base;

constexpr int kFrameMs = 16;           // a frame lasts at least this long
constexpr int kFramesPerEconomyTick = 600;

// Stamps the time and samples the mouse; when `cell` is given, stores the cell under the
// mouse with the previous frame's view offset; then scrolls at the window edges. A pointer
// outside the picture samples as (-1, -1) with no button and does not scroll. The keys pressed
// go to the keys of play, or to `ownKeys` when a screen reads them itself.
void StartFrame(Cell* cell = nullptr, std::vector<std::string>* ownKeys = nullptr);
// Ends a frame that did not switch scene.
void FinishFrame();
// Ends a frame of a screen outside play (the start menu): the buttons are remembered and the
// frame paced, but no economy tick runs and the frame count stays.
void FinishMenuFrame();

// Frames from one economy tick to the next at the current speed: 600, 300 or 150.
int FramesPerEconomyTick();
// How far the economy is from its last tick to its next, 0 to below 1 (still while paused).
double EconomyTickProgress();

// Milliseconds to wait at the end of a frame that started at `start` when the clock reads
// `now`: the rest of the 16 ms, nothing for a long frame or a clock that went backwards.
int PacingWait(int start, int now);

// A left (right) press: the button is down this frame and was up in the previous one.
bool LeftPress();
bool RightPress();
// A clean left click: the left button is down and no button at all was down before.
bool CleanLeftClick();

// Leaves the current scene for `next`: remembers the buttons so that the press that switched
// does not count again in the next scene, and returns `next`. The frame finish does not run.
Scene_Base* SwitchScene(Scene_Base* next);
