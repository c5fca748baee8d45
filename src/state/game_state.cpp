/*
 * Defines the storage behind the game's global names. g_town holds the town itself, and the
 * references below it are other names for its members, so code using g_money and code using
 * g_town.money change the same int. Assigning a whole new Town to g_town keeps them valid, because
 * the members stay in place and just take new values.
 */
#include "state/game_state.h"

Town g_town;
int& g_money = g_town.money;
int& g_stage = g_town.stage;
int& g_lastIncome = g_town.lastIncome;
std::vector<Good>& g_goods = g_town.goods;
std::vector<std::shared_ptr<Building>>& g_buildings = g_town.buildings;
std::vector<std::vector<int>>& g_terrain = g_town.terrain;
int& g_frameCount = g_town.clock.frameCount;
int& g_pausedFrames = g_town.clock.pausedFrames;

bool g_evolvePermitted = true;
bool g_economyPaused = false;
int g_economySpeed = 1;
std::vector<std::shared_ptr<BuildingType>> g_buildingTypes;
std::vector<int> g_config;

int g_scrollX = 0, g_scrollY = 0;
bool g_mouseKnown = true;
int g_mouseX = 0, g_mouseY = 0;
int g_mouseButtons = 0;
int g_prevMouseButtons = 7;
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
int g_ticksPerAutosave = 10;
int g_ticksSinceAutosave = 0;

// Joins without checking for slashes: with g_dataDir "." the name "config.txt" becomes
// "./config.txt".
std::string DataPath(const std::string& relative) { return g_dataDir + "/" + relative; }
