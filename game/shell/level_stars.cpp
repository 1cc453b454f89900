/*
 * Rates a finished level by its time left and keeps the best rating per level in the preferences,
 * limiting the value on both writing and reading.
 */
#include "game/shell/level_stars.hpp"

#include <algorithm>

#include "engine/prefs/preference_store.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {

int starsForTimeLeft(float left, float total) {
  // Written as a negation so that a NaN total also returns here, before the division.
  if (!(total > 0.0F)) {
    return 1;
  }
  const float share = left / total;
  // Both limits are inclusive: of 60 seconds, 30 left earn three stars and 15 left earn two.
  if (share >= 0.5F) {
    return keys::MaxLevelStars;
  }
  return share >= 0.25F ? 2 : 1;
}

void recordLevelStars(rw::PreferenceStore& prefs, int levelNumber, int stars) {
  // The lower limit of 1 lets even the worst finish beat the 0 of an unfinished level.
  const int earned = std::clamp(stars, 1, keys::MaxLevelStars);
  if (earned > levelStars(prefs, levelNumber)) {
    prefs.setInt(keys::levelStars(levelNumber), earned);
  }
}

int levelStars(const rw::PreferenceStore& prefs, int levelNumber) {
  return std::clamp(prefs.getInt(keys::levelStars(levelNumber)), 0, keys::MaxLevelStars);
}

}  // namespace ringway
