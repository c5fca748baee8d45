/*
 * Builds the message for a list over its cap; nothing is counted here.
 */
#include "data/count_caps.h"

#include "i18n/format.h"
#include "i18n/translate.h"

std::string TooManyEntriesText(const std::string& list, std::size_t count, std::size_t most) {
  return Format(_("<%s> の項目が %zu 個あり、上限の %zu 個を超えています"), list.c_str(), count, most);
}
