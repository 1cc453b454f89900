/*
 * Builds the button click's source at start and plays it on request through a handle. The factory
 * is static and takes the carrier as an argument, so other components can make the same kind of
 * source without a controller instance.
 */
#include "game/audio/sound_controller.hpp"

#include <utility>

#include "engine/audio/audio_mixer.hpp"
#include "engine/core/game_object.hpp"

namespace ringway {

void SoundController::describe(rw::TypeBuilder<SoundController>& type) {
  type.op("ButtonClick", &SoundController::ButtonClick);
}

void SoundController::start() {
  if (ButtonAudioClip) {
    ButtonAudioSource = CreateAudioSource(ButtonAudioClip, gameObject());
  }
}

rw::Handle<rw::audio::AudioSource> SoundController::CreateAudioSource(
    std::shared_ptr<const rw::audio::AudioClip> clip, rw::GameObject& carrier) {
  auto& source = carrier.addComponent<rw::audio::AudioSource>();
  source.clip = std::move(clip);
  source.playOnAwake = false;
  source.loop = false;
  source.spatial.rolloff = rw::audio::RolloffMode::Linear;
  // Interface clicks are effects: the effects slider and the sound toggle are heard on them.
  source.outputGroup = std::string(rw::audio::EffectsGroup);
  source.stop();
  return source.handleAs<rw::audio::AudioSource>();
}

void SoundController::ButtonClick() {
  // The handle is empty when neither a clip nor a scene source was given; the click is then
  // silent.
  if (rw::audio::AudioSource* source = ButtonAudioSource.get()) {
    source->play();
  }
}

}  // namespace ringway
