#pragma once

namespace rw {
class PreferenceStore;
}

namespace ringway {

/// The stars a finished level earns from the share of its countdown still left: all three with
/// at least half of it left, two with at least a quarter, one otherwise. A level without a
/// countdown (a total of 0 or less) earns one.
[[nodiscard]] int starsForTimeLeft(float left, float total);

/// Keeps a level's best result: stores `stars` (held to 1..3) under the level's stars key when it
/// beats what is stored, so replaying a level worse never takes stars away. `levelNumber` counts
/// from 1, as the level selection shows it.
void recordLevelStars(rw::PreferenceStore& prefs, int levelNumber, int stars);

/// The stored best stars of a level, 0 when it has not been finished.
[[nodiscard]] int levelStars(const rw::PreferenceStore& prefs, int levelNumber);

}  // namespace ringway
