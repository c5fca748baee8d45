#include "save/save_writer.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "data/cp932_round_trip.h"
#include "data/file_write.h"
#include "economy/checked.h"
#include "data/xml_file.h"
#include "i18n/format.h"
#include "i18n/translate.h"
#include "save/save_loader.h"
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

// The first part in which two towns that are not equal differ, in the player's words.
std::string FirstDifference(const Town& read, const Town& running) {
  if (read.money != running.money) return _("お金");
  if (read.stage != running.stage) return _("段階");
  if (read.buildings.size() != running.buildings.size()) return _("建物の数");
  for (std::size_t i = 0; i < read.buildings.size(); ++i)
    if (!(*read.buildings[i] == *running.buildings[i])) {
      const int type = running.buildings[i]->type;
      const bool known = type >= 0 && type < static_cast<int>(g_buildingTypes.size());
      return Format(_("建物 %zu (%s)"), i, known ? g_buildingTypes[type]->name.c_str() : "?");
    }
  if (read.goods.size() != running.goods.size()) return _("資源の数");
  for (std::size_t i = 0; i < read.goods.size(); ++i)
    if (!(read.goods[i] == running.goods[i])) {
      const auto& type = running.goods[i].type;
      return Format(_("資源 %s の量"), type ? type->name.c_str() : "");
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

std::shared_ptr<XMLNodes> BuildSaveTree(const Town& town) {
  auto root = MakeXMLElement("root");
  Nodes list{ValueElement("money", SaveIntText(town.money)),
             ValueElement("stage", SaveIntText(town.stage))};
  if (!town.buildings.empty()) {
    auto buildings = MakeXMLElement("buildings");
    Nodes entries;
    entries.reserve(town.buildings.size());
    for (const auto& building : town.buildings) entries.push_back(BuildingElement(*building));
    buildings->AppendChildren(std::move(entries));
    list.push_back(buildings);
  }
  if (!town.goods.empty()) {
    auto resources = MakeXMLElement("resources");
    Nodes entries;
    entries.reserve(town.goods.size());
    for (const Good& good : town.goods) {
      auto resource = MakeXMLElement("resource");
      resource->AppendChildren({ValueElement("type", good.type ? good.type->name : ""),
                                ValueElement("amount", SaveAmountText(good.stock))});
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

Town AsSaved(const Town& town) {
  Town saved = town;
  for (Good& good : saved.goods) {
    const std::string text = SaveAmountText(good.stock);
    double kept = 0.0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), kept);
    // Loading holds a stock within the bound, as every change does.
    good.stock = read.ec == std::errc() && std::isfinite(kept)
                     ? BoundedStock(kept)
                     : std::numeric_limits<double>::quiet_NaN();
  }
  return saved;
}

std::optional<std::string> CurrentSaveBytes() { return XMLFileBytes(*BuildSaveTree(g_town)); }

Result<std::string> CheckedSaveBytes(const std::string& path) {
  const std::shared_ptr<XMLNodes> written = BuildSaveTree(g_town);
  // A name Shift-JIS changes would be read back as no type at all: say which one, not where the
  // read-back game first differs.
  if (const std::string changed = TextNotSurvivingCp932(*written); !changed.empty())
    return Problem{Format(_("セーブを読み戻すと同じゲームになりません: %s"), changed.c_str())};
  std::optional<std::string> bytes = XMLFileBytes(*written);
  if (!bytes) return Problem{SaveWriteFailedText(path)};
  // Read back by the loader's own reader before the old file is touched: a save that would not
  // load as this game (an infinite stock, a name two types share) must not replace a good one.
  // When the bytes parse as exactly the tree written, the tree is what the loader would read;
  // otherwise the loader reads them in full and says why.
  std::string reason;
  std::shared_ptr<XMLNodes> tree = written;
  if (!XMLBytesHold(*bytes, *written)) {
    const Result<std::shared_ptr<XMLNodes>> parsed = ParseXMLText(*bytes);
    tree = parsed ? *parsed : nullptr;
    reason = parsed.problem();
  }
  if (tree) {
    const Result<SaveData> read = ReadSaveTree(*tree, g_buildingTypes, GoodTypes(g_goods));
    if (read) {
      // A stock that is not a finite number has no save form and never comes back. Loading
      // puts the buildings into building order, which a hand-made list may not be in.
      Town readBack = g_town;
      ApplySaveData(readBack, *read);
      Town expected = AsSaved(g_town);
      PutInBuildingOrder(expected.buildings);
      if (!(readBack == expected)) reason = FirstDifference(readBack, expected);
    } else {
      reason = read.problem();
    }
  }
  if (!reason.empty())
    return Problem{Format(_("セーブを読み戻すと同じゲームになりません: %s"), reason.c_str())};
  return std::move(*bytes);
}

Done WriteSaveFile(const std::string& path) {
  const Result<std::string> bytes = CheckedSaveBytes(path);
  if (!bytes) return Problem{bytes.problem()};
  if (!path.empty() && ReplaceFileBytes(path, *bytes)) return {};
  return Problem{SaveWriteFailedText(path)};
}
