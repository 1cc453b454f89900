/*
 * Keeps the play mode in the preferences as an integer and turns it back into the enum on reading.
 */
#include "game/driving/play_mode.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {

PlayMode playMode(rw::Engine& engine) {
  const int stored = engine.prefs().getInt(keys::Mode);
  if (stored == static_cast<int>(PlayMode::Parking)) {
    return PlayMode::Parking;
  }
  // A stored 2 is logged on each read, since the value itself is left as it is.
  if (stored != static_cast<int>(PlayMode::Tasks)) {
    engine.log().error("Mode " + std::to_string(stored) + " is no play mode; playing the task levels");
  }
  return PlayMode::Tasks;
}

void choosePlayMode(rw::PreferenceStore& prefs, PlayMode mode) {
  prefs.setInt(keys::Mode, static_cast<int>(mode));
}

}  // namespace ringway
