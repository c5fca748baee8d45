#include "data/xml_nodes.h"

void XMLNodes::AppendChildren(std::vector<std::shared_ptr<XMLNodes>> list) {
  children.insert(children.end(), list.begin(), list.end());
}

std::shared_ptr<XMLNodes> MakeXMLElement(const std::string& name) {
  return std::make_shared<XMLNodes>(name, std::string());
}

std::shared_ptr<XMLNodes> MakeXMLText(const std::string& text) {
  return std::make_shared<XMLNodes>("#text", text);
}

std::string ElementValue(const XMLNodes& element) {
  const auto& children = element.Children();
  if (children.empty() || !children[0]) return std::string();
  return children[0]->Text();
}

bool HasElementValue(const XMLNodes& element) { return !element.Children().empty(); }
