#include "game/cameras/drag_mouse_orbit.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/physics/install_physics.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/cameras/orbit_angle.hpp"

namespace ringway {
namespace {

float lerpTowardZero(float value, float t) {
  return value - value * std::clamp(t, 0.0F, 1.0F);
}

}  // namespace

void DragMouseOrbit::describe(rw::TypeBuilder<DragMouseOrbit>& type) {
  type.op("OnPointerDown", &DragMouseOrbit::OnPointerDown);
  type.op("OnPointerUp", &DragMouseOrbit::OnPointerUp);
}

float DragMouseOrbit::ClampAngle(float angle, float min, float max) {
  return clampOrbitAngle(angle, min, max);
}

void DragMouseOrbit::start() {
  const glm::vec3 angles = transform().eulerAngles();
  rotationYAxis = angles.y;
  rotationXAxis = angles.x;
  if (auto* body = gameObject().getComponent<rw::physics::RigidBody>()) {
    body->setFreezeRotation(true);
  }
}

void DragMouseOrbit::lateUpdate() {
  const rw::GameObject* orbited = target.get();
  if (orbited == nullptr) {
    return;
  }
  const rw::Input& input = engine().input();
  if (input.mouseButton(0) && drag) {
    // The horizontal turn grows with the distance; the vertical one does not.
    velocityX += xSpeed * input.axis("Mouse X") * distance * 0.02F;
    velocityY += ySpeed * input.axis("Mouse Y") * 0.02F;
  }
  rotationYAxis += velocityX;
  rotationXAxis = ClampAngle(rotationXAxis - velocityY, yMinLimit, yMaxLimit);
  const glm::quat rotation = rw::Transform::fromEuler({rotationXAxis, rotationYAxis, 0.0F});

  distance = std::clamp(distance - input.axis("Mouse ScrollWheel") * 5.0F, distanceMin, distanceMax);

  const glm::vec3 centre = orbited->transform().position();
  if (auto* physics = rw::physics::findPhysics(engine())) {
    if (const auto hit = physics->lineCast(centre, transform().position(), Layermask)) {
      // Shrinks by the obstacle's distance from the target; the next frame's zoom clamp takes
      // the distance back into its range.
      distance -= hit->distance;
    }
  }

  transform().setRotation(rotation);
  transform().setPosition(rotation * glm::vec3(0.0F, 0.0F, -distance) + centre);

  // Real frame time: the camera turns while the game is paused (the look-around mode), and its
  // inertia must die away there too rather than spin on at a hundredth of the rate.
  const float t = engine().time().unscaledDeltaTime * smoothTime;
  velocityX = lerpTowardZero(velocityX, t);
  velocityY = lerpTowardZero(velocityY, t);
}

}  // namespace ringway
