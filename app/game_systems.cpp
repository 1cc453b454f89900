#include "app/game_systems.hpp"

#include "content/asset_folder.hpp"
#include "content/scenes.hpp"
#include "engine/core/engine.hpp"
#include "engine/net/curl_fetcher.hpp"
#include "engine/net/lockstep_fetcher.hpp"
#include "engine/physics/install_physics.hpp"
#include "engine/render/render_world.hpp"
#include "engine/ui/interface_system.hpp"
#include "game/ads/ad_framework.hpp"
#include "game/screenshots/screenshot_folder.hpp"

namespace ringway {
namespace {

/// Publishes the run's due downloads once a frame, in the interface pass: a routine waiting for
/// one resumes on the next frame, whatever the transfer's real duration was.
class DownloadSettler final : public rw::EngineSystem {
 public:
  explicit DownloadSettler(std::shared_ptr<rw::net::LockstepFetcher> fetcher)
      : fetcher_(std::move(fetcher)) {}
  void interfacePass() override { fetcher_->settle(); }

 private:
  std::shared_ptr<rw::net::LockstepFetcher> fetcher_;
};

}  // namespace

void installGameSystems(rw::Engine& engine, rw::audio::AudioMode audio, const std::string& adsServer,
                        RunClock clock) {
  // The run's state (the main menu count, the ad controller's shared state) starts over in
  // installAdFramework, for this and every other kind of session.
  rw::physics::installPhysics(engine);
  // Every run reads the interface's pictures from the game's files, so a shaped button lets
  // touches through its clear parts in a headless run as it does on screen.
  rw::ui::InterfaceSettings interface;
  interface.spriteFolder = content::assetFolder();
  rw::ui::installInterface(engine, interface);
  rw::audio::installAudio(engine, audio, content::assetFolder());
  rw::render::installRender(engine);
  AdFrameworkSettings ads;
  ads.assetFolder = content::assetFolder();
  ads.serverOverride = adsServer;
  if (clock == RunClock::Lockstep) {
    auto fetcher = std::make_shared<rw::net::LockstepFetcher>(
        std::make_shared<rw::net::CurlFetcher>(), [&engine] { return engine.time().unscaledTime; });
    engine.addSystem<DownloadSettler>(fetcher);
    ads.fetcher = std::move(fetcher);
    // A decode on a worker would finish at a frame that depends on the machine's load.
    ads.decodePicturesOnWorker = false;
  }
  installAdFramework(engine, std::move(ads));
  installScreenshotFolder(engine);
  content::registerGame(engine);
}

}  // namespace ringway
