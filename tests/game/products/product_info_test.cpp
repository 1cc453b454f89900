/*
 * Exercises single ProductInfo objects against the preference store: payment in either currency,
 * the refusals with their log messages, and the look of a linked cell. The one-off product is
 * followed from Init through its purchase to the owned state, while the consumable is bought
 * without a cell.
 */
#include "game/products/product_info.hpp"

#include <gtest/gtest.h>

#include "engine/prefs/preference_store.hpp"
#include "game/products/product_ui.hpp"
#include "game/shell/pref_keys.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway {
namespace {

class ProductInfoTest : public testing::EngineFixture {
 protected:
  // The last four values are the coin and diamond switches and then the two prices: the one-off
  // costs 500 coins and takes no diamonds, the consumable adds 5 for 100 coins or 3 diamonds.
  ProductRecord oneOff{4, "No Ads", false, 1, 0, true, false, 500, 0};
  ProductRecord consumable{5, "Fuel", true, 5, 0, true, true, 100, 3};
};

TEST_F(ProductInfoTest, AOneOffProductSellsOnceAndShowsItselfOwned) {
  rw::Handle<ProductUI> cell;
  loadScene("Shop", [&](rw::Scene& s) {
    rw::GameObject& object = s.create("Cell");
    auto& ui = object.addComponent<ProductUI>();
    ui.CoinPurchaseButton =
        s.create("Coin", &object).addComponent<rw::ui::Button>().handleAs<rw::ui::Button>();
    ui.NonConsumablePurchasedImage = s.create("Owned", &object).handle();
    ui.DebugStat = s.create("Stat", &object).addComponent<rw::ui::Text>().handleAs<rw::ui::Text>();
    cell = ui.handleAs<ProductUI>();
  });
  prefs().setInt(keys::TotalCoins, 500);
  ProductInfo info(engine(), oneOff);
  // The cell has to be linked before Init, which puts the product's state on it.
  info.Product = cell;
  info.Init();
  EXPECT_TRUE(cell->CoinPurchaseButton->gameObject().activeSelf());
  EXPECT_EQ(cell->DebugStat->text, " Non-Consumeable  Purchase with  Coins ");
  EXPECT_TRUE(info.TryPurchaseWithCoins()) << "exactly enough coins";
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 0);
  EXPECT_EQ(prefs().getInt("Product4"), 1);
  EXPECT_TRUE(cell->NonConsumablePurchasedImage->activeSelf());
  EXPECT_FALSE(cell->CoinPurchaseButton->gameObject().activeSelf());
  // 1000 coins cover the price of 500, so this refusal can only come from the product being owned.
  prefs().setInt(keys::TotalCoins, 1000);
  EXPECT_FALSE(info.TryPurchaseWithCoins());
  EXPECT_TRUE(log().containsSinceMark("Out 3"));
}

TEST_F(ProductInfoTest, ConsumablesAddTheirAmountAndRefusalsAreLogged) {
  loadScene("Shop", [](rw::Scene&) {});
  // One purchase in each currency adds 5 twice, giving 10, and uses up all 3 diamonds, so the
  // second diamond purchase fails.
  prefs().setInt(keys::TotalCoins, 250);
  prefs().setInt(keys::TotalDiamonds, 3);
  ProductInfo info(engine(), consumable);
  info.Init();
  EXPECT_TRUE(info.TryPurchaseWithCoins());
  EXPECT_TRUE(info.TryPurchaseWithDiamonds());
  EXPECT_EQ(prefs().getInt("Product5"), 10);
  EXPECT_EQ(prefs().getInt(keys::TotalDiamonds), 0);
  EXPECT_FALSE(info.TryPurchaseWithDiamonds());
  EXPECT_TRUE(log().containsSinceMark("Out 2"));

  // With both currencies switched off the refusal has its own message, apart from Out 2 for too
  // small a balance and Out 3 for a product already owned.
  ProductRecord neither{6, "Gift", true, 1, 0, false, false, 0, 0};
  ProductInfo gift(engine(), neither);
  EXPECT_FALSE(gift.TryPurchaseWithCoins());
  EXPECT_TRUE(log().containsSinceMark("Out 1"));
  gift.UpdatePurchase();
  EXPECT_EQ(prefs().getInt("Product6"), 1) << "a gift grants without payment";
}

}  // namespace
}  // namespace ringway
