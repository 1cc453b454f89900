#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/physics/physics_layers.hpp"

namespace ringway {

/// Turns the camera around `target` while the player drags over a touch area of the interface
/// (whose pointer-down and pointer-up events call `OnPointerDown` and `OnPointerUp`), with inertia
/// that dies away, zoom by the scroll axis, limits on the pitch and the distance, and a line of
/// sight test that pulls the camera in when something on `Layermask` lies between it and the
/// target.
class DragMouseOrbit : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "DragMouseOrbit";
  static void describe(rw::TypeBuilder<DragMouseOrbit>& type);

  rw::ObjectHandle target;
  float distance = 5.0F;
  float xSpeed = 120.0F;
  float ySpeed = 120.0F;
  float yMinLimit = -20.0F;
  float yMaxLimit = 80.0F;
  float distanceMin = 0.5F;
  float distanceMax = 15.0F;
  float smoothTime = 2.0F;
  rw::physics::LayerMask Layermask = rw::physics::AllLayers;
  float rotationYAxis = 0.0F;
  float rotationXAxis = 0.0F;
  float velocityX = 0.0F;
  float velocityY = 0.0F;
  bool drag = false;

  void OnPointerDown() { drag = true; }
  void OnPointerUp() { drag = false; }

  /// Brings `angle` into -360..360 by at most one turn each way, then clamps it to [min, max].
  static float ClampAngle(float angle, float min, float max);

  void start() override;
  void lateUpdate() override;
};

}  // namespace ringway
