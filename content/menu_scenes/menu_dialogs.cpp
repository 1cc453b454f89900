/*
 * Builds the main menu's daily reward and exit dialogs, each on a canvas of its own.
 * buildMenuDialogs only stores the two builder functions, in the daily rewards handler and in the
 * back key handler, so it creates no dialog itself; one appears when its builder is called. A
 * built dialog carries its handler on the root, and the reward handler holds handles to the parts
 * it changes. The day cells work the same way, from a template the reward handler receives.
 */
#include "content/menu_scenes/menu_dialogs.hpp"

#include <string>

#include "content/menu_scenes/main_menu_build.hpp"
#include "content/menu_scenes/menu_icons.hpp"
#include "content/menu_scenes/menu_layout.hpp"
#include "content/menu_scenes/menu_style.hpp"
#include "game/interface/ui_slide_in.hpp"
#include "game/rewards/daily_reward_dialogue_handler.hpp"
#include "game/rewards/daily_reward_ui.hpp"
#include "game/rewards/daily_rewards_handler.hpp"
#include "game/rewards/reward_row_layout.hpp"
#include "game/shell/exit_dialog_handlers.hpp"

namespace ringway::content::menu {
namespace {

/// A dialog's root: a canvas of its own, shown as a modal dialog above everything over a dimmed
/// screen, so nothing behind it can be pressed while it is open.
rw::GameObject& dialogCanvas(rw::Scene& scene, rw::GameObject* parent, const std::string& name, int order) {
  rw::GameObject& root = scene.create(name, parent);
  fill(root);
  // A higher order draws on top: the exit dialog uses 30 and the daily reward 20, both under the
  // black-out overlay at 100.
  root.addComponent<rw::ui::Canvas>().sortingOrder = order;
  modal(root);
  return root;
}

/// The width of a day's cell and the gap between cells: seven of them fill the dialog's row.
constexpr glm::vec2 RewardCellSize{132.0F, 196.0F};
constexpr float RewardCellSpacing = 14.0F;
// 7 * 132 + 7 * 14 = 1022, one spacing more than the six gaps between seven cells; the frame of
// 1100 leaves 39 free on each side. More days in the cycle would need a wider row or smaller cells
// to stay in sight together.
constexpr float RewardRowWidth = 7.0F * RewardCellSize.x + 7.0F * RewardCellSpacing;

// The texts start empty and the coin is only a first picture; DailyRewardUI holds the handles
// through which a day's reward can be put in.
rw::GameObject& rewardCell(rw::Scene& scene, rw::GameObject* parent) {
  rw::GameObject& cell = scene.create("RewardCell", parent);
  place(cell, Left, {0.0F, 0.0F}, RewardCellSize);
  cell.addComponent<rw::ui::Image>().sprite = sprites::Frame;
  auto& ui = cell.addComponent<DailyRewardUI>();
  ui.Heading = textOf(labelAt(cell, "Heading", "", Top, {0.0F, -22.0F}, {120.0F, 32.0F}));
  rw::ui::Image& icon =
      imageAt(cell, "Icon", icons::icon(icons::Coin), Centre, {0.0F, 14.0F}, {72.0F, 72.0F});
  icon.preserveAspect = true;
  ui.Icon = handleOf(icon);
  rw::ui::Text& name = labelAt(cell, "Name", "", Bottom, {0.0F, 52.0F}, {124.0F, 28.0F});
  name.fontSize = icons::SmallFont;
  ui.Name = textOf(name);
  ui.Ammount = textOf(labelAt(cell, "Ammount", "", Bottom, {0.0F, 22.0F}, {124.0F, 30.0F}));
  rw::GameObject& claimed =
      imageAt(cell, "Claimed", sprites::Tick, Centre, {0.0F, 14.0F}, {90.0F, 90.0F}).gameObject();
  // The tick lies centred over the icon, 90 wide against 72, and starts hidden so an unclaimed day
  // shows the icon alone.
  claimed.setActive(false);
  ui.Claimed = claimed.handle();
  return cell;
}

const std::string CoinIcon = icons::icon(icons::Coin);
const std::string DiamondIcon = icons::icon(icons::Diamond);

// What amount means depends on the kind: a number of coins or diamonds, but for a product its id.
// A Product day with 3 thus sets ProductIdToGive to 3, not three products, and leaves the coin and
// diamond fields at their defaults.
DailyReward day(RewardType kind, int amount, const std::string& icon) {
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
      day(RewardType::Coins, 500, CoinIcon),         day(RewardType::Coins, 1000, CoinIcon),
      day(RewardType::Diamonds, 5, DiamondIcon),     day(RewardType::Coins, 2000, CoinIcon),
      day(RewardType::Product, 3, sprites::Product), day(RewardType::Diamonds, 10, DiamondIcon),
      day(RewardType::Coins, 5000, CoinIcon),
  };
}

rw::GameObject& buildDailyRewardDialog(rw::Scene& scene, rw::GameObject* parent) {
  rw::GameObject& root = dialogCanvas(scene, parent, "DailyRewardDialogue", 20);
  rw::GameObject& frame = solidBox(root, "DailyRewardFrame", Centre, {0.0F, 0.0F}, {1100.0F, 480.0F});
  // The gift drops in from the top edge as the dialog opens.
  frame.addComponent<UI_SlideIn>().slideType = SlideType::FromTop;
  titleAt(frame, "DailyRewardTitle", "Daily Rewards", Top, {0.0F, -40.0F});
  auto& dialog = root.addComponent<DailyRewardDialogueHandler>();
  dialog.Rewards = dailyRewardCycle();

  // The viewport holds the whole cycle, so every day is in sight at once. The row takes the
  // viewport's rectangle (it has none of its own): the handler's scroll toward today moves the
  // row's transform, which the layout of the interface does not read.
  rw::GameObject& viewport = area(frame, "RewardViewport", Centre, {0.0F, 20.0F}, {RewardRowWidth, 220.0F});
  rw::GameObject& row = scene.create("RewardRow", &viewport);
  row.addComponent<RewardRowLayout>().spacing = RewardCellSpacing;
  dialog.RewardCellsParent = row.handle();
  // A function rather than a ready cell, so the handler can make as many cells as the cycle has
  // days.
  dialog.RewardCellTemplate = [](rw::Scene& s, rw::GameObject* p) -> rw::GameObject& {
    return rewardCell(s, p);
  };
  // 132 by 196 plus 12 each way gives 144 by 208, so the glow stands out 6 units around a day's
  // cell.
  rw::GameObject& glow =
      highlightAt(row, "TodayGlow", sprites::Glow, Centre, {0.0F, 0.0F}, RewardCellSize + glm::vec2(12.0F))
          .gameObject();
  glow.setActive(false);
  dialog.ClaimObjectGlow = glow.handle();

  rw::ui::Button& claim =
      iconButtonAt(frame, "ClaimButton", "Claim", "gift", Bottom, {0.0F, 62.0F}, {260.0F, 64.0F});
  mainAction(claim);
  bindClick(claim, dialog, "ClaimDailyReward");
  dialog.Claim = claim.gameObject().handle();
  // Takes the same place as the claim button, 62 above the bottom, and starts switched off. The
  // handler holds both objects; shown together they would overlap.
  rw::GameObject& waiting = area(frame, "NoClaim", Bottom, {0.0F, 62.0F}, {440.0F, 60.0F}, false);
  iconAt(waiting, "NextRewardIcon", "clock", Left, {24.0F, 0.0F}, {40.0F, 40.0F});
  labelAt(waiting, "NextRewardIn", "Next reward in", Left, {150.0F, 0.0F}, {200.0F, 40.0F});
  dialog.TimeDisplay = textOf(labelAt(waiting, "TimeDisplay", "", Right, {-80.0F, 0.0F}, {150.0F, 40.0F}));
  dialog.NoClaim = waiting.handle();
  bindClick(
      iconButtonAt(frame, "DailyRewardCloseButton", "", "close", TopRight, {-38.0F, -38.0F}, {52.0F, 52.0F}),
      dialog, "CloseButtonPressed");
  return root;
}

rw::GameObject& buildMainMenuExitDialog(rw::Scene& scene, rw::GameObject* parent) {
  rw::GameObject& root = dialogCanvas(scene, parent, "ExitDialogue", 30);
  auto& handler = root.addComponent<ExitButtonMainMenuHandler>();
  rw::GameObject& frame = solidBox(root, "ExitFrame", Centre, {0.0F, 0.0F}, {560.0F, 280.0F});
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
  // The back key handler comes from buildMenuControllers, so its handle must be live here.
  build.back->dialog.ExitDialogue = buildMainMenuExitDialog;
}

}  // namespace ringway::content::menu
