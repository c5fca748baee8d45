// Reading XML files into XMLNodes trees of UTF-8 text and writing trees back as Shift-JIS
// (CP932) XML.
// Paths are native UTF-8 paths. Reading never touches the network or loads external entities
// or DTDs; writing goes through a temporary file, so a failed save leaves an existing file whole.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "data/xml_nodes.h"
#include "i18n/result.h"

// The most bytes a catalogue or a save may have; real ones stay far below.
constexpr std::size_t kMaxXMLFileBytes = 16u << 20;

// The root element's node (never empty), or a one-line problem when the file is missing,
// unreadable, not a regular file (or a link to one), larger than kMaxXMLFileBytes, not
// well-formed, holds more nodes or text than the caps (data/xml_tree_reader.h), or holds text
// CP932 cannot represent.
Result<std::shared_ptr<XMLNodes>> LoadXMLFile(const std::string& path);

// The same for a document held in memory (the bytes of a file).
Result<std::shared_ptr<XMLNodes>> ParseXMLText(const std::string& bytes);

// True when ParseXMLText would read `bytes` as exactly `root` (the same names, texts and
// children, and nothing it would check further), found by walking the parsed document beside
// the tree without building another. False when they differ, and also wherever telling would
// take the full reading (comments, entities, blank or split texts): ParseXMLText decides then.
bool XMLBytesHold(const std::string& bytes, const XMLNodes& root);

// The bytes SaveXMLFile would write for the tree, or nothing when it would refuse the tree.
std::optional<std::string> XMLFileBytes(const XMLNodes& root);

// True when the whole file was written. False, with nothing written, when a name is not a valid
// XML name, a name or text is not valid UTF-8, holds a character CP932 cannot represent or XML
// cannot carry, or the file cannot be written.
bool SaveXMLFile(std::shared_ptr<XMLNodes> root, const std::string& path);

// True when a text comes back the same after a save and a load.
bool SurvivesSaveAndLoad(const std::string& utf8);
