#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"
#include "game/ads/product_record.hpp"
#include "game/products/product_display.hpp"
#include "game/products/product_info.hpp"

namespace ringway {

/// The product screen: when it starts, one cell per entry of `Products`, made from `ProductUICell`
/// under `ProducUIParent`, each showing its product and buying it with its price buttons.
class ProductsPurchaseHandler : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "ProductsPurchaseHandler";
  static void describe(rw::TypeBuilder<ProductsPurchaseHandler>& type);

  /// The gameplay settings' products as they stood when the screen started, owned counts
  /// included. The screen keeps its own copy: the settings asset may be reloaded meanwhile.
  std::vector<ProductRecord> ProductsGPSettings;
  /// The products the screen shows, in order.
  std::vector<ProductDisplay> Products;
  rw::ObjectHandle ProducUIParent;
  /// Builds one cell; its root carries the cell's `ProductUI`.
  rw::Template ProductUICell;

  void start() override;

  /// Buys with coins (or diamonds) every product whose id is `ind`.
  void PurchaseProductWithCoinsWithProductId(int ind);
  void PurchaseProductWithDiamondsWithProductId(int ind);

 private:
  void buildCell(const ProductDisplay& display);

  /// One per record of `ProductsGPSettings`, in the same order; made once, at start.
  std::vector<ProductInfo> infos_;
};

}  // namespace ringway
