/*
 * Reads and writes the driving settings straight through the preference store. No value is cached,
 * so a change made through one instance is seen by others on the same store at their next read.
 * The only state kept here is the last bad control type reported.
 */
#include "vehicle/control_settings.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/prefs/preference_store.hpp"

namespace rw::vehicle {

MobileControlType ControlSettings::mobileControlType() const {
  const std::int32_t stored = store_.getInt(settings_keys::ControlType);
  // The range is checked before the cast because the store can hold any integer; -1 or 3 falls
  // through to the touch buttons.
  if (stored >= 0 && stored <= static_cast<std::int32_t>(MobileControlType::Gyro)) {
    return static_cast<MobileControlType>(stored);
  }
  // The on-screen controls ask every frame, so a bad value that stays in the store must not be
  // logged each time.
  if (reportedBadType_ != stored) {
    reportedBadType_ = stored;
    log_.warning("Vehicle control type " + std::to_string(stored) + " in \"" +
                 std::string(settings_keys::ControlType) + "\" is not 0, 1 or 2; using the touch buttons");
  }
  return MobileControlType::TouchScreen;
}

void ControlSettings::setMobileControlType(MobileControlType type) {
  store_.setInt(settings_keys::ControlType, static_cast<std::int32_t>(type));
}

bool ControlSettings::useAccelerometer() const {
  // Any value other than 0 reads as on, although the setter writes only 0 or 1.
  return store_.getInt(settings_keys::UseAccelerometer) != 0;
}

void ControlSettings::setUseAccelerometer(bool use) {
  store_.setInt(settings_keys::UseAccelerometer, use ? 1 : 0);
}

bool ControlSettings::useSteeringWheel() const {
  return store_.getInt(settings_keys::UseSteeringWheel) != 0;
}

void ControlSettings::setUseSteeringWheel(bool use) {
  store_.setInt(settings_keys::UseSteeringWheel, use ? 1 : 0);
}

bool ControlSettings::autoAccelerate() const {
  return store_.getInt(settings_keys::AutoAccelerate) != 0;
}

void ControlSettings::setAutoAccelerate(bool on) {
  store_.setInt(settings_keys::AutoAccelerate, on ? 1 : 0);
}

}  // namespace rw::vehicle
