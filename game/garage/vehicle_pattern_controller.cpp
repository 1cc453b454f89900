/*
 * Runs four garage menus (skins, police lights, seats, plates) on one shared pattern. A pick
 * brings its index into range, keeps it in a Selected... field, moves the highlight, refreshes
 * that item's lock and previews the item on the vehicle the carousel shows. The buy and select
 * operations then act on that field, so a pick has to come before them. Purchases go through the
 * lock on the picked button, while choices go to the preference store under a key built from the
 * stored vehicle number. Leaving a menu without selecting reads the store again, which undoes the
 * preview.
 */
#include "game/garage/vehicle_pattern_controller.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/garage/vehicle_extras.hpp"
#include "game/garage/vehicle_skins.hpp"
#include "game/garage/vehicle_trim.hpp"
#include "game/garage/vehicles_color_controller.hpp"
#include "game/garage/vehicles_controller.hpp"
#include "game/interface/object_switch.hpp"
#include "game/menu_kit/menu_objects.hpp"
#include "game/menu_kit/vehicle_lock_controller.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {
namespace {

/// Moves the highlight to `index` and shows that item's lock state on the shared buy and select
/// buttons.
void pick(const std::vector<rw::ObjectHandle>& buttons, int index) {
  // Every highlight goes off first, because the previous pick is not passed in; exactly one can
  // then be lit. Buttons without a lock are skipped.
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (const VehicleLockController* lock = lockOnButton(buttons, static_cast<int>(i))) {
      setActive(lock->hover, false);
    }
  }
  if (VehicleLockController* lock = lockOnButton(buttons, index)) {
    setActive(lock->hover, true);
    // Called for its effect on the lock's state: `buy` reads `islocked` later without refreshing
    // it, so the refresh has to happen with the pick.
    lock->Unlock();
  }
}

// Lights one button and darkens the rest in a single pass. Unlike `pick`, it neither refreshes a
// lock nor changes a Selected... field, so hovering over item 2 while item 1 is picked still
// leaves item 1 as the one to buy or select. An index that fits no button turns every highlight
// off.
void highlight(const std::vector<rw::ObjectHandle>& buttons, int index) {
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (const VehicleLockController* lock = lockOnButton(buttons, static_cast<int>(i))) {
      setActive(lock->hover, static_cast<int>(i) == index);
    }
  }
}

void setText(const rw::Handle<rw::ui::Text>& handle, std::string_view value) {
  if (rw::ui::Text* text = handle.get()) {
    text->text = std::string(value);
  }
}

// Null when there is no carousel, no object for that vehicle number, or no extras component on it,
// so callers need just one test.
VehicleExtras* extrasOf(const VehiclesController* carousel, int vehicle) {
  rw::GameObject* shown = carousel != nullptr ? carousel->vehicle(vehicle) : nullptr;
  return shown != nullptr ? shown->getComponent<VehicleExtras>() : nullptr;
}

}  // namespace

// Registers each operation under a string. The string is separate from the method's C++ name, so
// renaming a method must leave its string alone unless whatever refers to it by name changes too.
void VehiclePatternController::describe(rw::TypeBuilder<VehiclePatternController>& type) {
  type.op("BackFromSkinDesigns", &VehiclePatternController::BackFromSkinDesigns)
      .op("BackFromSeatTextures", &VehiclePatternController::BackFromSeatTextures)
      .op("SetSkinDesign", &VehiclePatternController::SetSkinDesign)
      .op("Hover", &VehiclePatternController::Hover)
      .op("SelectPattern", &VehiclePatternController::SelectPattern)
      .op("Buy", &VehiclePatternController::Buy)
      .op("SelectSeatTexture", &VehiclePatternController::SelectSeatTexture)
      .op("SelectSeat", &VehiclePatternController::SelectSeat)
      .op("Buy_Seat", &VehiclePatternController::Buy_Seat)
      .op("OnEndEdit_NoPlate", &VehiclePatternController::OnEndEdit_NoPlate)
      .op("VehiclesNoPlateSettings", &VehiclePatternController::VehiclesNoPlateSettings)
      .op("NumberPlateSettings", &VehiclePatternController::NumberPlateSettings)
      .op("SetPoliceLights", &VehiclePatternController::SetPoliceLights)
      .op("HoverLights", &VehiclePatternController::HoverLights)
      .op("BuyLights", &VehiclePatternController::BuyLights)
      .op("SelectLights", &VehiclePatternController::SelectLights)
      .op("BackFromLights", &VehiclePatternController::BackFromLights)
      .op("OpenSkinDesigns", &VehiclePatternController::OpenSkinDesigns)
      .op("OpenLights", &VehiclePatternController::OpenLights)
      .op("OpenSeats", &VehiclePatternController::OpenSeats)
      .op("BuyPlateStyle", &VehiclePatternController::BuyPlateStyle)
      .op("SelectPlateStyle", &VehiclePatternController::SelectPlateStyle)
      .op("BackFromPlate", &VehiclePatternController::BackFromPlate);
}

