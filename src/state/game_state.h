// The running game's state, as program-wide globals: the town (one value, g_town, with the
// long-standing names as references into it), the catalogues, view and input, images and
// colours, and where the game reads and writes. Scenes keep none of it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "state/building.h"
#include "state/town.h"
#include "data/building_type.h"
#include "data/resource_type.h"

// ---- The town ----
extern Town g_town;                 // the running town
extern int& g_money;                // g_town.money
extern int& g_stage;                // g_town.stage
extern int& g_lastIncome;           // g_town.lastIncome
extern std::vector<Good>& g_goods;  // g_town.goods: the resource catalogue with the stocks
extern std::vector<std::shared_ptr<Building>>& g_buildings;  // g_town.buildings
extern std::vector<std::vector<int>>& g_terrain;             // g_town.terrain
extern int& g_frameCount;           // g_town.clock.frameCount
extern int& g_pausedFrames;         // g_town.clock.pausedFrames

// ---- Game settings and catalogues ----
extern bool g_evolvePermitted;      // buildings may evolve; switched by the toggle, not saved
extern bool g_economyPaused;        // Space: no economy tick runs, frames and drawing go on; not saved
extern int g_economySpeed;          // 1, 2 or 4: a tick every 600, 300 or 150 frames; not saved
extern std::vector<std::shared_ptr<BuildingType>> g_buildingTypes;  // catalogue order
extern std::vector<int> g_config;                           // the six configuration values

// Indices into g_config.
enum ConfigIndex {
  kChipHeight = 0,
  kChipWidth = 1,
  kChipLength = 2,
  kChipVariety = 3,
  kHeightMountain = 4,
  kInfoVariety = 5,
};

// ---- View and input ----
extern int g_scrollX, g_scrollY;    // screen position of the top-left corner of cell (0, 0)'s chip
extern bool g_mouseKnown;           // the pointer is over the picture this frame
extern int g_mouseX, g_mouseY;      // pointer sampled at the start of the frame; -1 when unknown
extern int g_mouseButtons;          // buttons held this frame: 1 left, 2 right, 4 middle
extern int g_prevMouseButtons;      // buttons of the previous frame (7 at start: nothing is a press)
extern int g_frameStartTime;        // GetTimeMs at the start of the frame

// ---- Images and colours ----
extern std::vector<int> g_chipImages;        // terrain chips
extern int g_sideImage;                      // side panel background
extern int g_moneyImage;                     // money icon
extern int g_resourceBackImage;              // background of a resource icon slot
extern std::vector<int> g_infoChipImages;    // tab chips
extern std::vector<int> g_rotateImages;      // view-rotate buttons: left, right
extern std::vector<int> g_numChipImages;     // quantity buttons 1, 5, 10
extern std::vector<int> g_permEvolveImages;  // evolution toggle: on, off
extern int g_eraseImage;                     // erase button
extern int g_white;                          // text colour
extern int g_red;                            // gauge colour

// ---- Where the game reads its content (config.txt, resource.xml, building.xml, img/) ----
extern std::string g_dataDir;  // native path, no trailing slash; "." for the current directory
extern std::string g_saveDir;  // folder the save and load choosers open first
extern bool g_autosave;         // autosave.sav every g_ticksPerAutosave ticks and at the window's close
extern int g_ticksPerAutosave;  // 10 unless the settings say otherwise
extern int g_ticksSinceAutosave;
std::string DataPath(const std::string& relative);  // g_dataDir + "/" + relative
