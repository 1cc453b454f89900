#pragma once

#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"

namespace ringway {

/// Holds the button click that menus, vehicle panels and the driving level play through
/// `ButtonAudioSource`.
class SoundController : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "SoundController";
  static void describe(rw::TypeBuilder<SoundController>& type);

  /// Made at start when `ButtonAudioClip` is given; otherwise the one set in the scene.
  rw::Handle<rw::audio::AudioSource> ButtonAudioSource;
  std::shared_ptr<const rw::audio::AudioClip> ButtonAudioClip;

  void start() override;

  /// Adds a stopped one-shot source for `clip` to `carrier`: no play when created, no loop,
  /// linear distance roll-off, through the "Effects" group.
  static rw::Handle<rw::audio::AudioSource> CreateAudioSource(
      std::shared_ptr<const rw::audio::AudioClip> clip, rw::GameObject& carrier);

  void ButtonClick();
};

}  // namespace ringway
