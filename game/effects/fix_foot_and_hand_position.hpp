#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace ringway {

/// Pins a character's hands and feet to target points: every frame each limb object is moved
/// to the world position of its target, left hand, right hand, left foot, right foot. A pair
/// with either object missing is skipped.
///
/// It runs in late update, after every frame update has moved the character and its targets, so
/// the pins are what the frame shows. The character's animator holds state only and moves no
/// limb; whatever later plays its poses must do so before late update for the pins to hold.
class fixFootAndHandPosition : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "fixFootAndHandPosition";

  rw::ObjectHandle leftHandPosition;
  rw::ObjectHandle leftHandPositionTarget;
  rw::ObjectHandle rightHandPosition;
  rw::ObjectHandle rightHandPositionTarget;
  rw::ObjectHandle leftFootPosition;
  rw::ObjectHandle leftFootPositionTarget;
  rw::ObjectHandle rightFootPosition;
  rw::ObjectHandle rightFootPositionTarget;

  void lateUpdate() override;
};

}  // namespace ringway
