/*
 * Pairs four menu clicks with their clips, builds the missing sources in one loop at start, and
 * lets each bound button method play its own source. Source settings come from the sound
 * controller's factory, so a change there alters these clicks too.
 */
#include "game/audio/sound_help_manager.hpp"

#include <utility>

#include "game/audio/sound_controller.hpp"

namespace ringway {
namespace {

// An empty handle is a normal case, as a menu may have neither clip nor scene source, so the press
// just makes no sound.
void playIfPresent(const rw::Handle<rw::audio::AudioSource>& source) {
  if (rw::audio::AudioSource* s = source.get()) {
    s->play();
  }
}

}  // namespace

void SoundHelpManager::describe(rw::TypeBuilder<SoundHelpManager>& type) {
  type.op("CompanyProfileButtonClick", &SoundHelpManager::CompanyProfileButtonClick)
      .op("PaintButtonClick", &SoundHelpManager::PaintButtonClick)
      .op("UpgradeButtonClick", &SoundHelpManager::UpgradeButtonClick)
      .op("CarSelectionButtonClick", &SoundHelpManager::CarSelectionButtonClick);
}

rw::Handle<rw::audio::AudioSource> SoundHelpManager::CreateAudioSource(
    std::shared_ptr<const rw::audio::AudioClip> clip, rw::GameObject& carrier) {
  return SoundController::CreateAudioSource(std::move(clip), carrier);
}

void SoundHelpManager::start() {
  // The table holds addresses of the members, not copies, so the assignment in the loop below
  // fills the real handles. A new click needs a row here as well as its fields and method.
  const std::pair<rw::Handle<rw::audio::AudioSource>*, const std::shared_ptr<const rw::audio::AudioClip>*>
      pairs[] = {
          {&CompanyProfileAudioSource, &CompanyProfileAudioClip},
          {&PaintAudioSource, &PaintAudioClip},
          {&UpgradeAudioSource, &UpgradeAudioClip},
          {&CarSelectionAudioSource, &CarSelectionAudioClip},
      };
  for (const auto& [source, clip] : pairs) {
    if (*clip) {
      *source = CreateAudioSource(*clip, gameObject());
    }
  }
}

void SoundHelpManager::CompanyProfileButtonClick() {
  playIfPresent(CompanyProfileAudioSource);
}

void SoundHelpManager::PaintButtonClick() {
  playIfPresent(PaintAudioSource);
}

void SoundHelpManager::UpgradeButtonClick() {
  playIfPresent(UpgradeAudioSource);
}

void SoundHelpManager::CarSelectionButtonClick() {
  playIfPresent(CarSelectionAudioSource);
}

}  // namespace ringway
