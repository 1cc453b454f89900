#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

namespace ringway {

/// A global purchase lock: the item behind it is open once the key `prefix` + `id` holds a
/// non-zero value. A free item (price 0 or less) opens itself the first time it is shown.
/// Purchases are not refused here: each calling screen checks the balance first.
class LockController : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "LockController";
  static void describe(rw::TypeBuilder<LockController>& type);

  int price = 0;
  rw::Handle<rw::ui::Text> priceText;
  int totalCoins = 0;
  rw::ObjectHandle lockImage;
  bool islocked = false;
  std::string prefix;
  int id = 0;
  rw::ObjectHandle Hover;

  void onEnable() override;
  /// "price/price" once the balance covers the price, else "balance/price".
  void PriceDisplay();
  void Unlock(bool locked);
  void Purchase();

  [[nodiscard]] std::string key() const;
};

}  // namespace ringway
