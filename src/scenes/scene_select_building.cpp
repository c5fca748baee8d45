#include "scenes/scene_select_building.h"

#include <algorithm>
#include <cstdio>

#include "state/game_state.h"
#include "economy/catalogue_rules.h"
#include "economy/checked.h"
#include "i18n/translate.h"
#include "platform/platform.h"
#include "scenes/scene_build_building.h"
#include "scenes/scene_building_info.h"
#include "scenes/scene_erase_building.h"
#include "scenes/tab_scenes.h"
#include "view/tooltips.h"
#include "view/side_frame.h"
#include "view/frame.h"
#include "view/map_cursor.h"
#include "view/map_view.h"
#include "view/status_line.h"
#include "platform/sound.h"

namespace {

constexpr int kThumbnail = 4;     // entry of a type's images shown in the catalogue
constexpr int kBottomLine = 454;  // the hovered name's top; the toggle and erase button end here

void MeasureSlot(int* width, int* height) {
  *width = 0;
  *height = 0;
  GetImageSize(SlotSizingThumbnail(g_buildingTypes), width, height);
}

int Measured(int image, int* width, int* height) {
  *width = 0;
  *height = 0;
  GetImageSize(image, width, height);
  return image;
}

// One entry of the cost line: an icon and the amount after it.
struct CostEntry {
  int image;
  int amount;
  bool unpaid;  // more than the player has: drawn red
};

constexpr int kCostIconGap = 2;   // between an icon and its amount
constexpr int kCostEntryGap = 8;  // between one entry and the next
constexpr int kCostLineHeight = 18;
constexpr int kPanelRight = 630;  // the buttons' right edge

// Calls `use` with each entry of the type's cost: the money, then every resource entry as the
// placing step checks it.
template <typename Use>
void ForEachCost(const BuildingType& type, Use use) {
  use(CostEntry{g_moneyImage, type.buildMoney, type.buildMoney > g_money});
  for (const ResourceRequirement& entry : type.resources) {
    const Good* good = g_town.GoodAt(entry.resource);
    const int image = good && good->type ? good->type->img : kFailedImage;
    const bool unpaid = !good || entry.amount > good->stock;
    use(CostEntry{image, entry.amount, unpaid});
  }
}

int CostEntryWidth(const CostEntry& entry, char* figure, std::size_t size) {
  std::snprintf(figure, size, "%d", entry.amount);
  return 16 + kCostIconGap + TextWidth(figure);
}

// The cost of the hovered type, above the evolution toggle and the erase button: left to right,
// wrapping onto further lines when the panel's width runs out (the first line moves up).
void DrawCost(const BuildingType& type) {
  char figure[16];
  int lines = 1, x = 450;
  ForEachCost(type, [&](const CostEntry& entry) {
    const int width = CostEntryWidth(entry, figure, sizeof figure);
    if (x > 450 && x + width > kPanelRight) {
      ++lines;
      x = 450;
    }
    x += width + kCostEntryGap;
  });
  // The last line ends above the panel's lower divider (5 pixels above the buttons), where the
  // placing screen writes its note.
  const int buttonsTop = std::min(EvolveToggleRect().top, EraseButtonRect().top);
  int y = buttonsTop - 30 - (lines - 1) * kCostLineHeight;
  x = 450;
  ForEachCost(type, [&](const CostEntry& entry) {
    const int width = CostEntryWidth(entry, figure, sizeof figure);
    if (x > 450 && x + width > kPanelRight) {
      y += kCostLineHeight;
      x = 450;
    }
    DrawImageStretched(x, y + 1, x + 16, y + 17, entry.image, true);
    DrawText(x + 16 + kCostIconGap, y, figure, entry.unpaid ? g_red : g_white, 0);
    x += width + kCostEntryGap;
  });
}

int ToggleImage() {
  const size_t entry = g_evolvePermitted ? 0 : 1;
  return entry < g_permEvolveImages.size() ? g_permEvolveImages[entry] : kFailedImage;
}

}  // namespace

