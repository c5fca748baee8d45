// Runs a test in one language: sets LANGUAGE (for this process and the game binaries it starts)
// and points gettext at the build's translations; the destructor puts the old language back.
#pragma once
#include <optional>
#include <string>

class ScopedLanguage {
 public:
  explicit ScopedLanguage(const char* language);
  ~ScopedLanguage();
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;

 private:
  std::optional<std::string> previous_;
};
