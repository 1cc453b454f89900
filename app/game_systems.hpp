#pragma once

#include <string>

#include "engine/audio/audio_system.hpp"

namespace rw {
class Engine;
}

namespace ringway {

/// Whether the run's frames follow the wall clock, and so what its downloads and dates follow.
enum class RunClock {
  /// Play in a window: a download completes when its bytes are here, dates are the wall clock's.
  Wall,
  /// Runs that step frames flat out (scenarios, the demo, headless tours): a download completes
  /// a fixed run time after it was asked for, the run waiting for late bytes, and dates advance
  /// with the run's own time, so that the run gives the same result however busy the machine is.
  Lockstep,
};

/// Makes `engine` one run of the game: resets the run-long static state, installs the systems in
/// their frame order (physics steps, then the interface pass, then rendering), sound in `audio`
/// mode, the advertising framework (settings server `adsServer`, or the shipped address when
/// empty; downloads and dates on `clock`) and the game's scenes and static operations. Every kind of session,
/// headless or drawing, starts through here, so none of them can miss a system.
void installGameSystems(rw::Engine& engine, rw::audio::AudioMode audio, const std::string& adsServer,
                        RunClock clock = RunClock::Wall);

}  // namespace ringway
