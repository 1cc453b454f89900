/*
 * FadeInOut and FadeOutIn book each other as delayed calls, so the cycle needs no per-frame
 * update. Each fade-out raises currentCount, which decides whether another round, the
 * self-destruct or nothing follows.
 */
#include "game/interface/fade_in_out_advanced.hpp"

#include "engine/core/engine.hpp"

namespace ringway {

void FadeInOutAdvanced::describe(rw::TypeBuilder<FadeInOutAdvanced>& type) {
  type.op("FadeInOut", &FadeInOutAdvanced::FadeInOut)
      .op("FadeOutIn", &FadeInOutAdvanced::FadeOutIn)
      .op("SelfDestruct", &FadeInOutAdvanced::SelfDestruct);
}

void FadeInOutAdvanced::start() {
  invoke(&FadeInOutAdvanced::FadeInOut, StartDelay);
  Canvas_Group = gameObject().getHandle<rw::ui::UIGroup>();
  Fade = gameObject().getHandle<HDK_UIFade>();
}

void FadeInOutAdvanced::FadeInOut() {
  if (HDK_UIFade* fade = Fade.get()) {
    fade->FadeIn();
  }
  invoke(&FadeInOutAdvanced::FadeOutIn, VisibleDuration);
}

void FadeInOutAdvanced::FadeOutIn() {
  if (HDK_UIFade* fade = Fade.get()) {
    fade->FadeOut();
  }
  // Counted before the test, so a Count of 0 or 1 gives one showing; with 2, the first fade-out
  // finds 1 < 2 and books one more.
  ++currentCount;
  if (currentCount < Count) {
    invoke(&FadeInOutAdvanced::FadeInOut, FadeDuration);
  } else if (SelfDestructAfter) {
    invoke(&FadeInOutAdvanced::SelfDestruct, FadeDuration);
  }
}

void FadeInOutAdvanced::SelfDestruct() {
  engine().destroy(gameObject());
}

}  // namespace ringway
