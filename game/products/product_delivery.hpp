#pragma once

#include <string_view>

#include "game/ads/product_record.hpp"

namespace rw {
class Engine;
}

namespace ringway {

/// What owning a product does in the game. The gameplay settings name the products; the name
/// says what each one delivers, so a settings file can price and rename the amounts freely.
enum class ProductEffect {
  /// Only counted under "Product" + id.
  None,
  /// Each unit is a coin in the purse ("Coin Pouch", "Coin Chest").
  Coins,
  /// Each unit is a diamond ("Diamond Pack").
  Diamonds,
  /// Each unit is a nitro charge: one fills the nitro at the start of a level ("Nitro Refill").
  NitroCharges,
  /// The next level pays twice for each ring ("Double Ring Coins").
  DoubleRingCoins,
};

[[nodiscard]] ProductEffect effectOf(std::string_view productName);

/// Delivers `units` of `product` just counted as received (bought, a daily reward, a card gift):
/// coins and diamonds go to the purse (held at the int limit), a ring-coin doubler waits for the
/// next level. Nitro charges are the product's count itself, used up in play.
void deliverProduct(rw::Engine& engine, const ProductRecord& product, int units);

/// In play, at the start of a level: uses one nitro charge when the player has one (the count of
/// the nitro product goes down by one). True when a charge was used.
bool useNitroCharge(rw::Engine& engine);

/// In play, at the start of a level: how many times each ring pays in this level (2 while a
/// doubler waits, which this call uses up; otherwise 1).
int takeRingCoinMultiplier(rw::Engine& engine);

}  // namespace ringway
