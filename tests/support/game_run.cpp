#include "support/game_run.h"

#include <sys/wait.h>

#include <cstdlib>

GameRun RunGame(const std::string& dir, const std::string& args, const std::string& environment,
                const std::string& binary, const std::string& outputDir) {
  const std::string folder = outputDir.empty() ? dir : outputDir;
  const std::string out = folder + "/stdout.txt", err = folder + "/stderr.txt";
  // A game that hangs fails its test within a minute instead of holding up the suite.
  const std::string command = "cd '" + dir + "' && env " + environment + " timeout 60 '" + binary +
                              "' " + args + " >'" + out + "' 2>'" + err + "'";
  const int status = std::system(command.c_str());
  GameRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadFile(out);
  run.err = ReadFile(err);
  return run;
}
