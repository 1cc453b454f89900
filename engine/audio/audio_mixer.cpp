/*
 * Holds group volumes in decibels and turns them into linear gains on request. Setting and reading
 * go from an exposed name to a group index, while groupGain starts at a group's own name and
 * multiplies its way up the parent indices to the root.
 */
#include "engine/audio/audio_mixer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"

namespace rw::audio {

// Parents and exposed parameters are indices into groups_, so reordering these entries means
// renumbering both.
AudioMixer::AudioMixer(Log& log)
    : log_(log),
      groups_{{std::string(MasterGroup), -1, 0.0F},
              {std::string(MusicGroup), 0, 0.0F},
              {std::string(EffectsGroup), 0, 0.0F}},
      exposed_{{std::string(MusicVolumeParameter), 1}, {std::string(EffectsVolumeParameter), 2}} {}

int AudioMixer::groupIndex(std::string_view name) const {
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    if (groups_[i].name == name) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

const AudioMixer::Exposed* AudioMixer::exposed(std::string_view parameter) const {
  for (const Exposed& e : exposed_) {
    if (e.name == parameter) {
      return &e;
    }
  }
  return nullptr;
}

bool AudioMixer::setFloat(std::string_view parameter, float decibels) {
  const Exposed* e = exposed(parameter);
  if (e == nullptr) {
    log_.error("The audio mixer has no exposed parameter '" + std::string(parameter) + "'");
    return false;
  }
  // The clamp below would let NaN through, and the group's gain would become NaN with it.
  if (!std::isfinite(decibels)) {
    log_.error("The audio mixer parameter '" + std::string(parameter) +
               "' needs a number of decibels; keeping " +
               std::to_string(groups_[static_cast<std::size_t>(e->group)].decibels));
    return false;
  }
  groups_[static_cast<std::size_t>(e->group)].decibels = std::clamp(decibels, MinDecibels, MaxDecibels);
  return true;
}

std::optional<float> AudioMixer::getFloat(std::string_view parameter) const {
  const Exposed* e = exposed(parameter);
  if (e == nullptr) {
    log_.error("The audio mixer has no exposed parameter '" + std::string(parameter) + "'");
    return std::nullopt;
  }
  return groups_[static_cast<std::size_t>(e->group)].decibels;
}

bool AudioMixer::hasGroup(std::string_view group) const {
  return groupIndex(group) >= 0;
}

float AudioMixer::groupGain(std::string_view group) const {
  float gain = 1.0F;
  // An unknown name gives -1, which max turns into 0, the Master entry. Music at -20 dB under
  // Master at 0 dB gives 0.1 * 1 = 0.1.
  for (int i = std::max(groupIndex(group), 0); i >= 0; i = groups_[static_cast<std::size_t>(i)].parent) {
    gain *= decibelsToGain(groups_[static_cast<std::size_t>(i)].decibels);
  }
  return gain;
}

float AudioMixer::decibelsToGain(float decibels) {
  if (decibels <= MinDecibels) {
    return 0.0F;
  }
  // 0 dB gives 1, and the upper limit of 20 dB gives 10.
  return std::pow(10.0F, decibels / 20.0F);
}

}  // namespace rw::audio
