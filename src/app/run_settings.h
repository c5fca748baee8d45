// How this run was started: settings from the command line that outlive parsing, and the exit
// code the program ends with. Filled by main before the scene loop; read by the start-up scene and the loop.
#pragma once
#include <string>

extern std::string g_startSavePath;  // a save named on the command line, "" for none
extern bool g_showStartMenu;         // play opens with the start menu
extern int g_exitCode;               // 0, or non-zero once start-up has failed
