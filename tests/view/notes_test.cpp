// What a tick did, as the player reads it: one line per kind of event, summarised, never more
// than three; each note for a few seconds, the newest last.
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "view/notes.h"

namespace {

class Notes : public testing::Test {
 protected:
  void SetUp() override {
    auto type = [](const char* name, int stage, bool buildable) {
      return std::make_shared<BuildingType>(name, 1, 1, buildable, true, stage, 100, 1,
                                            std::vector<ResourceRequirement>{},
                                            std::vector<ResourceIncome>{}, std::vector<int>{});
    };
    // 0 小屋, 1 民家 (stage 1), 2 市場 (stage 2), 3 城 (stage 2, not in the catalogue)
    g_buildingTypes = {type("小屋", 0, true), type("民家", 1, true), type("市場", 2, true),
                       type("城", 2, false)};
    Town town;
    town.goods = GoodsOf({std::make_shared<ResourceType>("食糧", -1, 5),
                          std::make_shared<ResourceType>("羊毛", -1, 5)});
    g_town = town;
    ClearNotes();
  }
  void TearDown() override {
    g_buildingTypes.clear();
    g_town = Town{};
    ClearNotes();
  }
};

TEST_F(Notes, EachKindOfEventIsOneLine) {
  using E = TickReport::Evolution;
  using D = TickReport::Decay;
  struct Case {
    const char* what;
    TickReport report;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"a quiet tick", {}, {}},
      {"one evolution", {{E{0, 1}}, {}, 1, 1, {}}, {"民家になりました"}},
      {"three of one kind", {{E{0, 1}, E{0, 1}, E{0, 1}}, {}, 1, 1, {}}, {"3 軒が民家になりました"}},
      {"two kinds", {{E{0, 1}, E{1, 2}}, {}, 2, 2, {}}, {"2 軒が建て替わりました"}},
      {"one decay", {{}, {D{0, 0}}, 0, 0, {}}, {"小屋が食糧不足でなくなりました"}},
      {"two of one kind", {{}, {D{1, 0}, D{1, 0}}, 1, 1, {}}, {"民家 2 軒が食糧不足でなくなりました"}},
      {"decays for two goods", {{}, {D{1, 0}, D{0, 1}}, 1, 1, {}}, {"2 軒が食糧、羊毛不足でなくなりました"}},
      {"goods ran out", {{}, {}, 0, 0, {0, 1}}, {"食糧、羊毛が足りません"}},
      {"the stage rose, opening what the catalogue offers",
       {{E{0, 1}}, {}, 0, 2, {}}, {"町が段階 2 になりました (新しく 民家、市場)", "民家になりました"}},
      {"everything at once: three lines, the shortage of goods left out",
       {{E{0, 1}}, {D{0, 0}}, 0, 1, {0}},
       {"町が段階 1 になりました (新しく 民家)", "小屋が食糧不足でなくなりました", "民家になりました"}},
  };
  for (const Case& c : cases) EXPECT_EQ(TickNoteLines(c.report), c.lines) << c.what;
}

TEST_F(Notes, AtMostThreeAreShownEachForAFewSeconds) {
  for (const char* text : {"a", "b", "c", "d"}) AddNote(text);
  EXPECT_EQ(ShownNotes(), (std::vector<std::string>{"b", "c", "d"}));
  g_frameCount += kNoteFrames - 1;
  AddNote("e");
  EXPECT_EQ(ShownNotes(), (std::vector<std::string>{"c", "d", "e"}));
  g_frameCount += 1;
  EXPECT_EQ(ShownNotes(), (std::vector<std::string>{"e"}));
  g_frameCount += kNoteFrames;
  EXPECT_TRUE(ShownNotes().empty());
}

}  // namespace
