// Writing the running game to a .sav file: money, stage, the placed buildings in list order and
// every resource stock, as Shift-JIS XML. Types are written by name, numbers as %d and %f do in
// the C locale. Saving never changes the game.
#pragma once
#include <memory>
#include <string>

#include "data/xml_nodes.h"

// The save tree of the current game: root > money, stage, buildings (only when a building is
// placed), resources (only when there are resource types).
std::shared_ptr<XMLNodes> BuildSaveTree();

// Writes BuildSaveTree() to `path` through a temporary file, so an existing file stays whole
// when writing fails. False with a one-line reason (UTF-8) in *error.
bool WriteSaveFile(const std::string& path, std::string* error);

// Number texts of a save: an int as "%d", an amount as "%f" (six fraction digits, never an
// exponent), both independent of the process locale.
std::string SaveIntText(int value);
std::string SaveAmountText(double amount);
