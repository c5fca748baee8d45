// printf into a std::string, for messages built from a translated format:
//   Format(_("%s は %d 以上にしてください"), key, minimum)
#pragma once
#include <string>

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
