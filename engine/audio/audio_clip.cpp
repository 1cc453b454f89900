/*
 * Takes over the given samples and trims them to whole frames: 7 floats become 6.
 */
#include "engine/audio/audio_clip.hpp"

#include <utility>

namespace rw::audio {

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {
  samples_.resize(samples_.size() - samples_.size() % MixChannels);
}

}  // namespace rw::audio
