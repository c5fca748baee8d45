// Checks of an operation the player can make fail, for tests that look at its problem text:
// true when it succeeded, else false with the problem's text in *problem.
#pragma once
#include <string>

#include "i18n/result.h"

template <class T>
bool Succeeds(const Result<T>& result, std::string* problem = nullptr) {
  if (problem) *problem = result.problem();
  return result.ok();
}
