#pragma once

#include <string_view>

namespace rw {
class Engine;
class PreferenceStore;
}  // namespace rw

namespace ringway {

/// What the "GamePlay" scene holds, kept under "Mode" so that a restart or the next level stays in
/// it: the task levels (rings against a countdown, the default and what a fresh install plays) or
/// the parking challenges of the driving level controller.
enum class PlayMode : int { Tasks = 0, Parking = 1 };

/// The stored mode; a value that names no mode is logged and plays the task levels.
[[nodiscard]] PlayMode playMode(rw::Engine& engine);
void choosePlayMode(rw::PreferenceStore& prefs, PlayMode mode);

/// The number of parking challenges the "GamePlay" scene holds.
inline constexpr int ParkingChallengeCount = 3;
/// The purchase-lock prefix of the selection screen's mode cards: card i, bought under
/// `keys::lock(ParkingCardLockPrefix, i)`, opens parking challenge i.
inline constexpr std::string_view ParkingCardLockPrefix = "Mode";

}  // namespace ringway