int SlotSizingThumbnail(const std::vector<std::shared_ptr<BuildingType>>& types) {
  return types.empty() ? kFailedImage : ThumbnailOf(*types[0]);
}

int ThumbnailOf(const BuildingType& type) { return type.GetImage(kThumbnail); }

Rect CatalogueSlotRect(int slot, int thumbWidth, int thumbHeight) {
  const int left = 450 + (slot % 4) * (thumbWidth + 10);
  const int top = (slot / 4 + 2) * (thumbHeight + 10);
  return {left, top, left + thumbWidth, top + thumbHeight};
}

bool ShownInCatalogue(const BuildingType& type) { return Offered(g_town, type); }

int CatalogueTypeAt(int x, int y) {
  int cw, ch;
  MeasureSlot(&cw, &ch);
  int slot = 0;
  for (int i = 0; i < static_cast<int>(g_buildingTypes.size()); ++i) {
    if (!ShownInCatalogue(*g_buildingTypes[i])) continue;
    if (CatalogueSlotRect(slot, cw, ch).Contains(x, y)) return i;
    ++slot;
  }
  return -1;
}

Rect EvolveToggleRect() {
  int w, h;
  Measured(g_permEvolveImages.empty() ? kFailedImage : g_permEvolveImages[0], &w, &h);
  return {450, kBottomLine - h, 450 + w, kBottomLine};
}

Rect EraseButtonRect() {
  int w, h;
  Measured(g_eraseImage, &w, &h);
  return {630 - w, kBottomLine - h, 630, kBottomLine};
}

void Scene_SelectBuilding::Draw() {
  ClearScreen();
  DrawMap();
  DrawBuildingCursor(false);
  DrawSideFrame();

  int cw, ch;
  MeasureSlot(&cw, &ch);
  int slot = 0;
  for (const auto& type : g_buildingTypes) {
    if (!ShownInCatalogue(*type)) continue;
    Rect at = CatalogueSlotRect(slot++, cw, ch);
    DrawImage(at.left, at.top, ThumbnailOf(*type), true);
  }
  if (PointerOverPanel()) {
    const int hovered = CatalogueTypeAt(g_mouseX, g_mouseY);
    if (hovered >= 0) {
      DrawText(450, kBottomLine, ContentName(g_buildingTypes[hovered]->name), g_white, 0);
      DrawCost(*g_buildingTypes[hovered]);
    }
  }

  Rect toggle = EvolveToggleRect();
  AddScreenTooltip(toggle, g_evolvePermitted ? N_("進化: オン (押すと止めます)")
                                             : N_("進化: オフ (押すと再開します)"));
  AddScreenTooltip(EraseButtonRect(), N_("取り壊し: 押してから建物を押します"));
  DrawImage(toggle.left, toggle.top, ToggleImage(), true);
  Rect erase = EraseButtonRect();
  DrawImage(erase.left, erase.top, g_eraseImage, true);

  DrawStatusLine();
  FlipScreen();
}

Scene_Base* Scene_SelectBuilding::Update() {
  Cell cell;
  StartFrame(&cell);
  Draw();

  if (LeftPress() && PointerOverPanel()) {
    const int picked = CatalogueTypeAt(g_mouseX, g_mouseY);
    if (picked >= 0) {
      PlaySound(Sound::Button);
      return SwitchScene(new Scene_BuildBuilding(picked));
    }
  }
  if (Scene_Base* next = PickBuilding(cell)) return next;
  if (Scene_Base* next = TabChipSwitch(kTabHome)) return next;
  if (CleanLeftClick() && EraseButtonRect().Contains(g_mouseX, g_mouseY)) {
    PlaySound(Sound::Button);
    return SwitchScene(new Scene_EraseBuilding);
  }

  HandleRotateButtons();
  if (LeftPress() && EvolveToggleRect().Contains(g_mouseX, g_mouseY)) {
    PlaySound(Sound::Button);
    g_evolvePermitted = !g_evolvePermitted;
  }

  FinishFrame();
  return this;
}
