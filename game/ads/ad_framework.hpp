#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/net/http_fetcher.hpp"
#include "game/ads/ad_networks.hpp"
#include "game/ads/ad_sandbox.hpp"
#include "game/ads/chartboost_adapter.hpp"
#include "game/ads/icon_picture.hpp"

namespace ringway {

/// How a session sets up the advertising framework.
struct AdFrameworkSettings {
  /// The game's asset folder (the app's RINGWAY_ASSET_DIR). The framework reads its files
  /// under `<assetFolder>/ads`: the settings assets in "Resources" and the shipped settings copy
  /// in "ZOLTAds/ManualXML". Empty: none of them exists, and the framework runs on defaults.
  std::filesystem::path assetFolder;
  /// Base address of the settings server for this run (`--ads-server`, the scenario's
  /// `server`); empty: the "ZOLT Ids" asset's `ADS_SERVER_URL`.
  std::string serverOverride;
  std::chrono::milliseconds connectTimeout{5000};
  std::chrono::milliseconds totalTimeout{20000};
  SandboxTiming sandbox;
  /// Null: downloads go over libcurl.
  std::shared_ptr<rw::net::HttpFetcher> fetcher;
  /// Icon pictures are decoded on a worker thread so that a large one never holds up a frame.
  /// Off: decoded at once on the caller's thread, for runs whose frames do not follow the clock
  /// (a test stepping frames flat out would otherwise see game time race past the decode).
  bool decodePicturesOnWorker = true;
};

/// The advertising framework's services for one engine: downloads, the networks' SDKs (sandbox
/// networks in this build) and their adapters, the pictures and the screen data. The framework's
/// classes (`AdInitializer`, `AdvertisementHandler`, ...) keep their shared state static and reach
/// these services through the engine.
class AdFramework final : public rw::EngineSystem {
 public:
  static constexpr std::size_t SettingsFileLimit = std::size_t{1} << 20;
  static constexpr std::size_t PictureLimit = std::size_t{2} << 20;
  /// The framework's own folder below the game's asset folder.
  static constexpr const char* AssetSubfolder = "ads";

  AdFramework(rw::Engine& engine, AdFrameworkSettings settings);
  ~AdFramework() override;
  AdFramework(const AdFramework&) = delete;
  AdFramework& operator=(const AdFramework&) = delete;

  /// Delivers the networks' events, during the frame, on the main thread.
  void interfacePass() override;

  /// A settings or brands file (at most 1 MiB).
  [[nodiscard]] rw::net::Download fetchSettingsFile(const std::string& url);
  /// An icon picture (at most 2 MiB).
  [[nodiscard]] rw::net::Download fetchPicture(const std::string& url);
  /// Decodes a downloaded picture, on a worker thread unless the settings say otherwise.
  [[nodiscard]] PictureDecode decodePicture(std::string bytes) const;
  /// Whether picture work (decoding, writing the interface's copy) goes to worker threads.
  [[nodiscard]] bool picturesOnWorker() const { return decodePicturesOnWorker_; }
  void setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total);

  /// The settings server's base address for this run, ending with "/": the override when set,
  /// else the "ZOLT Ids" asset's. Empty when neither names one.
  [[nodiscard]] std::string serverBaseAddress() const;
  /// Overrides the asset's server for this run; refused (false, logged) unless `url` is an
  /// http:// or https:// address.
  bool setServerOverride(const std::string& url);
  void clearServerOverride() { serverOverride_.clear(); }

  /// `<assetFolder>/ads`, the framework's packaged data; empty when the game has none.
  [[nodiscard]] const std::filesystem::path& dataFolder() const { return dataFolder_; }

  [[nodiscard]] AdSandbox& sandbox() { return sandbox_; }
  [[nodiscard]] AdNetworks& networks() { return *networks_; }
  [[nodiscard]] const AdScreen& screen() const { return sandbox_.screen(); }
  [[nodiscard]] AdScreen& screenData() { return sandbox_.screenData(); }
  [[nodiscard]] PictureStore& pictures() { return pictures_; }
  /// The Chartboost SDK's settings for the run.
  [[nodiscard]] ChartboostSettings& chartboostSettings() { return chartboostSettings_; }

 private:
  [[nodiscard]] rw::net::Download fetch(const std::string& url, std::size_t limit);

  rw::Engine& engine_;
  std::filesystem::path dataFolder_;
  std::string serverOverride_;
  std::chrono::milliseconds connectTimeout_;
  std::chrono::milliseconds totalTimeout_;
  std::shared_ptr<rw::net::HttpFetcher> fetcher_;
  // The sandbox outlives the networks it made.
  AdSandbox sandbox_;
  std::unique_ptr<AdNetworks> networks_;
  PictureStore pictures_;
  bool decodePicturesOnWorker_;
  ChartboostSettings chartboostSettings_;
};

/// Installs the framework into a session's engine: adds its services, points the settings
/// assets at `settings.assetFolder`, puts the run's state back to its start values
/// (`resetRunState`: each session is a new run) and registers `AdInitializer`'s static operations. Call once,
/// before the first scene loads.
AdFramework& installAdFramework(rw::Engine& engine, AdFrameworkSettings settings);

/// The engine's framework, or null when none is installed.
[[nodiscard]] AdFramework* adFramework(rw::Engine& engine);

}  // namespace ringway
