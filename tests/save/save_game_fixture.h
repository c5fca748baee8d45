// A small game for the save tests: two resources (wood, tools), two building types (house, farm)
// with distinct image lists, set straight into the globals; the globals are cleared afterwards.
#pragma once
#include <gtest/gtest.h>

#include <string>

// The names as the game holds them, and as a save file spells them (Shift-JIS bytes).
extern const std::string kWoodName, kWoodBytes;    // 木
extern const std::string kToolsName, kToolsBytes;  // 道具
extern const std::string kHouseName, kHouseBytes;  // 家

class SmallGame : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Adds a building of `type` with that type's images.
  void Place(int type, int x, int y, int direction);
};

// The money, stage, stocks and buildings (type, x, y, direction, images) as one comparable text.
std::string GameSnapshot();
