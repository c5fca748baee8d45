// Paths the tests need: the source tree (for the shipped content) and a scratch folder per test.
#pragma once
#include <string>

std::string SourcePath(const std::string& relative);   // a path inside the source tree
std::string ScratchDir();                              // a fresh, empty folder for the running test
std::string MirutanaBinary();                          // the built game executable
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
