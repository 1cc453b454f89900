#pragma once

#include <vector>

#include "engine/core/scene.hpp"
#include "game/rewards/daily_reward.hpp"

namespace ringway::content::menu {

/// The seven days of the daily reward cycle: coins, diamonds and one product.
std::vector<DailyReward> dailyRewardCycle();

/// The daily reward dialog template: a canvas of its own with the row of day cells, the claim
/// button ("ClaimButton"), the countdown ("TimeDisplay") and the close button.
rw::GameObject& buildDailyRewardDialog(rw::Scene& scene, rw::GameObject* parent);

/// The main menu's exit dialog template ("ExitDialogue", buttons "ExitYes" and "ExitNo").
rw::GameObject& buildMainMenuExitDialog(rw::Scene& scene, rw::GameObject* parent);

}  // namespace ringway::content::menu