// Reads the store on each call instead of caching, so a change of vehicle takes effect in the next
// key that is built. Previews do not use this number: they follow the carousel's own
// `SelectedVehicle`.
int VehiclePatternController::garageVehicle() {
  // The locks key their purchases on "SelectedVehicle", so the choices are stored under it too.
  return engine().prefs().getInt(keys::SelectedVehicle);
}

void VehiclePatternController::start() {
  // Every garage vehicle wears its own stored choices; the menus then preview on the shown one.
  if (const VehiclesController* carousel = vehicleController.get()) {
    for (std::size_t i = 0; i < carousel->Vehicles.size(); ++i) {
      const int vehicle = static_cast<int>(i);
      if (const VehicleExtras* extras = extrasOf(carousel, vehicle)) {
        VehicleExtras::showOnly(extras->Patterns, engine().prefs().getInt(keys::pattern(vehicle)));
        // The lights are read through `keys::seat`, not through `keys::seatTexture`, which holds
        // the seat covering. Swapping the two would show a seat number as a light set.
        VehicleExtras::showOnly(extras->PoliceLights, engine().prefs().getInt(keys::seat(vehicle)));
        if (VehicleTrim* trim = extras->Trim.get()) {
          trim->showStored(vehicle);
        }
        // The company's name is on the doors of every vehicle it owns, as in play.
        setText(extras->CompanyText, engine().prefs().getString(keys::CompanyName));
      }
    }
  }
  showPlateText(engine().prefs().getString(keys::NumberPlate));
  // These run after the loop because they go through the pick methods, which set the Selected...
  // fields, highlights and names as well as the shown vehicle. Without them the fields would stay
  // at 0 whatever had been stored.
  OpenSkinDesigns();
  OpenLights();
  OpenSeats();
  // Only the field is set here: the loop above has already put the stored style on the vehicles,
  // and the plate menu highlights its button when `VehiclesNoPlateSettings` opens it.
  SelectedPlateStyle = indexOrFirst(engine().log(), "Plate style", plateStyles().size(),
                                    engine().prefs().getInt(keys::plateStyle(garageVehicle())));
}

// Follows the carousel's current vehicle, so a preview lands on the vehicle the player is looking
// at. Null also when that vehicle has extras but no trim, in which case the pick is still recorded
// and only the preview is skipped.
VehicleTrim* VehiclePatternController::shownTrim() const {
  const VehiclesController* carousel = vehicleController.get();
  const VehicleExtras* extras = carousel != nullptr ? extrasOf(carousel, carousel->SelectedVehicle) : nullptr;
  return extras != nullptr ? extras->Trim.get() : nullptr;
}

// Writes to each vehicle and not just the shown one, because a single plate text serves them all;
// browsing to another vehicle then needs no update.
void VehiclePatternController::showPlateText(const std::string& text) const {
  if (const VehiclesController* carousel = vehicleController.get()) {
    for (std::size_t i = 0; i < carousel->Vehicles.size(); ++i) {
      if (const VehicleExtras* extras = extrasOf(carousel, static_cast<int>(i))) {
        setText(extras->PlateText, text);
      }
    }
  }
}

void VehiclePatternController::OpenSkinDesigns() {
  SetSkinDesign(engine().prefs().getInt(keys::pattern(garageVehicle())));
}

void VehiclePatternController::OpenLights() {
  SetPoliceLights(engine().prefs().getInt(keys::seat(garageVehicle())));
}

