/*
 * Moves a UI group's alpha each frame while a direction flag is set; FadeIn and FadeOut switch the
 * flags.
 */
#include "game/shell/hdk_ui_fade.hpp"

#include "engine/core/engine.hpp"

namespace ringway {

void HDK_UIFade::describe(rw::TypeBuilder<HDK_UIFade>& type) {
  type.op("FadeIn", &HDK_UIFade::FadeIn).op("FadeOut", &HDK_UIFade::FadeOut);
}

void HDK_UIFade::start() {
  if (!Canvas_Group) {
    Canvas_Group = gameObject().getHandle<rw::ui::UIGroup>();
  }
}

void HDK_UIFade::update() {
  rw::ui::UIGroup* group = Canvas_Group.get();
  if (group == nullptr) {
    return;
  }
  // At the default speed a frame of 0.02 seconds moves the alpha by 0.03. Reaching the end does
  // not clear the flags, so the steps go on until the flags are changed.
  const float step = FadeSpeed * engine().time().deltaTime;
  if (TextIn) {
    group->setAlpha(group->alpha + step);
  }
  if (TextOut) {
    group->setAlpha(group->alpha - step);
  }
}

void HDK_UIFade::FadeIn() {
  TextIn = true;
  TextOut = false;
}

void HDK_UIFade::FadeOut() {
  TextIn = false;
  TextOut = true;
}

}  // namespace ringway
