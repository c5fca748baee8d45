// Counts attributes in an XML document's bytes before libxml2 parses it: libxml2 compares each
// attribute of an element with every one before it, so one element with 100 000 attributes
// takes a minute to parse. The game's files have none; a document with many is refused first.
#pragma once
#include <string_view>

// The most attributes one element of a catalogue or save may have.
constexpr int kMostAttributes = 64;

// True when an element has more than `most` attributes: one written in the document, or one in
// the replacement text of an entity the document declares (where character references such as
// &#60; become markup). Markup is recognised in any encoding that keeps ASCII as single bytes
// (UTF-8, Shift-JIS) and in UTF-16. Declarations nested deeper than any real file nests them
// count as too many.
bool HasCrowdedElement(std::string_view bytes, int most = kMostAttributes);
