/*
 * Runs the paint shop, where a gloss and a matte menu share one palette and one picked index.
 * Picking a colour paints the shown vehicle's body materials at once as a preview and refreshes
 * the lock on the matching button. Selecting writes the index to the store under the current
 * vehicle's key, while going back repaints the stored colour. The carousel supplies the shown
 * vehicle and closes the menus, so its handle has to be found before the first paint.
 */
#include "game/garage/vehicles_color_controller.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/garage/vehicle_body_material.hpp"
#include "game/garage/vehicles_controller.hpp"
#include "game/interface/object_switch.hpp"
#include "game/menu_kit/menu_objects.hpp"
#include "game/menu_kit/vehicle_lock_controller.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {

// Null for an index outside the list, a button that no longer exists or a button without a lock.
// Callers can therefore pass an unchecked index, and a list shorter than the palette does no harm.
// The pattern menus use it as well.
VehicleLockController* lockOnButton(const std::vector<rw::ObjectHandle>& buttons, int index) {
  const auto at = indexIn(buttons.size(), index);
  rw::GameObject* button = at ? buttons[*at].get() : nullptr;
  return button != nullptr ? button->getComponent<VehicleLockController>() : nullptr;
}

void VehiclesColorController::describe(rw::TypeBuilder<VehiclesColorController>& type) {
  type.op("SetColor", &VehiclesColorController::SetColor)
      .op("SetMatColor", &VehiclesColorController::SetMatColor)
      .op("Buy", &VehiclesColorController::Buy)
      .op("BuyMat", &VehiclesColorController::BuyMat)
      .op("Select", &VehiclesColorController::Select)
      .op("Back", &VehiclesColorController::Back);
}

// Done here and not in `start`, because `start` already paints and needs the carousel to know
// which vehicle is shown. Without a carousel the handle is left as it was.
void VehiclesColorController::awake() {
  if (auto* carousel = findInScene<VehiclesController>(gameObject().scene())) {
    vehicleController = carousel->handleAs<VehiclesController>();
  }
}

// Two lookups: the stored vehicle number first, then the colour stored for that vehicle. The
// result is not checked against the palette; the callers do that.
int VehiclesColorController::storedColor() const {
  return engine().prefs().getInt(keys::color(engine().prefs().getInt(keys::SelectedVehicle)));
}

void VehiclesColorController::start() {
  DefaultColor = storedColor();
  SetColor(DefaultColor);
}

VehicleMaterials* VehiclesColorController::shownMaterials() {
  const VehiclesController* carousel = vehicleController.get();
  if (carousel == nullptr) {
    return nullptr;
  }
  // The carousel's vehicle number is used directly as an index, so `vehicleMaterials` must be in
  // the same order as the carousel's vehicles. The returned pointer leads into the vector and must
  // not be kept across a change to its size.
  const auto at = indexIn(vehicleMaterials.size(), carousel->SelectedVehicle);
  return at ? &vehicleMaterials[*at] : nullptr;
}

// The two menus differ only in the button list and the finish passed in. An empty palette returns
// before anything changes, so `SelectedColor` keeps its last value.
void VehiclesColorController::paint(int index, const std::vector<rw::ObjectHandle>& buttons, float finish) {
  if (VehicleColors.empty()) {
    return;
  }
  // A stored index that no longer fits the palette paints the first colour instead of failing.
  index = indexOrFirst(engine().log(), "Colour", VehicleColors.size(), index);
  // Recorded after the correction, so buying and selecting work with the colour actually painted
  // and not with the number asked for.
  SelectedColor = index;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (const VehicleLockController* lock = lockOnButton(buttons, static_cast<int>(i))) {
      setActive(lock->hover, false);
    }
  }
  if (VehicleLockController* lock = lockOnButton(buttons, index)) {
    setActive(lock->hover, true);
    lock->Unlock();
  }
  if (VehicleMaterials* materials = shownMaterials()) {
    for (const auto& material : materials->bodyMaterials) {
      if (material) {
        material->setColor(VehicleColors[static_cast<std::size_t>(index)]);
        // The finish is set along with the colour each time, because the same materials serve both
        // menus; a gloss pick after a matte one would otherwise stay matte.
        material->setFloat(GlossProperty, finish);
      }
    }
  }
}

void VehiclesColorController::SetColor(int index) {
  paint(index, colorButtons, GlossFinish);
}

void VehiclesColorController::SetMatColor(int index) {
  paint(index, colorButtonsMat, MatteFinish);
}

// The palette index is shared, so the list passed in decides whether the gloss or the matte lock
// of that colour is meant. A balance equal to the price is enough.
void VehiclesColorController::buy(const std::vector<rw::ObjectHandle>& buttons) {
  VehicleLockController* lock = lockOnButton(buttons, SelectedColor);
  if (lock == nullptr) {
    return;
  }
  if (engine().prefs().getInt(keys::TotalCoins) < lock->price) {
    if (const VehiclesController* carousel = vehicleController.get()) {
      setActive(carousel->NotEnoughCoinsDialog, true);
    }
    return;
  }
  lock->Purchase();
}

void VehiclesColorController::Buy() {
  buy(colorButtons);
}

void VehiclesColorController::BuyMat() {
  buy(colorButtonsMat);
}

void VehiclesColorController::Select() {
  engine().prefs().setInt(keys::color(engine().prefs().getInt(keys::SelectedVehicle)), SelectedColor);
  if (VehiclesController* carousel = vehicleController.get()) {
    // The pick does not record which menu it came from, so both are told to close.
    carousel->CloseMenu(GlossMenu);
    carousel->CloseMenu(MatteMenu);
  }
}

void VehiclesColorController::Back() {
  // Read again from the store, since `Select` may have written a new colour after `start` filled
  // this field.
  DefaultColor = storedColor();
  VehicleMaterials* materials = shownMaterials();
  if (materials != nullptr && !VehicleColors.empty()) {
    // Every body material took the preview, so every one goes back: they are shared for the run.
    const int colour = indexOrFirst(engine().log(), "Colour", VehicleColors.size(), DefaultColor);
    for (const auto& material : materials->bodyMaterials) {
      if (material) {
        material->setColor(VehicleColors[static_cast<std::size_t>(colour)]);
      }
    }
  }
  if (VehiclesController* carousel = vehicleController.get()) {
    carousel->CloseMenu(GlossMenu);
    carousel->CloseMenu(MatteMenu);
  }
}

}  // namespace ringway
