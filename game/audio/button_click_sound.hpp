#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"

namespace ringway {

/// Gives the control on its object a click of its own: every press of its button and every
/// value change of its slider plays `Clip` through the mixer group `Mixer`.
class ButtonClickSound : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "ButtonClickSound";
  static void describe(rw::TypeBuilder<ButtonClickSound>& type);

  std::shared_ptr<const rw::audio::AudioClip> Clip;
  /// Registered on the button's click at start, with the click sound added to what it held.
  std::function<void()> Action;
  /// The mixer group the sound plays through.
  std::string Mixer;
  /// Made at start.
  rw::Handle<rw::audio::AudioSource> Audio;

  void start() override;

  void ProduceSound();
  /// Value-change handlers: the value makes no difference to the sound.
  void ProduceSound(float value);
  void ProduceSound(int value);
};

}  // namespace ringway
