/*
 * Builds two kinds of loading screen: an animated one with bar, percentage, spinner and tips, and
 * a plain one with picture, logo and word. A shared helper builds the animated screen, gives the
 * loader handles to the parts it drives and returns it. Its two callers then add different starter
 * components to the loader's object, one of them with a fixed scene name. The plain screen has a
 * loading component of its own and needs no wiring.
 */
#include <string>
#include <utility>

#include "content/menu_scenes/menu_style.hpp"
#include "content/scene_builders.hpp"
#include "content/widgets.hpp"
#include "game/effects/rotate_loop.hpp"
#include "game/shell/async_scene_loader.hpp"
#include "game/shell/load_custom_scene_on_start.hpp"
#include "game/shell/loading_animation_selector.hpp"
#include "game/shell/zolt_in_game_loading.hpp"
#include "game/tutorial/random_help.hpp"

namespace ringway::content {
namespace {

constexpr glm::vec2 Centre{0.5F, 0.5F};
/// The bar, under the logo; the word above its left end, the spinner left of it and the
/// percentage right of it, so nothing is drawn over anything else.
constexpr glm::vec2 BarAt{0.0F, -70.0F};
// The strip, word, percentage and spinner take their offsets from this and BarAt, so moving or
// resizing the bar carries them along.
constexpr glm::vec2 BarSize{640.0F, 30.0F};
// Also colours the band behind the tips, so a change here shows in both places.
constexpr glm::vec4 BarTrack{0.05F, 0.07F, 0.13F, 0.85F};
constexpr glm::vec4 BarShine{1.0F, 1.0F, 1.0F, 0.35F};

// Plain pointers, used just while the scene is being built; the loader is given handles to these
// parts instead.
struct ProgressBar {
  rw::ui::Image* fill;
  rw::GameObject* mask;
  rw::ui::Text* percentage;
};

ProgressBar progressBar(rw::Scene& scene, rw::GameObject& panel) {
  rw::ui::Image& track = image(panel, "LoadingTrack", "");
  // Eight larger than the bar both ways, which leaves a rim of 4 on each side.
  place(track.gameObject(), Centre, BarAt, BarSize + glm::vec2(8.0F));
  track.color = BarTrack;
  rw::ui::Image& bar = image(panel, "LoadingBar", "loading_bar");
  place(bar.gameObject(), Centre, BarAt, BarSize);
  // A filled image shows the fillAmount share of its picture, so at 0 the bar starts empty.
  bar.type = rw::ui::ImageType::Filled;
  bar.fillAmount = 0.0F;
  // The loader widens this strip with the progress: a shine along the top of the bar, growing
  // from its left end.
  rw::GameObject& mask = scene.create("LoadingTextMask", &panel);
  place(mask, Centre, BarAt + glm::vec2(-BarSize.x * 0.5F, BarSize.y * 0.25F), {BarSize.x, BarSize.y * 0.3F});
  // With the pivot at the left edge, the strip stays fixed at x = -320, the bar's left end, and
  // scaling x stretches it to the right. A centred pivot would make it grow both ways from there.
  // The scale starts at 0, so no shine shows at first.
  mask.getComponent<rw::ui::RectTransform>()->pivot = {0.0F, 0.5F};
  mask.transform().localScale.x = 0.0F;
  mask.addComponent<rw::ui::Image>().color = BarShine;

  rw::ui::Text& word = label(panel, "LoadingText", "Loading");
  // The centre lies at -320 + 90 = -230 and the box is 180 wide, so the left-aligned word begins
  // at -320, flush with the bar.
  place(word.gameObject(), Centre, BarAt + glm::vec2(-BarSize.x * 0.5F + 90.0F, 40.0F), {180.0F, 36.0F});
  word.align = rw::ui::TextAlign::Left;
  word.fontSize = menu::textSize::Body;

  rw::ui::Text& percentage = label(panel, "LoadingPercentage", "0");
  // This box runs from 335 to 405 and the sign's from 405 to 435. Right-aligned digits against a
  // left-aligned sign keep the two together as the number grows from one digit to three.
  place(percentage.gameObject(), Centre, BarAt + glm::vec2(BarSize.x * 0.5F + 50.0F, 0.0F), {70.0F, 40.0F});
  percentage.align = rw::ui::TextAlign::Right;
  percentage.fontSize = menu::textSize::Body;
  rw::ui::Text& sign = label(panel, "PercentSign", "%");
  place(sign.gameObject(), Centre, BarAt + glm::vec2(BarSize.x * 0.5F + 100.0F, 0.0F), {30.0F, 40.0F});
  sign.align = rw::ui::TextAlign::Left;
  sign.fontSize = menu::textSize::Body;
  return {&bar, &mask, &percentage};
}

/// The loading screen with its progress display: the loader on an object named "Loader", which
/// the caller gives the component that starts it.
ASyncSceneLoader& animatedLoadingScreen(rw::Scene& scene) {
  rw::GameObject& ui = canvas(scene);

  rw::GameObject& panel = scene.create("LoadingScreen", &ui);
  fill(panel);
  // Transparent here and inactive once it is filled, so nothing of the panel shows until it is
  // activated and faded in.
  group(panel, 0.0F);
  auto& panelFade = panel.addComponent<HDK_UIFade>();
  fill(image(panel, "Background", "loading_background").gameObject());
  rw::ui::Image& logo = image(panel, "Logo", menu::sprites::Logo);
  place(logo.gameObject(), Centre, {0.0F, 130.0F}, {560.0F, 175.0F});
  logo.preserveAspect = true;
  const ProgressBar bar = progressBar(scene, panel);

  // The turning wheel, left of the bar, clear of every text.
  rw::GameObject& animations = scene.create("LoadingAnimations", &panel);
  // Centred at -370 and 56 wide, the spinner ends at -342, 18 short of the track's edge at -324.
  place(animations, Centre, BarAt + glm::vec2(-BarSize.x * 0.5F - 50.0F, 0.0F), {56.0F, 56.0F});
  rw::GameObject& wheel = scene.create("SpinningWheel", &animations);
  // The tag comes from the selector's own constant, so the two cannot drift apart.
  wheel.setTag(std::string(LoadingAnimationSelector::AnimationTag));
  wheel.addComponent<rw::ui::Image>().sprite = menu::sprites::icon("wheel");
  auto& spin = wheel.addComponent<RotateLoop>();
  spin.Speed = 180.0F;
  spin.RotateZ = true;
  animations.addComponent<LoadingAnimationSelector>();

  // Rotating driving tips in a band near the bottom.
  rw::ui::Image& band = image(panel, "TipsBand", "");
  place(band.gameObject(), {0.5F, 0.0F}, {0.0F, 95.0F}, {1040.0F, 76.0F});
  band.color = BarTrack;
  rw::ui::Image& tipIcon = image(panel, "TipsIcon", menu::sprites::icon("info"));
  // The icon spans -500 to -460 and the tip text -440 to 500, so there is a gap of 20 between them
  // and at both ends of the 1040 wide band.
  place(tipIcon.gameObject(), {0.5F, 0.0F}, {-480.0F, 95.0F}, {40.0F, 40.0F});
  tipIcon.color = menu::palette::Gold;
  rw::GameObject& tips = scene.create("Tips", &panel);
  place(tips, {0.5F, 0.0F}, {30.0F, 95.0F}, {940.0F, 64.0F});
  group(tips, 1.0F);
  auto& tipText = tips.addComponent<rw::ui::Text>();
  tipText.fontSize = menu::textSize::Body;
  tips.addComponent<HDK_UIFade>();
  // The coin amounts are plain text, so a change to the rewards has to be repeated here by hand.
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
  fill(black);
  // Opaque from the start, the reverse of the panel, so the scene opens black until this fades
  // out. It covers the whole canvas, so raycasts are let through to keep it from swallowing
  // clicks.
  group(black, 1.0F).blocksRaycasts = false;
  auto& blackFade = black.addComponent<HDK_UIFade>();
  fill(image(black, "Black", "black").gameObject());

  // Created outside the canvas, so that the inactive panel does not hold back the loader or the
  // starter added to it.
  rw::GameObject& loaderObject = scene.create("Loader");
  auto& loader = loaderObject.addComponent<ASyncSceneLoader>();
  loader.BlackGui = blackFade.handleAs<HDK_UIFade>();
  loader.LoadingScreen = panelFade.handleAs<HDK_UIFade>();
  loader.LoadingScaleImage = bar.fill->gameObject().handle();
  loader.LoadingTextMaskImage = bar.mask->handle();
  loader.LoadingPercentage = bar.percentage->handleAs<rw::ui::Text>();
  return loader;
}

}  // namespace

void buildLoadingScene(rw::Scene& scene) {
  ASyncSceneLoader& loader = animatedLoadingScreen(scene);
  // This starter is given the loader but no scene name, unlike the one in fixedLoadingScene.
  loader.gameObject().addComponent<LoadCustomSceneOnStart>().Loader = loader.handleAs<ASyncSceneLoader>();
}

// The returned step owns its copy of the name, so it can run after the caller's string is gone.
// The name is copied out again when the step runs, not moved, so the same step can build the scene
// more than once.
rw::SceneBuildStep fixedLoadingScene(std::string target) {
  return [target = std::move(target)](rw::Scene& scene) {
    ASyncSceneLoader& loader = animatedLoadingScreen(scene);
    auto& starter = loader.gameObject().addComponent<LoadCustomSceneOnStartWithSceneName>();
    starter.SceneName = target;
    starter.Loader = loader.handleAs<ASyncSceneLoader>();
  };
}

void buildPlainLoadingScene(rw::Scene& scene) {
  // Shown for the frame or two the load takes: the loading screen's picture and word, no bar.
  rw::GameObject& ui = canvas(scene);
  // Placed straight on the canvas with no group or fade, so the picture is there from the first
  // frame.
  fill(image(ui, "Background", "loading_background").gameObject());
  rw::ui::Image& logo = image(ui, "Logo", menu::sprites::Logo);
  place(logo.gameObject(), Centre, {0.0F, 130.0F}, {560.0F, 175.0F});
  logo.preserveAspect = true;
  rw::ui::Text& word = label(ui, "LoadingText", "Loading");
  // The word takes the bar's place, and the logo has the same position and size as on the animated
  // screen.
  place(word.gameObject(), Centre, BarAt, {320.0F, 40.0F});
  word.fontSize = menu::textSize::Body;
  scene.create("Loader").addComponent<ZOLTInGameLoading>();
}

}  // namespace ringway::content
