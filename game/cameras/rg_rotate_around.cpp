/*
 * Keeps the camera on a sphere around the target, by a yaw x and a pitch y in degrees. Pointer
 * events arrive through a panel registered in start and set or clear the static isDrag flag;
 * lateUpdate reads the flag to choose between steering and the automatic turn, then limits the
 * pitch and places the camera. Because the flag is shared, a drag on one camera steers the others
 * too.
 */
#include "game/cameras/rg_rotate_around.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/ui/interface_system.hpp"
#include "game/cameras/orbit_angle.hpp"

namespace ringway {

bool RG_RotateAround::isDrag = false;

void RG_RotateAround::describe(rw::TypeBuilder<RG_RotateAround>& type) {
  type.op("StartCounting", &RG_RotateAround::StartCounting);
}

float RG_RotateAround::ClampAngle(float angle, float min, float max) {
  return clampOrbitAngle(angle, min, max);
}

void RG_RotateAround::start() {
  isDrag = false;
  const glm::vec3 angles = transform().eulerAngles();
  // Yaw and pitch continue from the rotation the camera was placed with: x takes the y angle, y
  // the x angle.
  x = angles.y;
  y = angles.x;
  if (auto* body = gameObject().getComponent<rw::physics::RigidBody>()) {
    body->setFreezeRotation(true);
  }
  if (auto* ui = engine().system<rw::ui::InterfaceSystem>()) {
    ui->gui().addPanel(handle(), [](rw::Component& owner, rw::ui::ImmediateGui& /*gui*/) {
      static_cast<RG_RotateAround&>(owner).deliverInterfaceEvents();
    });
  }
  if (rw::GameObject* t = target.get()) {
    rotation = rw::Transform::fromEuler({y, x, 0.0F});
    position = rotation * glm::vec3(0.0F, 0.0F, -distance) + t->transform().position();
    transform().setRotation(rotation);
    transform().setPosition(position);
  }
}

void RG_RotateAround::cancelOnSecondTouch() const {
  if (touchInput && engine().input().touchCount() >= 2) {
    isDrag = false;
  }
}

void RG_RotateAround::update() {
  const glm::vec2 screen = rw::ui::screenSize(engine());
  const int width = static_cast<int>(screen.x);
  const int height = static_cast<int>(screen.y);
  // Whole pixels: half the width is an integer division.
  const int left = width / 2;
  // At 1920 by 1080 the area spans 960 to 1820 in x and 120 to 1100 in y.
  const int areaWidth = width / 2 - 100;
  isInMotionStartingArea.min = {static_cast<float>(left), 120.0F};
  isInMotionStartingArea.max = {static_cast<float>(left + areaWidth),
                                120.0F + static_cast<float>(height - 100)};
  cancelOnSecondTouch();
}

glm::vec2 RG_RotateAround::pointerPosition() const {
  const rw::Input& input = engine().input();
  if (touchInput && input.touchCount() > 0) {
    return input.touches().front().position;
  }
  return input.mousePosition();
}

void RG_RotateAround::deliverInterfaceEvents() {
  const rw::Input& input = engine().input();
  if (touchInput) {
    if (input.touchCount() == 0) {
      return;
    }
    switch (input.touches().front().phase) {
      case rw::TouchPhase::Began:
        OnPointerEvent(PointerEvent::Press);
        break;
      case rw::TouchPhase::Moved:
        OnPointerEvent(PointerEvent::Drag);
        break;
      case rw::TouchPhase::Ended:
        OnPointerEvent(PointerEvent::Release);
        break;
      case rw::TouchPhase::Stationary:
        break;
    }
    return;
  }
  if (input.mouseButtonDown(0)) {
    OnPointerEvent(PointerEvent::Press);
  } else if (input.mouseButton(0) && (input.axis("Mouse X") != 0.0F || input.axis("Mouse Y") != 0.0F)) {
    OnPointerEvent(PointerEvent::Drag);
  }
  // Tested apart from the press, so a click within one frame still delivers both events, in order.
  if (input.mouseButtonUp(0)) {
    OnPointerEvent(PointerEvent::Release);
  }
}

void RG_RotateAround::OnPointerEvent(PointerEvent event) {
  cancelOnSecondTouch();
  const glm::vec2 at = pointerPosition();
  switch (event) {
    case PointerEvent::Press:
      mouseDownPosition = glm::vec3(at, 0.0F);
      break;
    case PointerEvent::Drag:
      // The current position counts, not where the press began, and leaving the area does not stop
      // steering. A count left from the last release must be cancelled, or it would end this drag.
      if (isInMotionStartingArea.contains(at)) {
        cancelInvoke(&RG_RotateAround::StartCounting);
        counter = 0.0F;
        isDrag = true;
      }
      break;
    case PointerEvent::Release:
      mouseUpPosition = glm::vec3(at, 0.0F);
      xMouseMoved = std::abs(mouseUpPosition.x - mouseDownPosition.x);
      yMouseMoved = std::abs(mouseUpPosition.y - mouseDownPosition.y);
      // Both axes must have moved 5 pixels for the delayed end; a drag of 200 by 2 ends at once.
      if (xMouseMoved >= 5.0F && yMouseMoved >= 5.0F) {
        invokeRepeating(&RG_RotateAround::StartCounting, 0.02F, 0.02F);
      } else {
        isDrag = false;
      }
      break;
  }
}

void RG_RotateAround::StartCounting() {
  // A frame of 0.016 seconds passes the limit on the first call; at 0.004 seconds per frame it
  // takes three.
  counter += engine().time().deltaTime;
  if (counter > 0.01F) {
    isDrag = false;
  }
}

void RG_RotateAround::lateUpdate() {
  if (!target) {
    return;
  }
  const rw::Input& input = engine().input();
  const float dt = engine().time().deltaTime;
  if (isDrag) {
    if (touchInput) {
      if (input.touchCount() > 0) {
        const glm::vec2 moved = input.touches().front().deltaPosition;
        x += moved.x * xSpeed * 0.008F;
        y -= moved.y * ySpeed * 0.008F;
      }
    } else {
      // Pointer movement is already per frame, so no time factor: an axis value of 1 at xSpeed 250
      // turns 5 degrees.
      x += input.axis("Mouse X") * xSpeed * 0.02F;
      y -= input.axis("Mouse Y") * ySpeed * 0.02F;
    }
  } else {
    x += rotationSpeed * dt * xSpeed * 0.02F;
  }
  y = ClampAngle(y, yMinLimit, yMaxLimit);
  placeCamera();
}

// Needs a live target, which lateUpdate checks first. The offset runs backwards along the view, so
// the target stays straight ahead.
void RG_RotateAround::placeCamera() {
  rotation = rw::Transform::fromEuler({y, x, 0.0F});
  position = rotation * glm::vec3(0.0F, 0.0F, -distance) + target->transform().position();
  transform().setRotation(rotation);
  transform().setPosition(position);
}

}  // namespace ringway
