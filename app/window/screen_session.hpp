#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio_system.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/sdl_platform.hpp"
#include "engine/prefs/preference_store.hpp"

namespace ringway::window {

/// One run of the game that draws: like the headless session, but on the SDL platform of
/// `window`, with sound through the audio device and the renderer and interface drawing attached.
/// The window must outlive the session.
class ScreenSession {
 public:
  ScreenSession(rw::SdlWindow& window, const std::filesystem::path& dataFolder, std::uint64_t seed,
                const std::string& adsServer = {});
  ~ScreenSession();
  ScreenSession(const ScreenSession&) = delete;
  ScreenSession& operator=(const ScreenSession&) = delete;

  /// Why the session cannot draw (it is then unusable); nothing when it can.
  [[nodiscard]] const std::optional<std::string>& problem() const { return problem_; }
  /// Starts at the start scene, or at `scene`; false (logged) for a scene the game lacks.
  bool launch(std::string_view scene = {});

  [[nodiscard]] rw::Engine& engine() { return *engine_; }
  [[nodiscard]] rw::Log& log() { return log_; }
  [[nodiscard]] rw::SdlPlatform& platform() { return platform_; }
  [[nodiscard]] rw::SdlWindow& window() { return window_; }

 private:
  rw::SdlWindow& window_;
  rw::Log log_;
  rw::SdlPlatform platform_;
  std::unique_ptr<rw::PreferenceStore> prefs_;
  std::unique_ptr<rw::Engine> engine_;
  std::optional<std::string> problem_;
};

}  // namespace ringway::window
