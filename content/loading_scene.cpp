#include "content/scene_builders.hpp"
#include "content/widgets.hpp"
#include "game/shell/async_scene_loader.hpp"
#include "game/shell/load_custom_scene_on_start.hpp"
#include "game/shell/loading_animation_selector.hpp"
#include "game/tutorial/random_help.hpp"

namespace ringway::content {

void buildLoadingScene(rw::Scene& scene) {
  rw::GameObject& ui = canvas(scene);

  rw::GameObject& panel = scene.create("LoadingScreen", &ui);
  group(panel, 0.0F);
  auto& panelFade = panel.addComponent<HDK_UIFade>();
  image(panel, "Background", "loading_background");
  rw::ui::Image& bar = image(panel, "LoadingBar", "loading_bar");
  bar.fillAmount = 0.0F;
  rw::GameObject& mask = scene.create("LoadingTextMask", &panel);
  label(mask, "LoadingText", "Loading");
  rw::ui::Text& percentage = label(panel, "LoadingPercentage", "0");
  rw::GameObject& animations = scene.create("LoadingAnimations", &panel);
  rw::GameObject& wheel = scene.create("SpinningWheel", &animations);
  wheel.setTag(std::string(LoadingAnimationSelector::AnimationTag));
  animations.addComponent<LoadingAnimationSelector>();
  // Rotating driving tips under the bar.
  rw::GameObject& tips = scene.create("Tips", &panel);
  place(tips, {0.5F, 0.0F}, {0.0F, 90.0F}, {1000.0F, 60.0F});
  group(tips, 1.0F);
  tips.addComponent<rw::ui::Text>();
  tips.addComponent<HDK_UIFade>();
  tips.addComponent<RandomHelp>().texts = {
      "Pass every ring before heading for the finish.",
      "Each ring pays 100 coins; finishing the level pays 500 more.",
      "Pick up a nitro bottle, then press NOS for a burst of speed.",
      "Stuck or upside down? Press Reset to put the car back on its wheels.",
      "Keep clear of the barriers beside the road: touching one ends the level.",
      "Paint and wheels from the garage show on your car in every level.",
  };
  panel.setActive(false);

  rw::GameObject& black = scene.create("BlackGui", &ui);
  group(black, 1.0F).blocksRaycasts = false;
  auto& blackFade = black.addComponent<HDK_UIFade>();
  image(black, "Black", "black");

  rw::GameObject& loaderObject = scene.create("Loader");
  auto& loader = loaderObject.addComponent<ASyncSceneLoader>();
  loader.BlackGui = blackFade.handleAs<HDK_UIFade>();
  loader.LoadingScreen = panelFade.handleAs<HDK_UIFade>();
  loader.LoadingScaleImage = bar.gameObject().handle();
  loader.LoadingTextMaskImage = mask.handle();
  loader.LoadingPercentage = percentage.handleAs<rw::ui::Text>();
  loaderObject.addComponent<LoadCustomSceneOnStart>().Loader = loader.handleAs<ASyncSceneLoader>();
}

}  // namespace ringway::content
