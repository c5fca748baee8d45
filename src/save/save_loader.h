// Loading a .sav file into the running game. The whole file is read first (save_reader.h); only
// a file that reads without a fault replaces the money, the stage, the stocks and the buildings.
// Everything else (view, evolution toggle, frame count, catalogues) stays as it is.
#pragma once
#include <string>

#include "save/save_reader.h"

// Replaces g_money, g_stage, every entry of g_resourceAmounts and the whole g_buildings (put into
// building order; each building's images come from its type) with `data`.
void ApplySaveData(const SaveData& data);

// Reads `path` against the current catalogues and applies it. False, with the game unchanged and
// a one-line reason (UTF-8) in *error, when the file cannot be read or holds an unusable value.
bool LoadSaveFile(const std::string& path, std::string* error);
