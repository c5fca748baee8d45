// libxml2's reasons for refusing a document, in the player's language: the common ones
// (a file that ends inside an element, tags that do not match, an undefined entity, bytes the
// declared encoding cannot read) in words, each with its line and column, the others by number.
// libxml2's own English text is kept apart, for `--check --format json`.
#pragma once
#include <string>

struct XMLErrorFacts {
  int code = 0;       // libxml2's xmlParserErrors value
  int line = 0;       // where libxml2 stopped
  int column = 0;
  int otherLine = 0;  // the line of the start tag, for an unclosed or mismatched element
  std::string first, second;  // libxml2's str1 and str2: names, an entity, bytes
  std::string raw;            // libxml2's message, as it wrote it
};

std::string XMLErrorText(const XMLErrorFacts& facts);

// libxml2's own text for the last document this thread could not read, "" after one it read:
// what --check adds in its JSON report.
const std::string& LastXMLRawReason();
void SetLastXMLRawReason(std::string raw);
