/*
 * Counts timeLeft down and derives both the caption and the switching of objects from it.
 */
#include "game/interface/start_game.hpp"

#include <cmath>
#include <string>

#include "engine/core/engine.hpp"

namespace ringway {

void StartGame::update() {
  // At half speed the default 3 units last six seconds, with "GO" from about the fourth.
  timeLeft -= engine().time().deltaTime * 0.5F;
  // Entries left unset in the scene are skipped rather than trusted.
  if (rw::ui::Text* text = startText.get()) {
    // Rounded to nearest: 2.6 shows 3, 2.4 shows 2.
    text->text = timeLeft < 1.0F ? std::string("GO") : std::to_string(std::lround(timeLeft));
  }
  if (timeLeft < 0.0F) {
    for (const rw::ObjectHandle& h : EnableAfterCountdown) {
      if (rw::GameObject* o = h.get()) {
        o->setActive(true);
      }
    }
    for (const rw::ObjectHandle& h : DisableAfterCountdown) {
      if (rw::GameObject* o = h.get()) {
        o->setActive(false);
      }
    }
  }
}

}  // namespace ringway
