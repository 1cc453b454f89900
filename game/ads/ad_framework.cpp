/*
 * Sets up the advertising services of one engine and routes their downloads. `installAdFramework`
 * points the settings assets at their folder and resets the run's state before it adds the system,
 * and the networks are then built on a sandbox whose due events go out in `interfacePass`.
 * Settings files and pictures share one fetch path that applies a size limit and the current
 * timeouts, except pictures packaged with the game, which are read from the data folder. The
 * server address comes from an override when one is set and otherwise from the settings asset.
 */
#include "game/ads/ad_framework.hpp"

#include "engine/net/curl_fetcher.hpp"
#include "engine/net/http_address.hpp"
#include "game/ads/ad_initializer.hpp"
#include "game/ads/adcolony_ad_handler.hpp"
#include "game/ads/advertisement_handler.hpp"
#include "game/ads/packaged_picture.hpp"
#include "game/ads/run_state.hpp"
#include "game/ads/zolt_gameplay_settings.hpp"
#include "game/ads/zolt_settings.hpp"

namespace ringway {
namespace {

AdNetworks::Sdks sandboxNetworks(AdSandbox& sandbox) {
  using T = AdvertisementType;
  AdNetworks::Sdks sdks;
  // Unity Ads and Vungle keep their placements loaded by themselves; the others load on request.
  sdks.admob = sandbox.createNetwork(T::Admob, {.requiresAppKey = false, .cachesByItself = false});
  sdks.unityAds = sandbox.createNetwork(T::UnityAd, {.requiresAppKey = true, .cachesByItself = true});
  sdks.chartboost = sandbox.createNetwork(T::Chartboost, {.requiresAppKey = true, .cachesByItself = false});
  sdks.appLovin = sandbox.createNetwork(T::AppLovin, {.requiresAppKey = true, .cachesByItself = false});
  sdks.adColony = sandbox.createNetwork(T::AdColony, {.requiresAppKey = true, .cachesByItself = false});
  sdks.vungle = sandbox.createNetwork(T::Vungle, {.requiresAppKey = true, .cachesByItself = true});
  return sdks;
}

std::string withTrailingSlash(std::string url) {
  // An empty address stays empty, so callers can still tell that no server is named; `a/b` becomes
  // `a/b/`.
  if (!url.empty() && url.back() != '/') {
    url += '/';
  }
  return url;
}

}  // namespace

// `settings` is taken by value, so moving the fetcher out leaves its other fields usable further
// down. `networks_` is built from `sandbox_` and relies on the member order in the class, which
// sets the order of initialisation.
AdFramework::AdFramework(rw::Engine& engine, AdFrameworkSettings settings)
    : engine_(engine),
      dataFolder_(settings.assetFolder.empty() ? std::filesystem::path()
                                               : settings.assetFolder / AssetSubfolder),
      connectTimeout_(settings.connectTimeout),
      totalTimeout_(settings.totalTimeout),
      fetcher_(settings.fetcher ? std::move(settings.fetcher) : std::make_shared<rw::net::CurlFetcher>()),
      sandbox_(engine.log(), engine.time(), settings.sandbox),
      networks_(std::make_unique<AdNetworks>(sandboxNetworks(sandbox_))),
      decodePicturesOnWorker_(settings.decodePicturesOnWorker) {
  if (!settings.serverOverride.empty()) {
    // Goes through the same check as a later override: an address that is refused is logged and
    // leaves the asset's server in force.
    setServerOverride(settings.serverOverride);
  }
}

AdFramework::~AdFramework() = default;

void AdFramework::interfacePass() {
  sandbox_.deliverDue();
}

rw::net::Download AdFramework::fetch(const std::string& url, std::size_t limit) {
  return fetcher_->get(rw::net::HttpGet{url, limit, connectTimeout_, totalTimeout_});
}

rw::net::Download AdFramework::fetchSettingsFile(const std::string& url) {
  return fetch(url, SettingsFileLimit);
}

rw::net::Download AdFramework::fetchPicture(const std::string& url) {
  if (isPackagedPicture(url)) {
    return readPackagedPicture(dataFolder_, url, PictureLimit);
  }
  return fetch(url, PictureLimit);
}

PictureDecode AdFramework::decodePicture(std::string bytes) const {
  return decodePicturesOnWorker_ ? PictureDecode::start(std::move(bytes)) : PictureDecode::now(bytes);
}

void AdFramework::setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total) {
  connectTimeout_ = connect;
  totalTimeout_ = total;
}

std::string AdFramework::serverBaseAddress() const {
  return withTrailingSlash(serverOverride_.empty() ? ZOLTSettings::getADS_SERVER_URL() : serverOverride_);
}

bool AdFramework::setServerOverride(const std::string& url) {
  // A refusal leaves any earlier override in place.
  if (!rw::net::isHttpAddress(url)) {
    engine_.log().error("The ads server must be an http:// or https:// address, not '" + url + "'");
    return false;
  }
  serverOverride_ = url;
  return true;
}

AdFramework& installAdFramework(rw::Engine& engine, AdFrameworkSettings settings) {
  // Worked out first, because `settings` is moved away in the last statement.
  const std::filesystem::path resources =
      settings.assetFolder.empty() ? std::filesystem::path()
                                   : settings.assetFolder / AdFramework::AssetSubfolder / "Resources";
  ZOLTSettings::UseResourceFolder(resources);
  ZOLTGameplaySettings::UseResourceFolder(resources);
  resetRunState();
  AdInitializer::describe(engine.staticOperations());
  return engine.addSystem<AdFramework>(engine, std::move(settings));
}

AdFramework* adFramework(rw::Engine& engine) {
  return engine.system<AdFramework>();
}

}  // namespace ringway
