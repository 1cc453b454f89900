#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace ringway {

/// Picks which of the loading screen's candidate animations (children tagged "AnimatedIcon")
/// shows. `Finalize` is the editing action that keeps only the chosen one (which then sits at
/// position 0, so the index follows it there).
class LoadingAnimationSelector : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "LoadingAnimationSelector";
  static constexpr std::string_view AnimationTag = "AnimatedIcon";
  static void describe(rw::TypeBuilder<LoadingAnimationSelector>& type);

  std::vector<std::string> names;
  int LoadedAnimationIndex = 0;

  void update() override;
  /// Number of children tagged "AnimatedIcon".
  int GetLength() const;
  void Finalize();

 private:
  std::vector<rw::GameObject*> taggedChildren() const;
};

}  // namespace ringway