// The index may come from a button or from the store, so it is corrected before anything uses it.
// Everything after that works from `SelectedSkin`, never from `index`; with four patterns a stored
// 9 becomes 0, and the highlight, name and preview all agree on the plain paint.
void VehiclePatternController::SetSkinDesign(int index) {
  const auto patterns = skinPatterns();
  SelectedSkin = indexOrFirst(engine().log(), "Pattern", patterns.size(), index);
  pick(SkinButtons, SelectedSkin);
  const SkinPattern& pattern = patterns[static_cast<std::size_t>(SelectedSkin)];
  setText(SkinName, pattern.name);
  if (rw::ui::Image* preview = SkinPreview.get()) {
    // Pattern 0 has no band, so its swatch gets alpha 0 and disappears instead of showing as
    // black.
    preview->color = glm::vec4(pattern.rgb, SelectedSkin == 0 ? 0.0F : 1.0F);
  }
  const VehiclesController* carousel = vehicleController.get();
  if (const VehicleExtras* extras =
          carousel != nullptr ? extrasOf(carousel, carousel->SelectedVehicle) : nullptr) {
    VehicleExtras::showOnly(extras->Patterns, SelectedSkin);
  }
}

void VehiclePatternController::Hover(int index) {
  highlight(SkinButtons, index);
}

