// Paths the tests need: the source tree (for the shipped content) and a scratch folder per test.
#pragma once
#include <string>

std::string SourcePath(const std::string& relative);   // a path inside the source tree
// A fresh, empty folder for the running test, inside one folder of the test program's own that
// is removed when the program ends.
std::string ScratchDir();
std::string MirutanaBinary();                          // the built game executable
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
