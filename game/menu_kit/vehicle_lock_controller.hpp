#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

namespace ringway {

/// A per-vehicle purchase lock (garage vehicles, paints, wheel sets): its key starts with the
/// garage's "SelectedVehicle" read when the key is formed, so each vehicle buys the item
/// separately. Open exactly when the key holds 1 or the item is free. Without `LockIcon` it
/// tracks the state and performs purchases but changes no visuals.
class VehicleLockController : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "VehicleLockController";
  static void describe(rw::TypeBuilder<VehicleLockController>& type);

  int price = 0;
  bool islocked = false;
  int totalCoins = 0;
  int id = 0;
  std::string prefix;
  rw::ObjectHandle LockIcon;
  rw::ObjectHandle hover;
  rw::ObjectHandle BuyButton;
  rw::ObjectHandle SelectButton;
  rw::Handle<rw::ui::Text> PriceText;

  void onEnable() override;
  void Unlock();
  /// The caller has checked that the balance covers the price.
  void Purchase();

  [[nodiscard]] std::string key() const;
};

}  // namespace ringway
