// The settings and brands downloads, and taking a downloaded settings text into use.
#include "engine/core/engine.hpp"
#include "game/ads/ad_framework.hpp"
#include "game/ads/ad_initializer.hpp"
#include "game/ads/ad_settings_document.hpp"
#include "game/ads/advertisement_handler.hpp"
#include "game/ads/zolt_settings.hpp"

namespace ringway {
namespace {

// With no framework the base is empty and the result is only a relative name; fetch then answers
// with a failed download, so that name is not requested.
std::string serverFile(rw::Engine& engine, const std::string& name) {
  const AdFramework* framework = adFramework(engine);
  const std::string base = framework != nullptr ? framework->serverBaseAddress() : std::string();
  return base + "advertisement_settings/" + name;
}

// A missing framework becomes a download that has already failed, so callers need just one
// pattern: await it, then check reply().ok.
rw::net::Download fetch(rw::Engine& engine, const std::string& url) {
  AdFramework* framework = adFramework(engine);
  return framework != nullptr ? framework->fetchSettingsFile(url)
                              : rw::net::Download::failed(url, "the ad framework is not installed");
}

void logFailure(rw::Log& log, const rw::net::Download& download) {
  log.warning("Download Of " + download.url() + " Failed: " + download.reply().error);
}

}  // namespace

// Parses into a local document first, so a rejected text touches neither the shared values nor the
// disk. True means the settings were applied; a failed write afterwards is only logged, and the
// new values still hold for this run.
bool AdvertisementHandler::ReadFileFromXMLData(rw::Engine& engine, const std::string& data) {
  rw::Log& log = engine.log();
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(data.data(), data.size());
  if (!parsed) {
    log.error("Downloaded Ads File Is Not Well-Formed XML (" + std::string(parsed.description()) +
              " at byte " + std::to_string(parsed.offset) + "); Keeping The Last Good Settings");
    return false;
  }
  // Catches a reply that parses as XML but is something else, such as a well-formed error page.
  // Applying it would replace the events with an empty list.
  if (AdSettingsDocument(document).holdsNothingKnown()) {
    log.error("Downloaded Ads File Holds No Advertisement Settings; Keeping The Last Good Settings");
    return false;
  }
  LoadAdsSettingsFromXMLDocument(engine, document);
  ReplaceLocalXMLFileWithFileData(log, data);
  return true;
}

// Each path ends in one call of AdFileDidLoaded, whatever was downloaded. The brand's fallback is
// tried only when the first download fails, not when its text arrives and is rejected. The engine
// is held by reference across the waits, so it must outlive the routine.
rw::Routine AdvertisementHandler::LoadAdvertisementSettingsOnline(rw::Engine& engine) {
  rw::Log& log = engine.log();
  log.info("Requesting For Online File");
  const std::string url = serverFile(engine, ZOLTSettings::getANDROID_PACKAGE() + ".xml");
  const rw::net::Download settings = fetch(engine, url);
  co_await settings;
  if (settings.reply().ok) {
    log.info("Tring To Read From" + url);
    log.info(settings.reply().body);
    // The instance is looked up after the wait, so a ResetInstance during the download leaves no
    // stale reference here.
    GetInstance(engine).ReadFileFromXMLData(engine, settings.reply().body);
    AdInitializer::AdFileDidLoaded(engine);
    co_return;
  }
  logFailure(log, settings);
  // With no brand selected the name is empty and the file asked for is "Default_.xml".
  const std::string brand =
      AdInitializer::SelectedBrand ? AdInitializer::SelectedBrand->BrandName : std::string();
  const std::string fallbackUrl = serverFile(engine, "Default_" + brand + ".xml");
  log.info("No Ads File With Package Name Found  Trying To Read Default XML File With Path " + fallbackUrl);
  const rw::net::Download fallback = fetch(engine, fallbackUrl);
  co_await fallback;
  if (fallback.reply().ok) {
    log.info(fallback.reply().body);
    GetInstance(engine).ReadFileFromXMLData(engine, fallback.reply().body);
  } else {
    logFailure(log, fallback);
    log.error("Error Retrieving Server Ads File");
  }
  AdInitializer::AdFileDidLoaded(engine);
}

// BrandSTR is taken by value because the routine reads it after the wait, when a caller's string
// could be gone.
rw::Routine AdvertisementHandler::GetBrandDetailOnline(rw::Engine& engine, std::string BrandSTR) {
  rw::Log& log = engine.log();
  const rw::net::Download brands = fetch(engine, serverFile(engine, "ApplicationBrands.xml"));
  co_await brands;
  if (brands.reply().ok) {
    pugi::xml_document document;
    const std::string& text = brands.reply().body;
    if (document.load_buffer(text.data(), text.size())) {
      LoadBrandSettingsFromXMLDocument(engine, document, BrandSTR);
    } else {
      log.error("Brand File Is Not Well-Formed XML; The Brand Keeps Its Values");
    }
  } else {
    logFailure(log, brands);
    log.warning("Error Reading Brand File Online");
  }
  // Runs after a failure too, so that a missing or broken brands file does not keep the ads from
  // starting.
  AdInitializer::InitializeAndLoadAllAds(engine);
}

}  // namespace ringway
