#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/menu_kit/vehicle_lineup.hpp"

namespace ringway {

class MessageDialog;

class LockController;
class SoundController;

/// The vehicle selection panel: one vehicle at a time with its performance bars, a buy button
/// with the price while it is locked and a play button once it is open. The choice is stored in
/// "SelectedVehicleNum"; ownership lives in each vehicle's global purchase lock.
class VehicleSelectionController : public rw::Component, public VehicleLineup {
 public:
  static constexpr std::string_view TypeName = "VehicleSelectionController";
  static void describe(rw::TypeBuilder<VehicleSelectionController>& type);

  /// Index i is the value stored in "SelectedVehicleNum"; each carries a `LockController` and a
  /// `VehicleSpecifications`.
  std::vector<rw::ObjectHandle> Vehicles;
  rw::ObjectHandle MainMenu;
  rw::ObjectHandle VehicleSelection;
  rw::ObjectHandle VehicleSelectionObjs;
  rw::Handle<rw::ui::Text> TotalCoins;
  int totalCoinsCount = 0;
  /// Says what was bought after a purchase, when set; names by vehicle index.
  rw::Handle<MessageDialog> PurchaseDone;
  std::vector<std::string> VehicleNames;
  int VehicleIndex = 0;
  rw::ObjectHandle SelectBtn;
  rw::ObjectHandle PlayBtn;
  rw::Handle<rw::ui::Text> vehiclePriceText;
  rw::ObjectHandle NextBtn;
  rw::ObjectHandle PrevBtn;
  /// Its text is the UI text of child 1 of its child 0.
  rw::ObjectHandle PurchaseDialog;
  rw::ObjectHandle NotCoinsDialog;
  rw::Handle<rw::ui::Slider> SpeedPower;
  rw::Handle<rw::ui::Slider> BrakesPower;
  rw::Handle<rw::ui::Slider> HandlingPower;
  rw::Handle<SoundController> sound;

  void start() override;
  void update() override;

  void VehicleDisplay();
  void VehicleLockController(int i);
  void VehicleSpecifications(int i);
  void Nextclick();
  void PrevClick();
  void PurchaseHandler();
  void YesClick();
  void NoClick();
  void OkClick();
  void BackToVehicleSelection();
  void PlayClick();
  void Play2Click();
  void BackClick();
  void NextClick();

  /// The purchase lock of vehicle `i`, or null when there is none.
  [[nodiscard]] LockController* lockOf(int i) const;

  // --- VehicleLineup ---
  void followChosenVehicle(int vehicle) override;
  void recordOwnedVehicle(int vehicle) override;

 private:
  void showBalance();
};

}  // namespace ringway
