#include "app/game_session.hpp"

#include "content/scenes.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/physics/install_physics.hpp"
#include "engine/render/render_world.hpp"
#include "engine/ui/interface_system.hpp"
#include "game/ads/ad_framework.hpp"
#include "game/shell/scene_names.hpp"
#include "game/shell/zolt_application.hpp"

namespace ringway {

GameSession::GameSession(const std::filesystem::path& dataFolder, std::uint64_t seed,
                         const std::string& adsServer)
    : platform_(dataFolder),
      prefs_(std::make_unique<rw::PreferenceStore>(dataFolder / rw::PreferenceStore::FileName, log_)),
      engine_(std::make_unique<rw::Engine>(platform_, *prefs_, log_, seed)) {
  // A session is one run of the game: the run-long static state starts afresh.
  ZOLTApplication::MainMenuDisplayCount = 0;
  // Systems run in the order installed: physics steps, then the interface pass, then rendering.
  rw::physics::installPhysics(*engine_);
  rw::ui::installInterface(*engine_);
  rw::audio::installAudio(*engine_, rw::audio::AudioMode::Headless, RINGWAY_ASSET_DIR);
  rw::render::installRender(*engine_);
  AdFrameworkSettings ads;
  ads.assetFolder = RINGWAY_ASSET_DIR;
  ads.serverOverride = adsServer;
  installAdFramework(*engine_, std::move(ads));
  content::registerGame(*engine_);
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
  engine_->scenes().load(first);
  launched_ = true;
  return true;
}

}  // namespace ringway
