#include "game/audio/sound_manager.hpp"

#include "engine/audio/audio_mixer.hpp"
#include "engine/core/game_object.hpp"

namespace ringway {

rw::Handle<SoundManager> SoundManager::Instance;

void SoundManager::describe(rw::TypeBuilder<SoundManager>& type) {
  type.op("ringCollectSound", &SoundManager::ringCollectSound);
}

void SoundManager::awake() {
  Instance = handleAs<SoundManager>();
}

void SoundManager::start() {
  if (ringCollectAudioClip) {
    auto& source = gameObject().addComponent<rw::audio::AudioSource>();
    // Not on enable: a ring sound as the level opens would be heard before any ring is passed.
    source.playOnAwake = false;
    source.clip = ringCollectAudioClip;
    source.outputGroup = std::string(rw::audio::EffectsGroup);
    ringCollectAudioSource = source.handleAs<rw::audio::AudioSource>();
  }
}

void SoundManager::ringCollectSound(bool isPlay) {
  rw::audio::AudioSource* source = ringCollectAudioSource.get();
  if (source == nullptr) {
    return;
  }
  if (isPlay) {
    source->play();
  } else {
    source->stop();
  }
}

}  // namespace ringway
