#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/rect.hpp"

namespace ringway {

/// A turntable camera: it stays on a sphere around `target` and turns slowly on its own; a drag
/// inside the sensitive area (the right half of the screen, less a strip on the right and at the
/// bottom) steers it directly, and shortly after the drag ends the automatic turn resumes. Mouse
/// input by default; with `touchInput` the first touch steers and a second finger cancels a drag.
class RG_RotateAround : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "RG_RotateAround";
  static void describe(rw::TypeBuilder<RG_RotateAround>& type);

  enum class PointerEvent : std::uint8_t { Press, Drag, Release };

  rw::ObjectHandle target;
  float distance = 10.0F;
  float xSpeed = 250.0F;
  float ySpeed = 120.0F;
  float yMinLimit = -20.0F;
  float yMaxLimit = 80.0F;
  float rotationSpeed = 0.0F;
  float x = 0.0F;
  float y = 0.0F;
  glm::vec3 position{0.0F};
  glm::quat rotation{1.0F, 0.0F, 0.0F, 0.0F};
  /// Shared by every turntable camera.
  static bool isDrag;
  float counter = 0.0F;
  glm::vec3 mouseUpPosition{0.0F};
  glm::vec3 mouseDownPosition{0.0F};
  float xMouseMoved = 0.0F;
  float yMouseMoved = 0.0F;
  rw::ui::Rect isInMotionStartingArea;
  /// Steer with touches (a phone) rather than the mouse.
  bool touchInput = false;

  void start() override;
  void update() override;
  void lateUpdate() override;

  /// One interface event, as the interface step delivers it.
  void OnPointerEvent(PointerEvent event);
  void StartCounting();

  static float ClampAngle(float angle, float min, float max);

 private:
  /// Turns this frame's pointer or first touch into interface events.
  void deliverInterfaceEvents();
  [[nodiscard]] glm::vec2 pointerPosition() const;
  void cancelOnSecondTouch() const;
  void placeCamera();
};

}  // namespace ringway
