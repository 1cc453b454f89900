#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace ringway {

/// Reading one of the framework's packaged settings assets: an XML file whose root holds one
/// element per field. Every problem is added to `report` and leaves the field's value as it was.
class AssetFile {
 public:
  /// Loads `<folder>/<resourceName>.xml`. A missing or unreadable file is reported, and the
  /// asset reads as empty.
  AssetFile(const std::filesystem::path& folder, std::string_view resourceName,
            std::vector<std::string>& report);

  [[nodiscard]] bool loaded() const { return loaded_; }
  [[nodiscard]] pugi::xml_node root() const { return document_.document_element(); }

  void readText(pugi::xml_node field, std::string& into) const;
  void readFloat(pugi::xml_node field, float& into) const;
  void readInt(pugi::xml_node field, int& into) const;
  void readFlag(pugi::xml_node field, bool& into) const;
  void unknown(pugi::xml_node field) const;

 private:
  void bad(pugi::xml_node field, std::string_view kind) const;

  std::string name_;
  pugi::xml_document document_;
  bool loaded_ = false;
  std::vector<std::string>& report_;
};

}  // namespace ringway
