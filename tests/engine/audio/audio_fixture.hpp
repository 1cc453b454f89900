#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {

/// A headless engine with the audio system installed before any scene loads.
class AudioFixture : public EngineFixture {
 protected:
  AudioFixture() : audio_(&rw::audio::installAudio(engine(), rw::audio::AudioMode::Headless)) {}

  rw::audio::AudioSystem& audio() { return *audio_; }

  /// A clip of `frames` frames holding `level` on every sample.
  static std::shared_ptr<const rw::audio::AudioClip> clip(const std::string& name, std::size_t frames,
                                                          float level = 0.25F) {
    return std::make_shared<const rw::audio::AudioClip>(
        name, std::vector<float>(frames * rw::audio::MixChannels, level));
  }

  /// Names of the clips played so far, in order.
  std::vector<std::string> playedClips() const {
    std::vector<std::string> names;
    for (const auto& p : audio_->played()) {
      names.push_back(p.clip);
    }
    return names;
  }

 private:
  rw::audio::AudioSystem* audio_;
};

}  // namespace ringway::testing
