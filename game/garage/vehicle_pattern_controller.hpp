#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"

namespace ringway {

class VehiclesColorController;
class VehiclesController;

/// The garage's skin, police-light and number-plate menus. The skin and light menus work like the
/// paint shop: a pick previews the item on the shown garage vehicle (and in the menu) and shows
/// its per-vehicle lock (buy while locked, select once open); select stores the pick for the
/// garage vehicle ("Pattern" + n, and "Seat" + n for the lights, the key the driving level reads
/// for them) and closes the menu; back drops the pick and closes it. A locked item is never
/// stored. The plate menu stores its field's text under "NumberPlate" when editing ends. The seat
/// menu's controls are there and change nothing: no seat shows on a vehicle in play.
class VehiclePatternController : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "VehiclePatternController";
  static void describe(rw::TypeBuilder<VehiclePatternController>& type);

  /// The carousel's menu indexes of these menus.
  static constexpr int SkinMenu = 0;
  static constexpr int LightsMenu = 6;

  rw::Handle<VehiclesController> vehicleController;
  rw::Handle<VehiclesColorController> vehicleMaterials;

  /// One button per skin pattern and per light set, each with a per-vehicle lock.
  std::vector<rw::ObjectHandle> SkinButtons;
  std::vector<rw::ObjectHandle> LightButtons;
  /// The skin menu's preview of the pick: a swatch in the pattern's colour and its name.
  rw::Handle<rw::ui::Image> SkinPreview;
  rw::Handle<rw::ui::Text> SkinName;
  rw::Handle<rw::ui::Text> LightsName;
  rw::Handle<rw::ui::InputField> PlateField;
  int SelectedSkin = 0;
  int SelectedLights = 0;

  void start() override;
  /// The menus open on the vehicle's stored choice, which also shows whether it is bought.
  void OpenSkinDesigns();
  void OpenLights();
  void BackFromSkinDesigns();
  void BackFromSeatTextures() {}
  void SetSkinDesign(int index);
  void Hover(int index);
  void SelectPattern();
  void Buy();
  void SelectSeatTexture(int /*i*/) {}
  void SelectSeat() {}
  void Buy_Seat() {}
  void OnEndEdit_NoPlate();
  void VehiclesNoPlateSettings();
  void NumberPlateSettings(int /*i*/) {}
  void SetPoliceLights(int index);
  void HoverLights(int index);
  void BuyLights();
  void SelectLights();
  void BackFromLights();

 private:
  [[nodiscard]] int garageVehicle();
  void buy(const std::vector<rw::ObjectHandle>& buttons, int index);
  /// Stores `index` under `key` and closes `menu`, unless the item is still locked.
  bool select(const std::vector<rw::ObjectHandle>& buttons, int index, const std::string& key, int menu);
};

}  // namespace ringway
