/*
 * Builds the product screen as one panel on a canvas, holding the title, the balances, the list
 * and the back button. No cell is made here: the handler is given the products, the list as their
 * parent and `buildProductCell` to make them with. The purchase and back handlers sit on root
 * objects of their own, outside the canvas, and are joined to the widgets by handles and a click
 * binding.
 */
#include <vector>

#include "content/menu_scenes/menu_layout.hpp"
#include "content/menu_scenes/menu_style.hpp"
#include "content/product_purchase/product_cell.hpp"
#include "content/scene_builders.hpp"
#include "content/scene_sounds.hpp"
#include "game/ads/ad_framework.hpp"
#include "game/ads/place_ad_framework.hpp"
#include "game/interface/ui_slide_in.hpp"
#include "game/menus/coins_diamonds_display_count.hpp"
#include "game/products/products_purchase_handler.hpp"
#include "game/shell/scene_back_handlers.hpp"

namespace ringway::content {
namespace {

using namespace menu;  // NOLINT(google-build-using-namespace): the screen builders' vocabulary

/// The products the screen offers, in the order of the gameplay settings' list.
std::vector<ProductDisplay> displayedProducts() {
  // Products 0 and 1 share the coins picture, 2 has the diamonds picture and 3 to 5 share the
  // product picture.
  return {
      {0, sprites::Coins},   {1, sprites::Coins},   {2, sprites::Diamonds},
      {3, sprites::Product}, {4, sprites::Product}, {5, sprites::Product},
  };
}

/// The coin and diamond balances, refreshed every frame.
void balances(rw::GameObject& screen) {
  rw::GameObject& bar = solidBox(screen, "ProductBalances", TopRight, {-230.0F, -40.0F}, {400.0F, 56.0F});
  rw::ui::Text& coins = amountAt(bar, "ProductCoinsText", "coin", Left, {100.0F, 0.0F});
  rw::ui::Text& diamonds =
      amountAt(bar, "ProductDiamondsText", "diamond", Left, {295.0F, 0.0F}, {170.0F, 44.0F});
  auto& display = bar.addComponent<CoinsDiamondsDisplayCount>();
  display.CoinsCountDisplay = textOf(coins);
  display.DiamondsCountDisplay = textOf(diamonds);
}

}  // namespace

void buildProductPurchase(rw::Scene& scene) {
  rw::GameObject& ui = canvas(scene);
  rw::GameObject& screen = screenPanel(ui, "ProductScreen", true);
  titleAt(screen, "Title", "Products", Top, {0.0F, -40.0F});
  balances(screen);

  rw::GameObject& list = area(screen, "ProductList", Top, {0.0F, -360.0F}, {1200.0F, 560.0F});
  // The offers come in from the right edge as the screen opens.
  list.addComponent<UI_SlideIn>().slideType = SlideType::FromRight;
  auto& handler = scene.create("ProductsPurchaseHandler").addComponent<ProductsPurchaseHandler>();
  handler.Products = displayedProducts();
  // A handle to the list, so the handler's cells land inside the area that slides in.
  handler.ProducUIParent = list.handle();
  handler.ProductUICell = &buildProductCell;

  addMenuSounds(scene);
  auto& back = scene.create("ProductSceneHandler").addComponent<ProductSceneHandler>();
  // The handler is made before the button because the binding needs it. Its method is passed as
  // text, so a rename there has to be repeated here.
  bindClick(iconButtonAt(screen, "ProductBackButton", "Back", "back", TopLeft, {100.0F, -40.0F}, SmallButton),
            back, "StoreBackPressed");

  // Without an ad framework on the engine the screen is complete as it stands and gets no ad
  // placement.
  if (adFramework(scene.engine()) != nullptr) {
    placeAdFramework(scene);
  }
}

}  // namespace ringway::content
