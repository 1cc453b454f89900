#pragma once

#include <string_view>

#include "engine/audio/audio_mixer.hpp"
#include "engine/core/component.hpp"
#include "engine/ui/slider.hpp"

namespace ringway {

/// A volume slider tied to one stored key and one mixer parameter. The value passes unchanged
/// between slider, key and parameter, so the slider's range is in the parameter's decibels and 0
/// is both the first value and the reset value.
class VolumeSlider : public rw::Component {
 public:
  rw::Handle<rw::ui::Slider> Slide;
  rw::audio::MixerHandle Mixer;

  /// Shows the stored level on the slider (without running its change handlers) and applies it.
  void start() override;
  /// Bound to the slider's value change: stores the slider's value, then sets the mixer parameter
  /// from the stored key (with no slider, the stored level is applied as it is).
  void SetValue();
  /// The reset button: slider to 0, then `SetValue`.
  void ResetToDefault();

 protected:
  VolumeSlider(std::string_view key, std::string_view parameter) : key_(key), parameter_(parameter) {}

  template <class T>
  static void describeVolume(rw::TypeBuilder<T>& type) {
    type.op("SetValue", static_cast<void (T::*)()>(&T::SetValue))
        .op("ResetToDefault", static_cast<void (T::*)()>(&T::ResetToDefault));
  }

 private:
  std::string_view key_;
  std::string_view parameter_;
};

}  // namespace ringway
