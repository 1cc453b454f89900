#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace ringway {

/// Stands its object beside `target` each time it is enabled: at `offset` from the target in the
/// world's axes (not the target's, so where it stands does not depend on which way the target
/// faces), upright, turned `heading` degrees about the world's up. The level-complete screen's
/// look-around camera starts on the world's +z side of the vehicle, so a figure placed this way is
/// in the same part of the picture whichever way the vehicle finished.
class StandBeside : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "StandBeside";

  rw::ObjectHandle target;
  glm::vec3 offset{0.0F};
  float heading = 0.0F;

  void onEnable() override;
};

}  // namespace ringway
