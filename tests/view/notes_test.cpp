// What a tick did, as the player reads it: one line per kind of event, summarised, never more
// than three; each note for a few seconds, the newest last.
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "view/notes.h"

namespace {

// Gives each test the same four building types and two goods, and clears the notes before and
// after, because types, town and notes are globals that outlive a test. The frame counter is not
// reset, so tests may only advance it relative to its current value.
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

// Drops tick and place, so that cases compare wording and order alone.
std::vector<std::string> Texts(const std::vector<Note>& notes) {
  std::vector<std::string> texts;
  for (const Note& note : notes) texts.push_back(note.text);
  return texts;
}

TEST_F(Notes, EachKindOfEventIsOneNoteAndOneBuildingIsNamedWithItsPlace) {
  using E = TickReport::Evolution;
  using D = TickReport::Decay;
  struct Case {
    const char* what;
    TickReport report;
    std::vector<std::string> texts;
  };
  // Reports list evolutions, decays, the stage before and after, then the goods that ran out. E
  // holds the old type, the new type and the place; D holds the type, the good that was short and
  // the place. Numbers index the fixture's lists: E{0, 1, 4, 7} is a 小屋 at (4, 7) becoming a 民家.
  // Going from stage 0 to 2 announces the types of both stages passed, 民家 and 市場, but not 城, which
  // is not buildable.
  const std::vector<Case> cases = {
      {"a quiet tick", {}, {}},
      {"one evolution", {{E{0, 1, 4, 7}}, {}, 1, 1, {}}, {"小屋 (4, 7) が民家になりました"}},
      {"three of one kind", {{E{0, 1}, E{0, 1}, E{0, 1}}, {}, 1, 1, {}}, {"3 軒が民家になりました"}},
      {"two kinds", {{E{0, 1}, E{1, 2}}, {}, 2, 2, {}}, {"2 軒が建て替わりました"}},
      {"one decay", {{}, {D{0, 0, 12, 3}}, 0, 0, {}}, {"小屋 (12, 3) が食糧不足でなくなりました"}},
      {"two of one kind", {{}, {D{1, 0}, D{1, 0}}, 1, 1, {}}, {"民家 2 軒が食糧不足でなくなりました"}},
      {"decays for two goods", {{}, {D{1, 0}, D{0, 1}}, 1, 1, {}}, {"2 軒が食糧、羊毛不足でなくなりました"}},
      {"goods ran out", {{}, {}, 0, 0, {0, 1}}, {"食糧、羊毛が足りません"}},
      {"the stage rose, opening what the catalogue offers",
       {{E{0, 2, 1, 1}}, {}, 0, 2, {}},
       {"町が段階 2 になりました (新しく 民家、市場)", "小屋 (1, 1) が市場になりました"}},
      {"everything at once: three notes, the shortage of goods left out",
       {{E{0, 1, 2, 2}}, {D{0, 0, 5, 5}}, 0, 1, {0}},
       {"町が段階 1 になりました (新しく 民家)", "小屋 (5, 5) が食糧不足でなくなりました",
        "小屋 (2, 2) が民家になりました"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Texts(TickNotes(c.report)), c.texts) << c.what;
}

TEST_F(Notes, ANoteAboutOneBuildingKeepsItsPlaceAndTheStageNoteTheBuildingThatRaisedIt) {
  using E = TickReport::Evolution;
  // The stage goes from 1 to 2. The first building becomes a stage 1 type and so cannot have
  // raised it; the second becomes type 2, of stage 2, so the stage note takes its place (4, 6).
  const TickReport report{{E{0, 1, 9, 9}, E{1, 2, 4, 6}}, {}, 1, 2, {}};
  const std::vector<Note> notes = TickNotes(report);
  // Stops the test here on a wrong count, since the lines below index both notes.
  ASSERT_EQ(notes.size(), 2u);
  ASSERT_TRUE(notes[0].place.has_value()) << notes[0].text;
  EXPECT_EQ(notes[0].place->x, 4) << "the one that became a stage-2 type";
  EXPECT_EQ(notes[0].place->y, 6);
  EXPECT_FALSE(notes[1].place.has_value()) << "two buildings: no one place";
}

TEST_F(Notes, EachStaysItsTimeAndLaterOnesWaitForARow) {
  for (const char* text : {"a", "b", "c", "d"}) AddNote(text);
  EXPECT_EQ(ShownNotes(), (std::vector<std::string>{"a", "b", "c"}));
  g_frameCount += kNoteFrames - 1;
  EXPECT_EQ(ShownNotes(), (std::vector<std::string>{"a", "b", "c"})) << "none goes early";
  g_frameCount += 1;
  // The fourth note's time runs from when it gets a row, not from when it was added: otherwise it
  // would have expired together with the first three.
  EXPECT_EQ(ShownNotes(), (std::vector<std::string>{"d"}));
  g_frameCount += kNoteFrames;
  EXPECT_TRUE(ShownNotes().empty());
}

TEST_F(Notes, TheSameWordsAgainAreNotShownTwiceButKeptInTheHistory) {
  AddNote("food ran out");
  AddNote("food ran out");
  EXPECT_EQ(ShownNotes(), std::vector<std::string>{"food ran out"});
  EXPECT_EQ(NoteHistory().size(), 2u);
  // A different note in between makes the repeat news again, so it is shown even though the first
  // one is still on display.
  AddNote("a hut went");
  AddNote("food ran out");
  EXPECT_EQ(ShownNotes(), (std::vector<std::string>{"food ran out", "a hut went", "food ran out"}));
}

TEST_F(Notes, TheHistoryKeepsTheLatestHundredWithTheirTickAndPlace) {
  for (int i = 0; i < 130; ++i) {
    // A note takes its tick from the town's clock at the moment it is added, so the clock is set
    // first.
    g_town.clock.ticks = i;
    AddNote("n" + std::to_string(i), NotePlace{i % 40, 1});
  }
  const std::vector<Note>& history = NoteHistory();
  ASSERT_EQ(history.size(), kNotesKept);
  // Of n0 to n129 the oldest thirty are dropped, which leaves n30 to n129, a hundred notes with
  // the oldest in front.
  EXPECT_EQ(history.front().text, "n30");
  EXPECT_EQ(history.back().text, "n129");
  EXPECT_EQ(history.back().tick, 129);
  ASSERT_TRUE(history.back().place.has_value());
  EXPECT_EQ(history.back().place->x, 129 % 40);
}

}  // namespace
