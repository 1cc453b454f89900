#include "app/window/screen_session.hpp"

#include <SDL_hints.h>

#include "app/game_systems.hpp"
#include "app/window/screen_attachment.hpp"
#include "game/menus/quality_settings_drop_down.hpp"
#include "game/shell/scene_names.hpp"

namespace ringway::window {

ScreenSession::ScreenSession(rw::SdlWindow& window, const std::filesystem::path& dataFolder,
                             std::uint64_t seed, const std::string& adsServer)
    : window_(window),
      platform_(window, dataFolder, log_),
      prefs_(std::make_unique<rw::PreferenceStore>(dataFolder / rw::PreferenceStore::FileName, log_)),
      engine_(std::make_unique<rw::Engine>(platform_, *prefs_, log_, seed)) {
  if (window.offscreen()) {
    // Nobody listens to an offscreen run: mix the sound into SDL's silent driver (unless the
    // environment names one).
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  }
  // The same systems as the headless session, with sound through the device, then the drawing.
  installGameSystems(*engine_, rw::audio::AudioMode::Device, adsServer);
  problem_ = attachScreen(*engine_, window);
}

ScreenSession::~ScreenSession() {
  // The engine (and its renderer) goes while the store and the window's context still exist.
  engine_.reset();
  prefs_.reset();
}

bool ScreenSession::launch(std::string_view scene) {
  const std::string_view first = scene.empty() ? std::string_view(scenes::Start) : scene;
  if (!engine_->scenes().has(first)) {
    log_.error("There is no scene named '" + std::string(first) + "'");
    return false;
  }
  applyStoredQualityLevel(*engine_);
  engine_->scenes().load(first);
  return true;
}

}  // namespace ringway::window
