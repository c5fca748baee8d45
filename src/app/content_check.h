// `mirutana --check`: loads the configuration, catalogues, images and any saves as the game does
// and reports what a content author must fix. Returns the exit code: 0 no problem, 1 problems,
// 2 cannot run.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

struct CheckOptions {
  std::string dataDir;              // native path of the content folder
  bool json = false;                // --format json
  std::vector<std::string> saves;   // SAVE.sav files to load and summarise
};

int RunContentCheck(const CheckOptions& options);
// The same, printing the report to `out` (tests).
int RunContentCheck(const CheckOptions& options, std::ostream& out);
