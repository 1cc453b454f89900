#include "game/audio/volume_slider.hpp"

#include <memory>

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"

namespace ringway {

void VolumeSlider::start() {
  const float stored = engine().prefs().getFloat(key_);
  if (rw::ui::Slider* slider = Slide.get()) {
    // Restoring the stored level is not a change by the player: no click, no second store.
    slider->setValue(stored, false);
  }
  SetValue();
}

void VolumeSlider::SetValue() {
  rw::PreferenceStore& prefs = engine().prefs();
  if (const rw::ui::Slider* slider = Slide.get()) {
    prefs.setFloat(key_, slider->value());
  }
  if (const std::shared_ptr<rw::audio::AudioMixer> mixer = Mixer.lock()) {
    mixer->setFloat(parameter_, prefs.getFloat(key_));
  }
}

void VolumeSlider::ResetToDefault() {
  if (rw::ui::Slider* slider = Slide.get()) {
    slider->setValue(0.0F);
  }
  SetValue();
}

}  // namespace ringway
