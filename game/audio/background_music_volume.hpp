#pragma once

#include "game/audio/volume_slider.hpp"

namespace ringway {

/// The music volume slider: "BackgroundMusicVolume" and the mixer's "MusicVolume".
class BackgroundMusicVolume final : public VolumeSlider {
 public:
  static constexpr std::string_view TypeName = "BackgroundMusicVolume";
  static void describe(rw::TypeBuilder<BackgroundMusicVolume>& type) { describeVolume(type); }

  BackgroundMusicVolume();
};

}  // namespace ringway
