#include "app/shell_quote.h"

#include <algorithm>

namespace {

bool Plain(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         c == '/' || c == '.' || c == '_' || c == '-' || c == '+' || c == ',' || c == ':' ||
         c == '@' || c == '%' || c == '=';
}

}  // namespace

std::string ShellQuoted(const std::string& word) {
  // '=' is plain except in front, where a shell could take the word for an assignment.
  if (!word.empty() && word.front() != '=' && std::all_of(word.begin(), word.end(), Plain))
    return word;
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}
