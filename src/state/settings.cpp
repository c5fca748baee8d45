/*
 * Defines the settings, their file's path and the starting speed.
 */
#include "state/settings.h"

Settings g_settings;
std::string g_settingsPath;
int g_startSpeed = 1;
