// Feeds any bytes, parsed as an XML document, to the save reader against a small fixed game.
// A save that reads is applied, written back to bytes as the game saves, read and applied
// again: the second game must equal the first (money, stage, buildings in order, every stock
// as the save writes it). A crash or a trap is a finding.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/xml_file.h"
#include "save/save_loader.h"
#include "save/save_reader.h"
#include "save/save_writer.h"
#include "state/game_state.h"

namespace {

std::shared_ptr<BuildingType> Type(const std::string& name, int x, int y, int firstImage) {
  std::vector<int> images;
  for (int i = 0; i < 5; ++i) images.push_back(firstImage + i);
  return std::make_shared<BuildingType>(name, x, y, true, false, 0, 100, 5,
                                        std::vector<ResourceRequirement>{},
                                        std::vector<ResourceIncome>{}, images);
}

// A few goods and buildings of the shipped content, plus the names the save tests use.
void SetUpGame() {
  g_goods.clear();
  for (const char* name : {"木", "石材", "道具", "食糧"})
    g_goods.push_back(Good{std::make_shared<ResourceType>(name, -1, 10), 0.0});
  g_buildingTypes = {Type("家", 2, 1, 10), Type("farm", 1, 1, 20), Type("民家", 2, 2, 30),
                     Type("畑", 3, 2, 40)};
}

// Fresh state before every read, so one input never depends on the one before.
void ResetGame() {
  for (Good& good : g_goods) good.stock = 50.0;
  g_buildings.clear();
  g_money = 15000;
  g_stage = 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = (SetUpGame(), true);
  (void)ready;
  ResetGame();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const Result<std::shared_ptr<XMLNodes>> parsed = ParseXMLText(bytes);
  if (!parsed) return 0;
  const std::shared_ptr<XMLNodes> root = *parsed;
  const Result<SaveData> first = ReadSaveTree(*root, g_buildingTypes, GoodTypes(g_goods));
  if (!first) return 0;
  ApplySaveData(g_town, *first);
  const Town before = AsSaved(g_town);

  // What the game would write for this state must read back as the same game.
  const std::shared_ptr<XMLNodes> tree = BuildSaveTree(g_town);
  const std::optional<std::string> written = XMLFileBytes(*tree);
  if (!written) {
    std::fprintf(stderr, "the writer refused the game read from the input\n");
    __builtin_trap();
  }
  const Result<std::shared_ptr<XMLNodes>> again = ParseXMLText(*written);
  if (!again) {
    std::fprintf(stderr, "the written save does not parse: %s\n", again.problem().c_str());
    __builtin_trap();
  }
  const Result<SaveData> second = ReadSaveTree(**again, g_buildingTypes, GoodTypes(g_goods));
  if (!second) {
    std::fprintf(stderr, "the written save does not read: %s\n", second.problem().c_str());
    __builtin_trap();
  }
  ResetGame();
  ApplySaveData(g_town, *second);
  if (!(g_town == before)) {
    std::fprintf(stderr, "the save changed the game\n");
    __builtin_trap();
  }
  return 0;
}
