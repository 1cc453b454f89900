/*
 * Maps product names to effects and applies them through the preference store. deliverProduct
 * credits coins or diamonds, or arms the ring-coin doubler, while nitro stays in the product's own
 * count. At the start of a level, useNitroCharge and takeRingCoinMultiplier use up what was left
 * there.
 */
#include "game/products/product_delivery.hpp"

#include <array>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/ads/zolt_gameplay_settings.hpp"
#include "game/menu_kit/menu_objects.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {
namespace {

// Names must match exactly, including case and spaces; any other name yields None. Renaming a
// product in the settings therefore needs the same change here.
constexpr std::array<std::pair<std::string_view, ProductEffect>, 5> Effects{{
    {"Coin Pouch", ProductEffect::Coins},
    {"Coin Chest", ProductEffect::Coins},
    {"Diamond Pack", ProductEffect::Diamonds},
    {"Nitro Refill", ProductEffect::NitroCharges},
    {"Double Ring Coins", ProductEffect::DoubleRingCoins},
}};

/// The first product of the settings with `effect`, or null.
const ProductRecord* productWith(rw::Engine& engine, ProductEffect effect) {
  for (const ProductRecord& record : ZOLTGameplaySettings::getProducts(engine.prefs())) {
    if (effectOf(record.ProductName) == effect) {
      return &record;
    }
  }
  return nullptr;
}

}  // namespace

ProductEffect effectOf(std::string_view productName) {
  for (const auto& [name, effect] : Effects) {
    if (name == productName) {
      return effect;
    }
  }
  return ProductEffect::None;
}

void deliverProduct(rw::Engine& engine, const ProductRecord& product, int units) {
  rw::PreferenceStore& prefs = engine.prefs();
  switch (effectOf(product.ProductName)) {
    case ProductEffect::Coins:
      prefs.setInt(keys::TotalCoins, addCoins(prefs.getInt(keys::TotalCoins), units));
      break;
    case ProductEffect::Diamonds:
      prefs.setInt(keys::TotalDiamonds, addCoins(prefs.getInt(keys::TotalDiamonds), units));
      break;
    case ProductEffect::DoubleRingCoins:
      // This is a flag, not a counter: two doublers delivered before a level still give a
      // multiplier of 2 for that one level.
      prefs.setInt(keys::DoubleRingCoinsNextLevel, 1);
      break;
    // Nothing to add for nitro: the caller has already stored the count under the product's key,
    // and useNitroCharge draws on it there.
    case ProductEffect::NitroCharges:
    case ProductEffect::None:
      break;
  }
}

bool useNitroCharge(rw::Engine& engine) {
  const ProductRecord* nitro = productWith(engine, ProductEffect::NitroCharges);
  if (nitro == nullptr) {
    return false;
  }
  rw::PreferenceStore& prefs = engine.prefs();
  const std::string key = keys::product(nitro->ProductId);
  const int charges = prefs.getInt(key);
  // A count of 1 passes and is stored as 0; zero or less is refused without a write.
  if (charges <= 0) {
    return false;
  }
  prefs.setInt(key, charges - 1);
  engine.log().info("Nitro charge used, " + std::to_string(charges - 1) + " left");
  return true;
}

int takeRingCoinMultiplier(rw::Engine& engine) {
  rw::PreferenceStore& prefs = engine.prefs();
  if (prefs.getInt(keys::DoubleRingCoinsNextLevel) == 0) {
    return 1;
  }
  // Reading the doubler also clears it, so call this once per level and keep the result; a second
  // call returns 1.
  prefs.setInt(keys::DoubleRingCoinsNextLevel, 0);
  engine.log().info("Ring coins doubled for this level");
  return 2;
}

}  // namespace ringway
