// How many of each thing a file may list. Real content stays far below: the caps only keep a
// file from making the game work for minutes or take gigabytes before it is refused.
#pragma once
#include <cstddef>
#include <string>

constexpr std::size_t kMostGoodTypes = 4096;      // definitions in resource.xml
constexpr std::size_t kMostBuildingTypes = 4096;  // definitions in building.xml

// "<resources> の項目が 5000 個あり、上限の 4096 個を超えています": `list` is the element whose
// entries are counted.
std::string TooManyEntriesText(const std::string& list, std::size_t count, std::size_t most);
