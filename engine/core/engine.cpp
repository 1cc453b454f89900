#include "engine/core/engine.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/lifecycle.hpp"
#include "engine/prefs/preference_store.hpp"

namespace rw {

class Engine::Hold {
 public:
  explicit Hold(Engine& engine) : engine_(engine) { ++engine_.holdDepth_; }
  ~Hold() { engine_.releaseHold(); }
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;

 private:
  Engine& engine_;
};

void Engine::releaseHold() {
  if (--holdDepth_ > 0) {
    return;
  }
  compactLists();
  // A destructor may destroy more at once: free until nothing new is retired.
  while (!retiredObjects_.empty() || !retiredComponents_.empty()) {
    auto components = std::move(retiredComponents_);
    auto objects = std::move(retiredObjects_);
    retiredComponents_.clear();
    retiredObjects_.clear();
    components.clear();
    objects.clear();
  }
}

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
    log_.error("Time scale must be a finite number of at least 0; keeping " +
               std::to_string(time_.timeScale));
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
  // Starts may enable more components; those join this same pass, so the loop goes by index
  // over a queue that grows under it.
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {  // NOLINT(modernize-loop-convert)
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
  // Components added during the pass wait for the next frame; removed ones are nulled in place,
  // and the hold keeps the list from being compacted under this loop.
  Hold hold(*this);
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    // `enabledNotified_` is true exactly while the component is enabled on an active object, so
    // the test stays inside the component and avoids a second pointer chase per call.
    if (c != nullptr && c->started_ && c->enabledNotified_ && !c->destroyed_) {
      (c->*hook)();
    }
  }
}

void Engine::queueStart(Component& component) {
  startQueue_.push_back(component.handle());
}

void Engine::registerHooks(Component& component, FrameHooks hooks) {
  const bool wanted[] = {hooks.update, hooks.fixedUpdate, hooks.lateUpdate};
  for (std::size_t i = 0; i < frameLists_.size(); ++i) {
    if (wanted[i]) {
      component.listIndex_[i] = static_cast<std::int32_t>(frameLists_[i]->size());
      frameLists_[i]->push_back(&component);
    }
  }
}

void Engine::forgetComponent(Component& component) {
  for (std::size_t i = 0; i < frameLists_.size(); ++i) {
    if (const std::int32_t index = component.listIndex_[i]; index >= 0) {
      (*frameLists_[i])[static_cast<std::size_t>(index)] = nullptr;
      component.listIndex_[i] = -1;
      listsDirty_ = true;
    }
  }
}

void Engine::compactLists() {
  if (holdDepth_ > 0 || !listsDirty_) {
    return;
  }
  for (std::size_t i = 0; i < frameLists_.size(); ++i) {
    std::vector<Component*>& list = *frameLists_[i];
    std::size_t kept = 0;
    for (Component* c : list) {
      if (c != nullptr) {
        c->listIndex_[i] = static_cast<std::int32_t>(kept);
        list[kept++] = c;
      }
    }
    list.resize(kept);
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
  Hold hold(*this);
  const ObjectHandle self = object.handle();
  Lifecycle::retireTree(object);
  if (GameObject* parent = object.parent_.get()) {
    std::erase(parent->children_, self);
  }
  // Every retired object of the scene leaves it now (including outer ones still being retired
  // when this runs from a destroy hook); the hold frees them once nothing works on them.
  auto& objects = object.scene().objects_;
  for (auto& o : objects) {
    if (o->destroyed_) {
      retiredObjects_.push_back(std::move(o));
    }
  }
  std::erase(objects, nullptr);
}

void Engine::destroyImmediate(Component& component) {
  if (component.destroyed_) {
    return;  // already retired: freed with its object, or already on its way out
  }
  Hold hold(*this);
  Lifecycle::retire(component);
  auto& components = component.gameObject().components_;
  auto it = std::find_if(components.begin(), components.end(),
                         [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
  if (it != components.end()) {
    retiredComponents_.push_back(std::move(*it));
    components.erase(it);
  }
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
}

void Engine::destroySceneNow(Scene& scene) {
  Hold hold(*this);
  for (auto& system : systems_) {
    system->sceneUnloading(scene);
  }
  // Raw pointers are safe here: the hold keeps objects destroyed by a destroy hook alive until
  // the scene is done, and frees them while the scene still exists.
  for (GameObject* root : scene.roots()) {
    Lifecycle::retireTree(*root);
  }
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
