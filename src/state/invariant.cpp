#include "state/invariant.h"

#include <cstdio>
#include <cstdlib>

// MIRUTANA_ASSERTIONS is set by the build for this file alone (CMakeLists.txt).
#ifndef MIRUTANA_ASSERTIONS
#define MIRUTANA_ASSERTIONS 1
#endif

bool AssertionsStop() { return MIRUTANA_ASSERTIONS != 0; }

bool Invariant(bool holds, const char* rule) {
  if (holds) return true;
  std::fprintf(stderr, "mirutana: programming error: %s\n", rule);
  if (AssertionsStop()) std::abort();
  return false;
}
