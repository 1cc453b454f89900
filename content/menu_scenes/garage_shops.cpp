#include <string>

#include "content/menu_scenes/main_menu_build.hpp"
#include "content/menu_scenes/menu_layout.hpp"
#include "content/menu_scenes/menu_style.hpp"
#include "game/garage/color_pick.hpp"
#include "game/garage/per_vehicle_prices.hpp"
#include "game/menus/vehicle_lock_controller.hpp"

namespace ringway::content::menu {
namespace {

/// A shop's menu beside the garage's main customisation menu, with its per-vehicle prices.
rw::GameObject& shopMenu(MainMenuBuild& build, const std::string& name, const std::string& title,
                         GarageMenu index) {
  rw::GameObject& menu = box(*build.customise, name, Right, {-330.0F, 0.0F}, {620.0F, 640.0F}, false);
  labelAt(menu, name + "Title", title, Top, {0.0F, -30.0F});
  build.garage->Menus[index] = menu.handle();
  return menu;
}

/// An item button of a shop: a per-vehicle lock with the item's own padlock and highlight, and
/// the shop's shared buy and select buttons.
VehicleLockController& itemButton(rw::GameObject& parent, const std::string& name, const std::string& caption,
                                  glm::vec2 position, const std::string& prefix, int id,
                                  rw::GameObject& buyButton, rw::GameObject& selectButton,
                                  rw::ui::Text& price) {
  rw::ui::Button& b = buttonAt(parent, name, caption, Centre, position, {120.0F, 56.0F});
  rw::GameObject& item = b.gameObject();
  rw::GameObject& hover =
      highlightAt(item, "Hover", sprites::Highlight, Bottom, {0.0F, -4.0F}, {100.0F, 6.0F}).gameObject();
  hover.setActive(false);
  rw::GameObject& padlock =
      imageAt(item, "Padlock", sprites::Padlock, TopRight, {-12.0F, -12.0F}, {24.0F, 24.0F}).gameObject();
  auto& lock = item.addComponent<VehicleLockController>();
  lock.prefix = prefix;
  lock.id = id;
  lock.hover = hover.handle();
  lock.LockIcon = padlock.handle();
  lock.BuyButton = buyButton.handle();
  lock.SelectButton = selectButton.handle();
  lock.PriceText = textOf(price);
  return lock;
}

/// The buy, select and back buttons and the price of a shop, bound to `T`'s operations.
struct ShopControls {
  rw::GameObject* buy;
  rw::GameObject* select;
  rw::ui::Text* price;
};

template <class T>
ShopControls shopControls(rw::GameObject& menu, const std::string& prefix, T& shop, const std::string& buyOp,
                          const std::string& selectOp, const std::string& backOp) {
  ShopControls controls{};
  rw::ui::Button& buy = buttonAt(menu, prefix + "BuyButton", "Buy", Bottom, {0.0F, 110.0F}, SmallButton);
  // The price sits on the buy button, so it shows exactly while the item is for sale.
  controls.price = &labelAt(buy.gameObject(), prefix + "PriceText", "", Top, {0.0F, 22.0F}, {160.0F, 32.0F});
  bindClick(buy, shop, buyOp);
  controls.buy = &buy.gameObject();
  rw::ui::Button& select =
      buttonAt(menu, prefix + "SelectButton", "Select", Bottom, {0.0F, 110.0F}, SmallButton);
  bindClick(select, shop, selectOp);
  controls.select = &select.gameObject();
  bindClick(buttonAt(menu, prefix + "BackButton", "Back", Bottom, {0.0F, 45.0F}, SmallButton), shop, backOp);
  return controls;
}

std::vector<int> paintPrices(const MainMenuBuild& build) {
  std::vector<int> prices;
  for (const VehicleSpec& vehicle : build.catalog.vehicles) {
    prices.push_back(vehicle.paintPrice);
  }
  return prices;
}

void paintShop(MainMenuBuild& build, bool matte) {
  VehiclesColorController& paint = *build.paint;
  const std::string kind = matte ? "Matte" : "Paint";
  rw::GameObject& menu =
      shopMenu(build, matte ? "MattePaintMenu" : "PaintShopMenu", matte ? "Matte Paint" : "Gloss Paint",
               matte ? MattePaintMenu : GlossPaintMenu);
  const ShopControls controls = shopControls(menu, kind, paint, matte ? "BuyMat" : "Buy", "Select", "Back");

  // The swatches; the picker shows the tapped colour's name and a preview.
  rw::ui::Image& preview =
      imageAt(menu, kind + "Preview", sprites::Swatch, Top, {-120.0F, -90.0F}, {60.0F, 40.0F});
  rw::ui::Text& name = labelAt(menu, kind + "NameText", "", Top, {80.0F, -90.0F}, {260.0F, 40.0F});
  rw::GameObject& swatches = area(menu, kind + "Swatches", Centre, {0.0F, 30.0F}, {600.0F, 320.0F});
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
    const glm::vec2 at{-225.0F + 150.0F * static_cast<float>(column),
                       120.0F - 66.0F * static_cast<float>(row)};
    const std::string swatchName = matte ? "Matte " + colour.name : colour.name;
    VehicleLockController& lock = itemButton(swatches, swatchName, colour.name, at, kind, index,
                                             *controls.buy, *controls.select, *controls.price);
    lock.gameObject().getComponent<rw::ui::Image>()->color = {colour.rgb, 1.0F};
    bindClick(*lock.gameObject().getComponent<rw::ui::Button>(), paint, matte ? "SetMatColor" : "SetColor",
              {std::int64_t{index}});
    buttons.push_back(lock.gameObject().handle());
    prices.Locks.push_back(handleOf(lock));
  }
}

}  // namespace

void buildPaintShops(rw::Scene& /*scene*/, MainMenuBuild& build) {
  paintShop(build, false);
  paintShop(build, true);
}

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
    const glm::vec2 at{-160.0F + 160.0F * static_cast<float>(column),
                       120.0F - 80.0F * static_cast<float>(row)};
    VehicleLockController& lock = itemButton(menu, "Wheels " + set.name, set.name, at, "Wheel", index,
                                             *controls.buy, *controls.select, *controls.price);
    bindClick(*lock.gameObject().getComponent<rw::ui::Button>(), wheels, "WheelSelectionButtonPressed",
              {std::int64_t{index}});
    wheels.WheelButtons.push_back(lock.gameObject().handle());
    prices.Locks.push_back(handleOf(lock));
  }
}

}  // namespace ringway::content::menu
