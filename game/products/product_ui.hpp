/*
 * Holds handles to the parts of one product cell and has no behaviour of its own.
 * ProductsPurchaseHandler wires the two buttons and sets the icon, testing each handle first, and
 * a ProductInfo keeps a handle to the whole cell.
 */
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace ringway {

/// A product cell of the product screen.
class ProductUI : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "ProductUI";
  rw::Handle<rw::ui::Text> PriceInCoins;
  rw::Handle<rw::ui::Text> PriceInDiamonds;
  rw::Handle<rw::ui::Text> Name;
  rw::Handle<rw::ui::Text> ConsumablePurchasedCount;
  rw::Handle<rw::ui::Text> Ammount;
  rw::Handle<rw::ui::Text> DebugStat;
  rw::ObjectHandle NonConsumableLockedImage;
  rw::Handle<rw::ui::Image> Icon;
  rw::ObjectHandle NonConsumablePurchasedImage;
  rw::Handle<rw::ui::Button> CoinPurchaseButton;
  rw::Handle<rw::ui::Button> DiamondPurchaseButton;
};

}  // namespace ringway
