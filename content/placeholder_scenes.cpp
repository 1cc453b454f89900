#include "content/menu_scenes/menu_style.hpp"
#include "content/scene_builders.hpp"
#include "content/widgets.hpp"
#include "game/shell/ads_test_scene_handler.hpp"
#include "game/shell/scene_back_handlers.hpp"

// The advertising test screen holds what the scene flow needs today.

namespace ringway::content {

void buildAdsTestScene(rw::Scene& scene) {
  rw::GameObject& ui = canvas(scene);
  fill(image(ui, "Background", menu::sprites::MenuBackground).gameObject());
  // The title across the top, the back button in the top-left corner, clear of each other.
  rw::ui::Text& heading = title(ui, "Title", "Advertisement Test");
  place(heading.gameObject(), {0.5F, 1.0F}, {0.0F, -44.0F}, {640.0F, 60.0F});
  rw::GameObject& handlerObject = scene.create("AdsTestSceneHandler");
  auto& handler = handlerObject.addComponent<AdsTestSceneHandler>();
  rw::ui::Button& back = button(ui, "BackButton", "Back");
  place(back.gameObject(), {0.0F, 1.0F}, {100.0F, -44.0F}, {150.0F, 48.0F});
  back.onClick.addCall<AdsTestSceneHandler>(handler.gameObject().handle(),
                                            &AdsTestSceneHandler::BackButtonPressed);
  // The back key of a screen with no handler of its own goes straight to the main menu.
  scene.create("BackHandler").addComponent<BackHandler>();
}

}  // namespace ringway::content
