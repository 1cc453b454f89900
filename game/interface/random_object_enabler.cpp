/*
 * Swaps objects in two timed steps: ChangeObject starts the fade-out, and FadeObjectIn later fades
 * back in and calls showNext. That method hides the last object, draws another and marks it in
 * Checked, so the marks and LastObjectIndex carry the cycle from one swap to the next.
 */
#include "game/interface/random_object_enabler.hpp"

#include "engine/core/engine.hpp"
#include "game/interface/cycle_draw.hpp"

namespace ringway {

namespace {
// An index out of range is ignored, which covers the -1 that stands for nothing shown yet.
void setShown(const std::vector<rw::ObjectHandle>& objects, int index, bool shown) {
  if (index < 0 || index >= static_cast<int>(objects.size())) {
    return;
  }
  if (rw::GameObject* o = objects[static_cast<std::size_t>(index)].get()) {
    o->setActive(shown);
  }
}
}  // namespace

void RandomObjectEnabler::describe(rw::TypeBuilder<RandomObjectEnabler>& type) {
  type.op("ChangeObject", &RandomObjectEnabler::ChangeObject)
      .op("FadeObjectIn", &RandomObjectEnabler::FadeObjectIn);
}

void RandomObjectEnabler::start() {
  Checked.assign(Objects.size(), false);
  for (const rw::ObjectHandle& h : Objects) {
    if (rw::GameObject* o = h.get()) {
      o->setActive(false);
    }
  }
  // With fewer than two objects there is nothing to change to (a redraw could never find another
  // one), whatever `DontAnimateIfSingleObject` says.
  if (Objects.size() >= 2) {
    invokeRepeating(&RandomObjectEnabler::ChangeObject, DelayPerObject, DelayPerObject);
  }
  Fade = gameObject().getHandle<HDK_UIFade>();
  LastObjectIndex = -1;
  showNext();
}

void RandomObjectEnabler::ChangeObject() {
  if (HDK_UIFade* fade = Fade.get()) {
    fade->FadeOut();
  }
  // The swap waits 1.5 s for the fade-out. With the default delay, fades start at 5 s and 10 s,
  // and the objects change at 6.5 s and 11.5 s.
  invoke(&RandomObjectEnabler::FadeObjectIn, 1.5F);
}

void RandomObjectEnabler::FadeObjectIn() {
  if (HDK_UIFade* fade = Fade.get()) {
    fade->FadeIn();
  }
  showNext();
}

void RandomObjectEnabler::showNext() {
  if (Objects.empty()) {
    return;
  }
  if (Checked.size() != Objects.size()) {
    Checked.resize(Objects.size(), FreeBit);  // objects added after the start join this cycle
  }
  // Hidden before the draw, which overwrites the index of the object on show.
  setShown(Objects, LastObjectIndex, false);
  LastObjectIndex = drawCycleIndex(engine().random(), Checked, FreeBit, LastObjectIndex);
  setShown(Objects, LastObjectIndex, true);
  // The drawn index is used unchecked, so the draw has to return a valid one; the early return
  // keeps empty lists away from it.
  Checked[static_cast<std::size_t>(LastObjectIndex)] = !FreeBit;
}

}  // namespace ringway
