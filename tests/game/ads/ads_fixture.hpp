#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/scripted_fetcher.hpp"
#include "game/ads/ad_framework.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {

/// An engine with the advertising framework installed over a scripted fetcher (or another),
/// with the game's packaged assets unless a test asks for none.
class AdsFixture : public EngineFixture {
 protected:
  /// The scripted server's base address.
  static constexpr const char* Server = "http://ads.test/";
  static std::filesystem::path assets() { return std::filesystem::path(RINGWAY_SOURCE_DIR) / "assets"; }
  static std::filesystem::path sampleServer() { return std::filesystem::path(RINGWAY_SOURCE_DIR) / "server"; }

  /// Installs the framework; by default over `fetcher`, with the packaged assets and `Server`.
  AdFramework& install(AdFrameworkSettings settings);
  AdFramework& install() { return install(defaults()); }
  AdFrameworkSettings defaults();

  /// Applies a settings document to the shared handler, as a read would.
  void apply(const std::string& xml);
  /// The local settings copy of the packaged game.
  [[nodiscard]] std::filesystem::path localCopy(const std::string& package = "com.ringway.game") const {
    return dir_.path() / (package + ".xml");
  }
  /// Loads a scene holding the framework's objects (and whatever `extra` adds).
  void loadAdScene(const std::string& name = "AdScene", const std::function<void(rw::Scene&)>& extra = {});
  /// Runs frames until `done` holds, at most `limit` frames. True when it held.
  bool framesUntil(const std::function<bool()>& done, int limit = 600);
  /// Runs frames until the ad controller has initialised the networks and they answered.
  void startUp();
  /// Serves the sample server folder's file `name` ("advertisement_settings/...") on `fetcher`.
  void serveSample(const std::string& name);
  /// Serves the game's settings file and the brands file.
  void serveSampleSettings();

  std::shared_ptr<rw::net::ScriptedFetcher> fetcher = std::make_shared<rw::net::ScriptedFetcher>();
  AdFramework* framework = nullptr;
};

/// A settings document: `body` inside the root element.
std::string settingsXml(const std::string& body);
/// A settings file with one event "GameComplete" served by `network` at 100.
std::string oneEventXml(const std::string& network, int skipCount = 0);
[[nodiscard]] std::string readText(const std::filesystem::path& file);
void writeText(const std::filesystem::path& file, const std::string& text);

}  // namespace ringway::testing
