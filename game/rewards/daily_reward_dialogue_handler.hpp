#pragma once

#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/product_record.hpp"
#include "game/rewards/daily_reward.hpp"

namespace ringway {

/// The daily reward dialog: a row with one cell per day of the cycle, claimed days marked, today's
/// cell highlighted, and either the claim button or a countdown to the next reward. Claiming pays
/// the day's reward, stores the claim time and moves the cycle on (back to day 1 after the last).
class DailyRewardDialogueHandler : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "DailyRewardDialogueHandler";
  static void describe(rw::TypeBuilder<DailyRewardDialogueHandler>& type);

  std::vector<ProductRecord> Products;
  /// The cycle, day 1 first.
  std::vector<DailyReward> Rewards;
  /// The day due now; -1 while none is.
  int CurrentDailyRewardToShowIndex = -100;
  float SecondsSinceLastLaunch = 0.0F;
  float HoursToCheckBeforeNextReward = 0.0F;
  /// Seconds since the last claim, counted on while the dialog is open.
  float SecondsElapsed = 0.0F;
  rw::Handle<rw::ui::Text> TimeDisplay;
  rw::ObjectHandle Claim;
  rw::ObjectHandle NoClaim;
  rw::ObjectHandle ClaimObjectGlow;
  rw::Template RewardCellTemplate;
  rw::ObjectHandle RewardCellsParent;

  void start() override;
  /// After every frame update: the countdown while no reward is due.
  void lateUpdate() override;

  void RefreshClaim();
  void UpdateTime();
  void ClaimDailyReward();
  void CloseButtonPressed();

  /// "HH:MM:SS" for a number of seconds (hours not wrapped at 24; negative reads as 0).
  static std::string formatCountdown(double seconds);

 private:
  void scrollRow(int lastClaimed);

  /// `SecondsElapsed` kept in double precision: a float that holds a day's worth of seconds
  /// drops most of every frame's 1/60 s, and the countdown would fall behind the clock.
  double elapsed_ = 0.0;
};

}  // namespace ringway
