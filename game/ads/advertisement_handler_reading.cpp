// Applying a settings document and a brands document to the framework's shared values.
#include <array>
#include <cstring>
#include <optional>
#include <utility>

#include "engine/core/engine.hpp"
#include "game/ads/ad_framework.hpp"
#include "game/ads/ad_initializer.hpp"
#include "game/ads/ad_settings_document.hpp"
#include "game/ads/advertisement_handler.hpp"
#include "game/ads/number_text.hpp"
#include "game/ads/zolt_settings.hpp"

namespace ringway {
namespace {

using E = SettingsElement;

// The type test also turns away the null node that pugixml returns for a failed lookup.
bool named(const pugi::xml_node& node, const char* name) {
  return node.type() == pugi::node_element && std::strcmp(node.name(), name) == 0;
}

// Drops the text and comments between elements. The nodes are handles into the document, so they
// are valid only while it lives.
std::vector<pugi::xml_node> elementChildren(const pugi::xml_node& node) {
  std::vector<pugi::xml_node> children;
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element) {
      children.push_back(child);
    }
  }
  return children;
}

// Each setting is replaced only if its element is present and usable: no AdvertisementIcons
// element changes nothing, and a bad DelayPerAd keeps the old delay. An Icons element replaces the
// whole list, so an empty one clears it, and of several the last one wins.
void readIcons(const AdSettingsDocument& doc, rw::Log& log) {
  const pugi::xml_node icons = doc.first(E::AdvertisementIcons);
  if (!icons) {
    return;
  }
  log.info("Using Ads From XML");
  for (const pugi::xml_node& child : elementChildren(icons)) {
    if (named(child, "DelayPerAd")) {
      const std::string text = child.attribute("Value").value();
      if (auto seconds = parseDecimal(text)) {
        AdInitializer::DelayPerIconAd = *seconds;
      } else {
        log.error("DelayPerAd Is Not A Number: '" + text + "'");
      }
    } else if (named(child, "Icons")) {
      std::vector<IconAd> list;
      for (const pugi::xml_node& entry : elementChildren(child)) {
        IconAd icon{attributeFormWithin(entry, "Icon"), attributeFormWithin(entry, "PlayStoreURL")};
        // Logged before the move below, which leaves the icon's strings unspecified.
        log.info("Icon " + icon.IconURL);
        log.info("URL " + icon.PlayStoreURL);
        list.push_back(std::move(icon));
      }
      AdInitializer::Icons = std::move(list);
    }
  }
}

// Always yields an event: a value that cannot be read is logged and stays at its default of 0. The
// draw ranges are not set here; LoadAdsSettingsFromXMLDocument lays them out once all events are
// in place.
AdvertisementEvent readEvent(const pugi::xml_node& element, rw::Log& log) {
  AdvertisementEvent event;
  event.RawName = element.attribute("Name").value();
  event.DefinedName = AdvertisementHandler::GetAdEventType(event.RawName);
  const pugi::xml_node skip = element.child("SkipCount");
  const std::string skipText = skip ? innerText(skip) : std::string();
  // The parse result and the presence of the element are tested together, so one error branch
  // serves both cases and its message tells them apart.
  if (auto count = parseWhole(skipText); skip && count) {
    event.SkipCount = *count;
  } else {
    log.error("Skip Count Of Event " + event.RawName +
              (skip ? " Is Not A Whole Number: '" + skipText + "'" : std::string(" Is Missing")));
  }
  log.info("I Am Event Of Name " + event.RawName + " Skip Count " + std::to_string(event.SkipCount));
  for (const pugi::xml_node& child : element.children("AdvertisementType")) {
    AdvertisementInfo entry;
    entry.RawType = child.attribute("Name").value();
    entry.Type = AdvertisementHandler::GetAdType(entry.RawType);
    const std::string share = childForm(child, "Percentage");
    // Negative shares are refused because the ranges are laid end to end. After a share of 50, a
    // share of -20 would give [50, 30), and the next entry would start at 30, inside the first
    // one's range.
    if (auto value = parseWhole(share); value && *value >= 0) {
      entry.Percentage = *value;
    } else {
      log.error("Percentage Of " + entry.RawType + " At " + event.RawName + " Is Not A Share: '" + share +
                "'; It Is Never Chosen");
    }
    // An entry with an unusable share is still added with 0: it cannot be drawn, but
    // TestExistanceIconAdAtAdEvent can still find it.
    event.Advertisements.push_back(std::move(entry));
  }
  return event;
}

