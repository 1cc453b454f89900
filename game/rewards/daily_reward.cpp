/*
 * Fills the cell of one reward day and pays that day's reward. Init builds the cell from a
 * template and writes amount, name, heading and icon to suit the kind of reward. GiveReward raises
 * the stored coin or diamond total, or adds a product's units through a ProductInfo, and returns
 * the message. The two share only the day's own settings, so paying does not depend on the cell
 * having been built.
 */
#include "game/rewards/daily_reward.hpp"

#include "engine/prefs/preference_store.hpp"
#include "game/ads/zolt_gameplay_settings.hpp"
#include "game/menu_kit/menu_objects.hpp"
#include "game/products/product_info.hpp"
#include "game/rewards/daily_reward_ui.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {
namespace {

// A cell may lack some of its texts; an empty handle is skipped.
void setText(const rw::Handle<rw::ui::Text>& text, const std::string& value) {
  if (rw::ui::Text* t = text.get()) {
    t->text = value;
  }
}

}  // namespace

void DailyReward::Init(rw::Engine& engine, const ProductRecord* Info, int index, rw::GameObject* P,
                       const rw::Template& Template) {
  if (!Template) {
    return;
  }
  rw::GameObject& cell = engine.instantiate(Template, P);
  auto* ui = cell.getComponent<DailyRewardUI>();
  if (ui == nullptr) {
    return;
  }
  // UI is set only once the cell proves to have its component. The early returns above leave it
  // unchanged, so its users test it for null.
  UI = ui->handleAs<DailyRewardUI>();
  switch (Reward) {
    case RewardType::Coins:
      setText(ui->Ammount, std::to_string(CoinsToGive));
      setText(ui->Name, "Coins");
      break;
    case RewardType::Diamonds:
      setText(ui->Ammount, std::to_string(DiamondsToGive));
      setText(ui->Name, "Diamonds");
      break;
    case RewardType::Product:
      // Without product data the template's own amount and name stay, while heading and icon are
      // still filled.
      if (Info != nullptr) {
        setText(ui->Ammount, std::to_string(Info->AmmountToAddWhenPurchased));
        setText(ui->Name, Info->ProductName);
      }
      break;
  }
  // The index counts from 0, so index 0 reads "Day 1".
  setText(ui->Heading, "Day " + std::to_string(index + 1));
  if (rw::ui::Image* icon = ui->Icon.get()) {
    icon->sprite = Icon;
  }
}

std::string DailyReward::GiveReward(rw::Engine& engine) const {
  engine.log().info("Giving Reward 2");
  rw::PreferenceStore& prefs = engine.prefs();
  std::string text;
  switch (Reward) {
    case RewardType::Product: {
      auto& products = ZOLTGameplaySettings::getProducts(prefs);
      const auto at = indexIn(products.size(), ProductIdToGive);
      // Leaves before any payment; the empty string tells the caller that nothing was given.
      if (!at) {
        engine.log().error("The daily reward's product " + std::to_string(ProductIdToGive) +
                           " is not in the gameplay settings; nothing was given");
        return {};
      }
      ProductInfo(engine, products[*at]).UpdatePurchase();
      // Spelt so on purpose: scenarios check the reward message word for word.
      text = "Congratulations You Have Recieved " + products[*at].ProductName;
      break;
    }
    case RewardType::Coins:
      prefs.setInt(keys::TotalCoins, addCoins(prefs.getInt(keys::TotalCoins), CoinsToGive));
      text = "Congratulations You Have Recieved " + std::to_string(CoinsToGive) + " Coins";
      break;
    case RewardType::Diamonds:
      prefs.setInt(keys::TotalDiamonds, addCoins(prefs.getInt(keys::TotalDiamonds), DiamondsToGive));
      engine.log().info("Giving Reward 3 " + std::to_string(prefs.getInt(keys::TotalDiamonds)));
      text = "Congratulations You Have Recieved " + std::to_string(DiamondsToGive) + " Diamonds";
      break;
  }
  engine.log().info(text);
  return text;
}

}  // namespace ringway
