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
class SoundController;
class VehicleLockController;

/// The garage carousel: one garage vehicle at a time with its performance bars, browsing without
/// wrap-around, select or buy, and the doors to the customisation and upgrade panels. Browsing
/// onto an open vehicle makes it the garage's vehicle ("SelectedVehicle") at once, which picks
/// every per-vehicle key and lock of the garage shops.
class VehiclesController : public rw::Component, public VehicleLineup {
 public:
  static constexpr std::string_view TypeName = "VehiclesController";
  static void describe(rw::TypeBuilder<VehiclesController>& type);

  /// Index = garage vehicle number; each carries a `VehicleLockController` and a
  /// `VehicleSpecifications`.
  std::vector<rw::ObjectHandle> Vehicles;
  rw::ObjectHandle LockIcon;
  /// The price of a locked vehicle, or "Select" for an open one.
  rw::Handle<rw::ui::Text> VehiclePrice;
  rw::ObjectHandle CarMenu;
  rw::ObjectHandle PurchaseButton;
  rw::ObjectHandle SelectButton;
  /// Shared by every garage shop.
  rw::ObjectHandle NotEnoughCoinsDialog;
  rw::ObjectHandle BlackOut;
  int SelectedVehicle = 0;
  rw::Handle<rw::ui::Slider> SpeedPower;
  rw::Handle<rw::ui::Slider> BrakesPower;
  rw::Handle<rw::ui::Slider> HandlingPower;
  int TotalCoins = 0;
  rw::ObjectHandle VehiclePersonalizeMenu;
  rw::ObjectHandle VehiclePersonalizeMenu_Customize;
  rw::ObjectHandle CarPerformance;
  /// Customisation sub-menus: 1 the wheel shop, 2 and 5 the gloss and matte paint shops.
  std::vector<rw::ObjectHandle> Menus;
  std::vector<rw::ObjectHandle> UpgradeMenus;
  rw::ObjectHandle NextBtn;
  rw::ObjectHandle PrevBtn;
  rw::Handle<SoundController> sounds;
  /// Asks before a vehicle is paid for, then says what was bought; without them a vehicle is
  /// bought at the first press.
  rw::Handle<MessageDialog> PurchaseConfirm;
  rw::Handle<MessageDialog> PurchaseDone;
  /// Shown in those messages, by garage vehicle number.
  std::vector<std::string> VehicleNames;
  rw::ObjectHandle MainMenu;
  rw::ObjectHandle VehicleSelection;
  rw::ObjectHandle MM_Cam;
  rw::ObjectHandle VS_Cam;

  void awake() override;
  void start() override;

  void ShowVehicles();
  void VehicleSpecifications(int i);
  void VehiclesLockController(int i);
  void NextVehicle();
  void PreviousVehicle();
  void SelectOrBuy();
  void PurchaseVehicle();
  void Ok_NotEnoughCoins();
  void BackToVehicleSelection();
  void OpenMenu(int i);
  void CloseMenu(int i);
  void OpenUpgradeMenu(int i);
  void CloseUpgradeMenu(int i);
  void UpgradeButtonPressed();
  void CustomizeButtonPressed();

  /// The per-vehicle lock of garage vehicle `i`, or null when there is none.
  [[nodiscard]] VehicleLockController* lockOf(int i) const;

  // --- VehicleLineup ---
  void followChosenVehicle(int vehicle) override;
  /// The unlock key is written under every garage vehicle number: a per-vehicle key starts with
  /// the garage vehicle shown open last, so a key written under one number alone would lock the
  /// vehicle again as soon as another vehicle had been shown.
  void recordOwnedVehicle(int vehicle) override;
  /// The vehicle's name for messages ("vehicle 3" when it has none).
  [[nodiscard]] std::string vehicleName(int vehicle) const;
  /// Garage vehicle `i`, or null.
  [[nodiscard]] rw::GameObject* vehicle(int i) const;

 private:
  void switchMenu(const std::vector<rw::ObjectHandle>& menus, int i, bool open);
};

}  // namespace ringway
