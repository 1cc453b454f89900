#pragma once

#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"

namespace ringway {

/// The daily reward check of the menu: once per run it decides from "LastSavedTime" and the
/// gameplay settings whether a reward is due, records the day that may be claimed in
/// "DailyRewardToShowNow" and opens the daily reward dialog when there is one to show.
class DailyRewardsHandler : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "DailyRewardsHandler";
  static void describe(rw::TypeBuilder<DailyRewardsHandler>& type);

  rw::Template DailyRewardDialogueTemplate;
  rw::ObjectHandle DailyRewardDialogueInstance;
  int NextDailyRewardToShowIndex = -1;
  float HoursToCheckBeforeNextReward = 0.0F;

  void start() override;
  void ShowDailyRewardScreen();
};

/// Hours from the stored date-time `saved` to `now`; a text that does not parse counts as the
/// earliest possible date, so the reward is due.
[[nodiscard]] double hoursSince(std::string_view saved, std::time_t now);

}  // namespace ringway
