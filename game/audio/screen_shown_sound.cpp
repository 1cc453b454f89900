/*
 * Compares the visibility of the listed screens with that of the frame before and plays the clip
 * on a change from hidden to shown. The state taken at start is the first one compared against.
 */
#include "game/audio/screen_shown_sound.hpp"

#include "engine/audio/audio_mixer.hpp"
#include "engine/core/game_object.hpp"

namespace ringway {

void ScreenShownSound::describe(rw::TypeBuilder<ScreenShownSound>& /*type*/) {}

std::vector<bool> ScreenShownSound::shownNow() const {
  std::vector<bool> shown;
  shown.reserve(Screens.size());
  for (const rw::ObjectHandle& screen : Screens) {
    const rw::GameObject* object = screen.get();
    // A missing screen still gets an entry, so indexes keep matching those of the previous frame.
    shown.push_back(object != nullptr && object->activeInHierarchy());
  }
  return shown;
}

void ScreenShownSound::start() {
  if (Clip) {
    auto& source = gameObject().addComponent<rw::audio::AudioSource>();
    source.playOnAwake = false;
    source.clip = Clip;
    source.outputGroup = std::string(rw::audio::EffectsGroup);
    source.spatial.spatialBlend = 0.0F;
    Audio = source.handleAs<rw::audio::AudioSource>();
  }
  shown_ = shownNow();
}

void ScreenShownSound::lateUpdate() {
  const std::vector<bool> now = shownNow();
  for (std::size_t i = 0; i < now.size() && i < shown_.size(); ++i) {
    if (now[i] && !shown_[i]) {
      if (rw::audio::AudioSource* source = Audio.get()) {
        source->play();
      }
      // One play per frame is enough, even if two screens appear together.
      break;
    }
  }
  shown_ = now;
}

}  // namespace ringway
