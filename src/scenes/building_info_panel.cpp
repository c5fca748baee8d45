#include "scenes/building_info_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "economy/checked.h"
#include "economy/shortage.h"
#include "i18n/format.h"
#include "i18n/translate.h"
#include "platform/platform.h"
#include "view/utf8_text.h"

namespace {

constexpr int kPanelLeft = 450;
constexpr int kIconsLeft = 498;  // the icons stand right of the group's label
constexpr int kLineHeight = 16;
constexpr int kPanelWidth = 180;

int IconRows(int count) { return count / 3 + 1; }

// Draws the slot image, the resource icon and the amount of every entry on the wanted side of
// zero. The amount stands in the slot's lower right corner, over the icon, like a count on an
// item; a figure wider than the slot runs on into the gap after it instead of before it.
void DrawIcon(const ScreenPoint& at, int good, const char* figure, bool warn, int slotImage,
              int slotWidth, int slotHeight) {
  DrawImage(at.x, at.y, slotImage, true);
  if (const Good* known = g_town.GoodAt(good)) DrawImage(at.x, at.y, known->type->img, true);
  if (warn) DrawBox(at.x, at.y, at.x + slotWidth - 1, at.y + slotHeight - 1, g_red, false);
  // The outline ring may stand one pixel outside the slot.
  const int x = std::max(at.x - 1, at.x + slotWidth + 1 - TextWidth(figure));
  DrawText(x, at.y + slotHeight - kLineHeight - 1, figure, warn ? g_red : g_white, 0);
}

bool Required(const BuildingType& type, int good) {
  return std::find(type.requiredResources.begin(), type.requiredResources.end(), good) !=
         type.requiredResources.end();
}

void DrawIconGroup(const BuildingType& type, bool consumed, int groupTop, int slotImage,
                   int slotWidth, int slotHeight) {
  int k = 0;
  for (const ResourceIncome& entry : type.incomeResources) {
    if (consumed ? !(entry.amount < 0) : !(entry.amount > 0)) continue;
    const ScreenPoint at = InfoIconPosition(groupTop, k++, slotWidth, slotHeight);
    char figure[32];
    FormatPerTick(entry.amount, figure, sizeof figure);
    const bool warn = consumed && Required(type, entry.resource) && OutOfStock(g_town, entry.resource);
    DrawIcon(at, entry.resource, figure, warn, slotImage, slotWidth, slotHeight);
  }
}

// The goods an evolution into `successor` takes, red where the stock is short of them.
void DrawCostGroup(const BuildingType& successor, int groupTop, int slotImage, int slotWidth,
                   int slotHeight) {
  int k = 0;
  for (const ResourceRequirement& cost : successor.resources) {
    const ScreenPoint at = InfoIconPosition(groupTop, k++, slotWidth, slotHeight);
    char figure[32];
    std::snprintf(figure, sizeof figure, "%d", cost.amount);
    const Good* held = g_town.GoodAt(cost.resource);
    const bool short_ = held && !(held->stock >= cost.amount);
    DrawIcon(at, cost.resource, figure, short_, slotImage, slotWidth, slotHeight);
  }
}

// The risk, wrapped to the panel once per language.
const std::vector<std::string>& RiskLines() {
  static std::string wrappedFor;
  static std::vector<std::string> lines;
  const char* risk = _("足りないと なくなることがあります");
  if (wrappedFor != risk) {
    wrappedFor = risk;
    lines = WrapText(risk, kPanelWidth, 2);
  }
  return lines;
}

// The successor line, made again only for another successor or language.
const BuildingType* g_evolveLineFor = nullptr;
const char* g_evolveLineFormat = nullptr;  // the language it was made in
std::string g_evolveLine;

}  // namespace

void FormatPerTick(double amount, char* out, std::size_t size) {
  if (size == 0) return;
  // Two decimals hold every catalogue amount; a smaller one keeps its first figures.
  if (std::fabs(amount) >= 0.005 || amount == 0) {
    std::snprintf(out, size, "%+.2f", amount);
    if (std::strchr(out, '.') != nullptr) {
      char* end = out + std::strlen(out);
      while (end > out && end[-1] == '0') *--end = '\0';
      if (end > out && end[-1] == '.') *--end = '\0';
    }
  } else {
    std::snprintf(out, size, "%+.2g", amount);
  }
}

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
  if (layout.productionCount > 0) y2 += IconRows(layout.productionCount) * (slotHeight + 10);
  layout.evolveY = y2;
  if (const BuildingType* successor = FindBuildingType(type.evolve)) {
    y2 += kLineHeight + 6;
    layout.costTop = y2;
    layout.costCount = static_cast<int>(successor->resources.size());
    if (layout.costCount > 0) y2 += IconRows(layout.costCount) * (slotHeight + 10);
  }
  layout.riskY = y2;
  return layout;
}

ScreenPoint InfoIconPosition(int groupTop, int k, int slotWidth, int slotHeight) {
  return {kIconsLeft + (k % 3) * (slotWidth + 10), groupTop + (k / 3) * (slotHeight + 10)};
}

void DrawBuildingInfo(int typeIndex, int slotImage, int top, int direction, int bottom) {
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
  // Upkeep is a negative income: red, so the minus sign is not missed.
  DrawFormattedText(kPanelLeft, layout.incomeY, type->incomeMoney < 0 ? g_red : g_white,
                    _("収入:%d"), type->incomeMoney);

  DrawIconGroup(*type, true, layout.consumptionTop, slotImage, sw, sh);
  if (layout.consumptionCount > 0)
    DrawText(kPanelLeft, layout.consumptionTop, _("消費:"), g_white, 0);
  DrawIconGroup(*type, false, layout.productionTop, slotImage, sw, sh);
  if (layout.productionCount > 0)
    DrawText(kPanelLeft, layout.productionTop, _("生産:"), g_white, 0);
  if (const BuildingType* successor = FindBuildingType(type->evolve)) {
    // Fitted: a long name in English would run off the panel.
    const char* format = _("→ %s (段階 %d)");
    if (g_evolveLineFor != successor || g_evolveLineFormat != format) {
      g_evolveLineFor = successor;
      g_evolveLineFormat = format;
      g_evolveLine = FitText(Format(format, ContentName(successor->name), successor->stage),
                             kPanelWidth);
    }
    DrawText(kPanelLeft, layout.evolveY, g_evolveLine, MakeColor(200, 235, 255), 0);
    DrawCostGroup(*successor, layout.costTop, slotImage, sw, sh);
    if (layout.costCount > 0) DrawText(kPanelLeft, layout.costTop, _("材料:"), g_white, 0);
  }
  // The risk where there is room for it above `bottom`; the red marks say it anyway.
  const int riskBottom = layout.riskY + static_cast<int>(RiskLines().size()) * (kLineHeight + 2);
  if (MissingRequiredGood(g_town, *type) >= 0 && riskBottom <= bottom) {
    int y = layout.riskY;
    for (const std::string& line : RiskLines()) {
      DrawText(kPanelLeft, y, line, g_red, 0);
      y += kLineHeight + 2;
    }
  }
}
