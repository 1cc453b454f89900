#include "content/menu_scenes/menu_dialogs.hpp"

#include <string>

#include "content/menu_scenes/main_menu_build.hpp"
#include "content/menu_scenes/menu_layout.hpp"
#include "content/menu_scenes/menu_style.hpp"
#include "game/rewards/daily_reward_dialogue_handler.hpp"
#include "game/rewards/daily_reward_ui.hpp"
#include "game/rewards/daily_rewards_handler.hpp"
#include "game/rewards/reward_row_layout.hpp"
#include "game/shell/exit_dialog_handlers.hpp"

namespace ringway::content::menu {
namespace {

/// A dialog's root: a canvas of its own over the scene's.
rw::GameObject& dialogCanvas(rw::Scene& scene, rw::GameObject* parent, const std::string& name, int order) {
  rw::GameObject& root = scene.create(name, parent);
  fill(root);
  root.addComponent<rw::ui::Canvas>().sortingOrder = order;
  return root;
}

rw::GameObject& rewardCell(rw::Scene& scene, rw::GameObject* parent) {
  rw::GameObject& cell = scene.create("RewardCell", parent);
  place(cell, Left, {0.0F, 0.0F}, {130.0F, 190.0F});
  cell.addComponent<rw::ui::Image>().sprite = sprites::Frame;
  auto& ui = cell.addComponent<DailyRewardUI>();
  ui.Heading = textOf(labelAt(cell, "Heading", "", Top, {0.0F, -20.0F}, {120.0F, 30.0F}));
  ui.Icon = handleOf(imageAt(cell, "Icon", sprites::Coins, Centre, {0.0F, 10.0F}, {64.0F, 64.0F}));
  ui.Name = textOf(labelAt(cell, "Name", "", Bottom, {0.0F, 50.0F}, {120.0F, 28.0F}));
  ui.Ammount = textOf(labelAt(cell, "Ammount", "", Bottom, {0.0F, 20.0F}, {120.0F, 28.0F}));
  rw::GameObject& claimed =
      imageAt(cell, "Claimed", sprites::Tick, Centre, {0.0F, 0.0F}, {90.0F, 90.0F}).gameObject();
  claimed.setActive(false);
  ui.Claimed = claimed.handle();
  return cell;
}

DailyReward day(RewardType kind, int amount, const char* icon) {
  DailyReward reward;
  reward.Reward = kind;
  reward.Icon = icon;
  if (kind == RewardType::Coins) {
    reward.CoinsToGive = amount;
  } else if (kind == RewardType::Diamonds) {
    reward.DiamondsToGive = amount;
  } else {
    reward.ProductIdToGive = amount;
  }
  return reward;
}

}  // namespace

std::vector<DailyReward> dailyRewardCycle() {
  return {
      day(RewardType::Coins, 500, sprites::Coins),     day(RewardType::Coins, 1000, sprites::Coins),
      day(RewardType::Diamonds, 5, sprites::Diamonds), day(RewardType::Coins, 2000, sprites::Coins),
      day(RewardType::Product, 3, sprites::Product),   day(RewardType::Diamonds, 10, sprites::Diamonds),
      day(RewardType::Coins, 5000, sprites::Coins),
  };
}

rw::GameObject& buildDailyRewardDialog(rw::Scene& scene, rw::GameObject* parent) {
  rw::GameObject& root = dialogCanvas(scene, parent, "DailyRewardDialogue", 20);
  rw::GameObject& frame = box(root, "DailyRewardFrame", Centre, {0.0F, 0.0F}, {1100.0F, 480.0F});
  labelAt(frame, "DailyRewardTitle", "Daily Rewards", Top, {0.0F, -35.0F});
  auto& dialog = root.addComponent<DailyRewardDialogueHandler>();
  dialog.Rewards = dailyRewardCycle();

  rw::GameObject& viewport = area(frame, "RewardViewport", Centre, {0.0F, 20.0F}, {1040.0F, 220.0F});
  rw::GameObject& row = area(viewport, "RewardRow", Left, {0.0F, 0.0F}, {1040.0F, 200.0F});
  row.getComponent<rw::ui::RectTransform>()->pivot = {0.0F, 0.5F};
  row.addComponent<RewardRowLayout>().spacing = 16.0F;
  dialog.RewardCellsParent = row.handle();
  dialog.RewardCellTemplate = [](rw::Scene& s, rw::GameObject* p) -> rw::GameObject& {
    return rewardCell(s, p);
  };
  rw::GameObject& glow =
      highlightAt(row, "TodayGlow", sprites::Glow, Centre, {0.0F, 0.0F}, {150.0F, 210.0F}).gameObject();
  glow.setActive(false);
  dialog.ClaimObjectGlow = glow.handle();

  rw::ui::Button& claim = buttonAt(frame, "ClaimButton", "Claim", Bottom, {0.0F, 60.0F});
  bindClick(claim, dialog, "ClaimDailyReward");
  dialog.Claim = claim.gameObject().handle();
  rw::GameObject& waiting = area(frame, "NoClaim", Bottom, {0.0F, 60.0F}, {400.0F, 60.0F}, false);
  labelAt(waiting, "NextRewardIn", "Next reward in", Left, {90.0F, 0.0F}, {180.0F, 40.0F});
  dialog.TimeDisplay = textOf(labelAt(waiting, "TimeDisplay", "", Right, {-90.0F, 0.0F}, {160.0F, 40.0F}));
  dialog.NoClaim = waiting.handle();
  bindClick(buttonAt(frame, "DailyRewardCloseButton", "X", TopRight, {-35.0F, -35.0F}, {50.0F, 50.0F}),
            dialog, "CloseButtonPressed");
  return root;
}

rw::GameObject& buildMainMenuExitDialog(rw::Scene& scene, rw::GameObject* parent) {
  rw::GameObject& root = dialogCanvas(scene, parent, "ExitDialogue", 30);
  auto& handler = root.addComponent<ExitButtonMainMenuHandler>();
  rw::GameObject& frame = box(root, "ExitFrame", Centre, {0.0F, 0.0F}, {560.0F, 280.0F});
  labelAt(frame, "ExitText", "Do you want to quit Ringway?", Centre, {0.0F, 40.0F}, {500.0F, 50.0F});
  bindClick(buttonAt(frame, "ExitYes", "Yes", Bottom, {-110.0F, 50.0F}, SmallButton), handler,
            "ExitGameplayYesPressed");
  bindClick(buttonAt(frame, "ExitNo", "No", Bottom, {110.0F, 50.0F}, SmallButton), handler,
            "ExitGameplayNoPressed");
  return root;
}

void buildMenuDialogs(rw::Scene& scene, MainMenuBuild& build) {
  rw::GameObject& checker = scene.create("DailyRewardChecker");
  checker.addComponent<DailyRewardsHandler>().DailyRewardDialogueTemplate = buildDailyRewardDialog;
  build.back->dialog.ExitDialogue = buildMainMenuExitDialog;
}

}  // namespace ringway::content::menu
