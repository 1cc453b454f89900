/*
 * Builds a looping audio source on the component's own object at start and keeps a handle to it;
 * without a clip no source is made and `Audio` stays empty.
 */
#include "game/audio/background_music.hpp"

#include "engine/audio/audio_mixer.hpp"
#include "engine/core/game_object.hpp"

namespace ringway {

void BackgroundMusic::describe(rw::TypeBuilder<BackgroundMusic>& /*type*/) {}

void BackgroundMusic::start() {
  if (!Clip) {
    return;
  }
  auto& source = gameObject().addComponent<rw::audio::AudioSource>();
  // Playback begins with the explicit `play` below, after the setup.
  source.playOnAwake = false;
  source.clip = Clip;
  source.loop = true;
  source.volume = Volume;
  source.outputGroup = std::string(rw::audio::MusicGroup);
  source.spatial.spatialBlend = 0.0F;
  source.play();
  Audio = source.handleAs<rw::audio::AudioSource>();
}

}  // namespace ringway
