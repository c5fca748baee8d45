/*
 * Grows nodes by whole lists of children, makes childless element and text nodes, and reads an
 * element's value from its first child alone.
 */
#include "data/xml_nodes.h"

#include <iterator>

void XMLNodes::AppendChildren(std::vector<std::shared_ptr<XMLNodes>> list) {
  if (children.empty()) {
    // Taking the whole vector keeps the exact capacity the tree reader reserved.
    children = std::move(list);
  } else {
    children.insert(children.end(), std::make_move_iterator(list.begin()),
                    std::make_move_iterator(list.end()));
  }
}

std::shared_ptr<XMLNodes> MakeXMLElement(const std::string& name) {
  return std::make_shared<XMLNodes>(name, std::string());
}

std::shared_ptr<XMLNodes> MakeXMLText(const std::string& text) {
  return std::make_shared<XMLNodes>("#text", text);
}

std::string ElementValue(const XMLNodes& element) {
  const auto& children = element.Children();
  // A null first child also reads as empty, though HasElementValue is then true.
  if (children.empty() || !children[0]) return std::string();
  return children[0]->Text();
}

bool HasElementValue(const XMLNodes& element) { return !element.Children().empty(); }
