// What an operation the player can make fail gives back (a file that cannot be read, a town
// that cannot be saved, a setting out of range): its value, or the problem to tell the player,
// one text (UTF-8, in the player's language) that names what went wrong. Programming errors are
// not problems: they fail loudly where they happen.
#pragma once
#include <cassert>
#include <optional>
#include <string>
#include <utility>

struct Problem {
  std::string text;
};

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(Problem problem) : problem_(std::move(problem.text)) {}

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  T& operator*() {
    assert(ok());
    return *value_;
  }
  const T& operator*() const {
    assert(ok());
    return *value_;
  }
  T* operator->() { return &**this; }
  const T* operator->() const { return &**this; }
  // The problem's text; "" when the operation succeeded.
  const std::string& problem() const { return problem_; }

 private:
  std::optional<T> value_;
  std::string problem_;
};

// An operation with nothing to give back but success.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Problem problem) : failed_(true), problem_(std::move(problem.text)) {}

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const std::string& problem() const { return problem_; }

 private:
  bool failed_ = false;
  std::string problem_;
};

using Done = Result<void>;
