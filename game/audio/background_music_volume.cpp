/*
 * Binds the shared volume slider behaviour to one preference key and one mixer parameter.
 */
#include "game/audio/background_music_volume.hpp"

#include "engine/audio/audio_mixer.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {

BackgroundMusicVolume::BackgroundMusicVolume()
    : VolumeSlider(keys::BackgroundMusicVolume, rw::audio::MusicVolumeParameter) {}

}  // namespace ringway
