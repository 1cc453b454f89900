/*
 * Puts a priced item in a shop scene, shows it, buys it, and reads the result from the stored
 * preferences and the item's child objects. Two kinds of lock share the tests: one keeps a single
 * key per item, the other a key per selected vehicle. Preferences are set before the item is
 * shown, because showing it is what makes the lock read them.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/menu_kit/lock_controller.hpp"
#include "game/menu_kit/vehicle_lock_controller.hpp"
#include "game/shell/pref_keys.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway {
namespace {

class PurchaseLocksTest : public testing::EngineFixture {
 protected:
  /// A lock on an item that starts hidden, so each test decides when it is first shown.
  template <class Lock>
  rw::Handle<Lock> item(int price, const std::string& prefix, int id) {
    rw::Handle<Lock> lock;
    loadScene("Shop", [&](rw::Scene& s) {
      rw::GameObject& object = s.create("Item");
      auto& l = object.addComponent<Lock>();
      l.price = price;
      l.prefix = prefix;
      l.id = id;
      rw::GameObject& padlock = s.create("Padlock", &object);
      rw::GameObject& label = s.create("Price", &object);
      // The two lock types name their fields differently, so only the branch matching the type may
      // be compiled. The per-vehicle one also gets buy and select buttons.
      if constexpr (std::is_same_v<Lock, LockController>) {
        l.lockImage = padlock.handle();
        l.priceText = label.addComponent<rw::ui::Text>().template handleAs<rw::ui::Text>();
      } else {
        l.LockIcon = padlock.handle();
        l.PriceText = label.addComponent<rw::ui::Text>().template handleAs<rw::ui::Text>();
        l.BuyButton = s.create("Buy", &object).handle();
        l.SelectButton = s.create("Select", &object).handle();
      }
      object.setActive(false);
      lock = l.template handleAs<Lock>();
    });
    return lock;
  }
  // Switching off first guarantees that the second call is a real enable, even for an item already
  // on show.
  void show(rw::Component& c) {
    c.gameObject().setActive(false);
    c.gameObject().setActive(true);
  }
};

TEST_F(PurchaseLocksTest, AFreeGlobalItemOpensItselfWhenFirstShown) {
  auto lock = item<LockController>(0, "Mode", 2);
  show(*lock);
  // The key is the prefix followed by the id, and a price of 0 is covered by an empty balance.
  EXPECT_EQ(prefs().getInt("Mode2"), 1);
  EXPECT_FALSE(lock->islocked);
  EXPECT_FALSE(lock->lockImage->activeSelf());
  EXPECT_EQ(lock->priceText->text, "0/0");
}

TEST_F(PurchaseLocksTest, ProgressLabelFillsWhenTheBalanceCoversThePrice) {
  prefs().setInt(keys::TotalCoins, 120);
  auto lock = item<LockController>(500, "P", 3);
  show(*lock);
  EXPECT_EQ(lock->priceText->text, "120/500");
  EXPECT_TRUE(lock->lockImage->activeSelf());
  prefs().setInt(keys::TotalCoins, 800);
  show(*lock);
  // The first number is capped at the price: 800 coins against 500 show as 500/500.
  EXPECT_EQ(lock->priceText->text, "500/500");
  lock->Purchase();
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 300);
  EXPECT_EQ(prefs().getInt("P3"), 1);
  EXPECT_FALSE(lock->islocked);
  EXPECT_TRUE(log().containsSinceMark("prefix P id 3"));
}

TEST_F(PurchaseLocksTest, AGlobalPurchaseNeverLeavesANegativeBalance) {
  prefs().setInt(keys::TotalCoins, 300);
  auto lock = item<LockController>(500, "P", 1);
  show(*lock);
  lock->Purchase();
  // 300 - 500 would be -200; the stored balance stops at 0.
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 0);
}

TEST_F(PurchaseLocksTest, PerVehicleItemsAreBoughtForOneVehicleOnly) {
  prefs().setInt(keys::TotalCoins, 1000);
  prefs().setInt(keys::SelectedVehicle, 2);
  auto lock = item<VehicleLockController>(400, "Paint", 5);
  show(*lock);
  EXPECT_TRUE(lock->islocked);
  EXPECT_TRUE(lock->BuyButton->activeSelf());
  EXPECT_FALSE(lock->SelectButton->activeSelf());
  lock->Purchase();
  // The key starts with the selected vehicle, so 2, Paint and 5 give 2Paint5.
  EXPECT_EQ(prefs().getInt("2Paint5"), 1);
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 600);
  EXPECT_FALSE(lock->LockIcon->activeSelf());
  EXPECT_TRUE(lock->SelectButton->activeSelf());

  prefs().setInt(keys::SelectedVehicle, 3);
  // Unlock evaluates the lock again for the current vehicle. Nothing is stored for vehicle 3, so
  // the item locks despite the purchase for vehicle 2.
  lock->Unlock();
  EXPECT_TRUE(lock->islocked);
  EXPECT_EQ(lock->PriceText->text, "400");
}

TEST_F(PurchaseLocksTest, OnlyOneOpensAPerVehicleKeyWhileAnyNonZeroOpensAGlobalOne) {
  // No vehicle is selected in this test, so the per-vehicle key starts with 0. The same value, 2,
  // is stored for both locks to bring out their different rules.
  prefs().setInt("0Paint1", 2);
  prefs().setInt("Mode1", 2);
  auto perVehicle = item<VehicleLockController>(100, "Paint", 1);
  show(*perVehicle);
  EXPECT_TRUE(perVehicle->islocked);
  auto global = item<LockController>(100, "Mode", 1);
  show(*global);
  EXPECT_FALSE(global->islocked);
}

TEST_F(PurchaseLocksTest, APerVehicleLockWithoutIconStillTracksAndSells) {
  prefs().setInt(keys::TotalCoins, 500);
  auto lock = item<VehicleLockController>(200, "W", 0);
  // Cleared while the item is still hidden, so the first evaluation already runs without an icon.
  lock->LockIcon = {};
  show(*lock);
  EXPECT_TRUE(lock->islocked);
  EXPECT_TRUE(lock->BuyButton->activeSelf()) << "no visuals change without the icon";
  lock->Purchase();
  // The sale still goes through and charges 200 of the 500 coins.
  EXPECT_FALSE(lock->islocked);
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 300);
}

}  // namespace
}  // namespace ringway
