#include <string>

#include "content/menu_scenes/main_menu_build.hpp"
#include "content/menu_scenes/menu_layout.hpp"
#include "content/menu_scenes/menu_style.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/menus/coins_controller.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway::content::menu {
namespace {

rw::Handle<rw::ui::Slider> performanceBar(rw::GameObject& panel, const std::string& name,
                                          const std::string& caption, float y) {
  labelAt(panel, name + "Label", caption, Left, {70.0F, y}, {120.0F, 30.0F});
  return handleOf(barAt(panel, name, Left, {270.0F, y}));
}

void performancePanel(rw::GameObject& panel, MainMenuBuild& build) {
  rw::GameObject& performance = box(panel, "CarPerformance", BottomLeft, {220.0F, 120.0F}, {420.0F, 160.0F});
  VehiclesController& garage = *build.garage;
  garage.SpeedPower = performanceBar(performance, "SpeedBar", "Speed", 45.0F);
  garage.BrakesPower = performanceBar(performance, "BrakesBar", "Brakes", 0.0F);
  garage.HandlingPower = performanceBar(performance, "HandlingBar", "Handling", -45.0F);
  garage.CarPerformance = performance.handle();
  build.menu->CarPerformance = performance.handle();
}

/// Leaving the garage: back to the main panel with the main menu camera, and the carousel's own
/// buttons shown again for the next visit.
void leaveGarage(rw::ui::Button& button, MainMenuBuild& build) {
  VehiclesController& garage = *build.garage;
  showOnClick(button, {build.garagePanel, build.garageCamera, build.customise, garage.VehiclePersonalizeMenu},
              false);
  showOnClick(button, {garage.NextBtn, garage.PrevBtn, garage.CarPerformance}, true);
  bindClick(button, garage, "ShowVehicles");
  bindClick(button, *build.menu, "BackToMainMenu");
}

void upgradeGroup(rw::GameObject& panel, MainMenuBuild& build) {
  VehiclesController& garage = *build.garage;
  rw::GameObject& upgrades = area(panel, "UpgradeGroup", Right, {-200.0F, 0.0F}, {360.0F, 520.0F}, false);
  garage.VehiclePersonalizeMenu = upgrades.handle();
  static constexpr const char* Parts[] = {"Engine", "Brakes", "Grip"};
  float y = 180.0F;
  for (int i = 0; i < 3; ++i) {
    const std::string part = Parts[i];
    bindClick(buttonAt(upgrades, "Upgrade" + part + "Button", part, Centre, {0.0F, y}), garage,
              "OpenUpgradeMenu", {std::int64_t{i}});
    rw::GameObject& sub = box(panel, part + "UpgradeMenu", Centre, {0.0F, 0.0F}, {520.0F, 320.0F}, false);
    labelAt(sub, part + "UpgradeText", part + " upgrades arrive with the next season.", Centre, {0.0F, 30.0F},
            {460.0F, 60.0F});
    bindClick(buttonAt(sub, part + "UpgradeClose", "Close", Bottom, {0.0F, 50.0F}, SmallButton), garage,
              "CloseUpgradeMenu", {std::int64_t{i}});
    garage.UpgradeMenus.push_back(sub.handle());
    y -= 70.0F;
  }
  rw::ui::Button& back = buttonAt(upgrades, "UpgradeBackButton", "Back", Centre, {0.0F, y});
  bindClick(back, garage, "BackToVehicleSelection");
  showOnClick(back, {garage.NextBtn, garage.PrevBtn}, true);
  bindClick(back, garage, "ShowVehicles");
}

void carMenu(rw::GameObject& panel, MainMenuBuild& build) {
  VehiclesController& garage = *build.garage;
  rw::GameObject& customise = area(panel, "CustomizeGroup", Centre, {0.0F, 0.0F}, {1280.0F, 720.0F}, false);
  build.customise = customise.handle();
  garage.VehiclePersonalizeMenu_Customize = customise.handle();
  rw::GameObject& menu = box(customise, "CarMenu", Right, {-170.0F, 0.0F}, {300.0F, 600.0F});
  build.carMenu = menu.handle();
  garage.CarMenu = menu.handle();

  struct Entry {
    const char* name;
    const char* caption;
    GarageMenu menu;
  };
  static constexpr Entry Entries[] = {
      {"OpenPaintButton", "Paint", GlossPaintMenu},
      {"OpenMattePaintButton", "Matte Paint", MattePaintMenu},
      {"OpenWheelsButton", "Wheels", WheelMenu},
      {"OpenSkinsButton", "Skins", SkinMenu},
      {"OpenSeatsButton", "Seats", SeatMenu},
      {"OpenPlateButton", "Number Plate", PlateMenu},
      {"OpenLightsButton", "Police Lights", LightsMenu},
  };
  float y = 230.0F;
  const auto paint = build.paint;
  const auto wheels = build.wheels;
  for (const Entry& entry : Entries) {
    rw::ui::Button& open = buttonAt(menu, entry.name, entry.caption, Centre, {0.0F, y});
    bindClick(open, garage, "OpenMenu", {std::int64_t{entry.menu}});
    // Opening a shop previews the vehicle's stored choice, which also shows whether that item is
    // bought for this vehicle.
    if (entry.menu == GlossPaintMenu || entry.menu == MattePaintMenu) {
      const bool matte = entry.menu == MattePaintMenu;
      open.onClick.add([paint, matte] {
        if (VehiclesColorController* p = paint.get()) {
          rw::PreferenceStore& prefs = p->engine().prefs();
          const int stored = prefs.getInt(keys::color(prefs.getInt(keys::SelectedVehicle)));
          matte ? p->SetMatColor(stored) : p->SetColor(stored);
        }
      });
    } else if (entry.menu == WheelMenu) {
      open.onClick.add([wheels] {
        if (WheelSelectionManager* w = wheels.get()) {
          if (const VehiclesController* carousel = w->selectedVehicle.get()) {
            w->WheelSelectionButtonPressed(
                w->engine().prefs().getInt(keys::wheelNum(carousel->SelectedVehicle)));
          }
        }
      });
    }
    y -= 66.0F;
  }
  rw::ui::Button& done = buttonAt(menu, "CustomizeDoneButton", "Done", Centre, {0.0F, y});
  showOnClick(done, {build.customise}, false);
  showOnClick(done, {garage.NextBtn, garage.PrevBtn, garage.CarPerformance}, true);
  bindClick(done, garage, "ShowVehicles");
}

}  // namespace

