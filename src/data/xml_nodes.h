// The game's small tree model of an XML document: every node has a name, a text and children.
// Elements carry their tag name and an empty text; other nodes carry their DOM node name
// ("#text", "#comment", "#cdata-section", a processing instruction's target) and value.
// All names and texts are UTF-8.
#pragma once
#include <memory>
#include <string>
#include <vector>

class XMLNodes {
 public:
  XMLNodes(std::string nodeName, std::string nodeText)
      : name(std::move(nodeName)), text(std::move(nodeText)) {}

  std::string GetName() const { return name; }
  std::string GetText() const { return text; }
  // A snapshot: later appends to this node do not show in the returned vector.
  std::vector<std::shared_ptr<XMLNodes>> GetChildren() const { return children; }
  void AppendChildren(std::vector<std::shared_ptr<XMLNodes>> list);

  // Read-only access for walkers that must not copy (the writer, the loaders).
  const std::string& Name() const { return name; }
  const std::string& Text() const { return text; }
  const std::vector<std::shared_ptr<XMLNodes>>& Children() const { return children; }

  // The line of its file the node starts on, from 1; 0 for a node built in memory.
  int line = 0;

 private:
  std::string name;
  std::string text;
  std::vector<std::shared_ptr<XMLNodes>> children;
};

std::shared_ptr<XMLNodes> MakeXMLElement(const std::string& name);
std::shared_ptr<XMLNodes> MakeXMLText(const std::string& text);  // named "#text"

// The element value: the text of the first child. An element without children has the empty
// text as its value, so a key written as an empty element reads as "".
std::string ElementValue(const XMLNodes& element);
// False when the element has no children at all (an empty element or a comment).
bool HasElementValue(const XMLNodes& element);

// One include gives the whole XML layer: the file operations follow.
#include "data/xml_file.h"  // IWYU pragma: export
