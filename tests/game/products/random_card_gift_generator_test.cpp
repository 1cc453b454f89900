/*
 * Checks which gift tier the selected level leads to and what a tier hands out. Each tier in the
 * fixture has a single possible gift, so the random choice has one outcome and the log and
 * balances can be compared exactly.
 */
#include "game/products/random_card_gift_generator.hpp"

#include <gtest/gtest.h>

#include "engine/prefs/preference_store.hpp"
#include "game/ads/zolt_gameplay_settings.hpp"
#include "game/shell/pref_keys.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway {
namespace {

class CardGiftTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    loadScene("Level", [this](rw::Scene& s) {
      auto& g = s.create("Cards").addComponent<RandomCardGiftGenerator>();
      // The lists come in the order products, diamonds, coins, but the switches in the order
      // products, coins, diamonds. A diamond tier therefore fills the second list and sets the
      // last switch.
      g.Tiers = {{{}, {}, {100}, 0, false, true, false},
                 {{}, {5}, {}, 1, false, false, true},
                 {{}, {}, {1000}, 2, false, true, false}};
      generator = g.handleAs<RandomCardGiftGenerator>();
    });
  }
  rw::Handle<RandomCardGiftGenerator> generator;
};

TEST_F(CardGiftTest, TheTierFollowsTheLevelsPlaceInTheList) {
  // The expected tiers agree with level * 3 / 10 in whole numbers: level 3 gives 0, level 4 gives
  // 1 and level 9 gives 2.
  prefs().setInt(keys::TotalLevels, 10);
  const struct {
    int level;
    std::string_view gift;
  } cases[] = {{0, "100 Coins"}, {3, "100 Coins"}, {4, "5 Diamonds"}, {6, "5 Diamonds"}, {9, "1000 Coins"}};
  for (const auto& c : cases) {
    prefs().setInt(keys::SelectedLevel, c.level);
    log().markRead();
    generator->GiveRandomGiftWithSelectedLevel();
    EXPECT_TRUE(log().containsSinceMark(c.gift)) << "level " << c.level;
  }
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 1200);
  EXPECT_EQ(prefs().getInt(keys::TotalDiamonds), 10);
}

TEST_F(CardGiftTest, EmptyTiersGiveNothing) {
  RandomCardTier nothing{{}, {}, {}, 0, false, false, false};
  EXPECT_EQ(nothing.GiveRandomGift(engine()), "No Gift");
  RandomCardTier soldOut{{0}, {}, {}, 0, true, false, false};
  auto& products = ZOLTGameplaySettings::getProducts(prefs());
  if (!products.empty()) {
    const bool wasConsumable = products[0].Consumeable;
    products[0].Consumeable = false;  // the shared settings: put back below
    // A stored count of 1 on a one-off product means it is owned, which leaves this tier nothing
    // to give.
    prefs().setInt(keys::product(products[0].ProductId), 1);
    EXPECT_EQ(soldOut.GiveRandomGift(engine()), "No Gift Left");
    products[0].Consumeable = wasConsumable;
  }
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 0);
}

}  // namespace
}  // namespace ringway