// Works in two passes over all FailureStack elements: the first counts every child element, the
// second fills the slots from the AdvertisementType children only. Children Admob, Note and Vungle
// thus give Admob, Vungle, NONE, so readers of the stack must expect NONE at its end. The second
// pass visits a subset of what the first counted, so the index stays in range. No children at all
// gives the default stack.
std::vector<AdvertisementType> readFailureStack(const AdSettingsDocument& doc, rw::Log& log) {
  std::size_t slots = 0;
  for (const pugi::xml_node& stack : doc.all(E::FailureStack)) {
    slots += elementChildren(stack).size();
  }
  if (slots == 0) {
    return AdvertisementHandler::DefaultFailureStack();
  }
  log.info("Reading Failure Stack From Online File");
  std::vector<AdvertisementType> order(slots, AdvertisementType::NONE);
  std::size_t filled = 0;
  for (const pugi::xml_node& stack : doc.all(E::FailureStack)) {
    for (const pugi::xml_node& child : stack.children("AdvertisementType")) {
      order[filled++] = AdvertisementHandler::GetAdType(child.attribute("Name").value());
    }
  }
  return order;
}

/// The value of `key` within one "AdvertisementID" block, or nothing when the key is absent.
std::optional<std::string> idValue(const pugi::xml_node& block, const char* key) {
  // The first entry with the key wins. A missing key gives nullopt and not an empty string,
  // because ReadId clears the target for the one and leaves it alone for the other.
  for (const pugi::xml_node& name : block.children("AdvertisementIDName")) {
    if (std::strcmp(name.attribute("Name").value(), key) == 0) {
      return childForm(name, "Value");
    }
  }
  return std::nullopt;
}

/// One identifier as a read leaves it: untouched when its network's block is absent, cleared
/// when the block lacks its key, else the text found (an empty text leaves it untouched).
struct ReadId {
  bool blockSeen = false;
  std::optional<std::string> value;

  // For a target holding "abc": no block leaves "abc", a block without the key gives "", an empty
  // text leaves "abc", and a text of "xyz" gives "xyz".
  void applyTo(std::string& target) const {
    if (!blockSeen) {
      return;
    }
    if (!value) {
      target.clear();
    } else if (!value->empty()) {
      target = *value;
    }
  }
};

// Gathers all identifiers first and writes them to their targets afterwards, so a target sees only
// the final result of the read. When a network has several blocks the last one decides alone: if
// it lacks a key, the value an earlier block gave for that key is dropped.
void readIdentifiers(const AdSettingsDocument& doc, rw::Engine& engine) {
  rw::Log& log = engine.log();
  log.info("Trying To Read Ad Ids");
  // The values index the ids array, and IdCount sizes both arrays. A new identifier needs an entry
  // before IdCount, a row in Lookups and, to take effect, an applyTo call below.
  enum Id {
    Unity,
    CbAppId,
    CbSignature,
    AdmobBanner,
    AdmobInter,
    AdmobApp,
    AdColonyApp,
    AdColonyZone,
    VungleApp,
    VunglePlacement,
    Flurry,
    IdCount
  };
  std::array<ReadId, IdCount> ids;
  struct Lookup {
    const char* block;
    const char* key;
    Id id;
  };
  // The array has exactly IdCount rows. A row left out would be filled with null pointers, which
  // strcmp cannot take.
  static constexpr std::array<Lookup, IdCount> Lookups{{
      {"UnityAd", "UnityAds", Unity},
      {"Chartboost", "AppID", CbAppId},
      {"Chartboost", "AppSignature", CbSignature},
      {"Admob", "AdmobAdUnitBannerID", AdmobBanner},
      {"Admob", "AdmobAdUnitInterstetialID", AdmobInter},
      {"Admob", "AdmobAppID", AdmobApp},
      {"AdColony", "AdColonyAppID", AdColonyApp},
      {"AdColony", "AdColonyAppZoneID", AdColonyZone},
      {"Vungle", "VungleAppIDs", VungleApp},
      {"Vungle", "VunglePlacementReferenceID", VunglePlacement},
      {"Flurry", "FlurryAPI", Flurry},
  }};
  if (doc.all(E::AdvertisementIDs).empty()) {
    log.info("Using Hard Coded Ads 0");
  } else {
    log.info("Using Ads From XML");
    for (const pugi::xml_node& idsElement : doc.all(E::AdvertisementIDs)) {
      for (const pugi::xml_node& block : idsElement.children("AdvertisementID")) {
        // Network names are compared exactly: "admob" is not "Admob" here.
        const char* network = block.attribute("Name").value();
        for (const Lookup& lookup : Lookups) {
          // The search goes on after a match, since one block can serve several rows: an Admob
          // block fills three.
          if (std::strcmp(network, lookup.block) != 0) {
            continue;
          }
          ReadId& id = ids[lookup.id];
          id.blockSeen = true;
          id.value = idValue(block, lookup.key);
          // For the log only: an absent key and an empty text look the same here, while id.value
          // still tells them apart.
          const std::string shown = id.value.value_or(std::string());
          if (lookup.id == VungleApp) {
            log.info("Setting Vungle App ID VungleAppIDs|" + shown + "|");
          } else if (lookup.id == VunglePlacement) {
            log.info("Setting Vungle App ID VunglePlacementReferenceID |" + shown + "|");
          } else if (lookup.id == Flurry) {
            log.info("FlurryAPI " + shown);
          }
        }
      }
    }
  }
  ZOLTSettings& settings = ZOLTSettings::Instance();
  ids[Unity].applyTo(settings.UNITY_ADS_ANDROID);
  // The Chartboost identifiers are kept by the framework and not by ZOLTSettings, so without a
  // framework they are left out.
  if (AdFramework* framework = adFramework(engine)) {
    ids[CbAppId].applyTo(framework->chartboostSettings().AndroidAppId);
    ids[CbSignature].applyTo(framework->chartboostSettings().AndroidAppSignature);
  }
  ids[AdmobBanner].applyTo(settings.AD_UNIT_ID_ANDROID);
  ids[AdmobInter].applyTo(settings.AD_UNIT_ID_INTERSTETIAL_ANDROID);
  ids[AdColonyApp].applyTo(settings.ADCOLONY_APP_ID_ANDROID);
  ids[AdColonyZone].applyTo(settings.ADCOLONY_APP_ZONE_ID_ANDROID);
  ids[VungleApp].applyTo(settings.VUNGLE_APP_ID_ANDROID);
  ids[VunglePlacement].applyTo(settings.VUNGLE_PLACEMENT_REFERENCE_ID_ANDROID);
  ids[Flurry].applyTo(settings.FLURRY_API_ANDROID);
  log.info("AdmobAdUnitBannerID " + ids[AdmobBanner].value.value_or(std::string()));
}

