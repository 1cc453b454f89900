/*
 * Shows one of several tagged child animations, chosen by LoadedAnimationIndex, which counts
 * tagged children only. Each update refreshes `names` and the active states, and logs an error
 * while more than one candidate remains. Finalize destroys the others and adjusts the index to
 * match.
 */
#include "game/shell/loading_animation_selector.hpp"

#include "engine/core/engine.hpp"

namespace ringway {

void LoadingAnimationSelector::describe(rw::TypeBuilder<LoadingAnimationSelector>& type) {
  type.op("Finalize", &LoadingAnimationSelector::Finalize)
      .op("GetLength", &LoadingAnimationSelector::GetLength);
}

// Inactive children are included, so update can show a candidate again that it hid on an earlier
// frame.
std::vector<rw::GameObject*> LoadingAnimationSelector::taggedChildren() const {
  std::vector<rw::GameObject*> tagged;
  for (const auto& child : gameObject().children()) {
    if (rw::GameObject* c = child.get(); c != nullptr && c->tag() == AnimationTag) {
      tagged.push_back(c);
    }
  }
  return tagged;
}

int LoadingAnimationSelector::GetLength() const {
  return static_cast<int>(taggedChildren().size());
}

void LoadingAnimationSelector::update() {
  const std::vector<rw::GameObject*> tagged = taggedChildren();
  names.assign(tagged.size(), std::string());
  for (std::size_t k = 0; k < tagged.size(); ++k) {
    names[k] = tagged[k]->name();
    // With three candidates and index 1 only the second is shown; an index outside the list, such
    // as -1, hides them all.
    tagged[k]->setActive(static_cast<int>(k) == LoadedAnimationIndex);
  }
  if (names.size() > 1) {
    engine().log().error("Havent Finalized Loading Screen Animation Yet !!");
  }
}

void LoadingAnimationSelector::Finalize() {
  const std::vector<rw::GameObject*> tagged = taggedChildren();
  // Handles are kept because an object may be gone by the time its turn comes; each is resolved
  // again before it is destroyed.
  std::vector<rw::ObjectHandle> doomed;
  for (std::size_t k = 0; k < tagged.size(); ++k) {
    if (static_cast<int>(k) != LoadedAnimationIndex) {
      doomed.push_back(tagged[k]->handle());
    }
  }
  for (const auto& h : doomed) {
    if (rw::GameObject* o = h.get()) {
      engine().destroyImmediate(*o);
    }
  }
  // The chosen animation is now the only tagged child; an index left pointing past it would
  // hide it on the next frame and leave the loading screen without any animation.
  if (LoadedAnimationIndex >= 0 && static_cast<std::size_t>(LoadedAnimationIndex) < tagged.size()) {
    // With three candidates and index 2, the survivor moves from place 2 to place 0. An index
    // outside the list spared no candidate, so it is left as it is.
    LoadedAnimationIndex = 0;
  }
}

}  // namespace ringway
