#pragma once

#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"

namespace ringway {

/// The ring-collect sound of the task levels, reached through `Instance`.
class SoundManager : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "SoundManager";
  static void describe(rw::TypeBuilder<SoundManager>& type);

  /// The sound manager woken up last; reads empty once it is destroyed.
  static rw::Handle<SoundManager> Instance;

  std::shared_ptr<const rw::audio::AudioClip> ringCollectAudioClip;
  /// Made at start when `ringCollectAudioClip` is given.
  rw::Handle<rw::audio::AudioSource> ringCollectAudioSource;

  void awake() override;
  void start() override;

  /// Plays the ring sound when `isPlay` is true, stops it otherwise.
  void ringCollectSound(bool isPlay);
};

}  // namespace ringway
