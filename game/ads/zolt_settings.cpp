/*
 * Fills the application identifiers from their asset on first use and keeps them in one
 * process-wide object until `UseResourceFolder` discards it. Most elements are matched through
 * tables that pair a name with a pointer to a string member, so the loader needs no branch per
 * field. `StringFields` is such a table and also serves `IsPlaceholder`, which recognises an
 * unconfigured identifier by its being a field name. Load problems gather in a report next to the
 * object until `TakeLoadReport` hands them over.
 */
#include "game/ads/zolt_settings.hpp"

#include <memory>

#include "game/ads/asset_file.hpp"

namespace ringway {
namespace {

// One state for folder, asset and report, so that changing the folder can reset the other two with
// it.
struct Loaded {
  std::filesystem::path folder;
  std::unique_ptr<ZOLTSettings> instance;
  std::vector<std::string> report;
};

Loaded& loaded() {
  static Loaded state;
  return state;
}

// Copies each known child element into the brand member paired with its name. A new string field
// of the brand needs one more entry in `fields`, otherwise its element is reported as unknown.
void readBrand(const AssetFile& asset, pugi::xml_node node, ApplicationBrand& brand) {
  const std::pair<std::string_view, std::string ApplicationBrand::*> fields[] = {
      {"BrandName", &ApplicationBrand::BrandName},
      {"MoreAppURL_Android", &ApplicationBrand::MoreAppURL_Android},
      {"MoreAppsURL_iOS", &ApplicationBrand::MoreAppsURL_iOS},
      {"FB_URL", &ApplicationBrand::FB_URL},
      {"Twitter_URL", &ApplicationBrand::Twitter_URL},
      {"GPlus_URL", &ApplicationBrand::GPlus_URL},
      {"AppLovinAppID", &ApplicationBrand::AppLovinAppID}};
  for (pugi::xml_node field : node.children()) {
    if (field.type() != pugi::node_element) {
      continue;
    }
    bool known = false;
    for (const auto& [name, member] : fields) {
      if (name == field.name()) {
        asset.readText(field, brand.*member);
        known = true;
      }
    }
    if (!known) {
      asset.unknown(field);
    }
  }
}

std::unique_ptr<ZOLTSettings> load(const std::filesystem::path& folder, std::vector<std::string>& report) {
  auto settings = std::make_unique<ZOLTSettings>();
  const AssetFile asset(folder, ZOLTSettings::ResourceName, report);
  for (pugi::xml_node field : asset.root().children()) {
    if (field.type() != pugi::node_element) {
      continue;
    }
    const std::string_view name = field.name();
    if (name == "Brand") {
      // `emplace` makes the brand before any field is read, so even an empty `Brand` element
      // leaves `Brand` set. A second one replaces the first with a fresh brand instead of merging
      // into it.
      readBrand(asset, field, settings->Brand.emplace());
      continue;
    }
    // Handled apart from the table because it is a float, and the table can only point at string
    // members.
    if (name == "AD_SHOW_DELAY") {
      asset.readFloat(field, settings->AD_SHOW_DELAY);
      continue;
    }
    // Kept out of `StringFields`, since an entry there would also make the text "ADS_SERVER_URL"
    // count as a placeholder.
    if (name == "ADS_SERVER_URL") {
      asset.readText(field, settings->ADS_SERVER_URL);
      continue;
    }
    bool known = false;
    for (const auto& [fieldName, member] : ZOLTSettings::StringFields()) {
      if (fieldName == name) {
        asset.readText(field, (*settings).*member);
        known = true;
      }
    }
    // Names match whole and case-sensitively: `NAME` is stored, `Name` ends up here.
    if (!known) {
      asset.unknown(field);
    }
  }
  return settings;
}

}  // namespace

// Built once, then shared by reference. Adding an entry has two effects: the loader accepts the
// element, and the name itself becomes a placeholder value.
const std::vector<std::pair<std::string_view, std::string ZOLTSettings::*>>& ZOLTSettings::StringFields() {
  static const std::vector<std::pair<std::string_view, std::string ZOLTSettings::*>> fields{
      {"ANDROID_PACKAGE", &ZOLTSettings::ANDROID_PACKAGE},
      {"NAME", &ZOLTSettings::NAME},
      {"BUNDLE_VERSION", &ZOLTSettings::BUNDLE_VERSION},
      {"FLURRY_API_ANDROID", &ZOLTSettings::FLURRY_API_ANDROID},
      {"UNITY_ADS_ANDROID", &ZOLTSettings::UNITY_ADS_ANDROID},
      {"UNITY_PROJECT_ID_ANDROID", &ZOLTSettings::UNITY_PROJECT_ID_ANDROID},
      {"AD_UNIT_ID_ANDROID", &ZOLTSettings::AD_UNIT_ID_ANDROID},
      {"AD_UNIT_ID_INTERSTETIAL_ANDROID", &ZOLTSettings::AD_UNIT_ID_INTERSTETIAL_ANDROID},
      {"VUNGLE_APP_ID_ANDROID", &ZOLTSettings::VUNGLE_APP_ID_ANDROID},
      {"VUNGLE_PLACEMENT_REFERENCE_ID_ANDROID", &ZOLTSettings::VUNGLE_PLACEMENT_REFERENCE_ID_ANDROID},
      {"VUNGLE_APP_ID_IOS", &ZOLTSettings::VUNGLE_APP_ID_IOS},
      {"VUNGLE_PLACEMENT_REFERENCE_ID_IOS", &ZOLTSettings::VUNGLE_PLACEMENT_REFERENCE_ID_IOS},
      {"ADCOLONY_APP_ID_ANDROID", &ZOLTSettings::ADCOLONY_APP_ID_ANDROID},
      {"ADCOLONY_APP_ID_IOS", &ZOLTSettings::ADCOLONY_APP_ID_IOS},
      {"ADCOLONY_APP_ZONE_ID_ANDROID", &ZOLTSettings::ADCOLONY_APP_ZONE_ID_ANDROID},
      {"ADCOLONY_APP_ZONE_ID_IOS", &ZOLTSettings::ADCOLONY_APP_ZONE_ID_IOS},
      {"IOS_APP_ID", &ZOLTSettings::IOS_APP_ID},
      {"FLURRY_API_IOS", &ZOLTSettings::FLURRY_API_IOS},
      {"UNITY_ADS_IOS", &ZOLTSettings::UNITY_ADS_IOS},
      {"AD_UNIT_ID_IOS", &ZOLTSettings::AD_UNIT_ID_IOS},
      {"AD_UNIT_ID_INTERSTETIAL_IOS", &ZOLTSettings::AD_UNIT_ID_INTERSTETIAL_IOS},
      {"UNITY_PROJECT_ID_IOS", &ZOLTSettings::UNITY_PROJECT_ID_IOS},
      {"GOOGLE_ANALYTICS_TRACKER_ID_IOS", &ZOLTSettings::GOOGLE_ANALYTICS_TRACKER_ID_IOS},
      {"GOOGLE_ANALYTICS_TRACKER_ID_ANDROID", &ZOLTSettings::GOOGLE_ANALYTICS_TRACKER_ID_ANDROID},
  };
  return fields;
}

// The reference is valid until the next `UseResourceFolder`, which destroys the object; the call
// after that loads again from the new folder.
ZOLTSettings& ZOLTSettings::Instance() {
  Loaded& state = loaded();
  if (!state.instance) {
    state.instance = load(state.folder, state.report);
  }
  return *state.instance;
}

void ZOLTSettings::UseResourceFolder(std::filesystem::path folder) {
  Loaded& state = loaded();
  state.folder = std::move(folder);
  state.instance.reset();
  state.report.clear();
}

std::vector<std::string> ZOLTSettings::TakeLoadReport() {
  // The exchange leaves an empty list behind, so a second call returns nothing until another load
  // adds to it.
  return std::exchange(loaded().report, {});
}

// Compares with the names of all listed fields, not just the one the value came from: "IOS_APP_ID"
// gives true whichever field holds it, "com.ringway.game" gives false.
bool ZOLTSettings::IsPlaceholder(std::string_view value) {
  if (value.empty()) {
    return true;
  }
  for (const auto& field : StringFields()) {
    if (field.first == value) {
      return true;
    }
  }
  return false;
}

}  // namespace ringway
