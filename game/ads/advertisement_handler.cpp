/*
 * Keeps the one shared set of advertisement settings and answers which network serves a given
 * moment. Creation fixes the folder paths, tries the local copy, then the shipped one, then falls
 * back to storing the built-in text, and finally applies whatever document was parsed. A text that
 * did not come from the local copy is written there, so that a later start can find it. Requests
 * look an event up by type and leave the skip counting and the draw to AdvertisementEvent, passing
 * it the engine's services.
 */
#include "game/ads/advertisement_handler.hpp"

#include <memory>

#include "engine/core/engine.hpp"
#include "engine/platform/platform.hpp"
#include "game/ads/ad_framework.hpp"
#include "game/ads/zolt_settings.hpp"
#include "game/levels/xml_file.hpp"

namespace ringway {
namespace {

// Returns a reference to the owning pointer itself, so that GetInstance can fill it and
// ResetInstance can empty it.
std::unique_ptr<AdvertisementHandler>& sharedInstance() {
  static std::unique_ptr<AdvertisementHandler> instance;
  return instance;
}

/// A copy on disk as a parsed document; false (with the reason) when it cannot be read.
bool loadCopy(const std::string& path, pugi::xml_document& document, std::string& text, std::string& reason) {
  FileText file = readWholeFile(path, AdFramework::SettingsFileLimit);
  if (!file.text) {
    reason = file.error;
    return false;
  }
  const pugi::xml_parse_result parsed = document.load_buffer(file.text->data(), file.text->size());
  if (!parsed) {
    reason = path + " is not well-formed XML: " + parsed.description();
    // A failed parse can leave a partial tree behind. The constructor applies the document even
    // when no copy could be read, so it has to be empty by then.
    document.reset();
    return false;
  }
  // The raw text is handed out beside the tree so that the constructor can store the shipped copy
  // byte for byte. Moving it is fine here because load_buffer parsed its own copy of the bytes.
  text = std::move(*file.text);
  return true;
}

}  // namespace

// References from here dangle after ResetInstance, so fetch the instance again instead of keeping
// one across a reset.
AdvertisementHandler& AdvertisementHandler::GetInstance(rw::Engine& engine) {
  auto& instance = sharedInstance();
  if (!instance) {
    // Not make_unique: the constructor is private to keep the instance shared.
    instance.reset(new AdvertisementHandler(engine));
  }
  return *instance;
}

void AdvertisementHandler::ResetInstance() {
  sharedInstance().reset();
}

AdvertisementHandler::AdvertisementHandler(rw::Engine& engine)
    : PersistanceStoragePath(engine.platform().dataFolder().string()), FailureStack(DefaultFailureStack()) {
  rw::Log& log = engine.log();
  // Without a framework AssetsPath stays empty, and the shipped copy is then not tried. This has
  // to come before the reading below, since the path getters build on the two folder members.
  if (const AdFramework* framework = adFramework(engine)) {
    AssetsPath = framework->dataFolder().string();
  }
  pugi::xml_document document;
  std::string text;
  std::string reason;
  if (loadCopy(GetAdSettingsPersistanceSotorageLocalFilePath(), document, text, reason)) {
    log.info("Read File Done");
  } else {
    log.info(reason);
    log.error("No File Found At Persistance Storage... Trying To Save Assets File To Storage");
    if (!AssetsPath.empty() && loadCopy(GetAdSettingsAssetsFilePath(), document, text, reason)) {
      ReplaceLocalXMLFileWithFileData(log, text);
    } else {
      log.error("No File Found At Assets As Well... Trying To Save Hard Coded XML To Storage");
      // The built-in text only goes to disk. The document is still empty, so the load below sets
      // no events and the default failure stack, and the text is first parsed when a later
      // instance reads the local copy.
      ReplaceLocalXMLFileWithFileData(log, GetFileXMLData());
    }
  }
  LoadAdsSettingsFromXMLDocument(engine, document);
}

bool AdvertisementHandler::ReplaceLocalXMLFileWithFileData(rw::Log& log,
                                                           const std::string& serverdata) const {
  const std::filesystem::path path = GetAdSettingsPersistanceSotorageLocalFilePath();
  std::error_code ignored;
  // A folder that cannot be created is not reported here: the write that follows then fails and
  // gives the reason.
  std::filesystem::create_directories(path.parent_path(), ignored);
  if (auto error = replaceFileAtomically(path, serverdata)) {
    log.error("Cannot Save The Ads File, The Last Copy Stays: " + *error);
    return false;
  }
  return true;
}

AdvertisementType AdvertisementHandler::GetAdTypeToShowAtAdEvent(rw::Engine& engine,
                                                                 AdvertisementEventType type) {
  rw::Log& log = engine.log();
  log.info("Get Ad Type " + std::string(nameOf(type)));
  const AdvertisementEvent* event = GetAdvertisementEventWithType(type);
  if (event == nullptr) {
    log.info("No Ad Event With Type " + std::string(nameOf(type)) + " Added. Please Ad One(If Required)");
    return AdvertisementType::NONE;
  }
  return event->GetRandomAdTypeShownThisTime(AdDrawServices{engine.prefs(), engine.random(), log});
}

// Looks only at the entry's type, not its share, so an icon entry with a Percentage of 0 still
// counts.
bool AdvertisementHandler::TestExistanceIconAdAtAdEvent(AdvertisementEventType type) const {
  const AdvertisementEvent* event = GetAdvertisementEventWithType(type);
  if (event == nullptr) {
    return false;
  }
  for (const AdvertisementInfo& entry : event->Advertisements) {
    if (entry.Type == AdvertisementType::IconAd) {
      return true;
    }
  }
  return false;
}

const AdvertisementEvent* AdvertisementHandler::GetAdvertisementEventWithType(
    AdvertisementEventType type) const {
  // If two elements of the file map to the same type, the later one is kept in AdEvents but is not
  // found by this search.
  for (const AdvertisementEvent& event : AdEvents) {
    if (event.DefinedName == type) {
      return &event;
    }
  }
  return nullptr;
}

AdvertisementEventType AdvertisementHandler::GetAdEventType(const std::string& AdEventName) {
  return adEventTypeFromName(AdEventName);
}

AdvertisementType AdvertisementHandler::GetAdType(const std::string& AdName) {
  return adTypeFromName(AdName);
}

std::string AdvertisementHandler::GetAdSettingsPersistanceSotorageLocalFilePath() const {
  return PersistanceStoragePath + "/" + ZOLTSettings::getANDROID_PACKAGE() + ".xml";
}

std::string AdvertisementHandler::GetAdSettingsAssetsFilePath() const {
  return AssetsPath + "/ZOLTAds/ManualXML/" + ZOLTSettings::getANDROID_PACKAGE() + ".xml";
}

std::vector<AdvertisementType> AdvertisementHandler::DefaultFailureStack() {
  return {AdvertisementType::Vungle, AdvertisementType::UnityAd, AdvertisementType::AppLovin,
          AdvertisementType::AdColony, AdvertisementType::Admob};
}

// This text passes through the same readers as any settings file once it is loaded from disk, so
// it must stay well-formed. GameComplete gets the ranges [0, 50) and [50, 100). The events without
// a SkipCount are read as 0, with an error logged for each. It has no identifiers, icons or
// failure stack, so those keep their present values or defaults.
std::string AdvertisementHandler::GetFileXMLData() {
  return R"(<?xml version="1.0" encoding="utf-8"?>
<AdvertisementSettings>
  <Advertisement Name="GameComplete">
    <SkipCount>0</SkipCount>
    <AdvertisementType Name="UnityAd">
      <Percentage>50</Percentage>
    </AdvertisementType>
    <AdvertisementType Name="Admob">
      <Percentage>50</Percentage>
    </AdvertisementType>
  </Advertisement>
  <Advertisement Name="GameFail">
    <AdvertisementType Name="UnityAd">
      <Percentage>50</Percentage>
    </AdvertisementType>
    <AdvertisementType Name="Admob">
      <Percentage>50</Percentage>
    </AdvertisementType>
  </Advertisement>
  <Advertisement Name="PlayButtonPress">
    <AdvertisementType Name="Chartboost">
      <Percentage>100</Percentage>
    </AdvertisementType>
  </Advertisement>
  <Advertisement Name="GameplayHome">
    <AdvertisementType Name="UnityAd">
      <Percentage>50</Percentage>
    </AdvertisementType>
    <AdvertisementType Name="Admob">
      <Percentage>50</Percentage>
    </AdvertisementType>
  </Advertisement>
</AdvertisementSettings>
)";
}

}  // namespace ringway
