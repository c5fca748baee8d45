// Writing the running game to a .sav file: money, stage, the placed buildings in list order and
// every resource stock, as Shift-JIS XML. Types are written by name, numbers as %d and %f do in
// the C locale (six fraction digits, AsSaved). Saving never changes the game.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "data/xml_nodes.h"
#include "i18n/result.h"
#include "state/town.h"

// The save tree of a town: root > money, stage, buildings (only when a building is
// placed), resources (only when there are resource types).
std::shared_ptr<XMLNodes> BuildSaveTree(const Town& town);

// The town as loading its save gives it back: every stock at the six fraction digits it is
// written with, held within the stock bound (a stock with no such form, infinite or NaN,
// becomes NaN, which equals nothing).
Town AsSaved(const Town& town);

// The bytes of the running town's save tree as a save file holds them, or nothing when a name cannot be
// written; no read-back check.
std::optional<std::string> CurrentSaveBytes();

// The bytes WriteSaveFile would write to `path`, checked as it checks them; the problem it would
// give when it would refuse.
Result<std::string> CheckedSaveBytes(const std::string& path);

// Writes the running town's save to `path` through a temporary file, so an existing file stays whole
// when writing fails. The bytes are first read back through the loader's reader and must give
// the running game again (money, stage, buildings, every stock exactly); otherwise nothing is
// written. A path that is a symbolic link stays one; the file it names is replaced. A one-line
// problem when it cannot be written.
Done WriteSaveFile(const std::string& path);

// What a save that could not be written to `path` tells the player.
std::string SaveWriteFailedText(const std::string& path);

// Number texts of a save: an int as "%d", an amount as "%f" (always six fraction digits, so a
// stock reads back as AsSaved gives it); never an exponent, independent of the process locale.
// Infinity and NaN give "inf" and "nan", which no save reader accepts.
std::string SaveIntText(int value);
std::string SaveAmountText(double amount);
