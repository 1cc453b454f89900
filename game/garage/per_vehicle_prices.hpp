#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace ringway {

class VehicleLockController;

/// Prices the items of one garage shop for the garage vehicle they would be bought for: each time
/// the shop opens, every lock of `Locks` gets `PricePerVehicle[n]` (n = "SelectedVehicle", the
/// vehicle its per-vehicle key belongs to), and the item `FreeItem` is free on every vehicle (the
/// paint and wheels a vehicle comes with). Placed on the shop's menu object, so it runs before
/// the locks below it take up their state.
class PerVehiclePrices : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "PerVehiclePrices";

  std::vector<rw::Handle<VehicleLockController>> Locks;
  /// Index = garage vehicle number. A vehicle beyond the list keeps the prices it had.
  std::vector<int> PricePerVehicle;
  /// -1: every item costs the vehicle's price.
  int FreeItem = 0;

  void onEnable() override;
  /// Sets the prices for the current garage vehicle and re-evaluates every lock.
  void ApplyPrices();
};

}  // namespace ringway
