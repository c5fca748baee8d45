// Replacing a file's bytes so that a failed or interrupted write never leaves it half written:
// the bytes go to a temporary file in the same folder, reach the disk, and are renamed over it.
#pragma once
#include <string>
#include <vector>

// Writes bytes to `path` through a temporary file in its folder; false, with the old file
// whole, when that fails. A path that is a symbolic link stays one: the file it names is
// replaced instead.
bool ReplaceFileBytes(const std::string& path, const std::string& bytes);

// The same, keeping older generations: once the new bytes are on disk, `older[n-2]` moves to
// `older[n-1]`, ..., `path` to `older[0]`, and the new file to `path` (missing ones are skipped;
// the oldest is dropped). The paths are taken as they stand, links included.
bool ReplaceFileBytesKeeping(const std::string& path, const std::string& bytes,
                             const std::vector<std::string>& older);

// Removes the temporary files a save left in `folder` when it was cut short (the game killed
// before the rename): only this game's own `.mirutana-XXXXXX` regular files, and none a save
// under way holds. Other files, links and folders stay.
void RemoveStaleTemporaries(const std::string& folder);
