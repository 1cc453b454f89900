#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rw {
class Log;
class PreferenceStore;
}  // namespace rw

namespace rw::vehicle {

/// Which on-screen controls a phone player steers with.
enum class MobileControlType : std::uint8_t { TouchScreen = 0, SteeringWheel = 1, Gyro = 2 };

/// The kit's own keys in the preference store (ints; switches are 0 or 1).
namespace settings_keys {
inline constexpr std::string_view ControlType = "VehicleKit.ControlType";
inline constexpr std::string_view UseAccelerometer = "VehicleKit.UseAccelerometer";
inline constexpr std::string_view UseSteeringWheel = "VehicleKit.UseSteeringWheel";
inline constexpr std::string_view AutoAccelerate = "VehicleKit.AutoAccelerate";
}  // namespace settings_keys

/// The kit's control settings, kept in the preference store so that they hold from one run to the
/// next. The accelerometer switch wins over the steering-wheel switch; with neither, the touch
/// buttons steer. The control type says which on-screen set is shown.
class ControlSettings {
 public:
  /// `log` hears once about each stored control type that is not one of the three.
  ControlSettings(PreferenceStore& store, Log& log) : store_(store), log_(log) {}

  [[nodiscard]] MobileControlType mobileControlType() const;
  void setMobileControlType(MobileControlType type);
  [[nodiscard]] bool useAccelerometer() const;
  void setUseAccelerometer(bool use);
  [[nodiscard]] bool useSteeringWheel() const;
  void setUseSteeringWheel(bool use);
  [[nodiscard]] bool autoAccelerate() const;
  void setAutoAccelerate(bool on);

 private:
  PreferenceStore& store_;
  Log& log_;
  mutable std::optional<std::int32_t> reportedBadType_;
};

}  // namespace rw::vehicle
