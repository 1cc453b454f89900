/*
 * Builds the garage: the arrows that step through the vehicles, the lock, price, buy and select
 * buttons, the performance bars, the upgrade group, the customisation menu and the dialog for too
 * few coins. Handles to the parts go into the one VehiclesController, and the buttons call its
 * operations by name or show and hide objects directly. Later steps read handles that earlier ones
 * stored, so the order of building matters. The customisation container and its list of shops are
 * also left in the build, where the shops are attached afterwards.
 */
#include <string>

#include "content/menu_scenes/main_menu_build.hpp"
#include "content/menu_scenes/menu_icons.hpp"
#include "content/menu_scenes/menu_layout.hpp"
#include "content/menu_scenes/menu_style.hpp"
#include "content/menu_scenes/screen_marks.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/menus/coins_controller.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway::content::menu {
namespace {

// Puts the icon, caption and bar of one rating on a line at height y and returns the bar's handle.
// The bar takes the plain name and the other two add Icon and Label to it, which keeps the three
// objects apart.
rw::Handle<rw::ui::Slider> performanceBar(rw::GameObject& panel, const std::string& name,
                                          const std::string& caption, const char* icon, float y) {
  iconAt(panel, name + "Icon", icon, Left, {30.0F, y}, {30.0F, 30.0F});
  labelAt(panel, name + "Label", caption, Left, {105.0F, y}, {110.0F, 30.0F}).fontSize = 20.0F;
  return handleOf(barAt(panel, name, Left, {290.0F, y}));
}

// The garage and the menu both get a handle to this same box, so either can hide it and the last
// to act decides whether it shows.
void performancePanel(rw::GameObject& panel, MainMenuBuild& build) {
  rw::GameObject& performance =
      solidBox(panel, "CarPerformance", BottomLeft, {230.0F, 120.0F}, {440.0F, 160.0F});
  VehiclesController& garage = *build.garage;
  garage.SpeedPower = performanceBar(performance, "SpeedBar", "Speed", "speed", 45.0F);
  garage.BrakesPower = performanceBar(performance, "BrakesBar", "Brakes", "brakes", 0.0F);
  garage.HandlingPower = performanceBar(performance, "HandlingBar", "Handling", "handling", -45.0F);
  garage.CarPerformance = performance.handle();
  build.menu->CarPerformance = performance.handle();
}

/// Leaving the garage: back to the main panel with the main menu camera, and the carousel's own
/// buttons shown again for the next visit.
void leaveGarage(rw::ui::Button& button, MainMenuBuild& build) {
  // The handles are read now and not at the click, so the customisation container and the upgrade
  // group must already be built. Read too early, they would be empty and those parts would stay
  // open on leaving.
  VehiclesController& garage = *build.garage;
  showOnClick(button, {build.garagePanel, build.garageCamera, build.customise, garage.VehiclePersonalizeMenu},
              false);
  showOnClick(button, {garage.NextBtn, garage.PrevBtn, garage.CarPerformance}, true);
  bindClick(button, garage, "ShowVehicles");
  bindClick(button, *build.menu, "BackToMainMenu");
}

// A part's index is sent by its open and close buttons and is also its menu's position in
// UpgradeMenus: Brakes sends 1 and its box is the second one added. The menus are children of the
// panel and not of the group, so hiding the group doesn't hide them.
void upgradeGroup(rw::GameObject& panel, MainMenuBuild& build) {
  VehiclesController& garage = *build.garage;
  rw::GameObject& upgrades = area(panel, "UpgradeGroup", Right, {-200.0F, 0.0F}, {360.0F, 520.0F}, false);
  garage.VehiclePersonalizeMenu = upgrades.handle();
  static constexpr const char* Parts[] = {"Engine", "Brakes", "Grip"};
  static constexpr const char* Icons[] = {"engine", "brakes", "handling"};
  // The part buttons stand at 180, 110 and 40, which leaves y at -30 for the Back button after the
  // loop.
  float y = 180.0F;
  for (int i = 0; i < 3; ++i) {
    const std::string part = Parts[i];
    bindClick(iconButtonAt(upgrades, "Upgrade" + part + "Button", part, Icons[i], Centre, {0.0F, y}), garage,
              "OpenUpgradeMenu", {std::int64_t{i}});
    rw::GameObject& sub =
        solidBox(panel, part + "UpgradeMenu", Centre, {0.0F, 0.0F}, {520.0F, 320.0F}, false);
    labelAt(sub, part + "UpgradeText", part + " upgrades arrive with the next season.", Centre, {0.0F, 30.0F},
            {460.0F, 60.0F});
    bindClick(buttonAt(sub, part + "UpgradeClose", "Close", Bottom, {0.0F, 50.0F}, SmallButton), garage,
              "CloseUpgradeMenu", {std::int64_t{i}});
    garage.UpgradeMenus.push_back(sub.handle());
    y -= 70.0F;
  }
  rw::ui::Button& back = iconButtonAt(upgrades, "UpgradeBackButton", "Back", "back", Centre, {0.0F, y});
  bindClick(back, garage, "BackToVehicleSelection");
  showOnClick(back, {garage.NextBtn, garage.PrevBtn}, true);
  bindClick(back, garage, "ShowVehicles");
}

// Builds the container for all customisation and, at its right, the list that opens the shops. The
// container is made with no size and then stretched by fill, and the shop menus later become its
// children beside the list.
void carMenu(rw::GameObject& panel, MainMenuBuild& build) {
  VehiclesController& garage = *build.garage;
  rw::GameObject& customise = area(panel, "CustomizeGroup", Centre, {0.0F, 0.0F}, {0.0F, 0.0F}, false);
  fill(customise);
  build.customise = customise.handle();
  garage.VehiclePersonalizeMenu_Customize = customise.handle();
  rw::GameObject& menu = solidBox(customise, "CarMenu", Right, {-170.0F, -40.0F}, {300.0F, 600.0F});
  build.carMenu = menu.handle();
  garage.CarMenu = menu.handle();

  // The menu value is what a click sends to OpenMenu, so it must be the index under which the shop
  // registers itself in the garage's Menus.
  struct Entry {
    const char* name;
    const char* caption;
    const char* icon;
    GarageMenu menu;
  };
  static constexpr Entry Entries[] = {
      {"OpenPaintButton", "Paint", "paint", GlossPaintMenu},
      {"OpenMattePaintButton", "Matte Paint", "paint", MattePaintMenu},
      {"OpenWheelsButton", "Wheels", "wheel", WheelMenu},
      {"OpenSkinsButton", "Skins", "paint", SkinMenu},
      {"OpenSeatsButton", "Seats", "steering_wheel", SeatMenu},
      {"OpenPlateButton", "Number Plate", "info", PlateMenu},
      {"OpenLightsButton", "Police Lights", "flag", LightsMenu},
  };
  // Seven entries at a step of 64 run from 232 down to -152, and the Done button takes the next
  // place at -216. An eighth would move Done to -280, where its lower edge at -307 would pass the
  // end of the 600 high box at -300.
  float y = 232.0F;
  const auto paint = build.paint;
  const auto wheels = build.wheels;
  for (const Entry& entry : Entries) {
    rw::ui::Button& open =
        iconButtonAt(menu, entry.name, entry.caption, entry.icon, Centre, {0.0F, y}, {250.0F, 54.0F});
    bindClick(open, garage, "OpenMenu", {std::int64_t{entry.menu}});
    // Opening a shop previews the vehicle's stored choice, which also shows whether that item is
    // bought for this vehicle.
    if (entry.menu == GlossPaintMenu || entry.menu == MattePaintMenu) {
      const bool matte = entry.menu == MattePaintMenu;
      // The handle and the flag are captured by value, because the click comes long after this
      // function has returned.
      open.onClick.add([paint, matte] {
        if (VehiclesColorController* p = paint.get()) {
          rw::PreferenceStore& prefs = p->engine().prefs();
          // The inner read gives the selected vehicle and the outer one that vehicle's colour:
          // with vehicle 2 selected, the key is keys::color(2).
          const int stored = prefs.getInt(keys::color(prefs.getInt(keys::SelectedVehicle)));
          matte ? p->SetMatColor(stored) : p->SetColor(stored);
        }
      });
    } else if (entry.menu == WheelMenu) {
      // The vehicle is found through the wheel manager's own link to the carousel. If either
      // handle no longer resolves, no preview is made.
      open.onClick.add([wheels] {
        if (WheelSelectionManager* w = wheels.get()) {
          if (const VehiclesController* carousel = w->selectedVehicle.get()) {
            w->WheelSelectionButtonPressed(
                w->engine().prefs().getInt(keys::wheelNum(carousel->SelectedVehicle)));
          }
        }
      });
    }
    y -= 64.0F;
  }
  rw::ui::Button& done =
      iconButtonAt(menu, "CustomizeDoneButton", "Done", "tick", Centre, {0.0F, y}, {250.0F, 54.0F});
  // Hiding the container takes the list and any shop still open in it away together, before the
  // arrows and the performance box return.
  showOnClick(done, {build.customise}, false);
  showOnClick(done, {garage.NextBtn, garage.PrevBtn, garage.CarPerformance}, true);
  bindClick(done, garage, "ShowVehicles");
}

/// The shown vehicle's name, under the garage's title.
void vehicleName(rw::GameObject& panel, MainMenuBuild& build) {
  rw::ui::Text& name = labelAt(panel, "GarageVehicleName", "", Top, {0.0F, -92.0F}, {360.0F, 40.0F});
  // The names are copied in catalogue order, so the carousel's index picks the matching one.
  auto& shown = name.gameObject().addComponent<ShownVehicleName>();
  for (const VehicleSpec& vehicle : build.catalog.vehicles) {
    shown.Names.push_back(vehicle.name);
  }
  // The index is asked for through a handle; -1, which is no vehicle's position, stands for a
  // carousel that is gone.
  shown.ShownIndex = [garage = build.garage] {
    const VehiclesController* carousel = garage.get();
    return carousel != nullptr ? carousel->SelectedVehicle : -1;
  };
  shown.Label = textOf(name);
}

}  // namespace

