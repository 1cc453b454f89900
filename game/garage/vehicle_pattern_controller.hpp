#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"

namespace ringway {

class VehiclesColorController;
class VehiclesController;
class VehicleTrim;

/// The garage's skin, seat, police-light and number-plate menus. The skin, seat, light and
/// plate-style choices work like the paint shop: a pick previews the item on the shown garage
/// vehicle (and in the menu) and shows its per-vehicle lock (buy while locked, select once open);
/// select stores the pick for the garage vehicle and closes the menu; back drops the pick and
/// closes it. A locked item is never stored. The keys: "Pattern" + n for the skin; "Seat" + n for
/// the police lights (the key the driving level reads for them); so the seat covering has a key
/// of its own, "SeatTexture" + n; the plate style is "PlateStyle" + n. The plate menu also stores
/// its field's text under "NumberPlate" when editing ends (one plate text for every vehicle).
class VehiclePatternController : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "VehiclePatternController";
  static void describe(rw::TypeBuilder<VehiclePatternController>& type);

  /// The carousel's menu indexes of these menus.
  static constexpr int SkinMenu = 0;
  static constexpr int LightsMenu = 6;
  static constexpr int SeatMenu = 3;
  static constexpr int PlateMenu = 4;

  rw::Handle<VehiclesController> vehicleController;
  rw::Handle<VehiclesColorController> vehicleMaterials;

  /// One button per skin pattern and per light set, each with a per-vehicle lock.
  std::vector<rw::ObjectHandle> SkinButtons;
  std::vector<rw::ObjectHandle> LightButtons;
  std::vector<rw::ObjectHandle> SeatButtons;
  std::vector<rw::ObjectHandle> PlateStyleButtons;
  /// The skin menu's preview of the pick: a swatch in the pattern's colour and its name.
  rw::Handle<rw::ui::Image> SkinPreview;
  rw::Handle<rw::ui::Text> SkinName;
  rw::Handle<rw::ui::Text> LightsName;
  rw::Handle<rw::ui::Text> SeatName;
  rw::Handle<rw::ui::Text> PlateStyleName;
  rw::Handle<rw::ui::InputField> PlateField;
  int SelectedSkin = 0;
  int SelectedLights = 0;
  int SelectedSeat = 0;
  int SelectedPlateStyle = 0;

  void start() override;
  /// The menus open on the vehicle's stored choice, which also shows whether it is bought.
  void OpenSkinDesigns();
  void OpenLights();
  void OpenSeats();
  void BackFromSkinDesigns();
  void BackFromSeatTextures();
  void SetSkinDesign(int index);
  void Hover(int index);
  void SelectPattern();
  void Buy();
  void SelectSeatTexture(int i);
  void SelectSeat();
  void Buy_Seat();
  void OnEndEdit_NoPlate();
  /// Opens the plate menu on the stored text and the vehicle's stored style.
  void VehiclesNoPlateSettings();
  void NumberPlateSettings(int i);
  /// Shows `text` on the garage plates while it is typed (stored only when editing ends).
  void PreviewPlateText(const std::string& text) const { showPlateText(text); }
  void BuyPlateStyle();
  void SelectPlateStyle();
  void BackFromPlate();
  void SetPoliceLights(int index);
  void HoverLights(int index);
  void BuyLights();
  void SelectLights();
  void BackFromLights();

 private:
  [[nodiscard]] int garageVehicle();
  /// The trim of the garage vehicle on show; null without one.
  [[nodiscard]] VehicleTrim* shownTrim() const;
  /// Shows the plate text on every garage vehicle's plate.
  void showPlateText(const std::string& text) const;
  void buy(const std::vector<rw::ObjectHandle>& buttons, int index);
  /// Stores `index` under `key` and closes `menu`, unless the item is still locked.
  bool select(const std::vector<rw::ObjectHandle>& buttons, int index, const std::string& key, int menu);
};

}  // namespace ringway