// An absent or empty value keeps the present delay silently; a text that is not a number keeps it
// too, but is logged.
void readShowDelay(const AdSettingsDocument& doc, rw::Log& log) {
  const std::string text = doc.attributeForm(E::AdShowDelay);
  if (text.empty()) {
    return;
  }
  if (auto seconds = parseDecimal(text)) {
    ZOLTSettings::SetAD_SHOW_DELAY(*seconds);
  } else {
    log.error("AdShowDelay Is Not A Number: '" + text + "'");
  }
}

// Handles three kinds of notice in the same way: every matching element is applied in turn, so the
// last usable one wins. The flags are only raised here, so a document without an element leaves
// that notice as it was.
void readNotices(const AdSettingsDocument& doc, rw::Log& log) {
  for (const pugi::xml_node& element : doc.all(E::UpdateVersionDialogue)) {
    const std::string skip = childForm(element, "SkipCount");
    const std::string text = childForm(element, "Text");
    bool found = false;
    std::string live;
    // Of several LiveVersion children the last one's value is used.
    for (const pugi::xml_node& version : element.children("LiveVersion")) {
      found = true;
      live = version.attribute("Value").value();
    }
    std::string values = "Update Dialue Values Are " + flagText(found);
    // The list needs one pointer type for all its items; as_const makes the address of the mutable
    // string match those of the two const ones.
    for (const std::string* part : {&std::as_const(live), &skip, &text}) {
      values += " | ";
      values += *part;
    }
    log.info(values);
    if (!found) {
      continue;
    }
    // Both numbers are parsed before anything is written, so a bad one leaves the earlier notice
    // whole instead of half replaced.
    const auto skipCount = parseWhole(skip);
    const auto version = parseDecimal(live);
    if (!skipCount || !version) {
      log.error("Update Dialogue Needs A Whole SkipCount And A Decimal LiveVersion; Ignored");
      continue;
    }
    log.info("Setting Ad Initializer ");
    AdInitializer::ShouldShowUpdateDialogue = true;
    AdInitializer::UpdateDialogueSkipCount = *skipCount;
    AdInitializer::UpdateDialogueText = text;
    AdInitializer::UpdateDialogueVersion = *version;
  }
  for (const pugi::xml_node& element : doc.all(E::InformationDialogue)) {
    log.info("Using Information Dialogue From XML");
    const std::string versionText = childForm(element, "InformationVersion");
    const auto version = parseDecimal(versionText);
    // Checked before the flag is raised, so an unusable version does not turn the notice on. The
    // privacy notice below has no number and is taken as it comes.
    if (!version) {
      log.error("InformationVersion Is Not A Number: '" + versionText + "'; Ignored");
      continue;
    }
    AdInitializer::ShouldShowInformationDialogue = true;
    AdInitializer::InformationDialogueHeading = childForm(element, "Heading");
    AdInitializer::InformationDialogueText = childForm(element, "Text");
    AdInitializer::InformationDialogueVersion = *version;
  }
  for (const pugi::xml_node& element : doc.all(E::PrivacyDialogue)) {
    log.info("Using Privacy Dialogue From XML");
    AdInitializer::ShouldShowPrivacyDialogue = true;
    AdInitializer::PrivacyDialogueText = childForm(element, "Text");
    AdInitializer::PrivacyDialogueURL = childForm(element, "PrivacyURL");
  }
}

}  // namespace

