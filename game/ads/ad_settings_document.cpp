/*
 * Walks a parsed pugixml tree once and files each element with a known tag name under its
 * `SettingsElement`, so lookups by kind need no further search. What it stores are node handles
 * into the caller's tree, so that document must outlive this object. The free functions search
 * below a single element instead, and read either nested text or a `Value` attribute.
 */
#include "game/ads/ad_settings_document.hpp"

#include <cstring>
#include <string_view>

namespace ringway {
namespace {

// The order must match `SettingsElement`, because a name's index here is also its index in
// `found_`.
constexpr std::array<std::string_view, static_cast<std::size_t>(SettingsElement::Count)> ElementNames{
    "ApplicationBrandName", "AdShowDelay",           "AdvertisementIcons",  "Advertisement",  "FailureStack",
    "AdvertisementIDs",     "UpdateVersionDialogue", "InformationDialogue", "PrivacyDialogue"};

// Pieces are joined without separators: `a<b>c</b>d` gives `acd`.
void appendText(const pugi::xml_node& node, std::string& into) {
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      into += child.value();
    } else if (child.type() == pugi::node_element) {
      appendText(child, into);
    }
  }
}

// Tests a child before its descendants, and those before the next sibling; `element` itself is not
// tested. A null node, which converts to false, means no match.
pugi::xml_node firstDescendantOf(const pugi::xml_node& element, const char* name) {
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) {
      continue;
    }
    if (std::strcmp(child.name(), name) == 0) {
      return child;
    }
    if (pugi::xml_node below = firstDescendantOf(child, name)) {
      return below;
    }
  }
  return {};
}

}  // namespace

AdSettingsDocument::AdSettingsDocument(const pugi::xml_node& document) {
  // Depth-first in document order, the order in which the reader takes the elements.
  std::vector<pugi::xml_node> stack;
  // Pushed last to first so that the first child is popped first: for children A and B the stack
  // holds B, A, and A comes off next.
  for (pugi::xml_node child = document.last_child(); child; child = child.previous_sibling()) {
    stack.push_back(child);
  }
  while (!stack.empty()) {
    const pugi::xml_node node = stack.back();
    stack.pop_back();
    if (node.type() != pugi::node_element) {
      continue;
    }
    const std::string_view name = node.name();
    for (std::size_t i = 0; i < ElementNames.size(); ++i) {
      if (name == ElementNames[i]) {
        found_[i].push_back(node);
        break;
      }
    }
    // Children land above the node's waiting siblings, so a subtree is finished before the next
    // sibling starts. Known elements are descended into as well, so those nested inside them are
    // also found.
    for (pugi::xml_node child = node.last_child(); child; child = child.previous_sibling()) {
      stack.push_back(child);
    }
  }
}

std::string AdSettingsDocument::attributeForm(SettingsElement element) const {
  const pugi::xml_node node = first(element);
  // An element without the attribute also gives an empty string, since pugixml returns "" for a
  // missing attribute's value.
  return node ? node.attribute("Value").value() : std::string();
}

bool AdSettingsDocument::holdsNothingKnown() const {
  for (const auto& nodes : found_) {
    if (!nodes.empty()) {
      return false;
    }
  }
  return true;
}

std::string childForm(const pugi::xml_node& element, const char* name) {
  // Looks at direct children only, unlike `attributeFormWithin`, which searches at any depth.
  const pugi::xml_node child = element.child(name);
  return child ? innerText(child) : std::string();
}

std::string attributeFormWithin(const pugi::xml_node& element, const char* name) {
  const pugi::xml_node node = firstDescendantOf(element, name);
  return node ? node.attribute("Value").value() : std::string();
}

pugi::xml_node firstElementNamed(const pugi::xml_node& node, const char* name) {
  return firstDescendantOf(node, name);
}

std::string innerText(const pugi::xml_node& node) {
  std::string text;
  appendText(node, text);
  return text;
}

}  // namespace ringway
