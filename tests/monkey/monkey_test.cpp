// The monkey: the game started headless on the shipped content and played with random input from
// a seeded generator, one scene Update per frame as the scene loop runs it. After every frame the
// money has not wrapped, no two buildings share a cell and every stock is a finite number.
// MIRUTANA_MONKEY_SEED and MIRUTANA_MONKEY_FRAMES choose the run (default: seed 1, 20000 frames);
// a failure writes the input as a --script file and says how to watch it in the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "app/scene_init.h"
#include "app/run_settings.h"
#include "scenes/scene_select_building.h"
#include "economy/placement.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "scenes/scene_base.h"
#include "state/game_state.h"
#include "support/script_events.h"
#include "support/test_paths.h"

namespace {

long EnvNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtol(text, nullptr, 10) : fallback;
}

// Random input for `frames` presented frames. Most frames are play: the pointer anywhere (the
// side panel more often, it holds every button), left and right presses, the play keys. Now
// and then the monkey opens the options tab and the save or load chooser and plays in it for a
// while: typed names, BackSpace, PageUp/PageDown, presses, and at last Return or Escape. The
// typed text holds no '/' (it would leave the scratch folder) and no '#' (a script comment).
class Monkey {
 public:
  explicit Monkey(std::uint32_t seed) : random_(seed) {}

  std::vector<ScriptEvent> Play(int frames) {
    std::vector<ScriptEvent> events;
    int chooserUntil = 0;
    for (int f = 1; f <= frames; ++f) {
      if (f <= chooserUntil) {
        ChooserFrame(f, f == chooserUntil, &events);
      } else if (Chance(1.0 / 700) && f + 100 < frames) {
        // Options tab, then save (600, 80) or load (630, 106), each as a press and release.
        const bool save = Chance(0.5);
        const int x = save ? 600 : 630, y = save ? 80 : 106;
        for (const ScriptEvent& e : {MouseAt(f, 580, 45, 0), MouseAt(f + 1, 580, 45, 1),
                                     MouseAt(f + 2, 580, 45, 0), MouseAt(f + 4, x, y, 0),
                                     MouseAt(f + 5, x, y, 1), MouseAt(f + 6, x, y, 0)})
          events.push_back(e);
        chooserUntil = f + 7 + Uniform(20, 90);
        f += 6;
      } else {
        PlayFrame(f, &events);
      }
    }
    return events;
  }

 private:
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    return items[Uniform(0, static_cast<int>(items.size()) - 1)];
  }

  ScriptEvent RandomMouse(int frame) {
    const int x = Chance(0.4) ? Uniform(440, kScreenWidth - 1) : Uniform(0, kScreenWidth - 1);
    const int y = Uniform(0, kScreenHeight - 1);
    const double b = std::uniform_real_distribution<double>(0, 1)(random_);
    return MouseAt(frame, x, y, b < 0.55 ? 0 : b < 0.85 ? 1 : 2);
  }

  void PlayFrame(int f, std::vector<ScriptEvent>* events) {
    static const std::vector<std::string> kPlayKeys = {"Left", "Right", "Up",    "Down", "Home",
                                                       "Space", "1",    "2",     "3"};
    static const std::vector<std::string> kOtherKeys = {"Return", "Escape", "PageUp",
                                                        "PageDown", "BackSpace"};
    if (Chance(0.3)) events->push_back(RandomMouse(f));
    if (Chance(0.03)) events->push_back(KeyAt(f, Pick(kPlayKeys)));
    if (Chance(0.005)) events->push_back(KeyAt(f, Pick(kOtherKeys)));
  }

  void ChooserFrame(int f, bool last, std::vector<ScriptEvent>* events) {
    static const std::vector<std::string> kPieces = {"a", "z", "7", "town", "町", "ミルタナ",
                                                     " ", "-", "_", ".sav", "..", "ｱ"};
    static const std::vector<std::string> kKeys = {"BackSpace", "PageUp", "PageDown", "Left",
                                                   "Right", "Home", "End", "Delete", "Tab"};
    if (last) {
      events->push_back(KeyAt(f, Chance(0.6) ? "Return" : "Escape"));
      return;
    }
    if (Chance(0.15)) {
      ScriptEvent text;
      text.frame = f;
      text.kind = ScriptEvent::Kind::Text;
      text.text = Pick(kPieces);
      events->push_back(text);
    }
    if (Chance(0.08)) events->push_back(KeyAt(f, Pick(kKeys)));
    if (Chance(0.02)) events->push_back(KeyAt(f, "Return"));
    if (Chance(0.15)) events->push_back(RandomMouse(f));
  }

  std::mt19937 random_;
};

// The input as a --script file, so a failing run can be watched in the game.
void WriteScript(const std::string& path, const std::vector<ScriptEvent>& events) {
  std::ofstream out(path);
  for (const ScriptEvent& e : events) {
    out << e.frame << ' ';
    switch (e.kind) {
      case ScriptEvent::Kind::Mouse: out << "mouse " << e.x << ' ' << e.y << ' ' << e.buttons; break;
      case ScriptEvent::Kind::Text: out << "text " << e.text; break;
      case ScriptEvent::Kind::Key: out << "key " << e.text; break;
    }
    out << '\n';
  }
}

