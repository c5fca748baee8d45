// Reading a document's bytes into an XMLNodes tree straight from libxml2's stream of events, so
// that no libxml2 tree is built beside the game's own: a file of many small elements costs the
// game's tree and no more, and one of too many is refused before any tree is built.
#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "data/xml_nodes.h"
#include "i18n/result.h"

// The most nodes (elements, texts, comments, CDATA sections, processing instructions) a document
// may hold: a save of the most buildings allowed holds about 920 000. The tree of a document at
// the cap takes about 150 MB.
constexpr std::size_t kMostXMLNodes = 1u << 20;

// The most bytes of text, comments and the like a document may hold. Internal entities repeat
// text where they are referenced; no more than the largest file could hold written out.
constexpr std::size_t kMostXMLTextBytes = 16u << 20;

// The tree of `bytes` (the root element, never empty), or a one-line problem. Reads twice: the
// first reading counts the nodes the tree would hold and refuses a document past the caps, the
// second builds the tree, refusing text CP932 cannot hold. Each node gets the line of `bytes`
// libxml2 had read to when the node came (an element's: where its start tag ends), as libxml2's
// own tree numbers them; a node an internal entity wrote gets the line of the reference. No
// network, DTD or external entity is ever loaded. The caller has already bounded the size and
// the attributes of an element.
Result<std::shared_ptr<XMLNodes>> ReadXMLTree(const std::string& bytes);
