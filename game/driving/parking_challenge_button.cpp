/*
 * Checks the lock and the index, then hands the choice to the driving scene through stored
 * preferences before loading it.
 */
#include "game/driving/parking_challenge_button.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/driving/play_mode.hpp"
#include "game/menu_kit/lock_controller.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/scene_names.hpp"
#include "game/shell/zolt_application.hpp"

namespace ringway {

void ParkingChallengeButton::describe(rw::TypeBuilder<ParkingChallengeButton>& type) {
  type.op("PlayChallenge", &ParkingChallengeButton::PlayChallenge);
}

void ParkingChallengeButton::PlayChallenge() {
  // A card without a LockController counts as open.
  if (const auto* lock = gameObject().getComponent<LockController>(); lock != nullptr && lock->islocked) {
    return;
  }
  // With three challenges, 0 to 2 pass; 3 is logged and leaves the stored mode and level as they
  // were.
  if (Challenge < 0 || Challenge >= ParkingChallengeCount) {
    engine().log().error("There is no parking challenge " + std::to_string(Challenge));
    return;
  }
  rw::PreferenceStore& prefs = engine().prefs();
  choosePlayMode(prefs, PlayMode::Parking);
  prefs.setInt(keys::SelectedLevel, Challenge);
  ZOLTApplication::LoadLevel(engine(), scenes::GamePlay);
}

}  // namespace ringway
