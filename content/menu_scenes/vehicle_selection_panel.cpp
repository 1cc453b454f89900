#include "content/menu_scenes/company_badge.hpp"
#include "content/menu_scenes/main_menu_build.hpp"
#include "content/menu_scenes/menu_layout.hpp"

namespace ringway::content::menu {

void buildVehicleSelectionPanel(rw::Scene& /*scene*/, MainMenuBuild& build) {
  rw::GameObject& panel = *build.selectionPanel;
  VehicleSelectionController& selection = *build.selection;
  selection.Vehicles = build.selectionVehicleObjects;
  selection.VehicleSelection = build.selectionPanel;
  selection.VehicleSelectionObjs = build.stage;

  labelAt(panel, "VSTitle", "Choose Your Vehicle", Top, {0.0F, -40.0F});
  rw::ui::Text& coins = labelAt(panel, "VSCoinsText", "0", TopRight, {-120.0F, -40.0F}, {200.0F, 40.0F});
  selection.TotalCoins = textOf(coins);
  build.menu->TotalCoinsTextInVS = textOf(coins);
  const CompanyBadge badge = companyBadge(panel, "InVS", build);
  CompanyInfo& company = *build.company;
  company.CompanyNameInVS = textOf(*badge.company);
  company.OwnerNameInVS = textOf(*badge.driver);
  company.LogoImageInVS = handleOf(*badge.logo);
  company.DriverAvatarInVS = handleOf(*badge.avatar);

  rw::GameObject& bars = box(panel, "VSPerformance", BottomLeft, {220.0F, 120.0F}, {420.0F, 160.0F});
  labelAt(bars, "VSSpeedLabel", "Speed", Left, {70.0F, 45.0F}, {120.0F, 30.0F});
  selection.SpeedPower = handleOf(barAt(bars, "VSSpeedBar", Left, {270.0F, 45.0F}));
  labelAt(bars, "VSBrakesLabel", "Brakes", Left, {70.0F, 0.0F}, {120.0F, 30.0F});
  selection.BrakesPower = handleOf(barAt(bars, "VSBrakesBar", Left, {270.0F, 0.0F}));
  labelAt(bars, "VSHandlingLabel", "Handling", Left, {70.0F, -45.0F}, {120.0F, 30.0F});
  selection.HandlingPower = handleOf(barAt(bars, "VSHandlingBar", Left, {270.0F, -45.0F}));

  // The buy button carries the price in its caption.
  rw::ui::Button& buy = buttonAt(panel, "VSBuyButton", "Buy", Bottom, {0.0F, 130.0F});
  bindClick(buy, selection, "PurchaseHandler");
  selection.SelectBtn = buy.gameObject().handle();
  selection.vehiclePriceText = handleOf(*buy.gameObject().findChild("Caption")->getComponent<rw::ui::Text>());

  rw::GameObject& playButtons = area(panel, "VSPlayButtons", Bottom, {0.0F, 130.0F}, {480.0F, 60.0F});
  selection.PlayBtn = playButtons.handle();
  rw::ui::Button& play = buttonAt(playButtons, "VSPlayButton", "Play", Centre, {-120.0F, 0.0F});
  bindClick(play, selection, "PlayClick");
  bindClick(play, *build.buttons, "StartButtonPressed");
  rw::ui::Button& done = buttonAt(playButtons, "VSContinueButton", "Done", Centre, {120.0F, 0.0F});
  bindClick(done, selection, "NextClick");
  showOnClick(done, {build.garageVehicles}, true);
  showOnClick(done, {build.selectionVehicles}, false);

  // Drive at once: chooses the vehicle when it is open and goes on to the level selection.
  rw::ui::Button& drive = buttonAt(panel, "VSDriveButton", "Drive", BottomRight, {-140.0F, 130.0F});
  bindClick(drive, selection, "Play2Click");
  const rw::ObjectHandle panelHandle = build.selectionPanel;
  const auto buttons = build.buttons;
  drive.onClick.add([panelHandle, buttons] {
    const rw::GameObject* p = panelHandle.get();
    if (p != nullptr && !p->activeSelf()) {
      if (MainMenuButtons* b = buttons.get()) {
        b->StartButtonPressed();
      }
    }
  });

  rw::ui::Button& next = buttonAt(panel, "VSNextButton", ">", Right, {-60.0F, 0.0F}, {72.0F, 72.0F});
  bindClick(next, selection, "Nextclick");
  selection.NextBtn = next.gameObject().handle();
  rw::ui::Button& previous = buttonAt(panel, "VSPrevButton", "<", Left, {60.0F, 0.0F}, {72.0F, 72.0F});
  bindClick(previous, selection, "PrevClick");
  selection.PrevBtn = previous.gameObject().handle();

  rw::ui::Button& back = buttonAt(panel, "VSBackButton", "Back", TopLeft, {100.0F, -150.0F}, SmallButton);
  bindClick(back, selection, "BackClick");
  // The main panel shows the garage's vehicle on the turntable again.
  showOnClick(back, {build.stage, build.garageVehicles}, true);
  showOnClick(back, {build.selectionVehicles}, false);

  rw::GameObject& dialog = area(panel, "VSPurchaseDialog", Centre, {0.0F, 0.0F}, {560.0F, 280.0F}, false);
  rw::GameObject& frame = box(dialog, "VSPurchaseFrame", Centre, {0.0F, 0.0F}, {560.0F, 280.0F});
  labelAt(frame, "VSPurchaseTitle", "Buy Vehicle", Top, {0.0F, -30.0F});
  labelAt(frame, "VSPurchaseMessage", "", Centre, {0.0F, 20.0F}, {520.0F, 60.0F});
  bindClick(buttonAt(frame, "VSPurchaseYes", "Yes", Bottom, {-110.0F, 45.0F}, SmallButton), selection,
            "YesClick");
  bindClick(buttonAt(frame, "VSPurchaseNo", "No", Bottom, {110.0F, 45.0F}, SmallButton), selection,
            "NoClick");
  selection.PurchaseDialog = dialog.handle();

  rw::GameObject& noCoins = box(panel, "VSNotCoinsDialog", Centre, {0.0F, 0.0F}, {520.0F, 260.0F}, false);
  labelAt(noCoins, "VSNotCoinsText", "Not enough coins.", Centre, {0.0F, 40.0F});
  bindClick(buttonAt(noCoins, "VSNotCoinsOk", "OK", Bottom, {0.0F, 50.0F}, SmallButton), selection,
            "OkClick");
  selection.NotCoinsDialog = noCoins.handle();
}

}  // namespace ringway::content::menu
