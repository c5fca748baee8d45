// A word as a POSIX shell reads it back unchanged: left as it is when it holds only characters
// no shell treats specially, else in single quotes (a quote inside written '\'').
#pragma once
#include <string>

std::string ShellQuoted(const std::string& word);
