/*
 * Carries out the game's requests through the SDL window, the browser and the log. Settings are
 * remembered here first and then, where a visible window exists, passed to SDL; a refusal is
 * logged as a warning and the remembered value stays.
 */
#include "engine/platform/sdl_platform.hpp"

#include <SDL_misc.h>
#include <SDL_mouse.h>

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/platform/web_address.hpp"
#include "engine/render/quality_levels.hpp"

namespace rw {

// Quality starts at the highest level, the last index of the table.
SdlPlatform::SdlPlatform(SdlWindow& window, std::filesystem::path dataFolder, Log& log)
    : window_(window),
      dataFolder_(std::move(dataFolder)),
      log_(log),
      events_(window),
      qualityLevel_(static_cast<int>(render::QualityLevels.size()) - 1),
      vSyncCount_(window.offscreen() ? 0 : 1) {}

void SdlPlatform::openUrl(std::string_view url) {
  if (!isWebAddress(url)) {
    log_.warning("Not opening '" + std::string(url) + "': only http and https addresses are opened");
    return;
  }
  // Recorded before the offscreen check, so both kinds of run list the address, even if the
  // browser then fails to open.
  openedUrls_.emplace_back(url);
  if (window_.offscreen()) {
    log_.info("Offscreen run: not opening " + std::string(url));
    return;
  }
  if (SDL_OpenURL(std::string(url).c_str()) != 0) {
    log_.warning("Cannot open " + std::string(url) + ": " + SDL_GetError());
  }
}

void SdlPlatform::setQualityLevel(int level) {
  qualityLevel_ = std::clamp(level, 0, qualityLevelCount() - 1);
}

int SdlPlatform::qualityLevelCount() const {
  return static_cast<int>(render::QualityLevels.size());
}

void SdlPlatform::setVSyncCount(int count) {
  // A negative count becomes 0. A count of 3 is remembered as 3, though the window gets interval
  // 1.
  vSyncCount_ = std::max(count, 0);
  if (!window_.offscreen() && !window_.setSwapInterval(vSyncCount_ > 0 ? 1 : 0)) {
    log_.warning(std::string("Vertical sync cannot be changed: ") + SDL_GetError());
  }
}

void SdlPlatform::setCursorLocked(bool locked) {
  // Asked every physics step by the components that want it: only a change reaches SDL.
  if (locked == cursorLocked_) {
    return;
  }
  // Stored before SDL is asked, so a refusal is logged once and not on each repeated request.
  cursorLocked_ = locked;
  if (!window_.offscreen() && SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE) != 0) {
    log_.warning(std::string("The cursor cannot be locked: ") + SDL_GetError());
  }
}

}  // namespace rw
