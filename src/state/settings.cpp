#include "state/settings.h"

Settings g_settings;
std::string g_settingsPath;
