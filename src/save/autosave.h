// The autosave: the game written to autosave.sav in the save folder every ten economy ticks and
// when the window is closed, through the same atomic write as any save, so a failed autosave
// leaves the previous one whole. Failures are told in the notes, never in a box.
#pragma once
#include <string>

constexpr int kTicksPerAutosave = 10;

std::string AutosavePath();  // g_saveDir/autosave.sav
// Writes the autosave (making the save folder when missing). False with a reason.
bool WriteAutosave(std::string* error);
