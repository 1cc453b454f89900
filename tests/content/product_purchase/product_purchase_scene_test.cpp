/*
 * Runs the product screen headless against stored preferences: each test writes balances or
 * ownership first, opens the scene, then reads the cells' captions and visibility. Clicks are
 * checked both in the preferences and in the refreshed texts, and the way back is followed through
 * the loading scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/products/product_ui.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/scene_names.hpp"
#include "tests/content/menu_scenes/menu_scene_fixture.hpp"

namespace ringway {
namespace {

class ProductPurchaseSceneTest : public testing::MenuSceneFixture {
 protected:
  // Cells count from 0, and full paths keep equally named parts of different cells apart: cell(4,
  // "Name") ends in ProductCell4/Name.
  static std::string cell(int i, const std::string& part = "") {
    std::string path = "/Canvas/ProductScreen/ProductList/ProductCell" + std::to_string(i);
    return part.empty() ? path : path + "/" + part;
  }
};

TEST_F(ProductPurchaseSceneTest, TheShippedProductsShowInOrderAndSellForCoins) {
  prefs().setInt(keys::TotalCoins, 1000);
  prefs().setInt(keys::TotalDiamonds, 7);
  open(scenes::ProductPurchase);
  // Checked before any purchase, so an error logged while setting up or opening the screen fails
  // here.
  for (const auto& line : log().lines()) {
    EXPECT_NE(line.level, rw::LogLevel::Error) << line.text;
  }
  ASSERT_EQ(object("ProductList")->children().size(), 6U);
  EXPECT_EQ(text(cell(0, "Name")), "Coin Pouch");
  EXPECT_EQ(text(cell(5, "Name")), "Gold Number Plate");
  EXPECT_EQ(text("ProductCoinsText"), "1000");
  EXPECT_EQ(text("ProductDiamondsText"), "7");
  // A one-off product not yet owned: locked, both prices; a diamonds-only product: one price.
  EXPECT_TRUE(active(cell(4, "NonConsumableLockedImage")));
  EXPECT_FALSE(active(cell(4, "NonConsumablePurchasedImage")));
  EXPECT_EQ(text(cell(4, "CoinPurchaseButton/Caption")), "20000");
  EXPECT_FALSE(active(cell(0, "CoinPurchaseButton")));
  EXPECT_EQ(text(cell(0, "DiamondPurchaseButton/Caption")), "5");

  // The purchase costs 750 coins, leaving 250 of 1000, and one click adds three units to the
  // stored count.
  ASSERT_TRUE(click(cell(3, "CoinPurchaseButton")));
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 250);
  EXPECT_EQ(prefs().getInt(keys::product(3)), 3);
  EXPECT_EQ(text(cell(3, "ConsumablePurchasedCount")), "3");
  EXPECT_EQ(text("ProductCoinsText"), "250");
  // With 250 coins against a price of 20000, neither the ownership nor the balance may change.
  click(cell(4, "CoinPurchaseButton"));
  EXPECT_EQ(prefs().getInt(keys::product(4)), 0) << "not enough coins for the one-off product";
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 250);
}

TEST_F(ProductPurchaseSceneTest, AnOwnedOneOffProductShowsPurchasedAndTheBackButtonReturns) {
  prefs().setInt(keys::product(5), 1);
  prefs().setString(keys::ProductBackScene, scenes::MainMenu);
  open(scenes::ProductPurchase);
  EXPECT_TRUE(active(cell(5, "NonConsumablePurchasedImage")));
  EXPECT_FALSE(active(cell(5, "DiamondPurchaseButton")));
  EXPECT_FALSE(active(cell(5, "ConsumablePurchasedCount")));
  click("ProductBackButton");
  // The back button stores its target and enters the loading scene, which then brings up the main
  // menu; reach allows up to 300 frames for that.
  EXPECT_EQ(prefs().getString(keys::ZOLTSceneToLoadName), scenes::MainMenu);
  EXPECT_EQ(engine().scenes().activeName(), scenes::Loading);
  EXPECT_TRUE(reach(scenes::MainMenu));
}

}  // namespace
}  // namespace ringway
