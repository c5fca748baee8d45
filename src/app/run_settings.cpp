#include "app/run_settings.h"

std::string g_startSavePath;
int g_exitCode = 0;
