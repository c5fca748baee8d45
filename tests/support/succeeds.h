// Checks of an operation the player can make fail, for tests that look at its problem text:
// Succeeds is true when it succeeded, else false with the problem's text in *problem.
#pragma once
#include <string>

#include "i18n/result.h"

// The value of a result, or an empty one; its problem's text ("" on success) in *problem.
template <class T>
T ValueOr(const Result<T>& result, std::string* problem = nullptr) {
  if (problem) *problem = result.problem();
  return result ? *result : T{};
}

template <class T>
bool Succeeds(const Result<T>& result, std::string* problem = nullptr) {
  if (problem) *problem = result.problem();
  return result.ok();
}
