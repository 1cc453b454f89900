#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/core/routine.hpp"
#include "game/ads/advertisement_event.hpp"
#include "game/ads/advertisement_type.hpp"

namespace rw {
class Engine;
class Log;
}  // namespace rw

namespace ringway {

/// The advertisement settings: which network serves each moment of the game, the fallback
/// order, the network identifiers, icon advertisements and notices. One shared instance,
/// created on first use, which reads the local copy of the settings file; the ad controller
/// then downloads the current file, which replaces it.
///
/// Files (the package name is `ZOLTSettings::getANDROID_PACKAGE()`):
/// - local copy: the persistent data folder + "/" + package + ".xml";
/// - shipped copy: the framework's data folder (`AdFramework::dataFolder()`) +
///   "/ZOLTAds/ManualXML/" + package + ".xml";
/// - on the server: base + "advertisement_settings/" + package + ".xml", the brand's fallback
///   base + "advertisement_settings/Default_" + brand + ".xml", and the brands file
///   base + "advertisement_settings/ApplicationBrands.xml".
///
/// The local copy is only ever replaced atomically, and only by a downloaded text that is
/// well-formed and holds at least one element this reader knows: anything else is logged as an
/// error, and the values in force and the local copy stay as they were.
class AdvertisementHandler {
 public:
  std::string PersistanceStoragePath;
  /// The framework's packaged data folder, taken when the instance is created.
  std::string AssetsPath;
  std::vector<AdvertisementEvent> AdEvents;
  std::vector<AdvertisementType> FailureStack;
  std::string ApplicationBrandNameSTR;

  /// The shared instance; the first call creates it, reading and applying the local copy.
  static AdvertisementHandler& GetInstance(rw::Engine& engine);
  /// Drops the shared instance (a new run).
  static void ResetInstance();

  /// Downloads the settings file (or the brand's fallback), applies and keeps it, then calls
  /// `AdInitializer::AdFileDidLoaded`. A deferred routine of the ad controller.
  static rw::Routine LoadAdvertisementSettingsOnline(rw::Engine& engine);
  /// Downloads the brands file, applies the brand `BrandSTR`, then calls
  /// `AdInitializer::InitializeAndLoadAllAds`. A deferred routine of the ad controller.
  static rw::Routine GetBrandDetailOnline(rw::Engine& engine, std::string BrandSTR);

  /// Applies a downloaded settings text and keeps it as the local copy. False (logged, nothing
  /// changed) when it is not well-formed XML or holds none of the settings elements.
  bool ReadFileFromXMLData(rw::Engine& engine, const std::string& data);
  /// Replaces the local copy with `serverdata` atomically. False (logged) when it cannot.
  bool ReplaceLocalXMLFileWithFileData(rw::Log& log, const std::string& serverdata) const;
  void LoadAdsSettingsFromXMLDocument(rw::Engine& engine, const pugi::xml_document& newXml);
  static void LoadBrandSettingsFromXMLDocument(rw::Engine& engine, const pugi::xml_document& newXml,
                                               const std::string& BrandSTR);

  AdvertisementType GetAdTypeToShowAtAdEvent(rw::Engine& engine, AdvertisementEventType type);
  [[nodiscard]] bool TestExistanceIconAdAtAdEvent(AdvertisementEventType type) const;
  /// The first event for `type`, valid until the next settings read; null when there is none.
  [[nodiscard]] const AdvertisementEvent* GetAdvertisementEventWithType(AdvertisementEventType type) const;
  static AdvertisementEventType GetAdEventType(const std::string& AdEventName);
  static AdvertisementType GetAdType(const std::string& AdName);

  [[nodiscard]] std::string GetAdSettingsPersistanceSotorageLocalFilePath() const;
  [[nodiscard]] std::string GetAdSettingsAssetsFilePath() const;
  /// The built-in settings text, stored when neither a local nor a shipped copy can be read.
  static std::string GetFileXMLData();

  /// The failure stack a settings file without one gets.
  static std::vector<AdvertisementType> DefaultFailureStack();

 private:
  explicit AdvertisementHandler(rw::Engine& engine);
};

}  // namespace ringway
