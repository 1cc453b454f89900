#pragma once

#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"

namespace ringway {

/// A scene's music: `Clip` loops through the mixer's "Music" group from the first frame, so the
/// music slider and the sound toggle are heard on it.
class BackgroundMusic : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "BackgroundMusic";
  static void describe(rw::TypeBuilder<BackgroundMusic>& type);

  std::shared_ptr<const rw::audio::AudioClip> Clip;
  /// 0..1, before the group's level.
  float Volume = 0.6F;
  /// Made at start when `Clip` is given.
  rw::Handle<rw::audio::AudioSource> Audio;

  void start() override;
};

}  // namespace ringway