// Acts only on a button with a lock that is still closed, so pressing buy again on an opened item
// does not reach `Purchase`. A balance equal to the price is enough: with a price of 500, 500
// coins go through and 499 bring up the dialog. The lock state is the one left by the last
// refresh, normally from `pick`.
void VehiclePatternController::buy(const std::vector<rw::ObjectHandle>& buttons, int index) {
  VehicleLockController* lock = lockOnButton(buttons, index);
  if (lock == nullptr || !lock->islocked) {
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

// Returns false, with nothing stored and the menu left open, when the lock is still closed after a
// refresh. A button without a lock counts as open, so its index is stored. The caller must pass an
// index already brought into range, since it is written as it stands.
bool VehiclePatternController::select(const std::vector<rw::ObjectHandle>& buttons, int index,
                                      const std::string& key, int menu) {
  if (VehicleLockController* lock = lockOnButton(buttons, index)) {
    // The lock reads the store afresh: a pick made before a purchase elsewhere is judged now.
    lock->Unlock();
    if (lock->islocked) {
      return false;
    }
  }
  engine().prefs().setInt(key, index);
  if (VehiclesController* carousel = vehicleController.get()) {
    carousel->CloseMenu(menu);
  }
  return true;
}

void VehiclePatternController::Buy() {
  buy(SkinButtons, SelectedSkin);
}

void VehiclePatternController::SelectPattern() {
  select(SkinButtons, SelectedSkin, keys::pattern(garageVehicle()), SkinMenu);
}

// Reopening on the stored skin resets the pick, the highlight and the preview together; it comes
// before the menu closes so that no dropped pick stays on the vehicle.
void VehiclePatternController::BackFromSkinDesigns() {
  OpenSkinDesigns();
  if (VehiclesController* carousel = vehicleController.get()) {
    carousel->CloseMenu(SkinMenu);
  }
}

// Takes the same steps as `SetSkinDesign`, but the menu has no swatch, so the pick is seen on the
// vehicle's roof and in the name alone. Set 0 is a real entry of the table and is picked like the
// others.
void VehiclePatternController::SetPoliceLights(int index) {
  const auto sets = policeLightSets();
  SelectedLights = indexOrFirst(engine().log(), "Police lights", sets.size(), index);
  pick(LightButtons, SelectedLights);
  setText(LightsName, sets[static_cast<std::size_t>(SelectedLights)].name);
  const VehiclesController* carousel = vehicleController.get();
  if (const VehicleExtras* extras =
          carousel != nullptr ? extrasOf(carousel, carousel->SelectedVehicle) : nullptr) {
    VehicleExtras::showOnly(extras->PoliceLights, SelectedLights);
  }
}

void VehiclePatternController::HoverLights(int index) {
  highlight(LightButtons, index);
}

void VehiclePatternController::BuyLights() {
  buy(LightButtons, SelectedLights);
}

void VehiclePatternController::SelectLights() {
  select(LightButtons, SelectedLights, keys::seat(garageVehicle()), LightsMenu);
}

void VehiclePatternController::BackFromLights() {
  OpenLights();
  if (VehiclesController* carousel = vehicleController.get()) {
    carousel->CloseMenu(LightsMenu);
  }
}

// The stored text replaces whatever the field and the plates were showing, so an earlier preview
// that was never stored does not survive into a newly opened menu.
void VehiclePatternController::VehiclesNoPlateSettings() {
  const std::string text = engine().prefs().getString(keys::NumberPlate);
  if (rw::ui::InputField* field = PlateField.get()) {
    field->setText(text, false);
  }
  showPlateText(text);
  NumberPlateSettings(engine().prefs().getInt(keys::plateStyle(garageVehicle())));
}

// Without a field nothing is written, so the stored plate text is kept rather than replaced by an
// empty one.
void VehiclePatternController::OnEndEdit_NoPlate() {
  if (const rw::ui::InputField* field = PlateField.get()) {
    // The field has already cleaned the text (no control characters, at most its limit).
    engine().prefs().setString(keys::NumberPlate, field->text());
    showPlateText(field->text());
  }
}

// Used both for opening the menu and for each pick in it. The trim receives the corrected index,
// so the vehicle and the highlighted button show the same style.
void VehiclePatternController::NumberPlateSettings(int i) {
  const auto styles = plateStyles();
  SelectedPlateStyle = indexOrFirst(engine().log(), "Plate style", styles.size(), i);
  pick(PlateStyleButtons, SelectedPlateStyle);
  setText(PlateStyleName, styles[static_cast<std::size_t>(SelectedPlateStyle)].name);
  if (VehicleTrim* trim = shownTrim()) {
    trim->showPlateStyle(SelectedPlateStyle);
  }
}

void VehiclePatternController::BuyPlateStyle() {
  buy(PlateStyleButtons, SelectedPlateStyle);
}

void VehiclePatternController::SelectPlateStyle() {
  // A text typed but not yet confirmed (the field still has the focus) is kept too.
  OnEndEdit_NoPlate();
  // The text is already stored by now, so it is kept even if a closed lock makes this call refuse
  // the style.
  select(PlateStyleButtons, SelectedPlateStyle, keys::plateStyle(garageVehicle()), PlateMenu);
}

// Restores the plate text and the style on the vehicle directly. `SelectedPlateStyle` and the
// highlight are not touched here; `VehiclesNoPlateSettings` sets them again from the store. The
// raw stored number can be passed because the trim corrects it itself.
void VehiclePatternController::BackFromPlate() {
  showPlateText(engine().prefs().getString(keys::NumberPlate));
  if (VehicleTrim* trim = shownTrim()) {
    trim->showPlateStyle(engine().prefs().getInt(keys::plateStyle(garageVehicle())));
  }
  if (VehiclesController* carousel = vehicleController.get()) {
    carousel->CloseMenu(PlateMenu);
  }
}

void VehiclePatternController::OpenSeats() {
  SelectSeatTexture(engine().prefs().getInt(keys::seatTexture(garageVehicle())));
}

// Both a pick and, through `OpenSeats`, the way back to the stored covering. The trim shows the
// seat by recolouring a material, so there is no object to switch on or off as with skins and
// lights.
void VehiclePatternController::SelectSeatTexture(int i) {
  const auto seats = seatTextures();
  SelectedSeat = indexOrFirst(engine().log(), "Seat", seats.size(), i);
  pick(SeatButtons, SelectedSeat);
  setText(SeatName, seats[static_cast<std::size_t>(SelectedSeat)].name);
  if (VehicleTrim* trim = shownTrim()) {
    trim->showSeat(SelectedSeat);
  }
}

void VehiclePatternController::Buy_Seat() {
  buy(SeatButtons, SelectedSeat);
}

void VehiclePatternController::SelectSeat() {
  select(SeatButtons, SelectedSeat, keys::seatTexture(garageVehicle()), SeatMenu);
}

// `OpenSeats` has to run first: it recolours the seats with the stored covering, which closing the
// menu alone does not ask for.
void VehiclePatternController::BackFromSeatTextures() {
  OpenSeats();
  if (VehiclesController* carousel = vehicleController.get()) {
    carousel->CloseMenu(SeatMenu);
  }
}

}  // namespace ringway
