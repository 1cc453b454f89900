#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/game_systems.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/headless_platform.hpp"
#include "engine/prefs/preference_store.hpp"

namespace ringway {

/// One run of the game without a window: the data folder's preference store, a headless
/// platform and the engine with every scene registered. Nothing runs until `launch`.
class GameSession {
 public:
  /// Opens (creating when absent) the store in `dataFolder`; problems with the store file are
  /// logged and the session runs from memory.
  /// `adsServer` overrides the settings server's base address for this run (empty: the one the
  /// game's identifiers asset names). Headless runs step frames flat out, so their downloads and
  /// dates keep step with the frames unless `clock` says the frames follow the wall clock.
  GameSession(const std::filesystem::path& dataFolder, std::uint64_t seed, const std::string& adsServer = {},
              RunClock clock = RunClock::Lockstep);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  /// Starts the game at the start scene, or at `scene` when given. False (and logged) for a
  /// scene the game does not have.
  bool launch(std::string_view scene = {});
  [[nodiscard]] bool launched() const { return launched_; }

  /// Runs one frame of `seconds` unscaled time.
  void frame(float seconds) { engine_->tick(seconds); }

  [[nodiscard]] rw::Engine& engine() { return *engine_; }
  [[nodiscard]] rw::Log& log() { return log_; }
  [[nodiscard]] rw::PreferenceStore& prefs() { return *prefs_; }
  [[nodiscard]] rw::HeadlessPlatform& platform() { return platform_; }

 private:
  rw::Log log_;
  rw::HeadlessPlatform platform_;
  std::unique_ptr<rw::PreferenceStore> prefs_;
  std::unique_ptr<rw::Engine> engine_;
  bool launched_ = false;
};

}  // namespace ringway
