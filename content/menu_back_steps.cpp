#include "content/menu_back_steps.hpp"

namespace ringway::content {
namespace {

BackStep closes(const char* panel, const char* button) {
  return BackStep{panel, button, {}, {}};
}

BackStep sends(const char* panel, const char* receiver, const char* operation) {
  return BackStep{panel, {}, receiver, operation};
}

}  // namespace

std::vector<BackStep> mainMenuBackSteps() {
  return {
      // Dialogs opened over everything else.
      closes("RatingDialogue", "RemindMeLaterButton"),
      closes("UpdateDialogue", "UpdateCloseButton"),
      closes("PrivacyDialogue", "PrivacyCloseButton"),
      closes("InformationDialogue", "InformationCloseButton"),
      closes("DailyRewardDialogue", "DailyRewardCloseButton"),
      closes("PurchaseConfirmDialog", "PurchaseConfirmDialogNo"),
      closes("PurchaseDoneDialog", "PurchaseDoneDialogOk"),
      closes("FreeCoinsDialog", "FreeCoinsDialogOk"),
      closes("RateUsDialogue", "RateUsLater"),
      closes("WelcomeDialogue", "WelcomeClose"),
      // The company profile: the name check, the pickers (closed without a pick), the editor.
      closes("NameMissingDialog", "NameMissingOk"),
      sends("LogoSelection", "CompanyController", "CancelPicker"),
      sends("AvatarSelection", "CompanyController", "CancelPicker"),
      sends("EditScreen", "CompanyController", "CancelEditing"),
      closes("ProfilePage", "ProfileCloseButton"),
      // Dialogs of the garage and the vehicle panel.
      closes("NotEnoughCoinsDialog", "NotEnoughCoinsOk"),
      closes("VSPurchaseDialog", "VSPurchaseNo"),
      closes("VSNotCoinsDialog", "VSNotCoinsOk"),
      // Garage shop and upgrade menus, then the garage's own menus, then the garage.
      closes("PaintShopMenu", "PaintBackButton"),
      closes("MattePaintMenu", "MatteBackButton"),
      closes("WheelShopMenu", "WheelBackButton"),
      closes("SkinMenu", "SkinBackButton"),
      closes("SeatMenu", "SeatBackButton"),
      closes("PlateMenu", "PlateBackButton"),
      closes("LightsMenu", "LightsBackButton"),
      closes("EngineUpgradeMenu", "EngineUpgradeClose"),
      closes("BrakesUpgradeMenu", "BrakesUpgradeClose"),
      closes("GripUpgradeMenu", "GripUpgradeClose"),
      closes("CarMenu", "CustomizeDoneButton"),
      closes("UpgradeGroup", "UpgradeBackButton"),
      closes("GaragePanel", "GarageBackButton"),
      // The other panels of the main menu.
      closes("VehicleSelectionPanel", "VSBackButton"),
      closes("LevelPanel", "LevelPanelBack"),
      closes("InfoPanel", "InfoClose"),
      closes("SettingsDialog", "SettingsCloseButton"),
  };
}

}  // namespace ringway::content
