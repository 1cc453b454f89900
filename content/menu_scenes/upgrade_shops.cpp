/*
 * Attaches an UpgradeShop to each garage upgrade menu already in the scene and gives it the part
 * it sells, the garage, its level text and a new buy button.
 */
#include <string>

#include "content/menu_scenes/menu_layout.hpp"
#include "content/menu_scenes/purchase_dialogs.hpp"
#include "game/garage/upgrade_shop.hpp"
#include "game/garage/vehicles_controller.hpp"

namespace ringway::content::menu {

void buildUpgradeShops(rw::Scene& scene, MainMenuBuild& build) {
  // The garage's upgrade menus, in the order of its upgrade buttons; "Grip" sells handling.
  struct Menu {
    const char* name;
    UpgradePart part;
  };
  static constexpr Menu Menus[] = {
      {"Engine", UpgradePart::Engine}, {"Brakes", UpgradePart::Brakes}, {"Grip", UpgradePart::Handling}};
  for (const Menu& entry : Menus) {
    // The name is a prefix: "Grip" finds GripUpgradeMenu and GripUpgradeText, and creates
    // GripUpgradeBuy.
    const std::string name = entry.name;
    rw::GameObject* menu = scene.findAny(name + "UpgradeMenu");
    // A menu that is not in the scene is skipped, so the menus must be built first.
    if (menu == nullptr) {
      continue;
    }
    auto& shop = menu->addComponent<UpgradeShop>();
    shop.Part = entry.part;
    shop.Garage = build.garage;
    if (rw::GameObject* text = menu->findChild(name + "UpgradeText")) {
      shop.LevelText = text->getHandle<rw::ui::Text>();
    }
    rw::ui::Button& buy = buttonAt(*menu, name + "UpgradeBuy", "Upgrade", Centre, {0.0F, -40.0F});
    buy.onClick.addCall<UpgradeShop>(menu->handle(), &UpgradeShop::BuyUpgrade);
    shop.BuyButton = buy.handleAs<rw::ui::Button>();
  }
}

}  // namespace ringway::content::menu
