#include "game/dialogs/notice_dialogues.hpp"

#include <optional>
#include <string>

#include "engine/prefs/preference_store.hpp"
#include "game/ads/ad_initializer.hpp"
#include "game/ads/number_text.hpp"
#include "game/ads/zolt_settings.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {
namespace {

using Ads = AdInitializer;

/// The update notice: considered on one run out of skip count + 1, shown on such a run only
/// while the installed version is lower than the live one. Returns the skip state it stored.
int decideUpdate(rw::Engine& engine, std::optional<float> current) {
  rw::PreferenceStore& prefs = engine.prefs();
  int saved = prefs.getInt(keys::UpdateDialogueSkip);
  if (Ads::ShouldShowUpdateDialogue) {
    if (Ads::UpdateDialogueSkipCount != 0) {
      if (saved < Ads::UpdateDialogueSkipCount) {
        saved += 1;
        Ads::ShouldShowUpdateDialogue = false;
      } else {
        Ads::ShouldShowUpdateDialogue = true;
        saved = 0;
      }
    }
    prefs.setInt(keys::UpdateDialogueSkip, saved);
  }
  if (Ads::ShouldShowUpdateDialogue) {
    if (!current) {
      // An installed version that is not a number cannot be called out of date.
      engine.log().error("BUNDLE_VERSION '" + ZOLTSettings::getBUNDLE_VERSION() +
                         "' is not a decimal number; the update notice is not shown");
    }
    Ads::ShouldShowUpdateDialogue = current && *current < Ads::UpdateDialogueVersion;
  }
  return saved;
}

/// The privacy notice: once per installation.
void decidePrivacy(rw::Engine& engine) {
  if (!Ads::ShouldShowPrivacyDialogue) {
    return;
  }
  engine.log().info("Show Privacy Policy");
  if (engine.prefs().getInt(keys::PrivacyPolicy) == 0) {
    Ads::WillShowPrivacyDialogue = true;
    engine.prefs().setInt(keys::PrivacyPolicy, 1);
  }
}

/// The information notice: once per version number.
void decideInformation(rw::Engine& engine) {
  if (!Ads::ShouldShowInformationDialogue) {
    engine.log().error("Dont Show");
    return;
  }
  const std::string key = keys::informationVersion(Ads::InformationDialogueVersion);
  engine.log().error("Getting " + key);
  if (engine.prefs().getInt(key) == 0) {
    Ads::WillShowInformationDialogue = true;
    engine.prefs().setInt(key, 1);
  } else {
    Ads::WillShowInformationDialogue = false;
  }
}

}  // namespace

void NoticeDialogues::describe(rw::StaticOperations& operations) {
  operations.add(TypeName, "DecideNotices", &NoticeDialogues::DecideNotices);
}

void NoticeDialogues::DecideNotices(rw::Engine& engine) {
  const std::string& installed = ZOLTSettings::getBUNDLE_VERSION();
  const std::optional<float> current = parseDecimal(installed);
  const int saved = decideUpdate(engine, current);
  decidePrivacy(engine);
  decideInformation(engine);
  Ads::WillShowUpdateDialogueOnMainMenu = Ads::ShouldShowUpdateDialogue;
  engine.log().info("Final Show Update Dialogue Values | " + flagText(Ads::ShouldShowUpdateDialogue) + " | " +
                    std::to_string(Ads::UpdateDialogueSkipCount) + " | " + Ads::UpdateDialogueText);
  engine.log().info("Current Version " + (current ? numberText(*current) : installed) +
                    "Latest Live Version " + numberText(Ads::UpdateDialogueVersion) + " SavedSkipCount " +
                    std::to_string(saved));
}

}  // namespace ringway
