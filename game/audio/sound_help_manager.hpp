#pragma once

#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"

namespace ringway {

/// The four menu-specific clicks. A pair whose clip is given gets a new source at start; a pair
/// without one keeps the source set in the scene.
class SoundHelpManager : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "SoundHelpManager";
  static void describe(rw::TypeBuilder<SoundHelpManager>& type);

  rw::Handle<rw::audio::AudioSource> CompanyProfileAudioSource;
  std::shared_ptr<const rw::audio::AudioClip> CompanyProfileAudioClip;
  rw::Handle<rw::audio::AudioSource> PaintAudioSource;
  std::shared_ptr<const rw::audio::AudioClip> PaintAudioClip;
  rw::Handle<rw::audio::AudioSource> UpgradeAudioSource;
  std::shared_ptr<const rw::audio::AudioClip> UpgradeAudioClip;
  rw::Handle<rw::audio::AudioSource> CarSelectionAudioSource;
  std::shared_ptr<const rw::audio::AudioClip> CarSelectionAudioClip;

  void start() override;

  /// The same one-shot source as `SoundController::CreateAudioSource`.
  static rw::Handle<rw::audio::AudioSource> CreateAudioSource(
      std::shared_ptr<const rw::audio::AudioClip> clip, rw::GameObject& carrier);

  void CompanyProfileButtonClick();
  void PaintButtonClick();
  void UpgradeButtonClick();
  void CarSelectionButtonClick();
};

}  // namespace ringway
