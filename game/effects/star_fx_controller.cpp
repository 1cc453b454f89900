#include "game/effects/star_fx_controller.hpp"

#include <algorithm>
#include <string>

#include "engine/core/engine.hpp"

namespace ringway {

rw::Handle<starFxController> starFxController::myStarFxController;

void starFxController::describe(rw::TypeBuilder<starFxController>& type) {
  type.op("Reset", &starFxController::Reset);
}

void starFxController::awake() {
  myStarFxController = handleAs<starFxController>();
}

void starFxController::start() {
  Reset();
}

void starFxController::Reset() {
  const std::size_t hidden = std::min<std::size_t>(StarsHidden, starFX.size());
  for (std::size_t i = 0; i < hidden; ++i) {
    if (rw::GameObject* star = starFX[i].get()) {
      star->setActive(false);
    }
  }
  currentEa = 0;
  isEnd = false;
  currentDelay = delay;
}

void starFxController::update() {
  if (!isEnd) {
    // The reveal plays on result screens, which halt game time: count real frame time.
    currentDelay -= engine().time().unscaledDeltaTime;
    if (currentDelay <= 0.0F) {
      // At or past the count, so that a count lowered under a reveal in progress still ends it
      // instead of running on past the last star.
      if (currentEa >= ea) {
        isEnd = true;
        currentEa = 0;
        currentDelay = delay;
      } else {
        currentDelay = delay;
        const auto index = static_cast<std::size_t>(currentEa);
        rw::GameObject* star = index < starFX.size() ? starFX[index].get() : nullptr;
        if (star != nullptr) {
          star->setActive(true);
        } else {
          engine().log().warning("starFxController: no star object at index " + std::to_string(currentEa));
        }
        ++currentEa;
      }
    }
  }
  if (engine().input().keyDown(rw::Key::Down)) {
    Reset();
  }
}

}  // namespace ringway
