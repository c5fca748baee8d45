// The keyboard during play, beside the mouse: the arrow keys scroll like the window edges, Home
// centres the view on the town, Space pauses and resumes the economy, 1, 2 and 3 set its speed
// to x1, x2 and x4, M mutes and unmutes the sound. Dialogs take their keys themselves.
#pragma once
#include <string>

constexpr int kKeyScrollSteps = 4;  // an arrow press scrolls as four frames at the edge do

// Applies one key press; false for a key play does not use.
bool HandlePlayKey(const std::string& key);
