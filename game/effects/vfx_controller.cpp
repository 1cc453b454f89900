/*
 * Stores four selector choices and rebuilds the effects whenever one changes. Each selector method
 * saves its value and calls PlayStarFX, which destroys the tagged objects, spawns the background
 * and star effects and passes the star count to the current starFxController. The start only sets
 * the choices and spawns nothing.
 */
#include "game/effects/vfx_controller.hpp"

#include <array>
#include <string>

#include "game/effects/star_fx_controller.hpp"

namespace ringway {

void vfxController::describe(rw::TypeBuilder<vfxController>& type) {
  type.op("ChangedStarImage", &vfxController::ChangedStarImage)
      .op("ChangedStarFX", &vfxController::ChangedStarFX)
      .op("ChangedLevel", &vfxController::ChangedLevel)
      .op("ChangedBgFx", &vfxController::ChangedBgFx)
      .op("PlayStarFX", &vfxController::PlayStarFX);
}

void vfxController::start() {
  // These replace whatever values the fields held before the start.
  currentStarImage = 0;
  currentStarFx = 0;
  currentLevel = 3;
  currentBgFx = 1;
}

void vfxController::ChangedStarImage(int i) {
  currentStarImage = i;
  PlayStarFX();
}

void vfxController::ChangedStarFX(int i) {
  currentStarFx = i;
  PlayStarFX();
}

void vfxController::ChangedLevel(int i) {
  currentLevel = i;
  PlayStarFX();
}

void vfxController::ChangedBgFx(int i) {
  currentBgFx = i;
  PlayStarFX();
}

void vfxController::spawn(const std::vector<rw::Template>& templates, int index, const char* list) {
  // A negative index becomes a huge value here; the index < 0 test rejects it before it is used.
  const auto at = static_cast<std::size_t>(index);
  if (index < 0 || at >= templates.size() || !templates[at]) {
    engine().log().warning(std::string("vfxController: no effect ") + std::to_string(index) + " in " + list);
    return;
  }
  engine().instantiate(templates[at]);
}

void vfxController::PlayStarFX() {
  DesStarFxObjs.clear();
  for (rw::GameObject* effect : engine().findWithTag(EffectsTag)) {
    DesStarFxObjs.push_back(effect->handle());
    engine().destroy(*effect);
  }
  if (currentBgFx != 0) {
    spawn(bgFxTemplates, currentBgFx, "bgFxTemplates");
  }
  const std::array<const std::vector<rw::Template>*, 5> starLists{
      &starFx01Templates, &starFx02Templates, &starFx03Templates, &starFx04Templates, &starFx05Templates};
  constexpr std::array<const char*, 5> listNames{"starFx01Templates", "starFx02Templates",
                                                 "starFx03Templates", "starFx04Templates",
                                                 "starFx05Templates"};
  // Image 1 with effect 2 spawns starFx02Templates[2]. An image outside 0 to 4 spawns no star
  // effect and logs nothing, while a bad effect index is reported by spawn.
  if (currentStarImage >= 0 && currentStarImage < static_cast<int>(starLists.size())) {
    const auto image = static_cast<std::size_t>(currentStarImage);
    spawn(*starLists[image], currentStarFx, listNames[image]);
  }
  // Only the count changes, without a restart: a reveal in progress picks it up at its next step,
  // a finished one after its next Reset.
  if (starFxController* stars = starFxController::myStarFxController.get()) {
    stars->ea = currentLevel;
  }
}

}  // namespace ringway
