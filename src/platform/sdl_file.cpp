// Files handed to SDL and SDL_mixer are opened by the game first: SDL would open a
// FIFO by name and wait on it, or read a device for ever.
#include <unistd.h>

#include <cstdio>

#include "platform/file_read.h"
#include "platform/platform_internal.h"

SDL_RWops* OpenRegularFileForSdl(const std::string& path, FileFault* fault) {
  const int fd = OpenRegularFile(path, fault);
  if (fd < 0) return nullptr;
  std::FILE* stream = fdopen(fd, "rb");
  if (!stream) close(fd);
  SDL_RWops* file = stream ? SDL_RWFromFP(stream, SDL_TRUE) : nullptr;
  if (stream && !file) std::fclose(stream);
  if (!file) *fault = FileFault::kUnreadable;
  return file;
}
