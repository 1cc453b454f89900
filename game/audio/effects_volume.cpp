/*
 * Hands the shared slider code its stored key and its mixer parameter.
 */
#include "game/audio/effects_volume.hpp"

#include "engine/audio/audio_mixer.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {

EffectsVolume::EffectsVolume() : VolumeSlider(keys::EffectsVolume, rw::audio::EffectsVolumeParameter) {}

}  // namespace ringway
