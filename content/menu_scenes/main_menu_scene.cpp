#include <memory>

#include "content/ad_placements.hpp"
#include "content/dialogs/notice_dialogs.hpp"
#include "content/dialogs/rating_dialog.hpp"
#include "content/menu_scenes/main_menu_build.hpp"
#include "content/menu_scenes/menu_assets.hpp"
#include "content/menu_scenes/menu_layout.hpp"
#include "content/menu_scenes/menu_read_outs.hpp"
#include "content/menu_scenes/menu_scenes.hpp"
#include "content/menu_scenes/purchase_dialogs.hpp"
#include "engine/core/engine.hpp"
#include "game/ads/ad_framework.hpp"
#include "game/ads/place_ad_framework.hpp"

namespace ringway::content {

std::vector<rw::SceneBuildStep> mainMenuSteps() {
  // One state per registration, started afresh by the first step of every build.
  auto build = std::make_shared<menu::MainMenuBuild>();
  return {
      [build](rw::Scene& scene) {
        *build = menu::MainMenuBuild{};
        build->catalog = menu::loadMenuCatalog(scene.engine());
        build->palette = menu::paletteOf(build->catalog);
        menu::buildMenuControllers(scene, *build);
        menu::buildGarageStage(scene, *build);
        menu::buildMenuCanvas(scene, *build);
      },
      [build](rw::Scene& scene) {
        menu::buildGaragePanel(scene, *build);
        menu::buildPaintShops(scene, *build);
        menu::buildWheelShop(scene, *build);
        menu::buildCustomiseMenus(scene, *build);
      },
      [build](rw::Scene& scene) {
        menu::buildVehicleSelectionPanel(scene, *build);
        menu::buildCompanyProfile(scene, *build);
      },
      [build](rw::Scene& scene) {
        // Last: the main panel and the settings bind to every screen built before.
        menu::buildMainPanel(scene, *build);
        menu::buildSettingsDialog(scene, *build);
        menu::buildMenuDialogs(scene, *build);
        menu::buildPurchaseDialogs(scene, *build);
        menu::buildUpgradeShops(scene, *build);
        dialogs::placeRatingSystem(scene);
        dialogs::placeNoticeChecks(scene);
        if (adFramework(scene.engine()) != nullptr) {
          placeAdFramework(scene);
        }
        placeSceneAds(scene, AdScene::MainMenu);
        menu::placeVolumeReadOuts(scene);
        menu::buildMenuEffects(scene, *build);
        // The objects of this build belong to the scene now; nothing keeps them alive here.
        *build = menu::MainMenuBuild{};
      },
  };
}

}  // namespace ringway::content
