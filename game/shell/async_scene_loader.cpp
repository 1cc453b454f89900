#include "game/shell/async_scene_loader.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/ui/image.hpp"

namespace ringway {

namespace {
// Progress at which a load stops reporting until its scene activates.
constexpr float ActivationProgress = 0.9F;
// The bars lead the load's progress by this much, so they start visibly filled.
constexpr float BarLead = 0.1F;
}  // namespace

void ASyncSceneLoader::describe(rw::TypeBuilder<ASyncSceneLoader>& type) {
  type.op("DemoSceneLoadAsync", &ASyncSceneLoader::DemoSceneLoadAsync);
}

void ASyncSceneLoader::DemoSceneLoadAsync(const std::string& scene) {
  if (rw::ui::Text* text = LoadingPercentage.get()) {
    text->text = "0";
  }
  if (HDK_UIFade* screen = LoadingScreen.get()) {
    screen->gameObject().setActive(true);
  }
  // A paused scene may have sent us here: the next scene runs at normal speed.
  engine().setTimeScale(1.0F);
  if (HDK_UIFade* black = BlackGui.get()) {
    black->TextOut = true;
    black->TextIn = false;
  }
  startRoutine("CompleteDemoLoading", CompleteDemoLoading(scene));
}

rw::Routine ASyncSceneLoader::CompleteDemoLoading(std::string scene) {
  if (HDK_UIFade* screen = LoadingScreen.get()) {
    if (rw::ui::UIGroup* group = screen->Canvas_Group
                                     ? screen->Canvas_Group.get()
                                     : screen->gameObject().getComponent<rw::ui::UIGroup>()) {
      group->blocksRaycasts = true;
    }
    screen->TextOut = false;
    screen->TextIn = true;
  }
  co_await rw::WaitSeconds{1.0F};

  async = engine().scenes().loadAsync(scene);
  if (!async) {
    engine().log().error("Loading screen: scene '" + scene + "' does not exist; staying here");
    co_return;
  }
  async->allowSceneActivation = true;
  while (!async->done()) {
    showProgress(async->progress());
    if (async->progress() >= ActivationProgress) {
      co_return;  // the bars keep the last value they showed
    }
    co_await rw::NextFrame{};
  }
}

void ASyncSceneLoader::showProgress(float progress) {
  if (rw::GameObject* bar = LoadingScaleImage.get()) {
    if (auto* image = bar->getComponent<rw::ui::Image>()) {
      image->setFillAmount(progress + BarLead);
    }
  }
  if (rw::GameObject* mask = LoadingTextMaskImage.get()) {
    glm::vec3& scale = mask->transform().localScale;
    scale = glm::vec3(progress + BarLead, scale.y, scale.z);
  }
}

void ASyncSceneLoader::update() {
  if (!async) {
    return;
  }
  if (rw::ui::Text* text = LoadingPercentage.get()) {
    text->text = std::to_string(static_cast<int>(std::floor(async->progress() * 100.0F)));
  }
}

}  // namespace ringway
