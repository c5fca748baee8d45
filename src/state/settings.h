// What the player sets once and keeps between runs: sound, the window, the economy's speed and
// the autosave. g_settings holds them as the settings file has them; an option on the command
// line changes the running game for one run and never lands here.
#pragma once
#include <string>

struct Settings {
  int volume = 80;           // 0 to 100
  bool muted = false;
  bool music = false;        // the quiet background loop
  int scale = 0;             // window scale; 0 = the largest that fits
  bool fullScreen = false;
  int speed = 1;             // economy speed at start: 1, 2 or 4
  bool autosave = true;      // in a window; headless runs autosave only when asked
  int autosaveTicks = 10;    // economy ticks between autosaves
  // The window's renderer: "auto" (the game chooses), "software" or one of SDL's drivers.
  std::string renderer = "auto";
  // What SDL's accelerated renderer turned out to be on this machine ("software" where it
  // rasterises in software), so the game need not look again; "" until it has looked.
  std::string foundRenderer;
  bool operator==(const Settings&) const = default;
};

// The bounds the settings are held within.
constexpr int kMaxVolume = 100;
constexpr int kMaxScale = 8;
constexpr int kMinAutosaveTicks = 1, kMaxAutosaveTicks = 600;

extern Settings g_settings;
// The economy's speed a new town starts at: the settings' speed, or --speed for one run.
extern int g_startSpeed;
extern std::string g_settingsPath;  // where they are kept; "" when nowhere (headless runs)
