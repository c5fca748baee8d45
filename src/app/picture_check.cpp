/*
 * Finds pictures that load but would be drawn badly, and sets of pictures too large to hold
 * together. PictureFitWarnings compares sizes, taking sheets and the card from their files and
 * icons and thumbnails from handles already loaded. PictureBudgetProblems needs no handles: it
 * walks the same list of names as start-up and adds up decoded sizes read from PNG headers. The
 * two share no state and can be called in either order.
 */
#include "app/picture_check.h"

#include <unordered_set>

#include "app/load_images.h"
#include "data/catalogue_images.h"
#include "i18n/format.h"
#include "i18n/translate.h"
#include "platform/platform.h"
#include "platform/png_header.h"
#include "scenes/scene_select_building.h"
#include "state/game_state.h"

namespace {

struct Size {
  int width = 0, height = 0;
  // Both sides must fit, and an equal size fits: 32 x 40 is not within 40 x 32.
  bool Within(Size room) const { return width <= room.width && height <= room.height; }
};

// A handle of zero or less measures 0 x 0, which is within any room, so a picture that did not
// load draws no size warning.
Size Measure(int handle, void (*imageSize)(int, int*, int*)) {
  Size size;
  if (handle > 0) imageSize(handle, &size.width, &size.height);
  return size;
}

// The pictures a catalogue's definitions name under `keys`, in the order the loaders load them.
void AddNamedPictures(const XMLNodes* catalogue, std::initializer_list<const char*> keys,
                      std::vector<std::string>* names) {
  // A null catalogue adds no names, so the interface pictures can still be checked alone.
  if (!catalogue) return;
  for (const auto& definition : catalogue->Children())
    for (const auto& key : definition->Children())
      for (const char* wanted : keys)
        if (key->Name() == wanted && HasElementValue(*key) &&
            PictureNameStaysInside(ElementValue(*key)))
          names->push_back("img/" + ElementValue(*key));
}

// Every picture start-up loads, by its name in the folder, in its order: the interface pictures,
// then those the catalogues name.
std::vector<std::string> PicturesInLoadOrder(const XMLNodes* resources, const XMLNodes* buildings) {
  std::vector<std::string> names(std::begin(kInterfacePictures), std::end(kInterfacePictures));
  AddNamedPictures(resources, {"img"}, &names);
  AddNamedPictures(buildings, {"img", "thumb"}, &names);
  return names;
}

}  // namespace

// Warnings come out in the order sheets, goods, buildings. The entries of both lists are
// dereferenced untested, so none may be null.
std::vector<std::string> PictureFitWarnings(
    const std::string& dataDir, const std::vector<int>& config,
    const std::vector<std::shared_ptr<ResourceType>>& resources,
    const std::vector<std::shared_ptr<BuildingType>>& buildings,
    void (*imageSize)(int handle, int* width, int* height)) {
  std::vector<std::string> warnings;
  std::vector<EvenSheet> sheets{kRotateSheet, kNumberSheet, kEvolveSheet};
  // The size test guards the index, and the positive count keeps zero out of the divisions below.
  if (static_cast<int>(config.size()) > kInfoVariety && config[kInfoVariety] > 0)
    sheets.insert(sheets.begin(), EvenSheet{kTabSheetFile, config[kInfoVariety]});
  for (const EvenSheet& sheet : sheets) {
    Size size;
    // A sheet narrower than its count is passed over, since its tiles would be zero pixels wide.
    // Otherwise a remainder is reported: 100 pixels for 3 pictures gives tiles of 33 and leaves 1
    // unused.
    if (!ReadImageFileSize(dataDir + "/" + sheet.file, &size.width, &size.height) ||
        size.width % sheet.count == 0 || size.width < sheet.count)
      continue;
    warnings.push_back(Format(
        _("%s は幅 %d ピクセルで、%d 枚の絵に等分できません。%d ピクセルずつに切り、右の %d ピクセルは使われません"),
        sheet.file, size.width, sheet.count, size.width / sheet.count, size.width % sheet.count));
  }
  // A card that does not load is a problem of its own; nothing to measure against then.
  Size card;
  if (ReadImageFileSize(dataDir + "/" + kResourceCardFile, &card.width, &card.height)) {
    for (const auto& good : resources) {
      const Size icon = Measure(good->img, imageSize);
      if (icon.Within(card)) continue;
      warnings.push_back(Format(
          _("resource.xml: 資源 \"%s\" の絵は %d x %d ピクセルで、カード %s (%d x %d) より大きく、隣のカードに重なります"),
          good->name.c_str(), icon.width, icon.height, kResourceCardFile, card.width, card.height));
    }
  }
  if (buildings.empty()) return warnings;
  const Size slot = Measure(SlotSizingThumbnail(buildings), imageSize);
  // The first type sizes the slots: its own thumbnail always fits.
  for (std::size_t i = 1; i < buildings.size(); ++i) {
    const BuildingType& type = *buildings[i];
    const Size thumbnail = Measure(ThumbnailOf(type), imageSize);
    // A type that cannot be built gets no warning, however large its thumbnail.
    if (!type.buildable || thumbnail.Within(slot)) continue;
    warnings.push_back(Format(
        _("building.xml: 建物 \"%s\" のサムネイルは %d x %d ピクセルで、一覧の枠 (最初の建物 \"%s\" のサムネイルの %d x %d) より大きく、隣の枠に重なります"),
        type.name.c_str(), thumbnail.width, thumbnail.height, buildings[0]->name.c_str(),
        slot.width, slot.height));
  }
  return warnings;
}

// Returns at most one problem, for the first picture that no longer fits beside those before it,
// so the order of the names decides which one is blamed.
std::vector<std::string> PictureBudgetProblems(const std::string& dataDir,
                                               const XMLNodes* resources,
                                               const XMLNodes* buildings) {
  std::uint64_t used = 0;
  std::unordered_set<std::string> seen;  // the game holds a picture named again only once
  for (const std::string& name : PicturesInLoadOrder(resources, buildings)) {
    if (!seen.insert(name).second) continue;
    const auto size = ReadPngSize(dataDir + "/" + name);
    // A picture whose header cannot be read or whose size is out of bounds takes nothing from the
    // budget.
    if (!size || !FitsPictureBounds(*size)) continue;
    const std::uint64_t bytes = DecodedPictureBytes(*size);
    // One picture larger than the whole budget is skipped without being counted, so those after it
    // are still measured against what is left.
    if (bytes > kPictureBudgetBytes) continue;
    // Comparing with the remainder avoids overflow in a sum, and used never exceeds the budget, so
    // the subtraction cannot wrap. With a budget of 100 and 70 used, a picture of 30 fits and one
    // of 31 is refused.
    if (bytes > kPictureBudgetBytes - used) return {OverPictureBudgetText(name, kPictureBudgetBytes)};
    used += bytes;
  }
  return {};
}
