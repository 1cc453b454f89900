/*
 * Adds the purchase and free-coins messages to the main menu, then wires the quick-level buttons
 * and renames three captions. The garage and selection controllers receive handles to the dialogs
 * and the vehicle names, and share one "done" dialog. The objects looked up by name must already
 * be in the scene, since a missing one is passed over silently.
 */
#include "content/menu_scenes/purchase_dialogs.hpp"

#include <string>

#include "content/dialogs/dialog_parts.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/dialogs/message_dialog.hpp"
#include "game/garage/vehicles_controller.hpp"
#include "game/menus/coins_gained_notice.hpp"
#include "game/menus/quick_play.hpp"
#include "game/menus/vehicle_selection_controller.hpp"

namespace ringway::content::menu {
namespace {

constexpr glm::vec2 MessageFrame{620.0F, 320.0F};

/// A hidden message dialog; `asks` gives it Yes and No, otherwise a single OK.
MessageDialog& messageDialog(rw::Scene& scene, const std::string& name, bool asks) {
  rw::GameObject& frame = dialogs::dialogFrame(scene, nullptr, name, MessageFrame);
  // The component goes on the frame's parent, the same object that is hidden below, so the whole
  // dialog is switched at once.
  rw::GameObject& root = *frame.parent().get();
  auto& dialog = root.addComponent<MessageDialog>();
  dialog.Message = dialogs::dialogText(frame, name + "Text", "", {0.0F, 50.0F}, {560.0F, 120.0F}, 28.0F)
                       .handleAs<rw::ui::Text>();
  const auto type = MessageDialog::TypeName;
  if (asks) {
    dialogs::dialogButton(frame, name + "Yes", "Yes", {-125.0F, -90.0F}, type, "Yes");
    dialogs::dialogButton(frame, name + "No", "No", {125.0F, -90.0F}, type, "No");
  } else {
    dialogs::dialogButton(frame, name + "Ok", "OK", {0.0F, -90.0F}, type, "Ok");
  }
  root.setActive(false);
  return dialog;
}

void setCaption(const rw::Scene& scene, std::string_view button, const std::string& caption) {
  rw::GameObject* object = scene.findAny(button);
  rw::GameObject* child = object != nullptr ? object->findChild("Caption") : nullptr;
  if (auto* text = child != nullptr ? child->getComponent<rw::ui::Text>() : nullptr) {
    text->text = caption;
  }
}

}  // namespace

void buildPurchaseDialogs(rw::Scene& scene, MainMenuBuild& build) {
  // Names keep the catalog's order, so a position in this list is the vehicle's position in the
  // catalog.
  std::vector<std::string> names;
  for (const VehicleSpec& spec : build.catalog.vehicles) {
    names.push_back(spec.name);
  }
  MessageDialog& confirm = messageDialog(scene, "PurchaseConfirmDialog", true);
  MessageDialog& done = messageDialog(scene, "PurchaseDoneDialog", false);
  if (VehiclesController* garage = build.garage.get()) {
    garage->PurchaseConfirm = confirm.handleAs<MessageDialog>();
    garage->PurchaseDone = done.handleAs<MessageDialog>();
    garage->VehicleNames = names;
  }
  if (VehicleSelectionController* panel = build.selection.get()) {
    panel->PurchaseDone = done.handleAs<MessageDialog>();
    panel->VehicleNames = names;
  }

  MessageDialog& coins = messageDialog(scene, "FreeCoinsDialog", false);
  // The notice lives on an object of its own, apart from the dialog, which starts hidden.
  auto& notice = scene.create("FreeCoinsNotice").addComponent<CoinsGainedNotice>();
  notice.Dialog = coins.handleAs<MessageDialog>();
  if (rw::GameObject* button = scene.findAny("WatchVideoAdButton")) {
    if (auto* press = button->getComponent<rw::ui::Button>()) {
      // This call is added beside those the button already has, unlike the quick-play buttons
      // below, whose calls are cleared first.
      press->onClick.addCall<CoinsGainedNotice>(notice.gameObject().handle(), &CoinsGainedNotice::Arm);
    }
  }

  // Quick play: each button plays the level it names, among the open ones.
  if (rw::GameObject* panel = scene.findAny("LevelPanel")) {
    auto& quick = panel->addComponent<QuickPlay>();
    quick.Menu = build.menu;
    // Slots count from 0 and names from 1, so slot 0 is "QuickLevel1". The loop ends at the first
    // gap: without "QuickLevel3", a "QuickLevel4" would stay unwired.
    for (int slot = 0;; ++slot) {
      rw::GameObject* object = scene.findAny("QuickLevel" + std::to_string(slot + 1));
      auto* button = object != nullptr ? object->getComponent<rw::ui::Button>() : nullptr;
      if (button == nullptr) {
        break;
      }
      // Clearing first leaves PlayQuickLevel as the click's one call, so a press cannot also run
      // an earlier binding.
      button->onClick.clear();
      button->onClick.addCall<QuickPlay>(panel->handle(), &QuickPlay::PlayQuickLevel, {std::int64_t{slot}});
      // Pushed in slot order, so the index in Buttons equals the slot passed to PlayQuickLevel.
      quick.Buttons.push_back(button->handleAs<rw::ui::Button>());
    }
  }

  // The vehicle panel's three ways on, named for what they do.
  setCaption(scene, "VSPlayButton", "Choose Level");
  setCaption(scene, "VSContinueButton", "Use & Back");
  setCaption(scene, "VSDriveButton", "Drive Now");
}

}  // namespace ringway::content::menu
