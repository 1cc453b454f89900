/*
 * Builds the garage's shops for paint, wheels, skins, lights, seats and plates. They share one
 * pattern: a menu registered with the garage, one set of buy, select and back buttons, and a grid
 * of item buttons that each carry a lock. A click on an item sends its index to the shop's
 * controller, while the locks hold handles to the shared buttons and price. A price table on each
 * menu lists the price per vehicle and the free item. The garage panel must be built first, since
 * the menus are attached to the customisation container it leaves in the build.
 */
#include <algorithm>
#include <string>

#include "content/menu_scenes/main_menu_build.hpp"
#include "content/menu_scenes/menu_icons.hpp"
#include "content/menu_scenes/menu_layout.hpp"
#include "content/menu_scenes/menu_style.hpp"
#include "game/garage/color_pick.hpp"
#include "game/garage/per_vehicle_prices.hpp"
#include "game/garage/vehicle_skins.hpp"
#include "game/menu_kit/vehicle_lock_controller.hpp"

namespace ringway::content::menu {
namespace {

/// The shops' panel: right of the vehicle, under the garage's title and balance.
constexpr glm::vec2 ShopAnchor = Right;
// The shops share one place and size, so two shown together would cover each other.
constexpr glm::vec2 ShopPosition{-330.0F, -40.0F};
constexpr glm::vec2 ShopSize{620.0F, 600.0F};

/// A shop's menu beside the garage's main customisation menu, with its per-vehicle prices.
rw::GameObject& shopMenu(MainMenuBuild& build, const std::string& name, const std::string& title,
                         GarageMenu index) {
  // The menu is stored under the same index that the garage's list sends with OpenMenu. A shop
  // registered under another index would not be the one its button asks for.
  rw::GameObject& menu = solidBox(*build.customise, name, ShopAnchor, ShopPosition, ShopSize, false);
  titleAt(menu, name + "Title", title, Top, {0.0F, -36.0F});
  build.garage->Menus[index] = menu.handle();
  return menu;
}

/// An item button of a shop: a per-vehicle lock with the item's own padlock (a tick once owned)
/// and highlight, and the shop's shared buy and select buttons.
VehicleLockController& itemButton(rw::GameObject& parent, const std::string& name, const std::string& caption,
                                  glm::vec2 position, glm::vec2 size, const std::string& prefix, int id,
                                  rw::GameObject& buyButton, rw::GameObject& selectButton,
                                  rw::ui::Text& price) {
  rw::ui::Button& b = buttonAt(parent, name, caption, Centre, position, size);
  rw::GameObject& item = b.gameObject();
  // The highlight is 20 narrower than the button, so 92 on a paint swatch 112 wide, and it is
  // switched off until something turns it on.
  rw::GameObject& hover =
      highlightAt(item, "Hover", sprites::Highlight, Bottom, {0.0F, -4.0F}, {size.x - 20.0F, 6.0F})
          .gameObject();
  hover.setActive(false);
  rw::GameObject& padlock = lockMarks(item, 22.0F, {4.0F, 4.0F});
  auto& lock = item.addComponent<VehicleLockController>();
  // The prefix is common to a shop's items and the id tells them apart. The buy button, select
  // button and price text are the same objects for every lock of the shop, so what they show
  // depends on the lock that wrote to them last.
  lock.prefix = prefix;
  lock.id = id;
  lock.hover = hover.handle();
  lock.LockIcon = padlock.handle();
  lock.BuyButton = buyButton.handle();
  lock.SelectButton = selectButton.handle();
  lock.PriceText = textOf(price);
  return lock;
}

/// A paint swatch drawn in its true colour, its name under it. Gloss paint shows a highlight
/// across the top of the swatch; matte paint is flat.
void paintSwatch(rw::GameObject& swatch, const PaintColour& colour, bool matte) {
  // The swatch has to be a button made by buttonAt, with an image on its own object and a child
  // called Caption.
  auto* face = swatch.getComponent<rw::ui::Image>();
  face->sprite = matte ? icons::MatteSwatch : icons::GlossSwatch;
  face->color = {colour.rgb, 1.0F};
  // The caption is 24 wider than the swatch: 136 for one of 112. At the paint grid's step of 150
  // that still leaves 14 between neighbouring names.
  const glm::vec2 size = swatch.getComponent<rw::ui::RectTransform>()->sizeDelta;
  rw::GameObject& caption = *swatch.findChild("Caption");
  place(caption, Bottom, {0.0F, -16.0F}, {size.x + 24.0F, 26.0F});
  caption.getComponent<rw::ui::Text>()->fontSize = icons::SmallFont;
}

/// The buy, select and back buttons and the price of a shop, bound to `T`'s operations.
struct ShopControls {
  rw::GameObject* buy;
  rw::GameObject* select;
  rw::ui::Text* price;
};

// The operations are passed as names and bound to the given controller, so they must be ones that
// T accepts. Buy and select lie on the same spot and are returned to the caller, which hands them
// to each lock so that one can give way to the other.
template <class T>
ShopControls shopControls(rw::GameObject& menu, const std::string& prefix, T& shop, const std::string& buyOp,
                          const std::string& selectOp, const std::string& backOp) {
  ShopControls controls{};
  rw::ui::Button& buy = buttonAt(menu, prefix + "BuyButton", "Buy", Bottom, {0.0F, 112.0F}, {250.0F, 54.0F});
  mainAction(buy);
  // The price sits on the buy button with its coin, so it shows exactly while the item is for sale.
  place(*buy.gameObject().findChild("Caption"), Left, {60.0F, 0.0F}, {100.0F, 44.0F});
  controls.price =
      &amountAt(buy.gameObject(), prefix + "PriceText", icons::Coin, Right, {-65.0F, 0.0F}, {120.0F, 40.0F});
  // The price starts empty, so no amount shows before something has written one.
  controls.price->text.clear();
  bindClick(buy, shop, buyOp);
  controls.buy = &buy.gameObject();
  rw::ui::Button& select =
      iconButtonAt(menu, prefix + "SelectButton", "Select", "tick", Bottom, {0.0F, 112.0F}, {250.0F, 54.0F});
  mainAction(select);
  bindClick(select, shop, selectOp);
  controls.select = &select.gameObject();
  bindClick(iconButtonAt(menu, prefix + "BackButton", "Back", "back", Bottom, {0.0F, 45.0F}, SmallButton),
            shop, backOp);
  return controls;
}

// Gives one price per vehicle in catalogue order, so a position in the list is a vehicle's index.
// The price depends on the vehicle and not on the item.
std::vector<int> paintPrices(const MainMenuBuild& build) {
  std::vector<int> prices;
  for (const VehicleSpec& vehicle : build.catalog.vehicles) {
    prices.push_back(vehicle.paintPrice);
  }
  return prices;
}

// Builds the gloss or the matte shop from the same palette, prices and controller. The flag
// changes the menu, the operations, the button list and the lock prefix together, which keeps the
// two finishes apart.
void paintShop(MainMenuBuild& build, bool matte) {
  VehiclesColorController& paint = *build.paint;
  const std::string kind = matte ? "Matte" : "Paint";
  rw::GameObject& menu =
      shopMenu(build, matte ? "MattePaintMenu" : "PaintShopMenu", matte ? "Matte Paint" : "Gloss Paint",
               matte ? MattePaintMenu : GlossPaintMenu);
  const ShopControls controls = shopControls(menu, kind, paint, matte ? "BuyMat" : "Buy", "Select", "Back");

  // The swatches; the picker shows the tapped colour's name and a preview.
  rw::ui::Image& preview = imageAt(menu, kind + "Preview", matte ? icons::MatteSwatch : icons::GlossSwatch,
                                   Top, {-130.0F, -84.0F}, {72.0F, 40.0F});
  rw::ui::Text& name = labelAt(menu, kind + "NameText", "", Top, {60.0F, -84.0F}, {280.0F, 40.0F});
  rw::GameObject& swatches = area(menu, kind + "Swatches", Centre, {0.0F, 30.0F}, {600.0F, 340.0F});
  auto& pick = swatches.addComponent<ColorPick>();
  pick.Wall = handleOf(preview);
  pick.Name = textOf(name);

  auto& prices = menu.addComponent<PerVehiclePrices>();
  prices.PricePerVehicle = paintPrices(build);
  prices.FreeItem = 0;
  auto& buttons = matte ? paint.colorButtonsMat : paint.colorButtons;
  for (std::size_t i = 0; i < build.catalog.palette.size(); ++i) {
    const int index = static_cast<int>(i);
    const PaintColour& colour = build.catalog.palette[i];
    const std::size_t column = i % 4;
    const std::size_t row = i / 4;
    // Four swatches go in a row: colour 5 falls in column 1 of row 1, at x -75 and y 54.
    const glm::vec2 at{-225.0F + 150.0F * static_cast<float>(column),
                       138.0F - 84.0F * static_cast<float>(row)};
    // The object's name tells a matte swatch from the gloss one of the same colour, while the
    // caption remains the bare colour name.
    const std::string swatchName = matte ? "Matte " + colour.name : colour.name;
    VehicleLockController& lock = itemButton(swatches, swatchName, colour.name, at, {112.0F, 46.0F}, kind,
                                             index, *controls.buy, *controls.select, *controls.price);
    // The swatch's own picture carries the colour: the picker copies it to the preview.
    paintSwatch(lock.gameObject(), colour, matte);
    bindClick(*lock.gameObject().getComponent<rw::ui::Button>(), paint, matte ? "SetMatColor" : "SetColor",
              {std::int64_t{index}});
    // The buttons and the locks are added in palette order, so a position in either list is the
    // index that the click sends. Building the same shop twice would break this for the
    // controller's list.
    buttons.push_back(lock.gameObject().handle());
    prices.Locks.push_back(handleOf(lock));
  }
}

/// A row of item buttons of a pattern-controller shop, each with a per-vehicle lock priced like
/// the vehicle's paint and item 0 (what every vehicle comes with) free.
template <class Item>
void lockedRow(MainMenuBuild& build, rw::GameObject& menu, const ShopControls& controls,
               const std::string& kind, std::span<const Item> items, const std::string& pickOp,
               const std::string& hoverOp, std::vector<rw::ObjectHandle>& buttons, float top = 100.0F) {
  // This serves the four shops of the pattern controller. Items need no more than a name here,
  // since all else that differs between the shops comes in as arguments.
  VehiclePatternController& patterns = *build.patterns;
  auto& prices = menu.addComponent<PerVehiclePrices>();
  prices.PricePerVehicle = paintPrices(build);
  prices.FreeItem = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int index = static_cast<int>(i);
    const std::string name(items[i].name);
    const std::size_t column = i % 4;
    const std::size_t row = i / 4;
    // Up to four a row, a short row centred.
    const auto across = static_cast<float>(std::min<std::size_t>(items.size(), 4) - 1);
    // The value of across is the number of steps in the widest row. Three items give 2, so they
    // stand at x -150, 0 and 150; four or more give 3, so rows start at -225, and a shorter last
    // row starts there too. It is worked out inside the loop, where the list has at least one
    // item, so the subtraction can't go below zero.
    const glm::vec2 at{150.0F * (static_cast<float>(column) - across * 0.5F),
                       top - 84.0F * static_cast<float>(row)};
    std::string objectName = kind;
    objectName += ' ';
    objectName += name;
    VehicleLockController& lock = itemButton(menu, objectName, name, at, {140.0F, 56.0F}, kind, index,
                                             *controls.buy, *controls.select, *controls.price);
    lock.gameObject().findChild("Caption")->getComponent<rw::ui::Text>()->fontSize = 18.0F;
    auto& button = *lock.gameObject().getComponent<rw::ui::Button>();
    bindClick(button, patterns, pickOp, {std::int64_t{index}});
    // An empty name means there is no second operation, as for seats and plates. Skins and lights
    // get two calls from one click, both with the same index.
    if (!hoverOp.empty()) {
      bindClick(button, patterns, hoverOp, {std::int64_t{index}});
    }
    buttons.push_back(lock.gameObject().handle());
    prices.Locks.push_back(handleOf(lock));
  }
}

}  // namespace

