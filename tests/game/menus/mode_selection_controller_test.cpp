/*
 * Tests a screen of lockable cards. Cards the balance can pay for are bought automatically on
 * start, a locked card can be bought through a dialog, and an open card can be chosen. The
 * balance, one open flag per card and the chosen index live in the preference store, so a second
 * build sees what the first one spent. Buying and choosing are separate steps.
 */
#include "game/menus/mode_selection_controller.hpp"

#include <gtest/gtest.h>

#include "engine/prefs/preference_store.hpp"
#include "game/menu_kit/lock_controller.hpp"
#include "game/shell/pref_keys.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway {
namespace {

class ModeSelectionControllerTest : public testing::EngineFixture {
 protected:
  /// The card screen with one card per price, locks "Mode0", "Mode1"...
  void build(const std::vector<int>& prices) {
    loadScene("Cards", [&](rw::Scene& s) {
      auto& c = s.create("Modes").addComponent<ModeSelectionController>();
      for (std::size_t i = 0; i < prices.size(); ++i) {
        rw::GameObject& card = s.create("Card" + std::to_string(i));
        auto& lock = card.addComponent<LockController>();
        lock.price = prices[i];
        // Prefix and id together form the card's key in the store, so card 1 keeps its open flag
        // under "Mode1".
        lock.prefix = "Mode";
        lock.id = static_cast<int>(i);
        lock.Hover = s.create("Hover", &card).handle();
        lock.lockImage = s.create("Padlock", &card).handle();
        c.Modes.push_back(card.handle());
      }
      rw::GameObject& purchase = s.create("Purchase");
      purchase.setActive(false);
      c.PurchaseDialog = purchase.handle();
      rw::GameObject& notCoins = s.create("NotCoins");
      notCoins.setActive(false);
      c.NotCoinsDialog = notCoins.handle();
      modes = c.handleAs<ModeSelectionController>();
    });
    frames(1);
  }
  LockController& card(int i) {
    return *modes->Modes[static_cast<std::size_t>(i)]->getComponent<LockController>();
  }
  bool hovered(int i) { return card(i).Hover->activeSelf(); }

  rw::Handle<ModeSelectionController> modes;
};

TEST_F(ModeSelectionControllerTest, AutomaticUnlockingReadsTheBalanceAfreshForEveryCard) {
  prefs().setInt(keys::TotalCoins, 10000);
  build({0, 3000, 8000});
  EXPECT_FALSE(card(1).islocked);
  // Card 1 takes 3000 of the 10000 coins. Card 2 is then measured against the remaining 7000 and
  // stays locked at 8000, although the starting balance would have paid for it.
  EXPECT_TRUE(card(2).islocked) << "7 000 coins are left after the first card";
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 7000);
  EXPECT_EQ(prefs().getInt("Mode1"), 1);
  EXPECT_EQ(prefs().getInt("Mode2"), 0);

  build({0, 3000, 8000});
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 7000) << "open cards are not charged again";
}

TEST_F(ModeSelectionControllerTest, LabelsShowTheBalanceLeftAfterTheAutomaticUnlock) {
  prefs().setInt(keys::TotalCoins, 10000);
  // The labels are first drawn when the cards are enabled, before the unlock has spent coins.
  rw::Handle<rw::ui::Text> label;
  loadScene("Labelled", [&](rw::Scene& s) {
    auto& c = s.create("Modes").addComponent<ModeSelectionController>();
    for (int i = 0; i < 3; ++i) {
      rw::GameObject& cardObject = s.create("Card" + std::to_string(i));
      auto& lock = cardObject.addComponent<LockController>();
      lock.price = std::vector<int>{0, 3000, 8000}[static_cast<std::size_t>(i)];
      lock.prefix = "Mode";
      lock.id = i;
      lock.priceText = s.create("Price", &cardObject).addComponent<rw::ui::Text>().handleAs<rw::ui::Text>();
      c.Modes.push_back(cardObject.handle());
      // Each pass overwrites the handle, so the test ends up reading the label of card 2, the one
      // that stays locked.
      label = lock.priceText;
    }
  });
  // No frame is run after loading, so both the unlocking and the redrawing of the labels have to
  // be complete when loadScene returns.
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 7000);
  EXPECT_EQ(label->text, "7000/8000");
}

TEST_F(ModeSelectionControllerTest, ACardPricedAtTheBalanceOpensAndLeavesNothing) {
  prefs().setInt(keys::TotalCoins, 3000);
  // Price and balance are equal, which still counts as enough: 3000 - 3000 leaves 0.
  build({3000});
  EXPECT_FALSE(card(0).islocked);
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 0);
}

TEST_F(ModeSelectionControllerTest, ALockedCardIsNotChosenButOfferedForSale) {
  prefs().setInt(keys::SelectedLevel, 0);
  // One coin below the price keeps card 1 locked through the automatic unlock, so there is still
  // something to refuse and to sell.
  prefs().setInt(keys::TotalCoins, 2999);
  build({0, 3000});
  EXPECT_TRUE(hovered(0));
  // PurchaseHandler takes no index, so this refused press still has to mark card 1 as the one on
  // offer.
  modes->SelectModeNum(1);
  EXPECT_EQ(prefs().getInt(keys::SelectedLevel), 0);
  EXPECT_TRUE(hovered(0));
  EXPECT_FALSE(hovered(1));
  EXPECT_GT(log().count(rw::LogLevel::Error, "locked"), 0U);

  modes->PurchaseHandler();
  EXPECT_TRUE(modes->NotCoinsDialog->activeSelf()) << "one coin short";
  EXPECT_FALSE(modes->PurchaseDialog->activeSelf());
  modes->OkClick();

  // The coin is added after the start, when the automatic unlock has already run, so the card
  // stays locked until the dialog is confirmed. PurchaseHandler has to read the new balance to
  // open that dialog.
  prefs().setInt(keys::TotalCoins, 3000);
  modes->PurchaseHandler();
  ASSERT_TRUE(modes->PurchaseDialog->activeSelf());
  modes->YesClick();
  EXPECT_FALSE(modes->PurchaseDialog->activeSelf());
  EXPECT_FALSE(card(1).islocked);
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 0);
  EXPECT_EQ(prefs().getInt(keys::SelectedLevel), 0) << "buying does not choose the card";

  modes->SelectModeNum(1);
  EXPECT_EQ(prefs().getInt(keys::SelectedLevel), 1);
  EXPECT_TRUE(hovered(1));
  EXPECT_FALSE(hovered(0));
}

TEST_F(ModeSelectionControllerTest, AStoredChoiceBeyondTheCardsHighlightsNone) {
  // Index 7 fits neither of the two cards. No card is highlighted in its place, and the stored
  // value is kept.
  prefs().setInt(keys::SelectedLevel, 7);
  build({0, 0});
  EXPECT_FALSE(hovered(0));
  EXPECT_FALSE(hovered(1));
  modes->SelectModeNum(5);
  EXPECT_EQ(prefs().getInt(keys::SelectedLevel), 7) << "there is no card 5";
}

}  // namespace
}  // namespace ringway
