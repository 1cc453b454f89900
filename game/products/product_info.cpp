/*
 * Shows one product in its cell and carries out purchases of it with coins or diamonds. Init loads
 * the owned count from the store into record_ and draws the cell. Each purchase method checks that
 * its currency is allowed, that the balance covers the price and that the product may still be
 * bought, then takes the price and calls UpdatePurchase. That method raises the count, redraws,
 * stores and delivers. Balances are read from the store on each attempt, but the owned count comes
 * from record_, so it must be loaded first.
 */
#include "game/products/product_info.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/menu_kit/menu_objects.hpp"
#include "game/products/product_delivery.hpp"
#include "game/products/product_ui.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/static_calls.hpp"

namespace ringway {
namespace {

void show(const rw::ObjectHandle& object, bool visible) {
  if (rw::GameObject* o = object.get()) {
    o->setActive(visible);
  }
}

// For a component handle, the whole object carrying it is switched, so anything else on that
// object appears or disappears too.
template <class C>
void show(const rw::Handle<C>& component, bool visible) {
  if (C* c = component.get()) {
    c->gameObject().setActive(visible);
  }
}

void setText(const rw::Handle<rw::ui::Text>& text, const std::string& value) {
  if (rw::ui::Text* t = text.get()) {
    t->text = value;
  }
}

}  // namespace

void ProductInfo::RefreshPurchasedCount() {
  record_.PurchasedCount = engine_.prefs().getInt(keys::product(record_.ProductId));
}

void ProductInfo::RefreshUI() {
  ProductUI* cell = Product.get();
  if (cell == nullptr) {
    return;
  }
  setText(cell->Name, record_.ProductName);
  setText(cell->Ammount, std::to_string(record_.AmmountToAddWhenPurchased));
  // Turns false in one case, a non-consumable already owned; consumables can be bought again at
  // any count.
  bool canBuy = true;
  if (!record_.Consumeable) {
    show(cell->ConsumablePurchasedCount, false);
    if (record_.PurchasedCount != 0) {
      show(cell->NonConsumableLockedImage, false);
      show(cell->NonConsumablePurchasedImage, true);
      canBuy = false;
    } else {
      show(cell->NonConsumablePurchasedImage, false);
    }
  } else {
    setText(cell->ConsumablePurchasedCount, std::to_string(record_.PurchasedCount));
    show(cell->NonConsumableLockedImage, false);
    show(cell->NonConsumablePurchasedImage, false);
  }
  // An owned non-consumable hides both buttons and both prices, whatever currencies it allows. The
  // price texts are still filled in below, even while hidden.
  const bool coins = canBuy && record_.PurchaseWithCoins;
  const bool diamonds = canBuy && record_.PurchaseWithDiamonds;
  show(cell->CoinPurchaseButton, coins);
  show(cell->PriceInCoins, coins);
  show(cell->DiamondPurchaseButton, diamonds);
  show(cell->PriceInDiamonds, diamonds);
  setText(cell->PriceInCoins, std::to_string(record_.PriceInCoins));
  setText(cell->PriceInDiamonds, std::to_string(record_.PriceInDiamonds));
  std::string stat = record_.Consumeable ? " Consumeable " : " Non-Consumeable ";
  if (coins || diamonds) {
    stat += " Purchase with ";
    stat += coins ? " Coins " : "";
    stat += diamonds ? " Diamonds " : "";
  }
  setText(cell->DebugStat, stat);
}

void ProductInfo::Init() {
  RefreshPurchasedCount();
  RefreshUI();
}

bool ProductInfo::CanPurchase() {
  // Relies on the count held in record_, not the stored one, so RefreshPurchasedCount must have
  // run before this answer is meaningful.
  if (!record_.Consumeable && record_.PurchasedCount != 0) {
    engine_.log().info("Non-Consumable Already Purchased, Cannot Purchase More");
    return false;
  }
  return true;
}

void ProductInfo::UpdatePurchase() {
  // Takes no payment; that is the callers' part. With a count of 2 and an amount of 5, the count
  // becomes 7 but 5 units are delivered. The sum starts from record_, so a stored count changed
  // elsewhere, as useNitroCharge does, has to be reloaded first.
  record_.PurchasedCount = addCoins(record_.PurchasedCount, record_.AmmountToAddWhenPurchased);
  RefreshUI();
  const std::string key = keys::product(record_.ProductId);
  engine_.prefs().setInt(key, record_.PurchasedCount);
  engine_.log().info("Updating Product " + key + std::to_string(record_.PurchasedCount));
  deliverProduct(engine_, record_, record_.AmmountToAddWhenPurchased);
}

bool ProductInfo::TryPurchaseWithCoins() {
  rw::PreferenceStore& prefs = engine_.prefs();
  const int balance = prefs.getInt(keys::TotalCoins);
  engine_.log().info("Trying To Purchase " + std::to_string(record_.ProductId) + " Price  " +
                     std::to_string(record_.PriceInCoins) + " Total Coins " + std::to_string(balance));
  // The numbered log lines tell which check refused: 1 for a currency not accepted, 2 for too low
  // a balance, 3 for a product already owned. The diamond method uses the same numbers.
  if (!record_.PurchaseWithCoins) {
    engine_.log().info("Out 1");
    return false;
  }
  if (balance < record_.PriceInCoins) {
    engine_.log().info("Out 2");
    return false;
  }
  if (!CanPurchase()) {
    engine_.log().info("Out 3");
    return false;
  }
  UpdatePurchase();
  // The total is read again because UpdatePurchase may just have added coins. With 100 coins, a
  // price of 30 and 50 delivered, it goes to 150 and then 120; using the earlier balance would
  // leave 70 and lose the delivery.
  prefs.setInt(keys::TotalCoins, prefs.getInt(keys::TotalCoins) - record_.PriceInCoins);
  const rw::Value event = std::string("AnyCoinPurchase");
  callStatic(engine_, "RatingSystem", "EventDidOccur", rw::Args(&event, 1));
  return true;
}

bool ProductInfo::TryPurchaseWithDiamonds() {
  rw::PreferenceStore& prefs = engine_.prefs();
  const int balance = prefs.getInt(keys::TotalDiamonds);
  engine_.log().info("Trying To Purchase " + std::to_string(record_.ProductId) + " Price  " +
                     std::to_string(record_.PriceInDiamonds) + " Total Diamonds " + std::to_string(balance));
  if (!record_.PurchaseWithDiamonds) {
    engine_.log().info("Out 1");
    return false;
  }
  if (balance < record_.PriceInDiamonds) {
    engine_.log().info("Out 2");
    return false;
  }
  if (!CanPurchase()) {
    engine_.log().info("Out 3");
    return false;
  }
  // Here the price is taken first, so the earlier balance can be used. With 40 diamonds, a price
  // of 10 and 5 delivered, 30 is stored and the delivery makes it 35. Moving this line below
  // UpdatePurchase would overwrite delivered diamonds.
  prefs.setInt(keys::TotalDiamonds, balance - record_.PriceInDiamonds);
  UpdatePurchase();
  return true;
}

}  // namespace ringway
