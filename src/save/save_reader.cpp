/*
 * Turns the element tree of a save into plain numbers. ReadSaveFile loads the tree and passes it
 * to ReadSaveTree, which walks the children of the root and takes every value through one Reader.
 * Type names become positions in the catalogues passed in, through an index built once per call.
 * The first value that fails puts its message in the Reader and ends the walk through the shared
 * `ok` flag, so the caller gets either complete data or a Problem, never a partly filled SaveData.
 */
#include "save/save_reader.h"

#include <unordered_map>

#include "data/count_caps.h"
#include "data/number_text.h"
#include "data/xml_file.h"
#include "i18n/format.h"
#include "i18n/translate.h"

namespace {

using NameIndex = std::unordered_map<std::string, int>;

// Where a value stands in the file; put into words only when reading it fails.
struct Where {
  const char* list = nullptr;  // nullptr for a value directly under the document element
  std::size_t index = 0;

  // People count from one: index 0 of "buildings" is reported as entry 1. Without a list the
  // prefix is empty and the message stands alone.
  std::string Text() const {
    return list ? Format(_("<%s> の %zu 番目: "), list, index + 1) : std::string();
  }
};

// Reading stops at the first value that cannot be read; `error` then says where.
struct Reader {
  std::string error;

  // Returns false so that a reading method can record the error and give up in one return
  // statement.
  bool Fail(const Where& where, const std::string& what) {
    error = where.Text() + what;
    return false;
  }

  bool Value(const Where& where, const XMLNodes& element, std::string* value) {
    if (!HasElementValue(element))
      return Fail(where, Format(_("<%s> に値がありません"), element.Name().c_str()));
    *value = ElementValue(element);
    return true;
  }

  bool Int(const Where& where, const XMLNodes& element, int* out) {
    std::string text;
    if (!Value(where, element, &text)) return false;
    if (!ReadSaveInt(text, out))
      return Fail(where, Format(_("<%s> の \"%s\" は範囲内の整数ではありません"), element.Name().c_str(),
                                text.c_str()));
    return true;
  }

  bool Double(const Where& where, const XMLNodes& element, double* out) {
    std::string text;
    if (!Value(where, element, &text)) return false;
    if (!ReadSaveDouble(text, out))
      return Fail(where, Format(_("<%s> の \"%s\" は数ではありません"), element.Name().c_str(), text.c_str()));
    return true;
  }

  // The last definition of that name wins; no match keeps *index.
  bool MatchName(const Where& where, const XMLNodes& element, const NameIndex& types, int* index) {
    std::string name;
    if (!Value(where, element, &name)) return false;
    // An unknown name is not a failure: the caller's starting index stays, which is 0 for
    // buildings and resources alike.
    if (const auto found = types.find(name); found != types.end()) *index = found->second;
    return true;
  }
};

// Each type's name and the position of its last definition, looked up once a building.
template <typename Types>
NameIndex LastIndexByName(const Types& types) {
  NameIndex index;
  // Assignment overwrites, so types named A, B, A give A the position 2 and B the position 1.
  for (std::size_t i = 0; i < types.size(); ++i) index[types[i]->name] = static_cast<int>(i);
  return index;
}

}  // namespace

Result<SaveData> ReadSaveTree(const XMLNodes& root,
                              const std::vector<std::shared_ptr<BuildingType>>& buildingTypes,
                              const std::vector<std::shared_ptr<ResourceType>>& resourceTypes) {
  Reader reader;
  SaveData data;
  // One slot per resource type before anything is read, so amounts can be stored by position in
  // whatever order the file lists them.
  data.amounts.assign(resourceTypes.size(), 0.0);
  const NameIndex buildingIndex = LastIndexByName(buildingTypes);
  const NameIndex resourceIndex = LastIndexByName(resourceTypes);
  bool ok = true;
  for (const auto& child : root.Children()) {
    const std::string& name = child->Name();
    if (name == "money") {
      ok = reader.Int(Where{}, *child, &data.money);
    } else if (name == "stage") {
      ok = reader.Int(Where{}, *child, &data.stage);
    } else if (name == "buildings") {
      const auto& entries = child->Children();
      // Counted before any is read, together with those of an earlier <buildings>.
      const std::size_t total = data.buildings.size() + entries.size();
      // An earlier list of 60000 and one of 50000 here make 110000 and are refused, though each
      // alone would pass.
      if (total > kMostSavedBuildings) {
        reader.error = TooManyEntriesText(name, total, kMostSavedBuildings);
        ok = false;
        break;
      }
      data.buildings.reserve(total);
      for (std::size_t i = 0; ok && i < entries.size(); ++i) {
        const Where where{"buildings", i};
        // With an empty catalogue even the default type 0 would name nothing. An empty list never
        // gets here and is accepted.
        if (buildingTypes.empty()) {
          reader.error = where.Text() + _("置ける建物の種類がありません");
          ok = false;
          break;
        }
        SavedBuilding building;
        for (const auto& field : entries[i]->Children()) {
          const std::string& f = field->Name();
          if (f == "type") ok = reader.MatchName(where, *field, buildingIndex, &building.type);
          else if (f == "x") ok = reader.Int(where, *field, &building.x);
          else if (f == "y") ok = reader.Int(where, *field, &building.y);
          else if (f == "direction") ok = reader.Int(where, *field, &building.direction);
          // Leave at once: the next field that reads well would set `ok` back to true and hide the
          // failure.
          if (!ok) break;
        }
        if (ok) data.buildings.push_back(building);
      }
    } else if (name == "resources") {
      const auto& entries = child->Children();
      for (std::size_t i = 0; ok && i < entries.size(); ++i) {
        const Where where{"resources", i};
        // Guards the store below: once there is at least one type, `index` is 0 or a position from
        // resourceIndex, both inside data.amounts.
        if (resourceTypes.empty()) {
          reader.error = where.Text() + _("持てる資源の種類がありません");
          ok = false;
          break;
        }
        int index = 0;
        double amount = 0.0;
        for (const auto& field : entries[i]->Children()) {
          if (field->Name() == "type") ok = reader.MatchName(where, *field, resourceIndex, &index);
          else if (field->Name() == "amount") ok = reader.Double(where, *field, &amount);
          if (!ok) break;
        }
        // Stored after all fields are read, so type and amount may come in either order. A
        // repeated resource is replaced, not added up: 5 and then 3 leaves 3.
        if (ok) data.amounts[index] = amount;
      }
    }
    if (!ok) break;
  }
  if (!ok) return Problem{reader.error};
  return data;
}

Result<SaveData> ReadSaveFile(const std::string& path,
                              const std::vector<std::shared_ptr<BuildingType>>& buildingTypes,
                              const std::vector<std::shared_ptr<ResourceType>>& resourceTypes) {
  const Result<std::shared_ptr<XMLNodes>> root = LoadXMLFile(path);
  if (!root) return Problem{root.problem()};
  // The result holds only numbers, so it does not depend on the tree, which this function lets go
  // on return.
  return ReadSaveTree(**root, buildingTypes, resourceTypes);
}