// Besides skins and lights this builds the seat and plate menus, as one pattern controller runs
// all four. It needs the customisation container for the menus and the garage's list of shops for
// the bindings at the end.
void buildSkinAndLightShops(rw::Scene& /*scene*/, MainMenuBuild& build) {
  VehiclePatternController& patterns = *build.patterns;

  rw::GameObject& skins = shopMenu(build, "SkinMenu", "Skins", SkinMenu);
  const ShopControls skinControls =
      shopControls(skins, "Skin", patterns, "Buy", "SelectPattern", "BackFromSkinDesigns");
  rw::ui::Image& preview =
      imageAt(skins, "SkinPreview", icons::GlossSwatch, Top, {-130.0F, -84.0F}, {72.0F, 40.0F});
  rw::ui::Text& name = labelAt(skins, "SkinNameText", "", Top, {60.0F, -84.0F}, {280.0F, 40.0F});
  patterns.SkinPreview = handleOf(preview);
  patterns.SkinName = textOf(name);
  lockedRow(build, skins, skinControls, "Skin", skinPatterns(), "SetSkinDesign", "Hover",
            patterns.SkinButtons);

  rw::GameObject& lights = shopMenu(build, "LightsMenu", "Police Lights", LightsMenu);
  // Each of the four shops has its own buy, select and back operations, because they share a
  // controller that could not otherwise tell which shop was meant.
  const ShopControls lightControls =
      shopControls(lights, "Lights", patterns, "BuyLights", "SelectLights", "BackFromLights");
  patterns.LightsName = textOf(labelAt(lights, "LightsNameText", "", Top, {0.0F, -84.0F}, {280.0F, 40.0F}));
  lockedRow(build, lights, lightControls, "Lights", policeLightSets(), "SetPoliceLights", "HoverLights",
            patterns.LightButtons);

  rw::GameObject& seats = shopMenu(build, "SeatMenu", "Seats", SeatMenu);
  const ShopControls seatControls =
      shopControls(seats, "Seat", patterns, "Buy_Seat", "SelectSeat", "BackFromSeatTextures");
  patterns.SeatName = textOf(labelAt(seats, "SeatNameText", "", Top, {0.0F, -84.0F}, {280.0F, 40.0F}));
  lockedRow(build, seats, seatControls, "Seat", seatTextures(), "SelectSeatTexture", "",
            patterns.SeatButtons);

  // The plate menu: the text for every vehicle's plate, and a style per vehicle sold like the rest.
  rw::GameObject& plate = shopMenu(build, "PlateMenu", "Number Plate", PlateMenu);
  const ShopControls plateControls =
      shopControls(plate, "Plate", patterns, "BuyPlateStyle", "SelectPlateStyle", "BackFromPlate");
  rw::ui::InputField& field = inputField(plate, "NumberPlateField", "Plate text");
  place(field.gameObject(), Top, {0.0F, -110.0F}, {320.0F, 56.0F});
  field.characterLimit = 10;
  patterns.PlateField = handleOf(field);
  // The listeners copy the handle, so typing after the controller is gone does nothing. While the
  // text changes it is passed on for the preview; when editing ends, the operation is called
  // without it and the controller has the field's handle to read from.
  const auto patternsHandle = build.patterns;
  field.onEndEdit.add([patternsHandle](const std::string& /*text*/) {
    if (VehiclePatternController* p = patternsHandle.get()) {
      p->OnEndEdit_NoPlate();
    }
  });
  field.onValueChanged.add([patternsHandle](const std::string& text) {
    if (const VehiclePatternController* p = patternsHandle.get()) {
      p->PreviewPlateText(text);
    }
  });
  patterns.PlateStyleName =
      textOf(labelAt(plate, "PlateStyleNameText", "", Top, {0.0F, -180.0F}, {280.0F, 40.0F}));
  // The rows start at 40 instead of the usual 100, because the text field and the style's name
  // take up the top of this menu.
  lockedRow(build, plate, plateControls, "PlateStyle", plateStyles(), "NumberPlateSettings", "",
            patterns.PlateStyleButtons, 40.0F);

  // Opening a menu (after the carousel has shown it) previews the vehicle's stored choice.
  if (rw::GameObject* carMenu = build.carMenu.get()) {
    // The names must match the entries of the garage's list, and one that isn't found is passed
    // over. Each binding is added to the button's existing OpenMenu call and doesn't replace it.
    for (const auto& [button, operation] :
         {std::pair{"OpenSkinsButton", "OpenSkinDesigns"}, std::pair{"OpenLightsButton", "OpenLights"},
          std::pair{"OpenSeatsButton", "OpenSeats"},
          std::pair{"OpenPlateButton", "VehiclesNoPlateSettings"}}) {
      if (rw::GameObject* open = carMenu->findChild(button)) {
        bindClick(*open->getComponent<rw::ui::Button>(), patterns, operation);
      }
    }
  }
}

