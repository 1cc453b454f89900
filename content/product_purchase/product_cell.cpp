/*
 * Builds one product card of a shop grid and hands its widgets to a ProductUI component, which
 * fills them in later. The card's name and grid position come from the number of children its
 * parent already has, so cards must be added one after another.
 */
#include "content/product_purchase/product_cell.hpp"

#include <string>

#include "content/menu_scenes/menu_layout.hpp"
#include "content/menu_scenes/menu_style.hpp"
#include "game/products/product_ui.hpp"

namespace ringway::content {
namespace {

using namespace menu;  // NOLINT(google-build-using-namespace): the screen builders' vocabulary

constexpr glm::vec2 CellSize{380.0F, 250.0F};
// The step is 20 more than the cell size in both directions, which is the gap between cells.
constexpr glm::vec2 CellStep{400.0F, 270.0F};
constexpr glm::vec2 PriceButtonSize{170.0F, 48.0F};

/// Where the i-th cell sits in its parent: rows of `ProductCellColumns` from the top.
glm::vec2 cellPosition(std::size_t index) {
  const std::size_t rowIndex = index / ProductCellColumns;
  const auto column = static_cast<float>(index % ProductCellColumns);
  const auto row = static_cast<float>(rowIndex);
  // Centres the row on the parent's middle. With 2 columns the first is at -200, and index 3
  // (column 1, row 1) lands at x = 200, y = -125 - 270 = -395.
  const float firstColumn = -CellStep.x * static_cast<float>(ProductCellColumns - 1) / 2.0F;
  return {firstColumn + CellStep.x * column, -CellSize.y / 2.0F - CellStep.y * row};
}

/// A price button whose caption is the price, with the currency's picture beside it.
rw::ui::Button& priceButton(rw::GameObject& cell, const std::string& name, const char* currency, float x,
                            rw::Handle<rw::ui::Text>& price) {
  rw::ui::Button& b = buttonAt(cell, name, "0", Bottom, {x, 36.0F}, PriceButtonSize);
  // Touches on the picture have to reach the button beneath it.
  imageAt(b.gameObject(), "Currency", currency, Left, {24.0F, 0.0F}, {30.0F, 30.0F}).raycastTarget = false;
  // Hands the caption back through the reference parameter, so ProductUI can replace the initial
  // "0".
  price = textOf(*b.gameObject().findChild("Caption")->getComponent<rw::ui::Text>());
  return b;
}

}  // namespace

rw::GameObject& buildProductCell(rw::Scene& scene, rw::GameObject* parent) {
  // Anything else already in the parent also takes up a grid place. Without a parent the index is
  // 0.
  const std::size_t index = parent != nullptr ? parent->children().size() : 0;
  rw::GameObject& cell = scene.create("ProductCell" + std::to_string(index), parent);
  place(cell, Top, cellPosition(index), CellSize);
  auto& frame = cell.addComponent<rw::ui::Image>();
  frame.sprite = sprites::Frame;
  sliceFrame(frame);
  auto& ui = cell.addComponent<ProductUI>();

  ui.Name = textOf(labelAt(cell, "Name", "", Top, {0.0F, -26.0F}, {340.0F, 36.0F}));
  ui.Icon = handleOf(imageAt(cell, "Icon", sprites::Product, Left, {70.0F, 20.0F}, {96.0F, 96.0F}));
  labelAt(cell, "AmmountCaption", "Per purchase", Centre, {60.0F, 44.0F}, {160.0F, 28.0F}).fontSize = 18.0F;
  ui.Ammount = textOf(labelAt(cell, "Ammount", "", Centre, {150.0F, 44.0F}, {80.0F, 28.0F}));
  // The caption belongs to the count, so a one-off product hides both.
  rw::ui::Text& count =
      labelAt(cell, "ConsumablePurchasedCount", "", Centre, {150.0F, 10.0F}, {80.0F, 28.0F});
  labelAt(count.gameObject(), "OwnedCaption", "Owned", Centre, {-90.0F, 0.0F}, {160.0F, 28.0F}).fontSize =
      18.0F;
  ui.ConsumablePurchasedCount = textOf(count);
  ui.NonConsumableLockedImage =
      imageAt(cell, "NonConsumableLockedImage", sprites::Padlock, TopRight, {-28.0F, -28.0F}, {36.0F, 36.0F})
          .gameObject()
          .handle();
  // Shares its corner with the padlock, so only one of the two should show.
  ui.NonConsumablePurchasedImage =
      imageAt(cell, "NonConsumablePurchasedImage", sprites::Tick, TopRight, {-28.0F, -28.0F}, {36.0F, 36.0F})
          .gameObject()
          .handle();
  rw::ui::Text& stat = labelAt(cell, "DebugStat", "", Bottom, {0.0F, 82.0F}, {360.0F, 22.0F});
  stat.fontSize = 14.0F;
  ui.DebugStat = textOf(stat);
  // The two price buttons are 190 apart and 170 wide, which leaves 20 between them.
  ui.CoinPurchaseButton =
      handleOf(priceButton(cell, "CoinPurchaseButton", "ui/icons/coin", -95.0F, ui.PriceInCoins));
  ui.DiamondPurchaseButton =
      handleOf(priceButton(cell, "DiamondPurchaseButton", "ui/icons/diamond", 95.0F, ui.PriceInDiamonds));
  return cell;
}

}  // namespace ringway::content
