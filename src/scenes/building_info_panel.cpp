#include "scenes/building_info_panel.h"

#include "state/game_state.h"
#include "economy/checked.h"
#include "i18n/translate.h"
#include "platform/platform.h"

namespace {

constexpr int kPanelLeft = 450;
constexpr int kIconsLeft = 498;  // the icons stand right of the group's label
constexpr int kLineHeight = 16;

int IconRows(int count) { return count / 3 + 1; }

// Draws the slot image and the resource icon of every entry on the wanted side of zero.
void DrawIconGroup(const BuildingType& type, bool consumed, int groupTop, int slotImage,
                   int slotWidth, int slotHeight) {
  int k = 0;
  for (const ResourceIncome& entry : type.incomeResources) {
    if (consumed ? !(entry.amount < 0) : !(entry.amount > 0)) continue;
    const ScreenPoint at = InfoIconPosition(groupTop, k++, slotWidth, slotHeight);
    DrawImage(at.x, at.y, slotImage, true);
    const bool known = entry.resource >= 0 && entry.resource < static_cast<int>(g_resourceTypes.size());
    if (known) DrawImage(at.x, at.y, g_resourceTypes[entry.resource]->img, true);
  }
}

}  // namespace

InfoPanelLayout LayOutBuildingInfo(const BuildingType& type, int top, int pictureHeight,
                                   int slotHeight) {
  InfoPanelLayout layout;
  layout.nameY = top;
  layout.pictureY = top + kLineHeight;
  layout.incomeY = top + kLineHeight + pictureHeight;
  for (const ResourceIncome& entry : type.incomeResources) {
    if (entry.amount < 0) ++layout.consumptionCount;
    if (entry.amount > 0) ++layout.productionCount;
  }
  int y2 = top + pictureHeight + 42;
  layout.consumptionTop = y2;
  if (layout.consumptionCount > 0) {
    // A full row of three still moves the next group down by an extra row.
    y2 += IconRows(layout.consumptionCount) * (slotHeight + 10);
  }
  layout.productionTop = y2;
  return layout;
}

ScreenPoint InfoIconPosition(int groupTop, int k, int slotWidth, int slotHeight) {
  return {kIconsLeft + (k % 3) * (slotWidth + 10), groupTop + (k / 3) * (slotHeight + 10)};
}

void DrawBuildingInfo(int typeIndex, int slotImage, int top, int direction) {
  const BuildingType* type = FindBuildingType(typeIndex);
  if (type == nullptr) return;
  const int picture = type->GetImage(direction);
  int pw = 0, ph = 0;
  GetImageSize(picture, &pw, &ph);
  int sw = 0, sh = 0;
  GetImageSize(slotImage, &sw, &sh);
  const InfoPanelLayout layout = LayOutBuildingInfo(*type, top, ph, sh);

  DrawText(kPanelLeft, layout.nameY, ContentName(type->name), g_white, 0);
  DrawImage(kPanelLeft, layout.pictureY, picture, true);
  DrawFormattedText(kPanelLeft, layout.incomeY, g_white, _("収入:%d"), type->incomeMoney);

  DrawIconGroup(*type, true, layout.consumptionTop, slotImage, sw, sh);
  if (layout.consumptionCount > 0)
    DrawText(kPanelLeft, layout.consumptionTop, _("消費:"), g_white, 0);
  DrawIconGroup(*type, false, layout.productionTop, slotImage, sw, sh);
  if (layout.productionCount > 0)
    DrawText(kPanelLeft, layout.productionTop, _("生産:"), g_white, 0);
}