void buildGaragePanel(rw::Scene& /*scene*/, MainMenuBuild& build) {
  rw::GameObject& panel = *build.garagePanel;
  VehiclesController& garage = *build.garage;
  garage.VehicleSelection = build.garagePanel;
  labelAt(panel, "GarageTitle", "Garage", Top, {0.0F, -40.0F});
  auto& coins = panel.addComponent<CoinsController>();
  coins.CoinsText =
      textOf(labelAt(panel, "GarageCoinsText", "0", TopRight, {-120.0F, -40.0F}, {200.0F, 40.0F}));

  performancePanel(panel, build);
  garage.LockIcon = imageAt(panel, "GarageLockIcon", sprites::Padlock, Centre, {0.0F, 40.0F}, {96.0F, 96.0F})
                        .gameObject()
                        .handle();
  garage.VehiclePrice =
      textOf(labelAt(panel, "GaragePriceText", "", Bottom, {0.0F, 190.0F}, {240.0F, 40.0F}));
  rw::ui::Button& buy = buttonAt(panel, "GarageBuyButton", "Buy", Bottom, {0.0F, 130.0F});
  bindClick(buy, garage, "SelectOrBuy");
  garage.PurchaseButton = buy.gameObject().handle();
  rw::ui::Button& select = buttonAt(panel, "GarageSelectButton", "Select", Bottom, {0.0F, 130.0F});
  bindClick(select, garage, "SelectOrBuy");
  garage.SelectButton = select.gameObject().handle();
  rw::ui::Button& next = buttonAt(panel, "GarageNextButton", ">", Right, {-60.0F, 0.0F}, {72.0F, 72.0F});
  bindClick(next, garage, "NextVehicle");
  garage.NextBtn = next.gameObject().handle();
  rw::ui::Button& previous = buttonAt(panel, "GaragePrevButton", "<", Left, {60.0F, 0.0F}, {72.0F, 72.0F});
  bindClick(previous, garage, "PreviousVehicle");
  garage.PrevBtn = previous.gameObject().handle();
  bindClick(buttonAt(panel, "GarageCustomizeButton", "Customise", BottomRight, {-140.0F, 190.0F}), garage,
            "CustomizeButtonPressed");
  bindClick(buttonAt(panel, "GarageUpgradeButton", "Upgrades", BottomRight, {-140.0F, 120.0F}), garage,
            "UpgradeButtonPressed");

  upgradeGroup(panel, build);
  carMenu(panel, build);
  leaveGarage(buttonAt(panel, "GarageBackButton", "Back", TopLeft, {100.0F, -40.0F}, SmallButton), build);

  rw::GameObject& noCoins = box(panel, "NotEnoughCoinsDialog", Centre, {0.0F, 0.0F}, {520.0F, 260.0F}, false);
  labelAt(noCoins, "NotEnoughCoinsText", "Not enough coins.", Centre, {0.0F, 40.0F});
  bindClick(buttonAt(noCoins, "NotEnoughCoinsOk", "OK", Bottom, {0.0F, 50.0F}, SmallButton), garage,
            "Ok_NotEnoughCoins");
  garage.NotEnoughCoinsDialog = noCoins.handle();
}

}  // namespace ringway::content::menu
