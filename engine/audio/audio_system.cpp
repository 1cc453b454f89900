/*
 * Lends a limited set of voices in bank_ to audio sources and keeps their settings current. play
 * claims a voice and starts the clip; render later releases voices that ended or lost their source
 * and refreshes the rest. An entry in owners_ and the source's voice_ refer to each other, so play
 * and releaseVoice change both. Without an open device, render also moves the voices on by the
 * engine's clock.
 */
#include "engine/audio/audio_system.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio_device.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"

namespace rw::audio {

AudioSystem::AudioSystem(Engine& engine, AudioMode mode, std::filesystem::path assetFolder)
    : engine_(engine),
      mode_(mode),
      mixer_(std::make_shared<AudioMixer>(engine.log())),
      clips_(engine.log(), std::move(assetFolder)) {
  if (mode_ == AudioMode::Device) {
    // SDL's audio thread may start mixing bank_ as soon as this opens, so bank_ must already be
    // constructed.
    device_ = std::make_unique<AudioDevice>(engine.log(), bank_);
  }
}

AudioSystem::~AudioSystem() {
  device_.reset();  // the callback is done before any retained clip is let go
}

std::string AudioSystem::driver() const {
  return device_ ? device_->driver() : std::string();
}

void AudioSystem::setListenerVolume(float volume) {
  if (!std::isfinite(volume)) {
    engine_.log().error("The listener volume must be a number from 0 to 1; keeping " +
                        std::to_string(listenerVolume_));
    return;
  }
  listenerVolume_ = std::clamp(volume, 0.0F, 1.0F);
}

// The returned view may point into source.outputGroup, so it holds only while that string is
// unchanged; play copies it into its record.
std::string_view AudioSystem::groupOf(const AudioSource& source) {
  if (source.outputGroup.empty()) {
    return MasterGroup;
  }
  if (mixer_->hasGroup(source.outputGroup)) {
    return source.outputGroup;
  }
  if (unknownGroups_.insert(source.outputGroup).second) {
    engine_.log().warning("The audio mixer has no group '" + source.outputGroup +
                          "'; sounds routed to it play through " + std::string(MasterGroup));
  }
  return MasterGroup;
}

float AudioSystem::gainOf(const AudioSource& source) const {
  const float volume = std::isfinite(source.volume) ? std::clamp(source.volume, 0.0F, 1.0F) : 0.0F;
  // An empty or unknown group gets Master's gain, matching groupOf. Volume 0.5, listener 0.5 and a
  // group gain of 0.1 give 0.025.
  float gain = volume * listenerVolume_ * mixer_->groupGain(source.outputGroup);
  if (source.spatial.spatialBlend > 0.0F) {
    // Without a listener the distance stays 0, as if the source were right at it.
    float distance = 0.0F;
    if (const GameObject* listener = listener_.get()) {
      distance = glm::distance(listener->transform().position(), source.gameObject().transform().position());
    }
    gain *= spatialGain(source.spatial, distance);
  }
  return gain;
}

int AudioSystem::acquireVoice() {
  for (std::size_t v = 0; v < owners_.size(); ++v) {
    // Only a null handle marks a free voice; one whose source is gone still occupies its voice
    // until releaseVoice clears it.
    if (owners_[v].isNull()) {
      return static_cast<int>(v);
    }
  }
  return -1;
}

void AudioSystem::releaseVoice(int voice) {
  const auto v = static_cast<std::size_t>(voice);
  bank_.stop(v);
  if (AudioSource* owner = owners_[v].get()) {
    owner->voice_ = -1;
  }
  owners_[v] = {};
  // With a voice free again, the next time they run out is worth a new warning.
  reportedFull_ = false;
}

void AudioSystem::play(AudioSource& source) {
  if (!source.clip) {
    return;
  }
  const std::string_view group = groupOf(source);
  // A source that already holds a voice restarts on it, so it never takes a second one.
  if (source.voice_ < 0) {
    source.voice_ = acquireVoice();
    if (source.voice_ < 0) {
      if (!reportedFull_) {
        reportedFull_ = true;
        engine_.log().warning("More than " + std::to_string(VoiceBank::Capacity) +
                              " sounds at once: further sounds are skipped until some end");
      }
      return;
    }
    owners_[static_cast<std::size_t>(source.voice_)] = source.handleAs<AudioSource>();
  }
  // The bank is handed a raw pointer, so this keeps the clip alive even if the source drops or
  // swaps it while it plays.
  retained_.insert(source.clip);
  const float gain = gainOf(source);
  bank_.setPitch(static_cast<std::size_t>(source.voice_), source.pitch);
  bank_.start(static_cast<std::size_t>(source.voice_), source.clip.get(), source.loop, gain);
  if (mode_ == AudioMode::Headless) {
    played_.push_back(PlayedSound{
        source.clip->name(), source.gameObject().handle(), source.gameObject().name(), std::string(group),
        gain, engine_.time().unscaledTime, engine_.frameCount(), source.handleAs<AudioSource>()});
  }
}

void AudioSystem::stop(AudioSource& source) {
  if (source.voice_ >= 0) {
    releaseVoice(source.voice_);
  }
}

bool AudioSystem::isPlaying(const AudioSource& source) const {
  // The bank is asked too, because a voice whose clip has ended stays with its source until render
  // releases it.
  return source.voice_ >= 0 && bank_.playing(static_cast<std::size_t>(source.voice_));
}

void AudioSystem::advanceClock() {
  // Whole frames only; the remainder carries over, so the clock never drifts from real time.
  clockFrames_ += static_cast<double>(engine_.time().unscaledDeltaTime) * MixRate;
  // At 0.01001 s per update, 480.48 frames accrue: 480 are played and 0.48 is kept, and the third
  // update plays 481.
  const double whole = std::floor(clockFrames_);
  clockFrames_ -= whole;
  bank_.advance(static_cast<std::size_t>(whole));
}

void AudioSystem::render() {
  if (!device_ || !device_->open()) {
    // Advancing first lets the loop below release voices whose clips end in this step.
    advanceClock();
  }
  // Plays since the last mix are recorded at the gain they are first mixed at.
  for (std::size_t i = mixedPlays_; i < played_.size(); ++i) {
    // A play whose source is already gone keeps the gain worked out in play.
    if (const AudioSource* source = played_[i].source.get()) {
      played_[i].gain = gainOf(*source);
    }
  }
  mixedPlays_ = played_.size();
  for (std::size_t v = 0; v < owners_.size(); ++v) {
    if (owners_[v].isNull()) {
      continue;
    }
    AudioSource* owner = owners_[v].get();
    if (owner == nullptr || !bank_.playing(v)) {
      releaseVoice(static_cast<int>(v));
      continue;
    }
    // The source's fields are read anew here, so changes made while it plays take effect without
    // another play.
    bank_.setLoop(v, owner->loop);
    bank_.setPitch(v, owner->pitch);
    bank_.setGain(v, gainOf(*owner));
  }
}

AudioSystem& installAudio(Engine& engine, AudioMode mode, std::filesystem::path assetFolder) {
  // A second call's mode and asset folder are ignored.
  if (auto* installed = engine.system<AudioSystem>()) {
    engine.log().warning("The audio system is installed already; keeping the first one");
    return *installed;
  }
  return engine.addSystem<AudioSystem>(engine, mode, std::move(assetFolder));
}

std::shared_ptr<const AudioClip> loadClip(Engine& engine, std::string_view path) {
  auto* system = engine.system<AudioSystem>();
  return system != nullptr ? system->clips().load(path) : nullptr;
}

}  // namespace rw::audio
