#include "save/save_writer.h"

#include <charconv>
#include <vector>

#include "i18n/format.h"
#include "i18n/translate.h"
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

bool WriteSaveFile(const std::string& path, std::string* error) {
  if (SaveXMLFile(BuildSaveTree(), path)) return true;
  if (error)
    *error = Format(_("%s に書き込めません (フォルダがないか書き込みできないか、書けない名前があります)"),
                    path.c_str());
  return false;
}
