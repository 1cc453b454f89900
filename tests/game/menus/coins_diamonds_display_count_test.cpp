/*
 * Checks that a display component copies the stored coin and diamond balances into whichever of
 * its two texts are assigned, first when the scene is built and again after a step. One object has
 * both texts, the other only the diamond text.
 */
#include "game/menus/coins_diamonds_display_count.hpp"

#include <gtest/gtest.h>

#include "engine/prefs/preference_store.hpp"
#include "game/shell/pref_keys.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace ringway::testing {
namespace {

class CoinsDiamondsDisplayCountTest : public UiFixture {};

TEST_F(CoinsDiamondsDisplayCountTest, ShowsEachBalanceInTheTextsThatAreSet) {
  prefs().setInt(keys::TotalCoins, 1200);
  prefs().setInt(keys::TotalDiamonds, 7);
  rw::Handle<rw::ui::Text> both, coins, diamonds;
  build([&](rw::Scene& s) {
    auto& full = s.create("Full").addComponent<CoinsDiamondsDisplayCount>();
    coins = s.create("Coins").addComponent<rw::ui::Text>().handleAs<rw::ui::Text>();
    diamonds = s.create("Diamonds").addComponent<rw::ui::Text>().handleAs<rw::ui::Text>();
    full.CoinsCountDisplay = coins;
    full.DiamondsCountDisplay = diamonds;
    auto& gemsOnly = s.create("GemsOnly").addComponent<CoinsDiamondsDisplayCount>();
    both = s.create("GemText").addComponent<rw::ui::Text>().handleAs<rw::ui::Text>();
    // CoinsCountDisplay stays unset on this object, so the component has to pass over the empty
    // handle and still write the 7 diamonds.
    gemsOnly.DiamondsCountDisplay = both;
  });
  EXPECT_EQ(coins->text, "1200");
  EXPECT_EQ(diamonds->text, "7");
  EXPECT_EQ(both->text, "7");
  prefs().setInt(keys::TotalDiamonds, 9);
  step();
  EXPECT_EQ(both->text, "9");
}

}  // namespace
}  // namespace ringway::testing
