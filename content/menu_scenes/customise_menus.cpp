#include <string>

#include "content/menu_scenes/main_menu_build.hpp"
#include "content/menu_scenes/menu_layout.hpp"

namespace ringway::content::menu {
namespace {

rw::GameObject& menuOf(MainMenuBuild& build, const std::string& name, const std::string& title,
                       GarageMenu index) {
  // The same panel as the shops: right of the vehicle, under the garage's title and balance.
  rw::GameObject& menu = solidBox(*build.customise, name, Right, {-330.0F, -40.0F}, {620.0F, 600.0F}, false);
  titleAt(menu, name + "Title", title, Top, {0.0F, -36.0F});
  build.garage->Menus[index] = menu.handle();
  return menu;
}

/// A row of `count` choice buttons, each bound to `operation` (and `hoverOperation`, when given)
/// with its index.
void choices(rw::GameObject& menu, const std::string& prefix, int count, VehiclePatternController& patterns,
             const std::string& operation, const std::string& hoverOperation = {}) {
  for (int i = 0; i < count; ++i) {
    rw::ui::Button& b = buttonAt(menu, prefix + std::to_string(i), prefix + " " + std::to_string(i + 1),
                                 Centre, {-180.0F + 120.0F * static_cast<float>(i), 120.0F}, {110.0F, 56.0F});
    bindClick(b, patterns, operation, {std::int64_t{i}});
    if (!hoverOperation.empty()) {
      bindClick(b, patterns, hoverOperation, {std::int64_t{i}});
    }
  }
}

/// The back button of a menu: its own operation (when it has one), then the carousel closes it.
void backButton(rw::GameObject& menu, const std::string& name, MainMenuBuild& build, GarageMenu index,
                const std::string& operation = {}) {
  rw::ui::Button& back = iconButtonAt(menu, name, "Back", "back", Bottom, {0.0F, 45.0F}, SmallButton);
  if (!operation.empty()) {
    bindClick(back, *build.patterns, operation);
  }
  bindClick(back, *build.garage, "CloseMenu", {std::int64_t{index}});
}

}  // namespace

void buildCustomiseMenus(rw::Scene& scene, MainMenuBuild& build) {
  VehiclePatternController& patterns = *build.patterns;

  buildSkinAndLightShops(scene, build);

  rw::GameObject& seats = menuOf(build, "SeatMenu", "Seats", SeatMenu);
  choices(seats, "Seat", 3, patterns, "SelectSeatTexture");
  bindClick(buttonAt(seats, "SeatBuyButton", "Buy", Bottom, {-90.0F, 110.0F}, SmallButton), patterns,
            "Buy_Seat");
  bindClick(buttonAt(seats, "SeatSelectButton", "Select", Bottom, {90.0F, 110.0F}, SmallButton), patterns,
            "SelectSeat");
  backButton(seats, "SeatBackButton", build, SeatMenu, "BackFromSeatTextures");

  rw::GameObject& plate = menuOf(build, "PlateMenu", "Number Plate", PlateMenu);
  rw::ui::InputField& field = inputField(plate, "NumberPlateField", "Plate text");
  place(field.gameObject(), Centre, {0.0F, 180.0F}, {320.0F, 56.0F});
  field.characterLimit = 10;
  patterns.PlateField = handleOf(field);
  const auto patternsHandle = build.patterns;
  field.onEndEdit.add([patternsHandle](const std::string& /*text*/) {
    if (VehiclePatternController* p = patternsHandle.get()) {
      p->OnEndEdit_NoPlate();
    }
  });
  choices(plate, "PlateStyle", 3, patterns, "NumberPlateSettings");
  backButton(plate, "PlateBackButton", build, PlateMenu);

  // The number-plate menu's own entry point runs when it opens.
  if (rw::GameObject* carMenu = build.carMenu.get()) {
    if (rw::GameObject* open = carMenu->findChild("OpenPlateButton")) {
      bindClick(*open->getComponent<rw::ui::Button>(), patterns, "VehiclesNoPlateSettings");
    }
  }
}

}  // namespace ringway::content::menu