// The most one frame can move the money: one tick of every building at the largest income of
// any type, plus the largest trade (ten units at the dearest price) and the dearest building.
std::int64_t LargestMoneyStep(std::size_t buildings) {
  std::int64_t income = 0, build = 0, price = 0;
  for (const auto& type : g_buildingTypes) {
    income = std::max<std::int64_t>(income, std::abs(std::int64_t{type->incomeMoney}));
    build = std::max<std::int64_t>(build, std::abs(std::int64_t{type->buildMoney}));
  }
  for (const auto& resource : GoodTypes(g_goods))
    price = std::max<std::int64_t>(price, std::abs(std::int64_t{resource->price}));
  return static_cast<std::int64_t>(buildings) * income + 10 * price + build;
}

// The first cell two buildings share, as text; "" when none does.
std::string SharedCell() {
  std::vector<std::vector<int>> owner;
  for (std::size_t i = 0; i < g_buildings.size(); ++i) {
    const Footprint cells = PlacedFootprint(*g_buildings[i]);
    for (int y = cells.minY; y <= cells.maxY; ++y) {
      for (int x = cells.minX; x <= cells.maxX; ++x) {
        if (y < 0 || x < 0) return "a building reaches off the map at " + std::to_string(x) +
                                   "," + std::to_string(y);
        if (owner.size() <= static_cast<std::size_t>(y)) owner.resize(y + 1);
        if (owner[y].size() <= static_cast<std::size_t>(x)) owner[y].resize(x + 1, -1);
        if (owner[y][x] >= 0)
          return "buildings " + std::to_string(owner[y][x]) + " and " + std::to_string(i) +
                 " share cell " + std::to_string(x) + "," + std::to_string(y);
        owner[y][x] = static_cast<int>(i);
      }
    }
  }
  return "";
}

class MonkeyRun : public testing::Test {
 protected:
  void TearDown() override {
    delete scene_;
    EndPlatform();
    g_town = Town{};
  }
  Scene_Base* scene_ = nullptr;
};

TEST_F(MonkeyRun, RandomPlayKeepsMoneyBuildingsAndStocksSound) {
  const auto seed = static_cast<std::uint32_t>(EnvNumber("MIRUTANA_MONKEY_SEED", 1));
  const int frames = static_cast<int>(EnvNumber("MIRUTANA_MONKEY_FRAMES", 20000));
  ASSERT_GT(frames, 0);
  const std::vector<ScriptEvent> input = Monkey(seed).Play(frames);

  const std::string scratch = ScratchDir();
  PlatformOptions options;
  options.headless = true;
  options.maxFrames = frames;
  options.script = input;
  SetPlatformOptions(options);
  SeedRandom(seed);
  g_dataDir = SourcePath("content");
  g_saveDir = scratch + "/saves";
  g_autosave = false;
  g_white = MakeColor(255, 255, 255);
  g_red = MakeColor(255, 0, 0);
  g_buildings.clear();
  scene_ = Scene_Init().Update();
  ASSERT_NE(scene_, nullptr) << "start-up on the shipped content";

  const std::string where = "seed " + std::to_string(seed) + ", frame ";
  const std::string scriptPath = scratch + "/monkey.txt";
  const std::string replay = "; watch it: mirutana --data content --seed " + std::to_string(seed) +
                             " --save-dir " + scratch + "/saves --script " + scriptPath;
  int money = g_money;
  while (PumpMessages() != -1) {
    const int frameBefore = PresentedFrameCount();
    const std::size_t buildingsBefore = g_buildings.size();
    Scene_Base* next = scene_->Update();
    if (next != scene_) delete scene_;
    scene_ = next;
    const int frame = PresentedFrameCount();
    bool sound = true;
    // 終了 in the option menu ends the game as the player asked: play on from the home screen,
    // as after starting again and continuing.
    if (scene_ == nullptr && g_exitCode == 0 && !CloseRequested()) scene_ = new Scene_SelectBuilding;
    if (scene_ == nullptr) {
      ADD_FAILURE() << where << frame << ": the game ended";
      sound = false;
    }
    // A dialog runs its own frames inside one Update, and a load replaces the whole town: the
    // money may then be anything in range, but the town must still be sound.
    const bool dialogRan = frame - frameBefore > 1;
    const std::int64_t step = std::int64_t{g_money} - money;
    const std::int64_t largest =
        LargestMoneyStep(std::max(buildingsBefore, g_buildings.size()));
    if (!dialogRan && std::llabs(step) > largest) {
      ADD_FAILURE() << where << frame << ": money went from " << money << " to " << g_money
                    << ", more than " << largest << " in one frame";
      sound = false;
    }
    if (const std::string shared = SharedCell(); !shared.empty()) {
      ADD_FAILURE() << where << frame << ": " << shared;
      sound = false;
    }
    for (std::size_t r = 0; r < g_goods.size(); ++r) {
      if (!std::isfinite(g_goods[r].stock)) {
        ADD_FAILURE() << where << frame << ": stock " << r << " is " << g_goods[r].stock;
        sound = false;
      }
    }
    if (!sound) {
      WriteScript(scriptPath, input);
      FAIL() << "input written" << replay;
    }
    money = g_money;
  }
  EXPECT_EQ(PresentedFrameCount(), frames) << where << "the run ended early";
}

}  // namespace
