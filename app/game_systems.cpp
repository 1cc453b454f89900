#include "app/game_systems.hpp"

#include "content/asset_folder.hpp"
#include "content/scenes.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/install_physics.hpp"
#include "engine/render/render_world.hpp"
#include "engine/ui/interface_system.hpp"
#include "game/ads/ad_framework.hpp"
#include "game/screenshots/screenshot_folder.hpp"
#include "game/shell/zolt_application.hpp"

namespace ringway {

void installGameSystems(rw::Engine& engine, rw::audio::AudioMode audio, const std::string& adsServer) {
  ZOLTApplication::MainMenuDisplayCount = 0;
  rw::physics::installPhysics(engine);
  rw::ui::installInterface(engine);
  rw::audio::installAudio(engine, audio, content::assetFolder());
  rw::render::installRender(engine);
  AdFrameworkSettings ads;
  ads.assetFolder = content::assetFolder();
  ads.serverOverride = adsServer;
  installAdFramework(engine, std::move(ads));
  installScreenshotFolder(engine);
  content::registerGame(engine);
}

}  // namespace ringway
