/*
 * Checks what a purchase delivers into the preference store, product by product, and how nitro
 * charges and the ring coin doubler are spent afterwards. The tests grant products through
 * receive(), which runs the delivery without a price, and then read the stored balances and counts
 * back. The product list sits in a shared settings instance, so SetUp fills it for every test and
 * TearDown sets the resource folder again.
 */
#include "game/products/product_delivery.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "engine/prefs/preference_store.hpp"
#include "game/ads/zolt_gameplay_settings.hpp"
#include "game/products/product_info.hpp"
#include "game/products/random_card_gift_generator.hpp"
#include "game/shell/pref_keys.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway {
namespace {

class ProductDeliveryTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    // Each record sits at the index equal to its id, because receive() and the first test index
    // the list by id.
    ZOLTGameplaySettings::Instance().Products = {
        record(0, "Coin Pouch", 500), record(1, "Diamond Pack", 10), record(2, "Nitro Refill", 3),
        record(3, "Double Ring Coins", 1), record(4, "Gold Number Plate", 1)};
  }
  void TearDown() override {
    EngineFixture::TearDown();
    ZOLTGameplaySettings::UseResourceFolder({});
  }
  static ProductRecord record(int id, const char* name, int amount) {
    ProductRecord r;
    r.ProductId = id;
    r.ProductName = name;
    r.Consumeable = true;
    r.AmmountToAddWhenPurchased = amount;
    return r;
  }
  void receive(int id) {
    ProductInfo(engine(), ZOLTGameplaySettings::getProducts(prefs())[static_cast<std::size_t>(id)])
        .UpdatePurchase();
  }
};

TEST_F(ProductDeliveryTest, EachProductDeliversWhatItsNameSaysAndKeepsItsCount) {
  struct Case {
    int id;
    int coins;
    int diamonds;
    int doubler;
  };
  for (const Case& c :
       {Case{0, 500, 0, 0}, Case{1, 0, 10, 0}, Case{2, 0, 0, 0}, Case{3, 0, 0, 1}, Case{4, 0, 0, 0}}) {
    // Clearing the balances before each product makes an expected 0 meaningful: the 500 coins of
    // product 0 must not still be there when product 1 is checked.
    prefs().setInt(keys::TotalCoins, 0);
    prefs().setInt(keys::TotalDiamonds, 0);
    prefs().setInt(keys::DoubleRingCoinsNextLevel, 0);
    receive(c.id);
    const ProductRecord& r = ZOLTGameplaySettings::getProducts(prefs())[static_cast<std::size_t>(c.id)];
    EXPECT_EQ(prefs().getInt(keys::product(c.id)), r.AmmountToAddWhenPurchased) << r.ProductName;
    EXPECT_EQ(prefs().getInt(keys::TotalCoins), c.coins) << r.ProductName;
    EXPECT_EQ(prefs().getInt(keys::TotalDiamonds), c.diamonds) << r.ProductName;
    EXPECT_EQ(prefs().getInt(keys::DoubleRingCoinsNextLevel), c.doubler) << r.ProductName;
  }
}

TEST_F(ProductDeliveryTest, CoinsHoldAtTheLimit) {
  // Adding 500 to one below the maximum would overflow an int, so the balance has to stop at the
  // maximum.
  prefs().setInt(keys::TotalCoins, std::numeric_limits<int>::max() - 1);
  receive(0);
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), std::numeric_limits<int>::max());
}

TEST_F(ProductDeliveryTest, NitroChargesAndTheDoublerAreUsedUpOneLevelAtATime) {
  // One delivery adds 3 charges, so three uses succeed and the fourth must leave the count at 0,
  // not -1.
  receive(2);
  EXPECT_TRUE(useNitroCharge(engine()));
  EXPECT_EQ(prefs().getInt(keys::product(2)), 2);
  EXPECT_TRUE(useNitroCharge(engine()));
  EXPECT_TRUE(useNitroCharge(engine()));
  EXPECT_FALSE(useNitroCharge(engine())) << "no charge left";
  EXPECT_EQ(prefs().getInt(keys::product(2)), 0);

  EXPECT_EQ(takeRingCoinMultiplier(engine()), 1);
  receive(3);
  // Reading the multiplier also spends it, so a caller has to take it once per level and keep the
  // result.
  EXPECT_EQ(takeRingCoinMultiplier(engine()), 2);
  EXPECT_EQ(takeRingCoinMultiplier(engine()), 1) << "for the next level only";
  EXPECT_EQ(prefs().getInt(keys::product(3)), 1) << "the count stays";
}

}  // namespace
}  // namespace ringway
