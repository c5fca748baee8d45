#include "scenes/scene_build_building.h"

#include <cstdio>
#include <cstring>

#include "state/game_state.h"
#include "state/goods_names.h"
#include "economy/checked.h"
#include "economy/placement.h"
#include "i18n/translate.h"
#include "platform/platform.h"
#include "scenes/building_info_panel.h"
#include "scenes/scene_select_building.h"
#include "scenes/tab_scenes.h"
#include "view/tooltips.h"
#include "view/picture_size.h"
#include "view/frame.h"
#include "view/map_cursor.h"
#include "view/map_view.h"
#include "view/side_frame.h"
#include "view/status_line.h"
#include "platform/sound.h"

namespace {

void MeasureTabChip(int* tw, int* th) {
  const PictureSize chip = TabChipSize();
  *tw = chip.width;
  *th = chip.height;
}

int RotateImage(size_t entry) {
  return entry < g_rotateImages.size() ? g_rotateImages[entry] : kFailedImage;
}

// The lower pair of buttons turns the building, sized like a tab chip.
Rect TurnBackRect(int tw, int th) { return {450, 470 - th, 450 + tw, 470}; }
Rect TurnOnRect(int tw, int th) { return {630 - tw, 470 - th, 630, 470}; }

// The cost of a resource for the type: its first entry's amount, 0 without one.
int CostOf(const BuildingType& type, int resource) {
  for (const ResourceRequirement& entry : type.resources)
    if (entry.resource == resource) return entry.amount;
  return 0;
}

const char* RefusalText(PlaceOutcome outcome) {
  switch (outcome) {
    case PlaceOutcome::kUnsoundType:
      return _("建てられません");
    case PlaceOutcome::kOutsideMap:
      return _("マップの外です");
    case PlaceOutcome::kOverlap:
      return _("他の建物と重なります");
    case PlaceOutcome::kShortOfResources:
      return _("資材が足りません");
    case PlaceOutcome::kShortOfMoney:
      return _("お金が足りません");
    default:
      return nullptr;
  }
}

// "stock(cost)" at (x, 0). A cost the player cannot pay is red, drawn where it stands in the
// single text: the two outline rings overlap as the letters of one text do.
void DrawStockAndCost(int x, int stock, int cost, bool unpaid) {
  if (!unpaid) {
    DrawFormattedText(x, 0, g_white, "%d(%d)", stock, cost);
    return;
  }
  char figure[16];
  std::snprintf(figure, sizeof figure, "%d", stock);
  DrawText(x, 0, figure, g_white, 0);
  DrawFormattedText(x + TextWidth(figure) - 2, 0, g_red, "(%d)", cost);
}

// Half-transparent red over the ghost: strong enough to read as red over any picture.
constexpr int kRefusedTint = 140;

}  // namespace

void DrawCostStatusLine(int typeIndex) {
  DrawStatusStrip();
  const BuildingType* type = FindBuildingType(typeIndex);
  DrawImageStretched(0, 0, 16, 16, g_moneyImage, true);
  const int buildMoney = type ? type->buildMoney : 0;
  DrawStockAndCost(16, g_money, buildMoney, buildMoney > g_money);
  ForEachStatusGood([type](int left, int index, const Good& good) {
    DrawImageStretched(left, 0, left + 16, 16, good.type->img, true);
    const int cost = type ? CostOf(*type, index) : 0;
    DrawStockAndCost(left + 16, ShownStock(good.stock), cost, cost > good.stock);
  });
  DrawStatusOverlays();
}

void Scene_BuildBuilding::DrawGhost() const {
  const BuildingType* type = FindBuildingType(typeIndex);
  if (type == nullptr || !PointerOverMap() || !CellOnMap({cellX, cellY})) return;
  const bool refused = PlacementRefusal(g_town, typeIndex, cellX, cellY, direction) != PlaceOutcome::kPlaced;
  // Placed like a building anchored here, measured by the direction-0 picture.
  const PictureSize first = SizeOfPicture(type->GetImage(0));
  PictureShape ghost;
  ghost.at = BuildingDrawPosition(cellX, cellY, first.width, first.height, g_scrollX, g_scrollY,
                                  g_config[kChipWidth], g_config[kChipLength]);
  const int picture = type->GetImage(direction);
  SetBlendMode(1, 128);
  DrawImage(ghost.at.x, ghost.at.y, picture, true);
  SetBlendMode(0, 255);
  if (refused) {
    GetImageSize(picture, &ghost.width, &ghost.height);
    ghost.anchor = {cellX, cellY};
    ghost.extents = Extents(*type, direction);
    FillPictureShape(ghost, RefusedColor(), kRefusedTint);
  }
  DrawCellsOutline(FootprintAt(*type, cellX, cellY, direction),
                   refused ? RefusedColor() : CursorColor());
}

void Scene_BuildBuilding::Draw() {
  ClearScreen();
  DrawMap();
  DrawGhost();
  DrawSideFrame();
  int tw, th;
  MeasureTabChip(&tw, &th);
  // Above the refusal's line.
  DrawBuildingInfo(typeIndex, g_resourceBackImage, 2 * th + 10, direction, 470 - th - 46);
  DrawImage(450, 470 - th, RotateImage(0), true);
  DrawImage(630 - tw, 470 - th, RotateImage(1), true);
  // Above the panel's lower divider, clear of the turn buttons: why the latest press was
  // refused, for a moment; else why a press where the pointer is would be.
  const char* reason = refusalFrames > 0 ? refusal : nullptr;
  if (reason == nullptr && g_mouseKnown && PointerOverMap())
    reason = RefusalText(PlacementRefusal(g_town, typeIndex, cellX, cellY, direction));
  if (reason != nullptr) DrawText(450, 470 - th - 44, reason, g_white, 0);
  AddScreenTooltip(TurnBackRect(tw, th), N_("建物を左に回します"));
  AddScreenTooltip(TurnOnRect(tw, th), N_("建物を右に回します"));

  DrawCostStatusLine(typeIndex);
  FlipScreen();
}

void Scene_BuildBuilding::PlaceBuilding() {
  if (!PointerOverMap()) return;
  const PlaceOutcome outcome = PlaceOnMap(g_town, typeIndex, cellX, cellY, direction);
  PlaySound(outcome == PlaceOutcome::kPlaced ? Sound::Place : Sound::Refuse);
  const char* reason = RefusalText(outcome);
  refusal = reason;
  refusalFrames = reason != nullptr ? kRefusalFrames : 0;
}

Scene_Base* Scene_BuildBuilding::Update() {
  Cell cell;
  StartFrame(&cell);
  cellX = cell.x;
  cellY = cell.y;
  Draw();
  if (refusalFrames > 0) --refusalFrames;

  if (RightPress()) return SwitchScene(new Scene_SelectBuilding);
  if (Scene_Base* next = SideFrameSwitch(kTabNone)) return next;

  if (LeftPress()) {
    int tw, th;
    MeasureTabChip(&tw, &th);
    // Tested one after the other, like the view-rotate buttons.
    if (TurnBackRect(tw, th).Contains(g_mouseX, g_mouseY)) {
      PlaySound(Sound::Button);
      direction = (direction + 3) % 4;
    }
    if (TurnOnRect(tw, th).Contains(g_mouseX, g_mouseY)) {
      PlaySound(Sound::Button);
      direction = (direction + 1) % 4;
    }
  }
  if (LeftPress()) PlaceBuilding();

  FinishFrame();
  return this;
}
