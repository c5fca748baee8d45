// The scene loop: one pass is one frame, in which the current scene's Update runs once and
// returns the scene for the next frame (itself, a new scene, or nullptr to end).
#pragma once

class Scene_Base;

// Runs until the platform asks to end or a scene returns nullptr; then shuts the platform down
// and destroys the last scene. Takes ownership of `first`. Returns the program's exit code
// (g_exitCode: non-zero when start-up failed).
int RunSceneLoop(Scene_Base* first);