void buildPaintShops(rw::Scene& /*scene*/, MainMenuBuild& build) {
  paintShop(build, false);
  paintShop(build, true);
}

// Wheels have a price of their own per vehicle and a separate controller. The grid is laid out
// here and not by lockedRow, because its buttons are wider and carry an icon.
void buildWheelShop(rw::Scene& /*scene*/, MainMenuBuild& build) {
  WheelSelectionManager& wheels = *build.wheels;
  rw::GameObject& menu = shopMenu(build, "WheelShopMenu", "Wheels", WheelMenu);
  const ShopControls controls =
      shopControls(menu, "Wheel", wheels, "Buy", "Select", "BackFromWheelSelection");
  auto& prices = menu.addComponent<PerVehiclePrices>();
  for (const VehicleSpec& vehicle : build.catalog.vehicles) {
    prices.PricePerVehicle.push_back(vehicle.wheelPrice);
  }
  prices.FreeItem = 0;
  for (std::size_t i = 0; i < build.catalog.wheelSets.size(); ++i) {
    const int index = static_cast<int>(i);
    const WheelSet& set = build.catalog.wheelSets[i];
    const std::size_t column = i % 3;
    const std::size_t row = i / 3;
    // Three sets go in a row: set 4 falls in column 1 of row 1, at x 0 and y 36. Buttons 164 wide
    // at a step of 180 leave gaps of 16.
    const glm::vec2 at{-180.0F + 180.0F * static_cast<float>(column),
                       120.0F - 84.0F * static_cast<float>(row)};
    VehicleLockController& lock =
        itemButton(menu, "Wheels " + set.name, set.name, at, {164.0F, 60.0F}, "Wheel", index, *controls.buy,
                   *controls.select, *controls.price);
    iconAt(lock.gameObject(), "WheelIcon", "wheel", Left, {22.0F, 0.0F}, {30.0F, 30.0F});
    // The caption moves 14 to the right of the centre and is made narrower than the button, to
    // make room for the icon at the left.
    place(*lock.gameObject().findChild("Caption"), Centre, {14.0F, 0.0F}, {120.0F, 40.0F});
    lock.gameObject().findChild("Caption")->getComponent<rw::ui::Text>()->fontSize = 20.0F;
    bindClick(*lock.gameObject().getComponent<rw::ui::Button>(), wheels, "WheelSelectionButtonPressed",
              {std::int64_t{index}});
    // The wheel buttons and locks are also added in index order, so position i in both lists is
    // wheel set i of the catalogue.
    wheels.WheelButtons.push_back(lock.gameObject().handle());
    prices.Locks.push_back(handleOf(lock));
  }
}

}  // namespace ringway::content::menu
