// The autosave: the game written to autosave.sav in the save folder every g_ticksPerAutosave
// economy ticks (ten unless the settings say otherwise) and
// when the window is closed, keeping the two before it as autosave-1.sav and autosave-2.sav.
// Nothing is written while the game is as it was started, loaded or last saved, so a fresh
// town left alone never pushes out the player's town. The frame that asks builds and checks the
// bytes; a worker thread writes them (fsyncs and renames), and the next autosave waits for it.
// Failures are told in the notes, never in a box.
#pragma once
#include <optional>
#include <string>

#include "i18n/result.h"

constexpr int kAutosavesKept = 3;

// g_saveDir/autosave.sav for generation 0, autosave-1.sav for 1, autosave-2.sav for 2.
std::string AutosavePath(int generation = 0);

// The running game as it now stands is what the player already has (just started, loaded or
// saved): no autosave until it changes.
void MarkGameUnchanged();

// True when the running game differs from the one last marked or written: closing it now
// would lose what the player did.
bool GameChangedSinceMarked();

enum class AutosaveStart { Started, Unchanged };
// Checks the running game's bytes and hands them to the worker, first waiting for a write still
// under way. Unchanged when they are those last marked or written; a problem when the game
// cannot be saved.
Result<AutosaveStart> StartAutosave();

// The outcome of the write the worker has finished since the last call, without waiting.
std::optional<Done> TakeAutosaveOutcome();
// Waits for a write under way to finish; its outcome is then TakeAutosaveOutcome's.
void WaitForAutosave();
