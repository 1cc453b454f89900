#pragma once

#include <string>

#include "engine/audio/audio_system.hpp"

namespace rw {
class Engine;
}

namespace ringway {

/// How the run's downloads meet its frames.
enum class DownloadClock {
  /// A download completes when its bytes are here: play in a window, where frames follow the
  /// wall clock.
  Wall,
  /// A download completes a fixed run time after it was asked for, the run waiting for the bytes
  /// when they are late: runs that step frames flat out (scenarios, the demo, headless tours), so
  /// that they give the same result however busy the machine is.
  Lockstep,
};

/// Makes `engine` one run of the game: resets the run-long static state, installs the systems in
/// their frame order (physics steps, then the interface pass, then rendering), sound in `audio`
/// mode, the advertising framework (settings server `adsServer`, or the shipped address when
/// empty; downloads on `clock`) and the game's scenes and static operations. Every kind of session, headless
/// or drawing, starts through here, so none of them can miss a system.
void installGameSystems(rw::Engine& engine, rw::audio::AudioMode audio, const std::string& adsServer,
                        DownloadClock clock = DownloadClock::Wall);

}  // namespace ringway
