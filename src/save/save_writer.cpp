#include "save/save_writer.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "data/file_write.h"
#include "data/xml_file.h"
#include "i18n/format.h"
#include "i18n/translate.h"
#include "save/save_reader.h"
#include "state/game_state.h"

namespace {

using Nodes = std::vector<std::shared_ptr<XMLNodes>>;

std::shared_ptr<XMLNodes> ValueElement(const char* name, const std::string& value) {
  auto element = MakeXMLElement(name);
  element->AppendChildren({MakeXMLText(value)});
  return element;
}

std::shared_ptr<XMLNodes> BuildingElement(const Building& building) {
  auto element = MakeXMLElement("building");
  // A type index outside the catalogue would be a bug elsewhere; an empty name then makes the
  // write fail instead of naming the wrong building.
  const bool known = building.type >= 0 && building.type < static_cast<int>(g_buildingTypes.size());
  element->AppendChildren({ValueElement("type", known ? g_buildingTypes[building.type]->name : ""),
                           ValueElement("x", SaveIntText(building.x)),
                           ValueElement("y", SaveIntText(building.y)),
                           ValueElement("direction", SaveIntText(building.direction))});
  return element;
}

// Where the game read back from a save differs from the running one, in words; empty when it
// is the same game.
std::string Difference(const SaveData& read) {
  if (read.money != g_money) return _("お金");
  if (read.stage != g_stage) return _("段階");
  if (read.buildings.size() != g_buildings.size()) return _("建物の数");
  for (std::size_t i = 0; i < g_buildings.size(); ++i) {
    const Building& b = *g_buildings[i];
    const SavedBuilding& r = read.buildings[i];
    if (r.type != b.type || r.x != b.x || r.y != b.y || r.direction != b.direction)
      return Format(_("建物 %zu"), i);
  }
  if (read.amounts.size() != g_resourceAmounts.size()) return _("資源の数");
  for (std::size_t i = 0; i < g_resourceAmounts.size(); ++i) {
    // The format keeps six decimals, so a stock comes back as its six-decimal form; a stock
    // that is not a finite number has none and never comes back.
    const double kept = std::strtod(SaveAmountText(g_resourceAmounts[i]).c_str(), nullptr);
    if (!std::isfinite(g_resourceAmounts[i]) || !(read.amounts[i] == kept)) {
      const std::string name = i < g_resourceTypes.size() ? g_resourceTypes[i]->name : "";
      return Format(_("資源 %s の量"), name.c_str());
    }
  }
  return "";
}

}  // namespace

std::string SaveIntText(int value) {
  char buffer[21];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

std::string SaveAmountText(double amount) {
  // DBL_MAX has 309 integer digits; to_chars never uses the locale's decimal point.
  char buffer[400];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed, 6);
  return std::string(buffer, result.ptr);
}

std::shared_ptr<XMLNodes> BuildSaveTree() {
  auto root = MakeXMLElement("root");
  Nodes list{ValueElement("money", SaveIntText(g_money)),
             ValueElement("stage", SaveIntText(g_stage))};
  if (!g_buildings.empty()) {
    auto buildings = MakeXMLElement("buildings");
    Nodes entries;
    entries.reserve(g_buildings.size());
    for (const auto& building : g_buildings) entries.push_back(BuildingElement(*building));
    buildings->AppendChildren(std::move(entries));
    list.push_back(buildings);
  }
  if (!g_resourceAmounts.empty()) {
    auto resources = MakeXMLElement("resources");
    Nodes entries;
    entries.reserve(g_resourceAmounts.size());
    for (std::size_t i = 0; i < g_resourceAmounts.size(); ++i) {
      auto resource = MakeXMLElement("resource");
      const std::string name = i < g_resourceTypes.size() ? g_resourceTypes[i]->name : "";
      resource->AppendChildren({ValueElement("type", name),
                                ValueElement("amount", SaveAmountText(g_resourceAmounts[i]))});
      entries.push_back(resource);
    }
    resources->AppendChildren(std::move(entries));
    list.push_back(resources);
  }
  root->AppendChildren(std::move(list));
  return root;
}

std::string SaveWriteFailedText(const std::string& path) {
  return Format(_("%s に書き込めません (フォルダがないか書き込みできないか、書けない名前があります)"),
                path.c_str());
}

std::optional<std::string> CurrentSaveBytes() { return XMLFileBytes(*BuildSaveTree()); }

std::optional<std::string> CheckedSaveBytes(const std::string& path, std::string* error) {
  std::string ignored;
  std::string& why = error ? *error : ignored;
  const std::shared_ptr<XMLNodes> written = BuildSaveTree();
  std::optional<std::string> bytes = XMLFileBytes(*written);
  if (!bytes) {
    why = SaveWriteFailedText(path);
    return std::nullopt;
  }
  // Read back by the loader's own reader before the old file is touched: a save that would not
  // load as this game (an infinite stock, a name two types share) must not replace a good one.
  // When the bytes parse as exactly the tree written, the tree is what the loader would read;
  // otherwise the loader reads them in full and says why.
  std::string reason;
  SaveData read;
  std::shared_ptr<XMLNodes> tree = written;
  if (!XMLBytesHold(*bytes, *written)) tree = ParseXMLText(*bytes, &reason);
  if (tree && ReadSaveTree(*tree, g_buildingTypes, g_resourceTypes, &read, &reason))
    reason = Difference(read);
  if (!reason.empty()) {
    why = Format(_("セーブを読み戻すと同じゲームになりません: %s"), reason.c_str());
    return std::nullopt;
  }
  return bytes;
}

bool WriteSaveFile(const std::string& path, std::string* error) {
  const std::optional<std::string> bytes = CheckedSaveBytes(path, error);
  if (!bytes) return false;
  if (!path.empty() && ReplaceFileBytes(path, *bytes)) return true;
  if (error) *error = SaveWriteFailedText(path);
  return false;
}
