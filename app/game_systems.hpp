#pragma once

#include <string>

#include "engine/audio/audio_system.hpp"

namespace rw {
class Engine;
}

namespace ringway {

/// Makes `engine` one run of the game: resets the run-long static state, installs the systems in
/// their frame order (physics steps, then the interface pass, then rendering), sound in `audio`
/// mode, the advertising framework (settings server `adsServer`, or the shipped address when
/// empty) and the game's scenes and static operations. Every kind of session, headless or
/// drawing, starts through here, so none of them can miss a system.
void installGameSystems(rw::Engine& engine, rw::audio::AudioMode audio, const std::string& adsServer);

}  // namespace ringway
