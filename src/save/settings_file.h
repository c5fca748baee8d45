// settings.ini: the player's settings as plain "key=value" lines, one per setting, with '#'
// comments. A line that is broken, unknown or out of range is skipped with a word on stderr and
// never stops the game; a missing file is the defaults.
#pragma once
#include <string>
#include <vector>

#include "state/settings.h"

// $XDG_CONFIG_HOME/mirutana/settings.ini, else ~/.config/mirutana/settings.ini; "" without
// either variable.
std::string DefaultSettingsPath();

// The settings of the text over the defaults; each skipped line is told in *problems (UTF-8,
// "line N: ...").
Settings ParseSettings(const std::string& text, std::vector<std::string>* problems);
// The file's text for the settings: every key, in a fixed order.
std::string SettingsText(const Settings& settings);

// Reads `path`; the defaults when it is missing or unreadable (a missing file is no problem).
Settings ReadSettingsFile(const std::string& path, std::vector<std::string>* problems);
// Writes through a temporary file, making the folder; false when that fails.
bool WriteSettingsFile(const std::string& path, const Settings& settings);
// What a failed write of g_settingsPath tells the player.
std::string SettingsWriteFailedText();
