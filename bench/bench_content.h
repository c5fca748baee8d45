// Where the benchmarks find the shipped content: `--data DIR` on their command line (taken out
// before the benchmark library reads the rest), else the way the game finds it from any build
// folder. A benchmark without content would measure nothing, so that ends the run.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/folders.h"

inline std::string TakeDataArgument(int* argc, char** argv) {
  std::string data;
  int kept = 1;
  for (int i = 1; i < *argc; ++i) {
    if (std::strcmp(argv[i], "--data") == 0 && i + 1 < *argc) {
      data = argv[++i];
    } else if (std::strncmp(argv[i], "--data=", 7) == 0) {
      data = argv[i] + 7;
    } else {
      argv[kept++] = argv[i];
    }
  }
  *argc = kept;
  if (data.empty()) data = DefaultDataDir();
  std::error_code failed;
  if (!std::filesystem::is_regular_file(std::filesystem::path(data) / "config.txt", failed)) {
    std::fprintf(stderr, "%s: no content found (no config.txt in %s); give it with --data DIR\n",
                 argv[0], data.c_str());
    std::exit(1);
  }
  return data;
}
