#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"

namespace ringway {

/// Gives the control on its object a click of its own: every press of its button and every
/// value change of its slider, toggle or drop-down plays `Clip` through the mixer group `Mixer`.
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
  /// Another click for the same press (the screen's own click sound): when it started in this
  /// frame, this one stays silent, so a press is never heard twice. Empty: always click.
  rw::Handle<rw::audio::AudioSource> StandAside;

  void start() override;
  /// What `start` does, at once: registers the handlers and makes `Audio`. For a click added to
  /// a control that may be pressed before this component's start runs; the second call of
  /// `attach` or `start` does nothing.
  void attach();

  void ProduceSound();
  /// Value-change handlers: the value makes no difference to the sound.
  void ProduceSound(float value);
  void ProduceSound(int value);

 private:
  bool attached_ = false;
};

}  // namespace ringway
