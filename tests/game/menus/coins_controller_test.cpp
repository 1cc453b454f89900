/*
 * Runs the coin counter component against the preference store, where the balance lives under
 * keys::TotalCoins. The fixture stores a balance before it builds the wallet, and the tests then
 * change the store directly to see whether the text, the component's own TotalCoins field and
 * later additions follow it.
 */
#include "game/menus/coins_controller.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "engine/prefs/preference_store.hpp"
#include "game/shell/pref_keys.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace ringway::testing {
namespace {

class CoinsControllerTest : public UiFixture {
 protected:
  void wallet(int coins, bool withAnimation = true) {
    prefs().setInt(keys::TotalCoins, coins);
    build([&](rw::Scene& s) {
      rw::GameObject& o = s.create("Wallet");
      auto& c = o.addComponent<CoinsController>();
      text = s.create("Balance", &o).addComponent<rw::ui::Text>().handleAs<rw::ui::Text>();
      c.CoinsText = text;
      // Without the animation CoinsIncrementAnim stays unset, so the tests of additions also cover
      // a component with that handle empty.
      if (withAnimation) {
        anim = s.create("CoinBurst", &o).handle();
        c.CoinsIncrementAnim = anim;
      }
      controller = c.handleAs<CoinsController>();
    });
  }
  rw::Handle<CoinsController> controller;
  rw::Handle<rw::ui::Text> text;
  rw::ObjectHandle anim;
};

TEST_F(CoinsControllerTest, ShowsTheStoredBalanceEveryFrameAndHidesTheAnimation) {
  wallet(1000);
  EXPECT_EQ(controller->TotalCoins, 1000);
  EXPECT_EQ(text->text, "1000");
  EXPECT_FALSE(anim->activeSelf());
  prefs().setInt(keys::TotalCoins, 250);  // a purchase elsewhere shows at once
  step();
  EXPECT_EQ(text->text, "250");
}

TEST_F(CoinsControllerTest, AddCoinsAddsToTheStoreNotToTheCopy) {
  wallet(1000, false);
  prefs().setInt(keys::TotalCoins, 700);  // 300 spent in the same scene
  // The component last saw 1000 while the store holds 700. A result of 800 proves that the sum
  // starts from the store, as the copy would give 1100.
  EXPECT_FALSE(controller->call("Add_Coins", std::vector<rw::Value>{std::int64_t{100}}).has_value());
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 800);
  EXPECT_EQ(controller->TotalCoins, 800);
  controller->call("Subtract_Coins", std::vector<rw::Value>{std::int64_t{500}});
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 800);
}

TEST_F(CoinsControllerTest, AdditionHoldsAtTheEndsOfTheRangeInsteadOfWrapping) {
  // Adding 100 to a balance 5 below the maximum would pass it by 95, so the sum has to stop at the
  // limit.
  wallet(std::numeric_limits<int>::max() - 5, false);
  controller->Add_Coins(100);
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), std::numeric_limits<int>::max());
  prefs().setInt(keys::TotalCoins, std::numeric_limits<int>::min() + 5);
  controller->Add_Coins(-100);
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), std::numeric_limits<int>::min());
}

}  // namespace
}  // namespace ringway::testing
