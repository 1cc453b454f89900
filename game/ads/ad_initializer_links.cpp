// The pages the framework opens: the brand's, the privacy policy and the store page.
#include "game/ads/ad_framework.hpp"
#include "game/ads/ad_initializer.hpp"
#include "game/ads/web_page.hpp"
#include "game/ads/zolt_settings.hpp"

namespace ringway {
namespace {

/// Opens one of the selected brand's pages; without a brand there is nothing to open.
void openBrandPage(rw::Engine& engine, std::string ApplicationBrand::*page, const char* what) {
  // `SelectedBrand` is optional and stays empty until a brand is chosen, so it must be tested
  // before the dereference below. `page` is a pointer to member that picks which address of the
  // brand to open.
  if (!AdInitializer::SelectedBrand) {
    engine.log().warning(std::string("No Brand Selected, No ") + what + " Page To Open");
    return;
  }
  openWebPage(engine, (*AdInitializer::SelectedBrand).*page);
}

/// Percent-encodes everything but the characters a query value may hold as they are.
std::string queryValue(std::string_view text) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    // Where `char` is signed, bytes above 0x7F are negative, and the shift below would then index
    // `Hex` out of range.
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || c == '.' || c == '_' ||
        c == '-' || c == '~') {
      encoded += c;
    } else {
      encoded += '%';
      // High half first, then low: '/' is 0x2F and becomes "%2F". Text is encoded byte by byte, so
      // a two-byte UTF-8 character becomes two such groups.
      encoded += Hex[u >> 4];
      encoded += Hex[u & 0x0F];
    }
  }
  return encoded;
}

}  // namespace

void AdInitializer::MoreAppsButtonPress(rw::Engine& engine) {
  openBrandPage(engine, &ApplicationBrand::MoreAppURL_Android, "More Apps");
}

void AdInitializer::FBButtonClick(rw::Engine& engine) {
  openBrandPage(engine, &ApplicationBrand::FB_URL, "FB");
}

void AdInitializer::TwitterButtonClick(rw::Engine& engine) {
  openBrandPage(engine, &ApplicationBrand::Twitter_URL, "Twitter");
}

void AdInitializer::GPlusButtonClick(rw::Engine& engine) {
  openBrandPage(engine, &ApplicationBrand::GPlus_URL, "G+");
}

void AdInitializer::PrivacyPolicyButtonPress(rw::Engine& engine) {
  engine.log().info("Opening URL " + PrivacyDialogueURL);
  // The address comes from the shared state, not from the brand, so this works without a selected
  // brand.
  openWebPage(engine, PrivacyDialogueURL);
}

void AdInitializer::RateUsButtonPress(rw::Engine& engine) {
  openWebPage(engine, StorePageUrl());
}

std::string AdInitializer::StorePageUrl() {
  // Letters, digits and dots pass through `queryValue` unchanged, so a package name such as
  // "com.example.game" appears as it is.
  return "https://play.google.com/store/apps/details?id=" + queryValue(ZOLTSettings::getANDROID_PACKAGE());
}

void AdInitializer::ShowCBMoreApps(rw::Engine& engine) {
  engine.log().info("Showing Chartboost more apps");
  // Without a framework only the log line above is written.
  if (AdFramework* framework = adFramework(engine)) {
    framework->networks().chartboost().ShowMoreApps(ChartboostAdapter::DefaultLocation);
  }
}

std::string AdInitializer::GetbundleVersion() {
  return ZOLTSettings::getBUNDLE_VERSION();
}

std::string AdInitializer::GetbundleIdentifier() {
  return ZOLTSettings::getANDROID_PACKAGE();
}

std::string AdInitializer::GetproductName() {
  return ZOLTSettings::getNAME();
}

}  // namespace ringway
