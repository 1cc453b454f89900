#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <variant>
#include <vector>

#include "engine/core/component.hpp"
#include "tween/tween_settings.hpp"

namespace rw::tween {

/// A move between two world positions.
struct MovePath {
  glm::vec3 from{0.0F};
  glm::vec3 to{0.0F};
};
/// A turn between two local rotations, the short way round.
struct RotatePath {
  glm::quat from{1.0F, 0.0F, 0.0F, 0.0F};
  glm::quat to{1.0F, 0.0F, 0.0F, 0.0F};
};
using TweenPath = std::variant<MovePath, RotatePath>;

/// Runs the tweens of the object it sits on. The tween functions (tween_layer.hpp) add it on
/// first use; game code rarely touches it directly.
///
/// Timing: tweens advance in this component's update by the frame's scaled duration, so they
/// halt while the time scale is 0 and while the object is inactive (inactive objects get no
/// updates), and they end with the object, since the component is destroyed with it. A tween
/// first advances in the frame after the one that created it, whatever the order of updates.
class Tweener : public Component {
 public:
  static constexpr std::string_view TypeName = "Tweener";

  /// `seconds` is the whole run (each leg of a ping-pong); the caller has checked it.
  TweenId add(TweenPath path, double seconds, TweenSettings settings);
  /// Removes one tween without running its completion; false when it is not running.
  bool cancel(TweenId id);
  /// Removes every tween (of `kind`); returns how many were running.
  std::size_t cancelAll();
  std::size_t cancelAll(TweenKind kind);

  [[nodiscard]] bool running(TweenId id) const;
  [[nodiscard]] std::size_t count() const;
  [[nodiscard]] std::size_t count(TweenKind kind) const;

  void update() override;

 private:
  struct Active {
    TweenId id = 0;
    TweenPath path;
    Timeline timeline;
    Ease ease = Ease::InQuad;
    std::function<void()> onComplete;
    std::uint64_t createdFrame = 0;
    bool live = true;
  };

  void apply(const Active& tween, double position);
  /// Drops removed and finished tweens, unless an update is walking the list.
  void compact();

  std::vector<Active> tweens_;
  TweenId nextId_ = 1;
  bool updating_ = false;
};

[[nodiscard]] TweenKind kindOf(const TweenPath& path);

}  // namespace rw::tween
