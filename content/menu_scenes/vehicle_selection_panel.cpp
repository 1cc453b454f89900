/*
 * Builds the panel where the player browses, buys and chooses a vehicle, and wires it to the
 * selection controller. The controller receives handles to the texts, bars, buttons and dialogs,
 * and the buttons call its methods by name. Leaving through Done or Back also swaps the
 * selection's vehicles for the garage's. The panel, the controller, the menu, the company info and
 * the menu buttons must already be set in the build.
 */
#include "content/menu_scenes/company_badge.hpp"
#include "content/menu_scenes/main_menu_build.hpp"
#include "content/menu_scenes/menu_icons.hpp"
#include "content/menu_scenes/menu_layout.hpp"
#include "content/menu_scenes/screen_marks.hpp"

namespace ringway::content::menu {

void buildVehicleSelectionPanel(rw::Scene& /*scene*/, MainMenuBuild& build) {
  rw::GameObject& panel = *build.selectionPanel;
  VehicleSelectionController& selection = *build.selection;
  selection.Vehicles = build.selectionVehicleObjects;
  selection.VehicleSelection = build.selectionPanel;
  selection.VehicleSelectionObjs = build.stage;

  titleAt(panel, "VSTitle", "Choose Your Vehicle", Top, {0.0F, -40.0F}, {560.0F, 56.0F});
  rw::ui::Text& name = labelAt(panel, "VSVehicleName", "", Top, {0.0F, -92.0F}, {360.0F, 40.0F});
  auto& shown = name.gameObject().addComponent<ShownVehicleName>();
  // Names follow catalog order and are looked up with the controller's VehicleIndex, so the
  // selection's vehicle objects must be in the same order.
  for (const VehicleSpec& vehicle : build.catalog.vehicles) {
    shown.Names.push_back(vehicle.name);
  }
  // Once the controller is gone this returns -1, which the name view turns into an empty text.
  shown.ShownIndex = [panelSelection = build.selection] {
    const VehicleSelectionController* s = panelSelection.get();
    return s != nullptr ? s->VehicleIndex : -1;
  };
  shown.Label = textOf(name);
  rw::GameObject& balance = solidBox(panel, "VSBalance", TopRight, {-130.0F, -150.0F}, {220.0F, 56.0F});
  rw::ui::Text& coins = amountAt(balance, "VSCoinsText", icons::Coin, Centre, {0.0F, 0.0F}, {190.0F, 44.0F});
  selection.TotalCoins = textOf(coins);
  // The same balance text is registered with both the controller and the menu, so either can
  // refresh it.
  build.menu->TotalCoinsTextInVS = textOf(coins);
  const CompanyBadge badge = companyBadge(panel, "InVS", build);
  CompanyInfo& company = *build.company;
  company.CompanyNameInVS = textOf(*badge.company);
  company.OwnerNameInVS = textOf(*badge.driver);
  company.LogoImageInVS = handleOf(*badge.logo);
  company.DriverAvatarInVS = handleOf(*badge.avatar);

  rw::GameObject& bars = solidBox(panel, "VSPerformance", BottomLeft, {230.0F, 120.0F}, {440.0F, 160.0F});
  struct Bar {
    const char* name;
    const char* caption;
    const char* icon;
    // A pointer to one of the controller's slider fields, which lets a single loop fill three
    // different members.
    rw::Handle<rw::ui::Slider> VehicleSelectionController::*field;
    float y;
  };
  static constexpr Bar Bars[] = {
      {"VSSpeed", "Speed", "speed", &VehicleSelectionController::SpeedPower, 45.0F},
      {"VSBrakes", "Brakes", "brakes", &VehicleSelectionController::BrakesPower, 0.0F},
      {"VSHandling", "Handling", "handling", &VehicleSelectionController::HandlingPower, -45.0F},
  };
  for (const Bar& bar : Bars) {
    const std::string prefix = bar.name;
    iconAt(bars, prefix + "Icon", bar.icon, Left, {30.0F, bar.y}, {30.0F, 30.0F});
    labelAt(bars, prefix + "Label", bar.caption, Left, {105.0F, bar.y}, {110.0F, 30.0F}).fontSize = 20.0F;
    // For the "VSBrakes" row this assigns selection.BrakesPower.
    selection.*bar.field = handleOf(barAt(bars, prefix + "Bar", Left, {290.0F, bar.y}));
  }

  // The buy button carries the price in its caption, after the coin.
  rw::ui::Button& buy =
      iconButtonAt(panel, "VSBuyButton", "Buy", icons::Coin, Bottom, {0.0F, 134.0F}, {280.0F, 64.0F});
  mainAction(buy);
  bindClick(buy, selection, "PurchaseHandler");
  selection.SelectBtn = buy.gameObject().handle();
  // The controller rewrites the price through the button's "Caption" child. That child is
  // dereferenced directly, so it must keep this name.
  selection.vehiclePriceText = handleOf(*buy.gameObject().findChild("Caption")->getComponent<rw::ui::Text>());

  // Sits exactly where the buy button is, so only one of the two should be active at a time.
  // Inside its width of 560, Play covers -260 to 20 and Done covers 75 to 255.
  rw::GameObject& playButtons = area(panel, "VSPlayButtons", Bottom, {0.0F, 134.0F}, {560.0F, 64.0F});
  selection.PlayBtn = playButtons.handle();
  rw::ui::Button& play =
      iconButtonAt(playButtons, "VSPlayButton", "Play", "play", Centre, {-120.0F, 0.0F}, {280.0F, 64.0F});
  mainAction(play);
  bindClick(play, selection, "PlayClick");
  bindClick(play, *build.buttons, "StartButtonPressed");
  rw::ui::Button& done =
      iconButtonAt(playButtons, "VSContinueButton", "Done", "tick", Centre, {165.0F, 0.0F}, {180.0F, 56.0F});
  bindClick(done, selection, "NextClick");
  // The garage's vehicles return as the selection's are hidden, so both sets are not left showing
  // together.
  showOnClick(done, {build.garageVehicles}, true);
  showOnClick(done, {build.selectionVehicles}, false);

  // Drive at once: chooses the vehicle when it is open and goes on to the level selection.
  rw::ui::Button& drive =
      iconButtonAt(panel, "VSDriveButton", "Drive", "steering_wheel", BottomRight, {-140.0F, 134.0F});
  bindClick(drive, selection, "Play2Click");
  const rw::ObjectHandle panelHandle = build.selectionPanel;
  const auto buttons = build.buttons;
  // The panel's visibility serves as the result of Play2Click, so this listener has to be added
  // after that one. A hidden panel means the choice went through and the start handler runs; a
  // visible panel leaves the player here.
  drive.onClick.add([panelHandle, buttons] {
    const rw::GameObject* p = panelHandle.get();
    if (p != nullptr && !p->activeSelf()) {
      if (MainMenuButtons* b = buttons.get()) {
        b->StartButtonPressed();
      }
    }
  });

  rw::ui::Button& next = arrowButtonAt(panel, "VSNextButton", true, Right, {-60.0F, 0.0F});
  // The spelling matters: "Nextclick" is the arrow's handler, while "NextClick" belongs to the
  // Done button.
  bindClick(next, selection, "Nextclick");
  selection.NextBtn = next.gameObject().handle();
  rw::ui::Button& previous = arrowButtonAt(panel, "VSPrevButton", false, Left, {60.0F, 0.0F});
  bindClick(previous, selection, "PrevClick");
  selection.PrevBtn = previous.gameObject().handle();

  rw::ui::Button& back =
      iconButtonAt(panel, "VSBackButton", "Back", "back", TopLeft, {100.0F, -150.0F}, SmallButton);
  bindClick(back, selection, "BackClick");
  // The main panel shows the garage's vehicle on the turntable again.
  showOnClick(back, {build.stage, build.garageVehicles}, true);
  showOnClick(back, {build.selectionVehicles}, false);

  // The confirmation's text is child 1 of its child 0, as the controller finds it: child 0 is the frame.
  rw::GameObject& dialog = area(panel, "VSPurchaseDialog", Centre, {0.0F, 0.0F}, {0.0F, 0.0F}, false);
  // The dialog is created with zero size, and this stretches it over the panel.
  fill(dialog);
  modal(dialog);
  rw::GameObject& frame = box(dialog, "VSPurchaseFrame", Centre, {0.0F, 0.0F}, {560.0F, 280.0F});
  labelAt(frame, "VSPurchaseTitle", "Buy Vehicle", Top, {0.0F, -30.0F});
  // Has to stay the second widget added to the frame; another one added ahead of it would shift
  // the child index the controller uses.
  labelAt(frame, "VSPurchaseMessage", "", Centre, {0.0F, 20.0F}, {520.0F, 60.0F});
  bindClick(buttonAt(frame, "VSPurchaseYes", "Yes", Bottom, {-110.0F, 45.0F}, SmallButton), selection,
            "YesClick");
  bindClick(buttonAt(frame, "VSPurchaseNo", "No", Bottom, {110.0F, 45.0F}, SmallButton), selection,
            "NoClick");
  selection.PurchaseDialog = dialog.handle();

  rw::GameObject& noCoins = *modalAt(panel, "VSNotCoinsDialog", {520.0F, 260.0F}).frame;
  labelAt(noCoins, "VSNotCoinsText", "Not enough coins.", Centre, {0.0F, 40.0F});
  bindClick(buttonAt(noCoins, "VSNotCoinsOk", "OK", Bottom, {0.0F, 50.0F}, SmallButton), selection,
            "OkClick");
  // The controller is given the frame's parent, which is the whole modal, and not just the frame.
  selection.NotCoinsDialog = noCoins.parent();
}

}  // namespace ringway::content::menu
