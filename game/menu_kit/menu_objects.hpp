#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/scene.hpp"

namespace rw {
class Log;
}

namespace ringway {

class SoundController;

/// Plays the button click of an optional sound holder.
void playClick(const rw::Handle<SoundController>& sounds);

/// The first component `T` on any object of `scene`, active or not: the menus find their partners
/// this way because the garage and its panels start hidden.
template <class T>
T* findInScene(const rw::Scene& scene) {
  for (const auto& object : scene.objects()) {
    if (object->destroyed()) {
      continue;
    }
    if (T* found = object->getComponent<T>()) {
      return found;
    }
  }
  return nullptr;
}

/// `index` as a position in a list of `size` entries, or nothing when it lies outside. Indices
/// come from the preference store and from bindings, so the menus test them before use.
[[nodiscard]] inline std::optional<std::size_t> indexIn(std::size_t size, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= size) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(index);
}

/// `index` when it lies in a list of `size` entries; otherwise 0, with a logged line naming
/// `what`, so a stored index that no longer fits shows the first entry instead of failing.
int indexOrFirst(rw::Log& log, std::string_view what, std::size_t size, int index);

/// Adds two coin amounts, held at the ends of the int range instead of wrapping.
[[nodiscard]] int addCoins(int balance, int amount);

}  // namespace ringway
