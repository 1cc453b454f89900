/*
 * Passes playback requests on to the engine's AudioSystem, which assigns and clears voice_; while
 * voice_ is negative there is nothing to stop or ask about.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

namespace rw::audio {

void AudioSource::describe(TypeBuilder<AudioSource>& type) {
  type.op("Play", &AudioSource::play).op("Stop", &AudioSource::stop);
}

void AudioSource::play() {
  if (!isActiveAndEnabled()) {
    engine().log().warning("Cannot play the disabled audio source on '" + gameObject().name() + "'");
    return;
  }
  if (auto* system = engine().system<AudioSystem>()) {
    system->play(*this);
    // voice_ is still negative when no voice was free, so a skipped sound does not count as
    // started.
    if (voice_ >= 0) {
      startedFrame_ = engine().frameCount() + 1;
    }
  }
}

bool AudioSource::startedThisFrame() const {
  return startedFrame_ == engine().frameCount() + 1;
}

void AudioSource::stop() {
  if (voice_ >= 0) {
    if (auto* system = engine().system<AudioSystem>()) {
      system->stop(*this);
    }
  }
}

bool AudioSource::isPlaying() const {
  if (voice_ < 0) {
    return false;
  }
  const AudioSystem* system = engine().system<AudioSystem>();
  return system != nullptr && system->isPlaying(*this);
}

void AudioSource::onEnable() {
  if (playOnAwake && clip) {
    play();
  }
}

void AudioSource::onDisable() {
  stop();
}

// Has no further effect if onDisable already gave the voice back, since voice_ is then -1.
void AudioSource::onDestroy() {
  stop();
}

}  // namespace rw::audio
