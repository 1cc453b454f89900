#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace ringway {

/// A camera that circles `target` once every 2π seconds of game time at its own height, looking
/// at the target.
class CamRotate : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "CamRotate";

  rw::ObjectHandle target;
  float distance = 3.0F;

  void lateUpdate() override;
};

}  // namespace ringway