// Every read replaces the brand name, the events and the failure stack, even from an empty
// document. Icons, identifiers, the show delay and notices change only where the document supplies
// them, so their earlier values carry over from one read to the next.
void AdvertisementHandler::LoadAdsSettingsFromXMLDocument(rw::Engine& engine,
                                                          const pugi::xml_document& newXml) {
  rw::Log& log = engine.log();
  const AdSettingsDocument doc(newXml);
  ApplicationBrandNameSTR = doc.attributeForm(E::ApplicationBrandName);
  readIcons(doc, log);

  std::vector<AdvertisementEvent> events;
  events.reserve(doc.all(E::Advertisement).size());
  for (const pugi::xml_node& element : doc.all(E::Advertisement)) {
    events.push_back(readEvent(element, log));
  }
  // The new list is built apart and swapped in whole. Pointers to the old events end here.
  AdEvents = std::move(events);

  FailureStack = readFailureStack(doc, log);
  std::string order;
  for (AdvertisementType type : FailureStack) {
    // The first name gets a plain space because the message stops right after "Be"; two entries
    // give " Vungle, UnityAd".
    order += order.empty() ? " " : ", ";
    order += nameOf(type);
  }
  log.info("Failure Stack Will Be" + order);

  readIdentifiers(doc, engine);
  readShowDelay(doc, log);
  readNotices(doc, log);
  // The readers leave the ranges at 0, so without this step MaximumPercentage would stay 0 and
  // every draw would return NONE. Code that changes shares later has to call it again.
  for (AdvertisementEvent& event : AdEvents) {
    event.RefreshAdvertisementRandomRangeLimits();
  }
}

// Names are compared exactly. With no Brands element or no matching Brand the loop does nothing
// and the brand in use stays. The loop does not stop at a match, so the last of several brands
// with the same name wins.
void AdvertisementHandler::LoadBrandSettingsFromXMLDocument(rw::Engine& engine,
                                                            const pugi::xml_document& newXml,
                                                            const std::string& BrandSTR) {
  rw::Log& log = engine.log();
  const pugi::xml_node brands = firstElementNamed(newXml, "Brands");
  for (const pugi::xml_node& brand : brands.children("Brand")) {
    if (BrandSTR != brand.attribute("Name").value()) {
      continue;
    }
    log.info("Found Brand");
    ApplicationBrand selected;
    selected.BrandName = BrandSTR;
    selected.MoreAppURL_Android = attributeFormWithin(brand, "MoreAppURL_Android");
    selected.MoreAppsURL_iOS = attributeFormWithin(brand, "MoreAppsURL_iOS");
    selected.FB_URL = attributeFormWithin(brand, "FB_URL");
    selected.Twitter_URL = attributeFormWithin(brand, "Twitter_URL");
    selected.GPlus_URL = attributeFormWithin(brand, "GPlus_URL");
    selected.AppLovinAppID = attributeFormWithin(brand, "AppLovinAppID");
    // The brand is handed to two holders that must agree: AdInitializer, whose SelectedBrand names
    // the fallback settings file, and ZOLTSettings.
    AdInitializer::SelectedBrand = selected;
    ZOLTSettings::SetApplicationBrand(selected);
    log.info("Brand Settings From Server | " + selected.BrandName + " | " + selected.MoreAppURL_Android +
             " | " + selected.MoreAppsURL_iOS + " | " + selected.FB_URL + " | " + selected.Twitter_URL +
             " | " + selected.GPlus_URL + " | " + selected.AppLovinAppID);
  }
}

}  // namespace ringway
