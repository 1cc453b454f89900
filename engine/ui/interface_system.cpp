/*
 * Keeps the registered canvases and groups, orders them front to back on demand, and answers hit
 * tests from that order. The interface pass hands those hit tests to the pointer router and then
 * runs the debug panels. Both registries hold handles, and dead ones are swept out before an order
 * is built. The order in which entries were added settles ties between equal sorting orders, so it
 * must survive every change to the lists.
 */
#include "engine/ui/interface_system.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/ui/canvas.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/ui_group.hpp"

namespace rw::ui {

InterfaceSystem::InterfaceSystem(Engine& engine, InterfaceSettings settings)
    : engine_(engine),
      screenSize_(DefaultScreenSize),
      sprites_(engine.log(), std::move(settings.spriteFolder)),
      gui_(engine.log()) {
  // The member already holds the default size, so a refused setting leaves a usable screen.
  setScreenSize(settings.screenSize);
}

void InterfaceSystem::setScreenSize(glm::vec2 size) {
  if (!std::isfinite(size.x) || !std::isfinite(size.y) || !(size.x > 0.0F) || !(size.y > 0.0F)) {
    engine_.log().error("Screen size " + std::to_string(size.x) + " x " + std::to_string(size.y) +
                        " refused; keeping " + std::to_string(screenSize_.x) + " x " +
                        std::to_string(screenSize_.y));
    return;
  }
  screenSize_ = size;
}

void InterfaceSystem::addCanvas(Handle<Canvas> canvas) {
  // A canvas that is already known keeps its number. To come in front of its equals it has to be
  // removed and added again.
  const bool known = std::any_of(canvases_.begin(), canvases_.end(),
                                 [&canvas](const Registered& r) { return r.canvas == canvas; });
  if (!known && canvas) {
    canvases_.push_back(Registered{canvas, nextOrder_++});
  }
}

void InterfaceSystem::removeCanvas(const Handle<Canvas>& canvas) {
  std::erase_if(canvases_, [&canvas](const Registered& r) { return r.canvas == canvas || !r.canvas; });
}

void InterfaceSystem::addGroup(Handle<UIGroup> group) {
  // Groups carry no number: their place in the vector is the order in which they were added, which
  // modalsFrontToBack relies on.
  if (group && std::find(groups_.begin(), groups_.end(), group) == groups_.end()) {
    groups_.push_back(group);
  }
}

void InterfaceSystem::removeGroup(const Handle<UIGroup>& group) {
  std::erase_if(groups_, [&group](const Handle<UIGroup>& g) { return g == group || !g; });
}

std::vector<Handle<UIGroup>> InterfaceSystem::modalsFrontToBack() {
  // The loop below uses each handle without a null check, which holds only because the dead ones
  // go first.
  std::erase_if(groups_, [](const Handle<UIGroup>& g) { return !g; });
  std::vector<std::pair<Handle<UIGroup>, int>> shown;
  for (const Handle<UIGroup>& handle : groups_) {
    const UIGroup* group = handle.get();
    if (!group->modalShown()) {
      continue;
    }
    int order = 0;
    // The walk does not stop at the first canvas: each enabled one further up overwrites the
    // order, so the outermost decides. A dialog in a canvas of order 50 inside one of order 2 gets
    // 2; with no enabled canvas above it, it gets 0.
    for (const GameObject* o = &group->gameObject(); o != nullptr; o = o->parent().get()) {
      if (const auto* canvas = o->getComponent<Canvas>(); canvas != nullptr && canvas->enabled()) {
        order = canvas->sortingOrder;
      }
    }
    shown.emplace_back(handle, order);
  }
  // Later enabled is in front: reverse first, then a stable sort keeps that among equal orders.
  std::reverse(shown.begin(), shown.end());
  // Groups A, B and C, added in that order with sorting orders 0, 5 and 0, are reversed to C, B, A
  // and sorted to B, C, A.
  std::stable_sort(shown.begin(), shown.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  std::vector<Handle<UIGroup>> modals;
  modals.reserve(shown.size());
  for (auto& entry : shown) {
    modals.push_back(entry.first);
  }
  return modals;
}

void InterfaceSystem::listOpened(Handle<Dropdown> list) {
  pointers_.listOpened(list);
}

void InterfaceSystem::refreshOrder() {
  std::erase_if(canvases_, [](const Registered& r) { return !r.canvas; });
  // These point into canvases_, which must not grow or shrink until the function is done with
  // them.
  std::vector<std::pair<const Registered*, int>> live;
  live.reserve(canvases_.size());
  for (const Registered& r : canvases_) {
    const Canvas* canvas = r.canvas.get();
    if (!canvas->isActiveAndEnabled()) {
      continue;
    }
    // A canvas inside another one is laid out as a rectangle of the outer one.
    bool nested = false;
    // The search starts at the parent, so a canvas does not count as its own outer one. A disabled
    // outer canvas does not count either, and the inner one is then ordered as a root.
    for (const GameObject* o = canvas->gameObject().parent().get(); o != nullptr && !nested;
         o = o->parent().get()) {
      const auto* outer = o->getComponent<Canvas>();
      nested = outer != nullptr && outer->enabled();
    }
    if (!nested) {
      live.emplace_back(&r, canvas->sortingOrder);
    }
  }
  // Registration numbers are never shared, so no two entries compare equal and an unstable sort
  // still gives one fixed order.
  std::sort(live.begin(), live.end(), [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first->order > b.first->order;
  });
  frontToBack_.clear();
  for (const auto& entry : live) {
    // Raw pointers, good only until the scene changes. Callers run refreshOrder right before they
    // read the list.
    frontToBack_.push_back(entry.first->canvas.get());
  }
}

std::vector<Handle<Canvas>> InterfaceSystem::canvasesFrontToBack() {
  refreshOrder();
  std::vector<Handle<Canvas>> handles;
  handles.reserve(frontToBack_.size());
  for (const Canvas* canvas : frontToBack_) {
    handles.push_back(canvas->handleAs<Canvas>());
  }
  return handles;
}

HitResult InterfaceSystem::hitTest(glm::vec2 point) {
  refreshOrder();
  const std::vector<Handle<UIGroup>> modals = modalsFrontToBack();
  // While a modal group is shown, only the frontmost one is tested. The canvases are not
  // consulted, whatever their sorting order, and neither are the modals behind it.
  if (!modals.empty()) {
    return hitTestModal(*modals.front(), screenSize_, point, classifier_, &sprites_);
  }
  return rw::ui::hitTest(frontToBack_, screenSize_, point, classifier_, &sprites_);
}

void InterfaceSystem::interfacePass() {
  // Every hit test orders the canvases afresh: a handler may have changed the scene since.
  const PointerRouter::HitTest test = [this](glm::vec2 point) { return hitTest(point); };
  // Pointers go first, so the panels drawn in this pass already see what a click has changed.
  pointers_.process(engine_.input(), test);
  gui_.run(engine_.input(), screenSize_);
}

InterfaceSystem& installInterface(Engine& engine, InterfaceSettings settings) {
  // With a system already installed, the settings given here are ignored, the screen size
  // included.
  if (auto* existing = engine.system<InterfaceSystem>()) {
    return *existing;
  }
  auto& system = engine.addSystem<InterfaceSystem>(engine, std::move(settings));
  // Canvases and groups that are already enabled are taken up in object order, so among equal
  // sorting orders the later object lies in front.
  for (Scene* scene : engine.scenes().loaded()) {
    for (const auto& object : scene->objects()) {
      if (auto* canvas = object->getComponent<Canvas>(); canvas != nullptr && canvas->isActiveAndEnabled()) {
        system.addCanvas(canvas->handleAs<Canvas>());
      }
      if (auto* group = object->getComponent<UIGroup>(); group != nullptr && group->isActiveAndEnabled()) {
        system.addGroup(group->handleAs<UIGroup>());
      }
    }
  }
  return system;
}

glm::vec2 screenSize(const Engine& engine) {
  const auto* system = engine.system<InterfaceSystem>();
  return system != nullptr ? system->screenSize() : DefaultScreenSize;
}

}  // namespace rw::ui
