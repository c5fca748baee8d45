#include "state/game_state.h"

int g_money = 15000;
int g_stage = 0;
int g_lastIncome = 0;
bool g_evolvePermitted = true;
bool g_economyPaused = false;
int g_economySpeed = 1;
std::vector<std::shared_ptr<ResourceType>> g_resourceTypes;
std::vector<double> g_resourceAmounts;
std::vector<std::shared_ptr<BuildingType>> g_buildingTypes;
std::vector<std::shared_ptr<Building>> g_buildings;
std::vector<std::vector<int>> g_terrain;
std::vector<int> g_config;

int g_scrollX = 0, g_scrollY = 0;
bool g_mouseKnown = true;
int g_mouseX = 0, g_mouseY = 0;
int g_mouseButtons = 0;
int g_prevMouseButtons = 7;
int g_frameCount = 1;
int g_pausedFrames = 0;
int g_frameStartTime = 0;

std::vector<int> g_chipImages;
int g_sideImage = -1;
int g_moneyImage = -1;
int g_resourceBackImage = -1;
std::vector<int> g_infoChipImages;
std::vector<int> g_rotateImages;
std::vector<int> g_numChipImages;
std::vector<int> g_permEvolveImages;
int g_eraseImage = -1;
int g_white = 0;
int g_red = 0;

std::string g_dataDir = ".";
std::string g_saveDir;
bool g_autosave = false;
int g_ticksSinceAutosave = 0;

std::string DataPath(const std::string& relative) { return g_dataDir + "/" + relative; }
