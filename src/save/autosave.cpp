#include "save/autosave.h"

#include <atomic>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

#include "data/file_write.h"
#include "save/save_writer.h"
#include "state/game_state.h"

namespace {

// One write at a time, owned by the main thread: it starts the worker, and only it joins it.
struct AutosaveWorker {
  std::thread thread;
  std::atomic<bool> finished{false};
  bool written = false;         // the worker's until it is joined
  std::optional<Done> untaken;  // the latest joined write's outcome, until taken
  // The bytes of the game as last marked or written; nothing before the first mark.
  std::optional<std::string> unchangedBytes;

  ~AutosaveWorker() {
    if (thread.joinable()) thread.join();
  }
};

AutosaveWorker& Worker() {
  static AutosaveWorker worker;
  return worker;
}

// Waits for the write under way, if any, and keeps its outcome for TakeAutosaveOutcome.
void Collect(AutosaveWorker& worker) {
  if (!worker.thread.joinable()) return;
  worker.thread.join();
  // A failed write leaves the game unwritten: the next autosave tries again.
  if (worker.written) {
    worker.untaken = Done{};
  } else {
    worker.unchangedBytes.reset();
    worker.untaken = Problem{SaveWriteFailedText(AutosavePath())};
  }
}

// The worker: touches nothing but the files and its own outcome.
void WriteGenerations(std::string folder, std::vector<std::string> paths, std::string bytes,
                      bool* written, std::atomic<bool>* finished) {
  std::error_code ignored;  // a folder that cannot be made fails the write, which says so
  std::filesystem::create_directories(folder, ignored);
  const std::vector<std::string> older(paths.begin() + 1, paths.end());
  *written = ReplaceFileBytesKeeping(paths[0], bytes, older);
  finished->store(true, std::memory_order_release);
}

}  // namespace

std::string AutosavePath(int generation) {
  if (generation <= 0) return g_saveDir + "/autosave.sav";
  return g_saveDir + "/autosave-" + std::to_string(generation) + ".sav";
}

void MarkGameUnchanged() { Worker().unchangedBytes = CurrentSaveBytes(); }

bool GameChangedSinceMarked() {
  const AutosaveWorker& worker = Worker();
  return !worker.unchangedBytes || CurrentSaveBytes() != worker.unchangedBytes;
}

Result<AutosaveStart> StartAutosave() {
  AutosaveWorker& worker = Worker();
  Collect(worker);
  Result<std::string> bytes = CheckedSaveBytes(AutosavePath());
  if (!bytes) return Problem{bytes.problem()};
  if (worker.unchangedBytes && *worker.unchangedBytes == *bytes) return AutosaveStart::Unchanged;
  std::vector<std::string> paths;
  for (int generation = 0; generation < kAutosavesKept; ++generation)
    paths.push_back(AutosavePath(generation));
  worker.unchangedBytes = *bytes;
  worker.written = false;
  worker.finished.store(false, std::memory_order_relaxed);
  worker.thread = std::thread(WriteGenerations, g_saveDir, std::move(paths), std::move(*bytes),
                              &worker.written, &worker.finished);
  return AutosaveStart::Started;
}

std::optional<Done> TakeAutosaveOutcome() {
  AutosaveWorker& worker = Worker();
  if (worker.finished.load(std::memory_order_acquire)) Collect(worker);
  std::optional<Done> outcome = std::move(worker.untaken);
  worker.untaken.reset();
  return outcome;
}

void WaitForAutosave() { Collect(Worker()); }
