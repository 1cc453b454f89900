/*
 * Registers scene definitions and carries out the moves between them. Load requests only record
 * what is wanted; `processPending` does the work later, so a scene is not torn down inside the
 * call that asked for the change. A direct load builds everything in one go, while an asynchronous
 * one runs one build step per call into `staged_`. Both end in `replaceActive`, which destroys the
 * old scene before the new one goes live.
 */
#include "engine/core/scene_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/lifecycle.hpp"
#include "engine/core/scene.hpp"

namespace rw {

namespace {
// Progress reported while a scene is built; 1 is reserved for an activated scene.
constexpr float BuiltProgress = 0.9F;
}  // namespace

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), persistent_(std::make_unique<Scene>(engine, "DontDestroyOnLoad")) {
  // `replaceActive` never handles this scene, so it is made live here.
  persistent_->live_ = true;
}

SceneManager::~SceneManager() {
  unloadAll();
}

void SceneManager::add(std::string name, std::vector<SceneBuildStep> steps) {
  for (auto& definition : definitions_) {
    if (definition.name == name) {
      // Registering a name again swaps its steps but keeps its place in `names()`.
      definition.steps = std::move(steps);
      return;
    }
  }
  definitions_.push_back(Definition{std::move(name), std::move(steps)});
}

bool SceneManager::has(std::string_view name) const {
  return find(name) != nullptr;
}

std::vector<std::string> SceneManager::names() const {
  std::vector<std::string> result;
  result.reserve(definitions_.size());
  for (const auto& definition : definitions_) {
    result.push_back(definition.name);
  }
  return result;
}

const SceneManager::Definition* SceneManager::find(std::string_view name) const {
  for (const auto& definition : definitions_) {
    if (definition.name == name) {
      return &definition;
    }
  }
  return nullptr;
}

std::string SceneManager::activeName() const {
  return active_ ? active_->name() : std::string();
}

std::vector<Scene*> SceneManager::loaded() const {
  std::vector<Scene*> result;
  if (active_) {
    result.push_back(active_.get());
  }
  if (persistent_) {
    result.push_back(persistent_.get());
  }
  return result;
}

void SceneManager::load(std::string_view name) {
  // Checked first, so an unknown name leaves a load in progress undisturbed.
  if (find(name) == nullptr) {
    engine_.log().error("Scene '" + std::string(name) +
                        "' couldn't be loaded: no scene of that name is registered");
    return;
  }
  // A direct load overrides a load in progress, as the newest request wins.
  async_.reset();
  staged_.reset();
  pendingLoad_ = std::string(name);
}

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(std::string_view name) {
  if (find(name) == nullptr) {
    engine_.log().error("Scene '" + std::string(name) +
                        "' couldn't be loaded: no scene of that name is registered");
    return nullptr;
  }
  if (staged_) {
    // The new request counts its steps from 0, so it must start from an empty scene. Anyone still
    // holding the earlier `AsyncLoad` sees its progress stop and `done()` stay false.
    staged_.reset();
  }
  async_ = std::make_shared<AsyncLoad>();
  async_->sceneName_ = std::string(name);
  return async_;
}

std::unique_ptr<Scene> SceneManager::buildAll(const Definition& definition) {
  auto scene = std::make_unique<Scene>(engine_, definition.name);
  for (const auto& step : definition.steps) {
    step(*scene);
  }
  return scene;
}

void SceneManager::replaceActive(std::unique_ptr<Scene> next) {
  if (active_) {
    engine_.destroySceneNow(*active_);
    active_.reset();
  }
  // Set before activation, so that code run by `Lifecycle::activate` already finds the new scene
  // as the active one.
  active_ = std::move(next);
  active_->live_ = true;
  engine_.log().info("Loaded scene '" + active_->name() + "'");
  Lifecycle::activate(active_->roots());
}

void SceneManager::processPending() {
  if (pendingLoad_) {
    const std::string name = *pendingLoad_;
    // Cleared before building, so a `load` requested by a build step or during activation is kept
    // for the next call.
    pendingLoad_.reset();
    if (const Definition* definition = find(name)) {
      replaceActive(buildAll(*definition));
    }
    // A direct load uses up this call; an asynchronous load requested after it starts building on
    // the next one.
    return;
  }
  if (!async_) {
    return;
  }
  const Definition* definition = find(async_->sceneName_);
  if (definition == nullptr) {
    async_.reset();
    return;
  }
  if (!async_->ready_) {
    if (!staged_) {
      staged_ = std::make_unique<Scene>(engine_, definition->name);
    }
    if (async_->stepsDone_ < definition->steps.size()) {
      definition->steps[async_->stepsDone_](*staged_);
      ++async_->stepsDone_;
    }
    // In double, so that a third of the way shows as 0.3 and not 0.29999998 (a percentage
    // display drops the fraction).
    const auto total = static_cast<double>(std::max<std::size_t>(definition->steps.size(), 1));
    // With three steps this gives 0.3, 0.6 and 0.9. The minimum of 1 in `total` avoids dividing by
    // zero for a scene without steps, which becomes ready on its first call.
    async_->progress_ = static_cast<float>(0.9 * static_cast<double>(async_->stepsDone_) / total);
    if (async_->stepsDone_ >= definition->steps.size()) {
      async_->progress_ = BuiltProgress;
      async_->ready_ = true;
      async_->readySinceFrame_ = engine_.frameCount();
    }
    return;
  }
  // Built: activate in a later frame than the one that finished building, once allowed.
  if (async_->allowSceneActivation && engine_.frameCount() > async_->readySinceFrame_) {
    // Moving the request out empties `async_` before activation, so a `loadAsync` made by a waking
    // component is not overwritten. `done_` is set last, once the new scene is in place.
    std::shared_ptr<AsyncLoad> finished = std::move(async_);
    replaceActive(std::move(staged_));
    finished->progress_ = 1.0F;
    finished->done_ = true;
  }
}

void SceneManager::unloadAll() {
  staged_.reset();
  async_.reset();
  if (active_) {
    engine_.destroySceneNow(*active_);
    active_.reset();
  }
  if (persistent_) {
    // Emptied but not reset, so `persistent()` still has a scene to refer to.
    engine_.destroySceneNow(*persistent_);
  }
}

}  // namespace rw
