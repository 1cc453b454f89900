#include "engine/core/engine.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/lifecycle.hpp"
#include "engine/prefs/preference_store.hpp"

namespace rw {

Engine::Engine(Platform& platform, PreferenceStore& prefs, std::uint64_t seed)
    : Engine(platform, prefs, nullptr, seed) {}

Engine::Engine(Platform& platform, PreferenceStore& prefs, Log& log, std::uint64_t seed)
    : Engine(platform, prefs, &log, seed) {}

Engine::Engine(Platform& platform, PreferenceStore& prefs, Log* sharedLog, std::uint64_t seed)
    : platform_(platform),
      prefs_(prefs),
      slots_(SlotTable::acquire()),
      ownLog_(sharedLog == nullptr ? std::make_unique<Log>() : nullptr),
      log_(sharedLog == nullptr ? *ownLog_ : *sharedLog),
      random_(seed),
      scheduler_(log_),
      routines_(time_, log_),
      scenes_(*this) {}

Engine::~Engine() {
  scenes_.unloadAll();
  systems_.clear();
  prefs_.flush();
  SlotTable::release(slots_);
}

void Engine::setTimeScale(float scale) {
  if (!(scale >= 0.0F) || !std::isfinite(scale)) {
    log_.error("Time scale must be a finite number of at least 0; keeping " + std::to_string(time_.timeScale));
    return;
  }
  time_.timeScale = scale;
}

void Engine::tick(float unscaledSeconds) {
  ++time_.frameCount;
  time_.unscaledDeltaTime = std::max(0.0F, unscaledSeconds);
  time_.unscaledTime += time_.unscaledDeltaTime;
  time_.deltaTime = std::min(time_.unscaledDeltaTime, time_.maximumDeltaTime) * time_.timeScale;
  time_.time += time_.deltaTime;

  input_.beginFrame();
  scenes_.processPending();
  runStarts();
  runFixedSteps();
  dispatch(updateList_, &Component::update);
  scheduler_.runDue(time_.time);
  routines_.resumeDue();
  dispatch(lateList_, &Component::lateUpdate);
  for (auto& system : systems_) {
    system->interfacePass();
  }
  for (auto& system : systems_) {
    system->render();
  }
  runDestroys();
  prefs_.flush();
}

void Engine::runStarts() {
  // Starts may enable more components; those join this same pass.
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i].get();
    if (c == nullptr || c->started_) {
      continue;
    }
    c->startQueued_ = false;
    if (!c->isActiveAndEnabled()) {
      continue;  // queued again when it is next enabled
    }
    c->started_ = true;
    c->start();
  }
  startQueue_.clear();
}

void Engine::runFixedSteps() {
  fixedAccumulator_ += time_.deltaTime;
  const double step = time_.fixedDeltaTime;
  while (fixedAccumulator_ + TimeEpsilon >= step) {
    fixedAccumulator_ -= step;
    dispatch(fixedList_, &Component::fixedUpdate);
    for (auto& system : systems_) {
      system->fixedStep(time_.fixedDeltaTime);
    }
  }
}

void Engine::dispatch(std::vector<Component*>& list, void (Component::*hook)()) {
  // Components added during the pass wait for the next frame; removed ones are nulled in place.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (c != nullptr && c->started_ && c->enabled_ && c->object_->activeInHierarchy_ && !c->destroyed_) {
      (c->*hook)();
    }
  }
}

void Engine::queueStart(Component& component) { startQueue_.push_back(component.handle()); }

void Engine::registerHooks(Component& component, FrameHooks hooks) {
  if (hooks.update) {
    updateList_.push_back(&component);
  }
  if (hooks.fixedUpdate) {
    fixedList_.push_back(&component);
  }
  if (hooks.lateUpdate) {
    lateList_.push_back(&component);
  }
}

void Engine::forgetComponent(Component& component) {
  for (auto* list : {&updateList_, &fixedList_, &lateList_}) {
    for (auto& entry : *list) {
      if (entry == &component) {
        entry = nullptr;
        listsDirty_ = true;
      }
    }
  }
}

void Engine::compactLists() {
  if (!listsDirty_) {
    return;
  }
  for (auto* list : {&updateList_, &fixedList_, &lateList_}) {
    std::erase(*list, nullptr);
  }
  listsDirty_ = false;
}

