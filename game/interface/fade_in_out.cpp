/*
 * Pulses a UI group's opacity endlessly, starting with a fade out: update moves alpha by scaled
 * frame time and reverses at 0 and 1.
 */
#include "game/interface/fade_in_out.hpp"

#include "engine/core/engine.hpp"

namespace ringway {

void FadeInOut::describe(rw::TypeBuilder<FadeInOut>& type) {
  type.op("FadeIn", &FadeInOut::FadeIn).op("FadeOut", &FadeInOut::FadeOut);
}

void FadeInOut::start() {
  Canvas_Group = gameObject().getHandle<rw::ui::UIGroup>();
  FadeOut();
}

void FadeInOut::update() {
  rw::ui::UIGroup* group = Canvas_Group.get();
  if (group == nullptr) {
    return;
  }
  const float step = engine().time().deltaTime * TimeScale;
  if (TextIn) {
    group->setAlpha(group->alpha + step);
    if (group->alpha >= 1.0F) {
      FadeOut();
    }
  }
  // Tested separately, so the frame that completes a fade in already takes the first step down.
  if (TextOut) {
    group->setAlpha(group->alpha - step);
    if (group->alpha <= 0.0F) {
      FadeIn();
    }
  }
}

void FadeInOut::FadeIn() {
  TextIn = true;
  TextOut = false;
}

void FadeInOut::FadeOut() {
  TextIn = false;
  TextOut = true;
}

}  // namespace ringway
