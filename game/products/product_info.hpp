#pragma once

#include "engine/core/handle.hpp"
#include "game/ads/product_record.hpp"

namespace rw {
class Engine;
}

namespace ringway {

class ProductUI;

/// A product of the gameplay settings with the purchase rules: one-off products can be owned
/// once, consumables again and again; coins or diamonds pay, as the product allows. Owned units
/// live under "Product" + id.
class ProductInfo {
 public:
  ProductInfo(rw::Engine& engine, ProductRecord& record) : engine_(engine), record_(record) {}

  /// The cell showing this product, if any.
  rw::Handle<ProductUI> Product;

  void RefreshPurchasedCount();
  void RefreshUI();
  void Init();
  /// False only for a one-off product already owned.
  [[nodiscard]] bool CanPurchase();
  /// Grants one purchase's units, as bought (also used by rewards and gifts, without payment).
  void UpdatePurchase();
  bool TryPurchaseWithCoins();
  bool TryPurchaseWithDiamonds();

  [[nodiscard]] ProductRecord& record() { return record_; }

 private:
  rw::Engine& engine_;
  ProductRecord& record_;
};

}  // namespace ringway
