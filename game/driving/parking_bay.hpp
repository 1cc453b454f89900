#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/event_list.hpp"
#include "engine/core/handle.hpp"

namespace rw::vehicle {
class VehicleController;
}

namespace ringway {

/// The bay of a parking challenge: the player's vehicle is parked once its centre stands inside
/// the marked rectangle (centred on this object, `Size` across its x and z axes), lined up with the
/// bay either way round and at walking pace at most, for `HoldSeconds` of game time running. Then
/// `onParked` fires, once (the scene binds it to `ParkingController.LevelDone` and the result
/// screens). Driving out before the time is up starts the count again.
class ParkingBay : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "ParkingBay";

  /// Width (x) and length (z) of the rectangle the vehicle's centre must be in, metres.
  glm::vec2 Size{2.0F, 3.0F};
  /// Most the vehicle's heading may differ from the bay's axis (or its reverse), degrees.
  float MaxAngle = 20.0F;
  /// Fastest a parked vehicle may still roll, km/h.
  float MaxSpeed = 1.5F;
  float HoldSeconds = 1.0F;
  rw::EventList onParked;

  /// Whether a vehicle whose centre is at `position`, facing `forward`, rolling at `speedKmh`,
  /// stands parked in the bay.
  [[nodiscard]] bool holds(const glm::vec3& position, const glm::vec3& forward, float speedKmh) const;
  /// One step of watching: `parked` for `seconds` more (or not), firing `onParked` when due.
  void watch(bool parked, float seconds);
  /// Game seconds the vehicle has stood parked without a break.
  [[nodiscard]] float parkedFor() const { return parkedFor_; }
  [[nodiscard]] bool done() const { return done_; }

  void fixedUpdate() override;

 private:
  rw::Handle<rw::vehicle::VehicleController> vehicle_;
  float parkedFor_ = 0.0F;
  bool done_ = false;
};

}  // namespace ringway
