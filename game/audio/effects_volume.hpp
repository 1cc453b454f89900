#pragma once

#include "game/audio/volume_slider.hpp"

namespace ringway {

/// The effects volume slider: "EffectsVolume" and the mixer's "EffectsVolume".
class EffectsVolume final : public VolumeSlider {
 public:
  static constexpr std::string_view TypeName = "EffectsVolume";
  static void describe(rw::TypeBuilder<EffectsVolume>& type) { describeVolume(type); }

  EffectsVolume();
};

}  // namespace ringway
