#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace ringway {

/// Keeps the main camera on a sphere of radius `zoomDistance` around `target`, looking at it.
/// Dragging with the primary pointer turns it about the target: horizontal motion the azimuth
/// `theta`, vertical motion the elevation `fai` (5 degrees per unit of pointer axis). No limits,
/// no smoothing; holding left alt freezes it. The pan steps are kept at zero (no alt-drag pan).
class AimCamera : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "AimCamera";

  rw::ObjectHandle target;
  glm::vec3 f0Dir{0.0F};
  glm::vec3 upVal{0.0F};
  float zoomDistance = 5.0F;
  float theta = 0.0F;
  float fai = 0.0F;
  float loc_x = 0.0F;
  float loc_y = 0.0F;

  void update() override;
};

}  // namespace ringway