void Engine::destroy(GameObject& object) {
  if (!object.destroyQueued_ && !object.destroyed_) {
    object.destroyQueued_ = true;
    objectDestroys_.push_back(object.handle());
  }
}

void Engine::destroy(Component& component) {
  if (!component.destroyQueued_ && !component.destroyed_) {
    component.destroyQueued_ = true;
    componentDestroys_.push_back(component.handle());
  }
}

void Engine::destroyImmediate(GameObject& object) {
  if (object.destroyed_) {
    return;
  }
  Lifecycle::retireTree(object);
  if (GameObject* parent = object.parent_.get()) {
    std::erase(parent->children_, object.handle());
  }
  compactLists();
  // retireTree marked exactly this subtree; free it.
  std::erase_if(object.scene().objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
}

void Engine::destroyImmediate(Component& component) {
  Lifecycle::retire(component);
  compactLists();
  GameObject& owner = component.gameObject();
  std::erase_if(owner.components_, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

void Engine::runDestroys() {
  // A destroy hook may queue more destroys: keep going until none are left.
  while (!objectDestroys_.empty() || !componentDestroys_.empty()) {
    auto objects = std::move(objectDestroys_);
    auto components = std::move(componentDestroys_);
    objectDestroys_.clear();
    componentDestroys_.clear();
    for (const auto& h : components) {
      if (Component* c = h.get()) {
        destroyImmediate(*c);
      }
    }
    for (const auto& h : objects) {
      if (GameObject* o = h.get()) {
        destroyImmediate(*o);
      }
    }
  }
  compactLists();
}

void Engine::destroySceneNow(Scene& scene) {
  for (auto& system : systems_) {
    system->sceneUnloading(scene);
  }
  for (GameObject* root : scene.roots()) {
    Lifecycle::retireTree(*root);
  }
  compactLists();
  scene.objects_.clear();
}

void Engine::keepAcrossScenes(GameObject& root) {
  if (!root.parent_.isNull() && root.parent_) {
    log_.warning("Only root objects can be kept across scenes: '" + root.name() + "' has a parent");
    return;
  }
  Scene& from = root.scene();
  Scene& to = scenes_.persistent();
  if (&from == &to) {
    return;
  }
  std::vector<GameObject*> tree;
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    tree.push_back(o);
    for (const auto& child : o->children_) {
      if (GameObject* c = child.get()) {
        stack.push_back(c);
      }
    }
  }
  for (GameObject* o : tree) {
    to.adopt(from.take(*o));
  }
}

GameObject& Engine::instantiate(const Template& tmpl, GameObject* parent) {
  Scene* scene = parent != nullptr ? &parent->scene() : scenes_.active();
  if (scene == nullptr) {
    scene = &scenes_.persistent();
  }
  ++constructing_;
  GameObject& root = tmpl(*scene, parent);
  --constructing_;
  if (scene->live() && !constructing() && root.activeInHierarchy()) {
    Lifecycle::activate({&root});
  }
  return root;
}

GameObject* Engine::find(std::string_view nameOrPath) const {
  for (Scene* scene : scenes_.loaded()) {
    if (!nameOrPath.empty() && nameOrPath.front() == '/') {
      if (GameObject* o = scene->findAny(nameOrPath); o != nullptr && o->activeInHierarchy()) {
        return o;
      }
      continue;
    }
    for (const auto& object : scene->objects()) {
      if (object->name() == nameOrPath && object->activeInHierarchy() && !object->destroyed()) {
        return object.get();
      }
    }
  }
  return nullptr;
}

GameObject* Engine::findAny(std::string_view nameOrPath) const {
  for (Scene* scene : scenes_.loaded()) {
    if (GameObject* o = scene->findAny(nameOrPath)) {
      return o;
    }
  }
  return nullptr;
}

std::vector<GameObject*> Engine::findWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (Scene* scene : scenes_.loaded()) {
    for (const auto& object : scene->objects()) {
      if (object->tag() == tag && object->activeInHierarchy() && !object->destroyed()) {
        found.push_back(object.get());
      }
    }
  }
  return found;
}

Component* Engine::findComponentByType(std::string_view typeName) const {
  for (Scene* scene : scenes_.loaded()) {
    for (const auto& object : scene->objects()) {
      if (Component* c = object->findComponent(typeName)) {
        return c;
      }
    }
  }
  return nullptr;
}

}  // namespace rw
