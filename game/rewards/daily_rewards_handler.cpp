/*
 * Decides at start whether a daily reward is due and whether to open its dialog. start() compares
 * the last claim time with the waiting hours, stores the due day or -1, and then opens the dialog,
 * which works from that value. While the static flag in AdInitializer is set, the check is
 * skipped.
 */
#include "game/rewards/daily_rewards_handler.hpp"

#include <limits>

#include "engine/prefs/preference_store.hpp"
#include "game/ads/ad_initializer.hpp"
#include "game/ads/zolt_gameplay_settings.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {

double hoursSince(std::string_view saved, std::time_t now) {
  // A time that cannot be parsed counts as endlessly long ago, so a reward is due. Otherwise 5400
  // seconds give 1.5 hours, and a saved time in the future gives a negative result.
  const auto when = rw::DateClock::parse(saved);
  if (!when) {
    return std::numeric_limits<double>::max();
  }
  return std::difftime(now, *when) / 60.0 / 60.0;
}

void DailyRewardsHandler::describe(rw::TypeBuilder<DailyRewardsHandler>& type) {
  type.op("ShowDailyRewardScreen", &DailyRewardsHandler::ShowDailyRewardScreen);
}

void DailyRewardsHandler::start() {
  rw::Log& log = engine().log();
  if (!ZOLTGameplaySettings::getDailyRewardsAllowed()) {
    engine().destroy(gameObject());
    return;
  }
  if (AdInitializer::DailyRewardCheck) {
    return;
  }
  rw::PreferenceStore& prefs = engine().prefs();
  HoursToCheckBeforeNextReward = ZOLTGameplaySettings::getHoursToCheckBeforeNextReward();
  const std::time_t now = engine().clock().now();
  bool show = false;
  // Opens the dialog even with no reward due; it then shows the countdown.
  if (ZOLTGameplaySettings::getAlwaysShowDailyRewardOnStart()) {
    log.info("Show DailyReward Dialogue");
    show = true;
  }
  const std::string saved = prefs.getString(keys::LastSavedTime);
  bool first = false;
  double hours = 0.0;
  if (saved.empty()) {
    log.info("Show DailyReward Dialogue 2");
    prefs.setInt(keys::NextDailyRewardToShowIndex, 0);
    show = true;
    first = true;
  } else {
    hours = hoursSince(saved, now);
    if (hours > HoursToCheckBeforeNextReward) {
      log.info("Show DailyReward Dialogue 3");
      show = true;
    }
  }
  // Clears a due day left in the store, so that -1 stands unless the test below finds a reward
  // due.
  prefs.setInt(keys::DailyRewardToShowNow, -1);
  // `first` is tested separately because hours stays 0 when no time is saved. The comparison is
  // strict: exactly 24.0 hours of a 24-hour wait is not yet due here.
  if (first || hours > HoursToCheckBeforeNextReward) {
    prefs.setInt(keys::DailyRewardToShowNow, prefs.getInt(keys::NextDailyRewardToShowIndex));
  }
  if (show) {
    log.info("Showing Daily Reward");
    ShowDailyRewardScreen();
  }
  AdInitializer::DailyRewardCheck = true;
  NextDailyRewardToShowIndex = prefs.getInt(keys::NextDailyRewardToShowIndex);
}

void DailyRewardsHandler::ShowDailyRewardScreen() {
  if (!DailyRewardDialogueTemplate) {
    engine().log().error("There is no daily reward dialogue template to open");
    return;
  }
  DailyRewardDialogueInstance = engine().instantiate(DailyRewardDialogueTemplate).handle();
}

}  // namespace ringway
