/*
 * Runs as a chain of two timed calls: start schedules the opening, and the opening schedules the
 * closing. The stored flag decides whether the chain goes past its first step.
 */
#include "game/menus/welcome_note.hpp"

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/interface/object_switch.hpp"
#include "game/menu_kit/menu_objects.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {

void WelcomeNote::describe(rw::TypeBuilder<WelcomeNote>& type) {
  type.op("ShowWelcomeDialogue", &WelcomeNote::ShowWelcomeDialogue)
      .op("HideWelcomeDialogue", &WelcomeNote::HideWelcomeDialogue);
}

void WelcomeNote::start() {
  invoke(&WelcomeNote::ShowWelcomeDialogue, ShowDelay);
}

void WelcomeNote::ShowWelcomeDialogue() {
  if (engine().prefs().getInt(keys::IsFirstTime) != 0) {
    // On later visits the object switches itself off here, before the clip plays or a closing is
    // scheduled.
    gameObject().setActive(false);
    return;
  }
  if (rw::audio::AudioSource* clip = WelcomeClip.get()) {
    clip->play();
  }
  setActive(WelcomeDialogue, true);
  invoke(&WelcomeNote::HideWelcomeDialogue, ShownFor);
}

void WelcomeNote::HideWelcomeDialogue() {
  // Each step sets a fixed value, so a second call ends in the same state.
  engine().prefs().setInt(keys::IsFirstTime, 1);
  setActive(WelcomeDialogue, false);
  gameObject().setActive(false);
}

}  // namespace ringway
