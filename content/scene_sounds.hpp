#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/scene.hpp"

namespace ringway {
class SoundController;
}

namespace ringway::content {

/// The clip `assets/sounds/NAME.wav`; null when the engine has no sound or the file is missing.
[[nodiscard]] std::shared_ptr<const rw::audio::AudioClip> soundClip(rw::Engine& engine,
                                                                    std::string_view name);

/// A menu scene's sound: the music loop and a click on every control. `screenClick` is the
/// screen's own click, when it has one, so a press that plays it is not heard twice.
void addMenuSounds(rw::Scene& scene, rw::Handle<SoundController> screenClick = {});

/// The task level's sound: ring, nitro, level complete and failed, the vehicle's engine and
/// tyres, and a click on every control. Runs after the interface and the vehicles are built.
void addPlaySounds(rw::Scene& scene);

}  // namespace ringway::content
