/*
 * Turns catalogue indices into displayable names, checking the range first and then for a null
 * entry, so both cases give "?".
 */
#include "view/content_names.h"

#include "i18n/translate.h"
#include "state/game_state.h"

const char* TypeName(int typeIndex) {
  const BuildingType* type = typeIndex >= 0 && typeIndex < static_cast<int>(g_buildingTypes.size())
                                 ? g_buildingTypes[typeIndex].get() : nullptr;
  return type ? ContentName(type->name) : "?";
}

const char* GoodName(int resourceIndex) {
  const Good* good = g_town.GoodAt(resourceIndex);
  return good && good->type ? ContentName(good->type->name) : "?";
}
