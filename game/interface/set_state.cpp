/*
 * Runs on two delayed calls: Perform writes the value and books TurnOff, which writes the
 * opposite, not the state found before.
 */
#include "game/interface/set_state.hpp"

namespace ringway {

void SetState::describe(rw::TypeBuilder<SetState>& type) {
  type.op("Perform", &SetState::Perform).op("TurnOff", &SetState::TurnOff);
}

void SetState::start() {
  invoke(&SetState::Perform, Delay);
}

void SetState::Perform() {
  if (rw::animation::Animator* anim = Anim.get()) {
    anim->setBool(boolStateName, value);
  }
  // A Duration of 0 still books the turn-back.
  if (Duration >= 0.0F) {
    invoke(&SetState::TurnOff, Duration);
  }
}

void SetState::TurnOff() {
  if (rw::animation::Animator* anim = Anim.get()) {
    anim->setBool(boolStateName, !value);
  }
}

}  // namespace ringway
