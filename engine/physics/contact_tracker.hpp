#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/physics_event.hpp"

class btDispatcher;

namespace rw::physics {

/// Finds which pairs touch after a step (every contact manifold holding a point) and turns the
/// difference from the step before into enter and exit events: exits first, then entries, each in
/// the order of the pairs' record serials, so a run is repeatable.
class ContactTracker {
 public:
  /// Appends this step's events to `events`.
  void collect(btDispatcher& dispatcher, std::vector<PhysicsEvent>& events);
  /// Drops the pairs of records that left the simulation, without exit events.
  void forget(std::span<const std::uint32_t> serials);
  [[nodiscard]] std::size_t touchingPairs() const { return previous_.size(); }

 private:
  struct Touch {
    std::uint64_t key = 0;
    bool trigger = false;
    PhysicsParty first;
    PhysicsParty second;
    glm::vec3 point{0.0F};
    glm::vec3 normal{0.0F};
  };
  static PhysicsEvent eventOf(const Touch& touch, bool enter);

  std::vector<Touch> previous_;
  std::vector<Touch> current_;
  std::vector<PhysicsEvent> enters_;
};

}  // namespace rw::physics
