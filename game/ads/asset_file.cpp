/*
 * Loads a settings XML file once, in the constructor, then converts single fields on request.
 * Problems become lines in the caller's report list, which is held by reference and must outlive
 * this object. The numeric and flag readers write to their target only after a successful parse,
 * so whatever the caller put there beforehand serves as the default.
 */
#include "game/ads/asset_file.hpp"

#include "game/ads/number_text.hpp"

namespace ringway {

AssetFile::AssetFile(const std::filesystem::path& folder, std::string_view resourceName,
                     std::vector<std::string>& report)
    : name_(resourceName), report_(report) {
  const std::filesystem::path file = folder / (std::string(resourceName) + ".xml");
  std::error_code error;
  // An empty folder would otherwise make the path relative to the working directory. The
  // error_code overload turns a file system error into "not found" instead of an exception.
  if (folder.empty() || !std::filesystem::is_regular_file(file, error)) {
    report_.push_back("No resource \"" + name_ + "\" at " + file.string() + "; using the defaults");
    return;
  }
  const pugi::xml_parse_result parsed = document_.load_file(file.c_str());
  if (!parsed || document_.document_element().empty()) {
    report_.push_back("Resource \"" + name_ + "\" cannot be read (" + std::string(parsed.description()) +
                      "); using the defaults");
    // Drops anything parsed before the error, so root() is an empty node and no half-read settings
    // are applied.
    document_.reset();
    return;
  }
  loaded_ = true;
}

void AssetFile::bad(pugi::xml_node field, std::string_view kind) const {
  report_.push_back("Resource \"" + name_ + "\": " + field.name() + " needs " + std::string(kind) +
                    ", got \"" + field.text().get() + "\"; keeping the default");
}

void AssetFile::readText(pugi::xml_node field, std::string& into) const {
  // Any text is accepted: an empty element overwrites the default with an empty string.
  into = field.text().get();
}

void AssetFile::readFloat(pugi::xml_node field, float& into) const {
  if (auto value = parseDecimal(field.text().get())) {
    into = *value;
  } else {
    bad(field, "a decimal number");
  }
}

void AssetFile::readInt(pugi::xml_node field, int& into) const {
  if (auto value = parseWhole(field.text().get())) {
    into = *value;
  } else {
    bad(field, "a whole number");
  }
}

void AssetFile::readFlag(pugi::xml_node field, bool& into) const {
  if (auto value = parseFlag(field.text().get())) {
    into = *value;
  } else {
    bad(field, "true or false");
  }
}

void AssetFile::unknown(pugi::xml_node field) const {
  report_.push_back("Resource \"" + name_ + "\": unknown field " + field.name() + " ignored");
}

}  // namespace ringway
