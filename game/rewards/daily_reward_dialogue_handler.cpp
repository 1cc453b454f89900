/*
 * Runs the daily reward dialog on three stored values: the day due now, the next day of the cycle
 * and the time of the last claim. start() builds the cells, arranges the row and calls
 * RefreshClaim, which marks the cells and chooses between claim button and countdown. While
 * nothing is due, lateUpdate counts the time on; when the wait is over, UpdateTime stores the due
 * day and RefreshClaim runs again. Claiming or closing sets the time scale to 1 and destroys the
 * dialog.
 */
#include "game/rewards/daily_reward_dialogue_handler.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/prefs/preference_store.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/ads/zolt_gameplay_settings.hpp"
#include "game/interface/object_switch.hpp"
#include "game/menu_kit/menu_objects.hpp"
#include "game/rewards/daily_reward_ui.hpp"
#include "game/rewards/daily_rewards_handler.hpp"
#include "game/rewards/reward_row_layout.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {
namespace {

float widthOf(const rw::GameObject& object) {
  const rw::ui::RectFrame frame = rw::ui::worldFrameOf(object);
  return frame.scale.x != 0.0F ? frame.rect.size().x / frame.scale.x : 0.0F;
}

}  // namespace

void DailyRewardDialogueHandler::describe(rw::TypeBuilder<DailyRewardDialogueHandler>& type) {
  type.op("RefreshClaim", &DailyRewardDialogueHandler::RefreshClaim)
      .op("ClaimDailyReward", &DailyRewardDialogueHandler::ClaimDailyReward)
      .op("CloseButtonPressed", &DailyRewardDialogueHandler::CloseButtonPressed);
}

std::string DailyRewardDialogueHandler::formatCountdown(double seconds) {
  // Fractions are cut off before the split, so 90061.7 becomes 90061 and reads "25:01:01".
  const auto total = static_cast<long long>(std::floor(std::max(seconds, 0.0)));
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, (total / 60) % 60, total % 60);
  return text;
}

void DailyRewardDialogueHandler::start() {
  HoursToCheckBeforeNextReward = ZOLTGameplaySettings::getHoursToCheckBeforeNextReward();
  Products = ZOLTGameplaySettings::getProducts(engine().prefs());
  for (std::size_t i = 0; i < Rewards.size(); ++i) {
    DailyReward& day = Rewards[i];
    const ProductRecord* info = nullptr;
    if (day.Reward == RewardType::Product) {
      // The pointer leads into Products, which must not be resized while the cells are being
      // built.
      if (const auto at = indexIn(Products.size(), day.ProductIdToGive)) {
        info = &Products[*at];
      } else {
        engine().log().error("Day " + std::to_string(i + 1) + " gives product " +
                             std::to_string(day.ProductIdToGive) +
                             ", which the gameplay settings do not have");
      }
    }
    day.Init(engine(), info, static_cast<int>(i), RewardCellsParent.get(), RewardCellTemplate);
  }
  if (rw::GameObject* row = RewardCellsParent.get()) {
    if (auto* layout = row->getComponent<RewardRowLayout>()) {
      // The row is arranged once all cells exist and before RefreshClaim, whose scrolling relies
      // on the finished row.
      layout->Arrange();
    }
  }
  RefreshClaim();
}

void DailyRewardDialogueHandler::lateUpdate() {
  // The field starts at -100, so the countdown cannot run until RefreshClaim has read the stored
  // day.
  if (CurrentDailyRewardToShowIndex == -1) {
    UpdateTime();
  }
}

