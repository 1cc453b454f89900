#pragma once

#include <string>

namespace ringway {

/// One coin or diamond product as the gameplay settings asset lists it: its rules and the
/// units owned. The product screen and the rewards build on these records.
struct ProductRecord {
  /// The product's number: its index in the list, and part of its preference key.
  int ProductId = 0;
  std::string ProductName;
  /// True: can be bought again and again; false: one-off.
  bool Consumeable = false;
  int AmmountToAddWhenPurchased = 1;
  /// Units owned, as last read from the preference store.
  int PurchasedCount = 0;
  bool PurchaseWithCoins = false;
  bool PurchaseWithDiamonds = false;
  int PriceInCoins = 0;
  int PriceInDiamonds = 0;

  friend bool operator==(const ProductRecord&, const ProductRecord&) = default;
};

}  // namespace ringway
