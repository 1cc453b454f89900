/*
 * Builds the product screen when it starts and turns button clicks into purchases. start() copies
 * the products from the settings, wraps each record in a ProductInfo and calls buildCell for each
 * display entry. A cell's buttons carry the product's id back to the purchase methods, which look
 * it up among the same ProductInfo objects. The record list has to be filled before those objects
 * are made, as they refer into it.
 */
#include "game/products/products_purchase_handler.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/ads/zolt_gameplay_settings.hpp"
#include "game/products/product_ui.hpp"

namespace ringway {

void ProductsPurchaseHandler::describe(rw::TypeBuilder<ProductsPurchaseHandler>& type) {
  type.op("PurchaseProductWithCoinsWithProductId",
          &ProductsPurchaseHandler::PurchaseProductWithCoinsWithProductId)
      .op("PurchaseProductWithDiamondsWithProductId",
          &ProductsPurchaseHandler::PurchaseProductWithDiamondsWithProductId);
}

void ProductsPurchaseHandler::start() {
  rw::Engine& e = engine();
  ProductsGPSettings = ZOLTGameplaySettings::getProducts(e.prefs());
  // The rules refer to the records by reference: the list is not resized from here on.
  infos_.clear();
  infos_.reserve(ProductsGPSettings.size());
  for (ProductRecord& record : ProductsGPSettings) {
    infos_.emplace_back(e, record);
  }
  if (!ProductUICell) {
    e.log().error("Product screen has no cell template: no products shown");
    return;
  }
  for (const ProductDisplay& display : Products) {
    buildCell(display);
  }
}

void ProductsPurchaseHandler::buildCell(const ProductDisplay& display) {
  rw::Engine& e = engine();
  // The id serves as a position in infos_: with 5 products, 0 to 4 pass while -1 and 5 are
  // skipped.
  if (display.ProductId < 0 || static_cast<std::size_t>(display.ProductId) >= infos_.size()) {
    // A screen entry naming a product the settings do not list would leave the rest of the
    // screen unbuilt; it is left out instead.
    e.log().error("Product screen entry " + std::to_string(display.ProductId) +
                  " is not in the gameplay settings' products; entry skipped");
    return;
  }
  rw::GameObject& cell = e.instantiate(ProductUICell, ProducUIParent.get());
  ProductInfo& info = infos_[static_cast<std::size_t>(display.ProductId)];
  // The cell is linked before the refresh, since this handle is the product's only link to its
  // cell.
  info.Product = cell.getHandle<ProductUI>();
  info.RefreshPurchasedCount();
  info.RefreshUI();
  ProductUI* ui = info.Product.get();
  if (ui == nullptr) {
    e.log().error("Product cell \"" + cell.name() + "\" has no ProductUI: its buttons do nothing");
    return;
  }
  // The entry picks a record by position, while a click searches by the record's own id. A record
  // at position 2 with id 7 is therefore bought through 7.
  const int id = info.record().ProductId;
  // The callbacks hold a handle instead of `this`, so a click after the handler is gone finds null
  // and does nothing.
  const rw::Handle<ProductsPurchaseHandler> self = handleAs<ProductsPurchaseHandler>();
  if (rw::ui::Button* coins = ui->CoinPurchaseButton.get()) {
    coins->onClick.add([self, id] {
      if (ProductsPurchaseHandler* handler = self.get()) {
        handler->PurchaseProductWithCoinsWithProductId(id);
      }
    });
  }
  if (rw::ui::Button* diamonds = ui->DiamondPurchaseButton.get()) {
    diamonds->onClick.add([self, id] {
      if (ProductsPurchaseHandler* handler = self.get()) {
        handler->PurchaseProductWithDiamondsWithProductId(id);
      }
    });
  }
  if (rw::ui::Image* icon = ui->Icon.get()) {
    icon->sprite = display.Icon;
  }
}

void ProductsPurchaseHandler::PurchaseProductWithCoinsWithProductId(int ind) {
  for (ProductInfo& info : infos_) {
    if (info.record().ProductId == ind) {
      info.TryPurchaseWithCoins();
    }
  }
}

void ProductsPurchaseHandler::PurchaseProductWithDiamondsWithProductId(int ind) {
  for (ProductInfo& info : infos_) {
    if (info.record().ProductId == ind) {
      info.TryPurchaseWithDiamonds();
    }
  }
}

}  // namespace ringway
