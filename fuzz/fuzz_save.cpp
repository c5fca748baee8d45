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
  g_resourceTypes.clear();
  for (const char* name : {"木", "石材", "道具", "食糧"})
    g_resourceTypes.push_back(std::make_shared<ResourceType>(name, -1, 10));
  g_buildingTypes = {Type("家", 2, 1, 10), Type("farm", 1, 1, 20), Type("民家", 2, 2, 30),
                     Type("畑", 3, 2, 40)};
}

// Fresh state before every read, so one input never depends on the one before.
void ResetGame() {
  g_resourceAmounts.assign(g_resourceTypes.size(), 50.0);
  g_buildings.clear();
  g_money = 15000;
  g_stage = 0;
}

// The game as the save holds it; stocks in the save's own "%f" form.
std::string Snapshot() {
  std::string text = "money " + std::to_string(g_money) + " stage " + std::to_string(g_stage);
  char amount[400];
  for (double stock : g_resourceAmounts) {
    std::snprintf(amount, sizeof amount, " %.6f", stock);
    text += amount;
  }
  for (const auto& b : g_buildings)
    text += " b" + std::to_string(b->type) + "," + std::to_string(b->x) + "," +
            std::to_string(b->y) + "," + std::to_string(b->direction);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = (SetUpGame(), true);
  (void)ready;
  ResetGame();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::shared_ptr<XMLNodes> root = ParseXMLText(bytes, &error);
  if (!root) return 0;
  SaveData first;
  if (!ReadSaveTree(*root, g_buildingTypes, g_resourceTypes, &first, &error)) return 0;
  ApplySaveData(first);
  const std::string before = Snapshot();

  // What the game would write for this state must read back as the same game.
  const std::shared_ptr<XMLNodes> tree = BuildSaveTree();
  const std::optional<std::string> written = XMLFileBytes(*tree);
  if (!written) {
    std::fprintf(stderr, "the writer refused the game read from the input: %s\n", before.c_str());
    __builtin_trap();
  }
  const std::shared_ptr<XMLNodes> again = ParseXMLText(*written, &error);
  SaveData second;
  if (!again || !ReadSaveTree(*again, g_buildingTypes, g_resourceTypes, &second, &error)) {
    std::fprintf(stderr, "the written save does not read: %s\n", error.c_str());
    __builtin_trap();
  }
  ResetGame();
  ApplySaveData(second);
  const std::string after = Snapshot();
  if (after != before) {
    std::fprintf(stderr, "the save changed the game:\n  %s\n  %s\n", before.c_str(),
                 after.c_str());
    __builtin_trap();
  }
  return 0;
}
