#pragma once

#include <array>
#include <cstddef>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace ringway {

/// The elements of an advertisement settings document that its reader looks for. They are
/// found anywhere in the document by their exact, case-sensitive tag name; the root element's
/// own name is not read.
enum class SettingsElement : std::size_t {
  ApplicationBrandName,
  AdShowDelay,
  AdvertisementIcons,
  Advertisement,
  FailureStack,
  AdvertisementIDs,
  UpdateVersionDialogue,
  InformationDialogue,
  PrivacyDialogue,
  Count,
};

/// Every known element of one document, in document order, gathered in one walk.
class AdSettingsDocument {
 public:
  explicit AdSettingsDocument(const pugi::xml_node& document);

  [[nodiscard]] const std::vector<pugi::xml_node>& all(SettingsElement element) const {
    return found_[static_cast<std::size_t>(element)];
  }
  [[nodiscard]] pugi::xml_node first(SettingsElement element) const {
    const auto& nodes = all(element);
    return nodes.empty() ? pugi::xml_node() : nodes.front();
  }
  /// The "Value" attribute of the first such element; empty when there is none.
  [[nodiscard]] std::string attributeForm(SettingsElement element) const;
  /// True when the document holds none of the known elements.
  [[nodiscard]] bool holdsNothingKnown() const;

 private:
  std::array<std::vector<pugi::xml_node>, static_cast<std::size_t>(SettingsElement::Count)> found_;
};

/// The inner text (all text below it) of `element`'s first child element named `name`; empty
/// when there is no such child.
[[nodiscard]] std::string childForm(const pugi::xml_node& element, const char* name);
/// The "Value" attribute of the first element named `name` below `element`; empty when none.
[[nodiscard]] std::string attributeFormWithin(const pugi::xml_node& element, const char* name);
/// The first element named `name` below `node` (depth-first, document order), or none.
[[nodiscard]] pugi::xml_node firstElementNamed(const pugi::xml_node& node, const char* name);
/// All text below `node`, in document order.
[[nodiscard]] std::string innerText(const pugi::xml_node& node);

}  // namespace ringway