void DailyRewardDialogueHandler::RefreshClaim() {
  rw::PreferenceStore& prefs = engine().prefs();
  const int next = prefs.getInt(keys::NextDailyRewardToShowIndex);
  CurrentDailyRewardToShowIndex = prefs.getInt(keys::DailyRewardToShowNow);
  if (CurrentDailyRewardToShowIndex != -1) {
    engine().log().info("Show Daily Reward On Day" + std::to_string(CurrentDailyRewardToShowIndex));
  }
  setActive(ClaimObjectGlow, false);
  int lastClaimed = -1;
  for (std::size_t i = 0; i < Rewards.size(); ++i) {
    DailyRewardUI* cell = Rewards[i].UI.get();
    const int day = static_cast<int>(i);
    // Days before `next` are already claimed in this cycle: with `next` at 3, days 0 to 2 are
    // marked and lastClaimed ends at 2. With `next` at 0 it stays -1.
    if (day < next) {
      if (cell != nullptr) {
        setActive(cell->Claimed, true);
      }
      lastClaimed = day;
    }
    if (day == CurrentDailyRewardToShowIndex && cell != nullptr) {
      cell->MarkAsClaim(ClaimObjectGlow);
    }
  }
  engine().log().info("All Rewards Before Day Are Claimed" + std::to_string(next));
  if (CurrentDailyRewardToShowIndex == -1) {
    const double hours = hoursSince(prefs.getString(keys::LastSavedTime), engine().clock().now());
    // An unreadable claim time comes back as the largest double, which would overflow when turned
    // into seconds, hence the cap. The resulting 3.6e12 seconds end any ordinary wait at the next
    // UpdateTime.
    elapsed_ = std::min(hours, 1e9) * 3600.0;
    SecondsSinceLastLaunch = static_cast<float>(elapsed_);
    SecondsElapsed = SecondsSinceLastLaunch;
    setActive(NoClaim, true);
    setActive(Claim, false);
  } else {
    setActive(NoClaim, false);
    setActive(Claim, true);
  }
  scrollRow(lastClaimed);
}

void DailyRewardDialogueHandler::scrollRow(int lastClaimed) {
  rw::GameObject* row = RewardCellsParent.get();
  if (row == nullptr) {
    return;
  }
  const auto* layout = row->getComponent<RewardRowLayout>();
  const float spacing = layout != nullptr ? layout->spacing : 0.0F;
  float cellWidth = 0.0F;
  if (!Rewards.empty()) {
    if (const DailyRewardUI* cell = Rewards.front().UI.get()) {
      cellWidth = widthOf(cell->gameObject());
    }
  }
  const rw::GameObject* viewport = row->parent().get();
  const float parentWidth = viewport != nullptr ? widthOf(*viewport) : 0.0F;
  const float step = spacing + cellWidth;
  // Each claimed day moves the row one more step to the left. With spacing 20, cells 180 wide, a
  // viewport of 800 and day index 1 claimed last, the step is 200 and x is -100 - 400 + 400 =
  // -100.
  const float x = -step * 0.5F - step * static_cast<float>(lastClaimed + 1) + parentWidth * 0.5F;
  if (auto* rect = row->getComponent<rw::ui::RectTransform>()) {
    rect->anchoredPosition.x = x;
  } else {
    row->transform().localPosition.x = x;
  }
}

void DailyRewardDialogueHandler::UpdateTime() {
  elapsed_ += engine().time().deltaTime;
  SecondsElapsed = static_cast<float>(elapsed_);
  const double remaining = static_cast<double>(HoursToCheckBeforeNextReward) * 3600.0 - elapsed_;
  if (remaining <= 0.0) {
    rw::PreferenceStore& prefs = engine().prefs();
    // The due day has to be stored before RefreshClaim, which reads it back; once it is no longer
    // -1, lateUpdate stops the countdown.
    prefs.setInt(keys::DailyRewardToShowNow, prefs.getInt(keys::NextDailyRewardToShowIndex));
    RefreshClaim();
    return;
  }
  if (rw::ui::Text* display = TimeDisplay.get()) {
    display->text = formatCountdown(remaining);
  }
}

void DailyRewardDialogueHandler::ClaimDailyReward() {
  const auto day = indexIn(Rewards.size(), CurrentDailyRewardToShowIndex);
  if (!day) {
    // The claim button is hidden while nothing is due; a call regardless pays nothing.
    engine().log().error("No daily reward is due on day " + std::to_string(CurrentDailyRewardToShowIndex));
    return;
  }
  rw::PreferenceStore& prefs = engine().prefs();
  prefs.setString(keys::LastSavedTime, rw::DateClock::format(engine().clock().now()));
  // After the last day the cycle starts over: with 7 rewards, 6 + 1 becomes 0. The payment below
  // still uses `day`, the one shown as due, not the advanced value.
  int next = prefs.getInt(keys::NextDailyRewardToShowIndex) + 1;
  if (next >= static_cast<int>(Rewards.size())) {
    next = 0;
  }
  prefs.setInt(keys::NextDailyRewardToShowIndex, next);
  Rewards[*day].GiveReward(engine());
  engine().setTimeScale(1.0F);
  engine().destroy(gameObject());
}

void DailyRewardDialogueHandler::CloseButtonPressed() {
  engine().setTimeScale(1.0F);
  engine().destroy(gameObject());
}

}  // namespace ringway
