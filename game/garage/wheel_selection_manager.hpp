#pragma once

#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"

namespace ringway {

class VehiclesController;

/// The wheel shop: picking a set fits copies of its tyre onto every wheel of the shown garage
/// vehicle as a preview (hiding the vehicle's own four road wheels), buying unlocks it for that
/// vehicle, and `Select` stores it under n + "WheelNum", n being the carousel's own vehicle
/// number.
class WheelSelectionManager : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "WheelSelectionManager";
  static void describe(rw::TypeBuilder<WheelSelectionManager>& type);

  /// The carousel's menu index of this shop.
  static constexpr int ShopMenu = 1;

  /// One button per wheel set, each with a per-vehicle lock.
  std::vector<rw::ObjectHandle> WheelButtons;
  /// The tyre models; set i belongs to button i.
  std::vector<rw::Template> Wheels;
  rw::Handle<VehiclesController> selectedVehicle;
  /// The tyres fitted as preview now (4 or 6).
  std::vector<rw::ObjectHandle> InstantiatedWheels;
  int TotalCoins = 0;
  int SelectedIndex = 0;
  int VehicleIndex = 0;

  void start() override;

  void WheelSelectionButtonPressed(int index);
  void DisplayWheels();
  void SetActiveWheelRenderer(bool flag);
  void RemoveTyres();
  rw::ObjectHandle AddTyre(int wheelIndex, const rw::ObjectHandle& obj);
  void Buy();
  void Select();
  void BackFromWheelSelection();

 private:
  /// The set stored for the carousel's vehicle; one that is not in the shop reads as set 0.
  [[nodiscard]] int storedSet();
};

}  // namespace ringway
