#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/component.hpp"

namespace rw {
class Engine;
}

namespace rw::render {

/// What a camera paints before drawing the scene.
enum class ClearMode : std::uint8_t {
  /// The scene's sky material (the clear colour where there is none).
  Sky,
  SolidColor,
  /// Keeps the colour of cameras drawn before it.
  DepthOnly,
};

/// A view into the scene, drawn when the component is enabled on an active object. The view
/// looks along the object's forward axis. Data only: the renderer reads it.
class Camera : public Component {
 public:
  static constexpr std::string_view TypeName = "Camera";
  /// The tag of the camera that `mainCamera` finds.
  static constexpr std::string_view MainTag = "MainCamera";

  /// Vertical, in degrees (perspective cameras).
  float fieldOfView = 60.0F;
  /// A parallel projection instead of a perspective one.
  bool orthographic = false;
  /// Half the view's height in world units (orthographic cameras).
  float orthographicSize = 5.0F;
  float nearClip = 0.3F;
  float farClip = 1000.0F;
  ClearMode clearMode = ClearMode::Sky;
  glm::vec4 clearColor{0.19F, 0.30F, 0.47F, 0.0F};
  /// Cameras draw in rising order of depth.
  float depth = 0.0F;
  /// Layers drawn (bit n for layer n).
  std::uint32_t cullingMask = 0xFFFFFFFFU;
};

/// The first enabled camera on an active object tagged "MainCamera", or null.
[[nodiscard]] Camera* mainCamera(const Engine& engine);

}  // namespace rw::render
