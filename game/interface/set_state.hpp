#pragma once

#include <string>

#include "engine/animation/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace ringway {

/// Sets an animator's boolean parameter `Delay` seconds after the start and, unless `Duration`
/// is negative, turns it back `Duration` seconds later.
class SetState : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "SetState";
  static void describe(rw::TypeBuilder<SetState>& type);

  rw::Handle<rw::animation::Animator> Anim;
  float Duration = 3.0F;
  std::string boolStateName = "LookLeft";
  bool value = false;
  float Delay = 0.0F;

  void start() override;
  void Perform();
  void TurnOff();
};

}  // namespace ringway
