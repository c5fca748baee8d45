/*
 * Defines the start-up values shared by the run, with their defaults.
 */
#include "app/run_settings.h"

std::string g_startSavePath;
bool g_showStartMenu = false;
int g_exitCode = 0;
