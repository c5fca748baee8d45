// The built game run as a player or a script would run it, from a shell.
#pragma once
#include <string>

#include "support/test_paths.h"

struct GameRun {
  int exitCode = -1;
  std::string out, err;
};

// Runs the game in `dir` with `args` (already quoted for the shell), and with `environment`
// changes in env(1)'s words ("-u LANGUAGE LANG=C.UTF-8") when given; the built game unless
// `binary` names another. Its output goes to stdout.txt and stderr.txt in `outputDir` (`dir`
// when empty) and is returned. A run over a minute is stopped (exit code 124).
GameRun RunGame(const std::string& dir, const std::string& args,
                const std::string& environment = "", const std::string& binary = MirutanaBinary(),
                const std::string& outputDir = "");
