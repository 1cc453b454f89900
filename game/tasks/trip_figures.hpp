#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/physics/physics_listener.hpp"

namespace ringway {

class LevelCoinsEarned;
class ScoreCounterTwo;

/// Counts the hard knocks a vehicle takes: contacts at more than `knockSpeed` metres a second.
class VehicleKnocks : public rw::Component, public rw::physics::PhysicsListener {
 public:
  static constexpr std::string_view TypeName = "VehicleKnocks";

  float knockSpeed = 4.0F;
  int knocks = 0;

  void onCollisionEnter(const rw::physics::Collision& collision) override;
};

/// The trip read-out's figures, handed to its score counter as targets while the level runs:
/// the metres the player's vehicle has driven, the knocks it has taken and the coins this level
/// has earned. The counter's one routine, started here, rolls the shown figures up behind them.
/// A jump of more than `jumpDistance` in one frame is a return to the road, not driving.
class TripFigures : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "TripFigures";

  rw::Handle<ScoreCounterTwo> counter;
  rw::Handle<LevelCoinsEarned> coins;
  float jumpDistance = 15.0F;

  [[nodiscard]] float metres() const { return metres_; }

  void start() override;
  void update() override;

 private:
  float metres_ = 0.0F;
  std::optional<glm::vec2> last_;
};

}  // namespace ringway
