// Proof sheet of every building standing on a grass map, in all four turns of the map.
#pragma once
#include <string>
#include <vector>

#include "art.h"

bool WritePreview(const std::vector<Picture>& pictures, const std::string& path);
