#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace ringway {

class RoadRespawn;

/// Keeps its object where the road respawn would put the vehicle back now (the furthest of the
/// start, the rings passed and the checkpoints reached, on the centre line and facing along the
/// road), so that a return aimed at this object agrees with the Reset button. Without a road the
/// object stays where it is.
class RoadReturnPoint : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "RoadReturnPoint";

  rw::Handle<RoadRespawn> respawn;

  void update() override;
};

}  // namespace ringway
