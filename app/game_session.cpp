#include "app/game_session.hpp"

#include "app/game_systems.hpp"
#include "game/menus/quality_settings_drop_down.hpp"
#include "game/shell/scene_names.hpp"

namespace ringway {

GameSession::GameSession(const std::filesystem::path& dataFolder, std::uint64_t seed,
                         const std::string& adsServer, RunClock clock)
    : platform_(dataFolder),
      prefs_(std::make_unique<rw::PreferenceStore>(dataFolder / rw::PreferenceStore::FileName, log_)),
      engine_(std::make_unique<rw::Engine>(platform_, *prefs_, log_, seed)) {
  installGameSystems(*engine_, rw::audio::AudioMode::Headless, adsServer, clock);
  if (clock == RunClock::Lockstep) {
    // Frames run flat out: dates the game stores follow the run's own time, not the wall clock.
    rw::Engine* engine = engine_.get();
    engine_->clock().followRunTime([engine] { return engine->time().unscaledTime; });
  }
}

GameSession::~GameSession() {
  // The engine flushes the store on its way out, so it must go while the store still exists.
  engine_.reset();
  prefs_.reset();
}

bool GameSession::launch(std::string_view scene) {
  const std::string_view first = scene.empty() ? std::string_view(scenes::Start) : scene;
  if (!engine_->scenes().has(first)) {
    log_.error("There is no scene named '" + std::string(first) + "'");
    return false;
  }
  applyStoredQualityLevel(*engine_);
  engine_->scenes().load(first);
  launched_ = true;
  return true;
}

}  // namespace ringway