void buildGaragePanel(rw::Scene& /*scene*/, MainMenuBuild& build) {
  rw::GameObject& panel = *build.garagePanel;
  VehiclesController& garage = *build.garage;
  garage.VehicleSelection = build.garagePanel;
  titleAt(panel, "GarageTitle", "Garage", Top, {0.0F, -40.0F}, {360.0F, 56.0F});
  vehicleName(panel, build);
  auto& coins = panel.addComponent<CoinsController>();
  rw::GameObject& balance = solidBox(panel, "GarageBalance", TopRight, {-130.0F, -40.0F}, {220.0F, 56.0F});
  coins.CoinsText =
      textOf(amountAt(balance, "GarageCoinsText", icons::Coin, Centre, {0.0F, 0.0F}, {190.0F, 44.0F}));

  performancePanel(panel, build);
  garage.LockIcon = imageAt(panel, "GarageLockIcon", sprites::Padlock, Centre, {0.0F, 40.0F}, {96.0F, 96.0F})
                        .gameObject()
                        .handle();
  // A locked vehicle's price sits on its buy button with the coin; the carousel writes "Select" there
  // for an open vehicle, whose buy button is hidden then.
  rw::ui::Button& buy = buttonAt(panel, "GarageBuyButton", "Buy", Bottom, {0.0F, 134.0F}, {300.0F, 64.0F});
  mainAction(buy);
  // The caption moves to the left part of the button, which frees the right part for the coin and
  // the price.
  place(*buy.gameObject().findChild("Caption"), Left, {70.0F, 0.0F}, {120.0F, 50.0F});
  garage.VehiclePrice = textOf(
      amountAt(buy.gameObject(), "GaragePriceText", icons::Coin, Right, {-75.0F, 0.0F}, {140.0F, 44.0F}));
  bindClick(buy, garage, "SelectOrBuy");
  garage.PurchaseButton = buy.gameObject().handle();
  // This button lies on the same spot as the buy button and calls the same operation. The two
  // would cover each other if shown together, and it is the garage that decides what a press
  // means.
  rw::ui::Button& select =
      iconButtonAt(panel, "GarageSelectButton", "Select", "tick", Bottom, {0.0F, 134.0F}, {260.0F, 64.0F});
  mainAction(select);
  bindClick(select, garage, "SelectOrBuy");
  garage.SelectButton = select.gameObject().handle();
  rw::ui::Button& next = arrowButtonAt(panel, "GarageNextButton", true, Right, {-60.0F, 0.0F});
  bindClick(next, garage, "NextVehicle");
  garage.NextBtn = next.gameObject().handle();
  rw::ui::Button& previous = arrowButtonAt(panel, "GaragePrevButton", false, Left, {60.0F, 0.0F});
  bindClick(previous, garage, "PreviousVehicle");
  garage.PrevBtn = previous.gameObject().handle();
  bindClick(
      iconButtonAt(panel, "GarageCustomizeButton", "Customise", "paint", BottomRight, {-140.0F, 190.0F}),
      garage, "CustomizeButtonPressed");
  bindClick(iconButtonAt(panel, "GarageUpgradeButton", "Upgrades", "upgrade", BottomRight, {-140.0F, 120.0F}),
            garage, "UpgradeButtonPressed");

  // Keep these calls after the performance panel and the arrows, whose handles they read to show
  // those parts again. The Back button comes last because it also needs what the first two calls
  // store.
  upgradeGroup(panel, build);
  carMenu(panel, build);
  leaveGarage(iconButtonAt(panel, "GarageBackButton", "Back", "back", TopLeft, {100.0F, -40.0F}, SmallButton),
              build);

  rw::GameObject& noCoins = *modalAt(panel, "NotEnoughCoinsDialog", {520.0F, 260.0F}).frame;
  labelAt(noCoins, "NotEnoughCoinsText", "Not enough coins.", Centre, {0.0F, 40.0F});
  bindClick(buttonAt(noCoins, "NotEnoughCoinsOk", "OK", Bottom, {0.0F, 50.0F}, SmallButton), garage,
            "Ok_NotEnoughCoins");
  // The garage keeps the frame's parent, so hiding it takes away the frame and whatever else
  // modalAt puts around it.
  garage.NotEnoughCoinsDialog = noCoins.parent();
}

}  // namespace ringway::content::menu
