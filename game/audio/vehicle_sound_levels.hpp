#pragma once

namespace ringway {

/// How the player's vehicle sounds at a given motion; plain functions so the curves can be
/// checked without a vehicle.

/// The engine loop's playback rate: 0.7 at rest, rising with speed to 2 at `maxSpeed` and held
/// there (nitro goes past the top speed). A top speed of 0 or less reads as at rest.
[[nodiscard]] float enginePitch(float speedKmh, float maxSpeedKmh);

/// The engine loop's volume: a quiet idle, louder with throttle.
[[nodiscard]] float engineVolume(float throttle);

/// How loud the tyres screech, 0..1, from the vehicle's speed in any direction and along its
/// nose: the sideways part of the motion above 12 km/h, at full volume by 40 km/h. A car that
/// drives straight, however fast, is silent.
[[nodiscard]] float screechLevel(float forwardKmh, float totalKmh);

}  // namespace ringway
