#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/platform.hpp"
#include "engine/platform/sdl_events.hpp"
#include "engine/platform/sdl_window.hpp"

namespace rw {

class Log;

/// The platform of windowed and offscreen runs, over an SDL window. Web addresses open in the
/// system browser (only http and https; an offscreen run, which has no one to look, logs them
/// instead); vibration rumbles the game controllers; quality, vertical sync and the frame rate
/// target are kept for the renderer and the run loop.
class SdlPlatform final : public Platform {
 public:
  SdlPlatform(SdlWindow& window, std::filesystem::path dataFolder, Log& log);

  [[nodiscard]] std::filesystem::path dataFolder() const override { return dataFolder_; }
  void openUrl(std::string_view url) override;
  void quit() override { quitRequested_ = true; }
  [[nodiscard]] bool quitRequested() const override { return quitRequested_; }
  void vibrate() override { events_.rumble(); }
  [[nodiscard]] int qualityLevel() const override { return qualityLevel_; }
  void setQualityLevel(int level) override;
  [[nodiscard]] int qualityLevelCount() const override;
  /// 0 turns vertical sync off; any other count turns it on (one refresh per frame).
  void setVSyncCount(int count) override;
  /// At most this many frames a second while vertical sync is off; 0 or less: as fast as possible.
  void setTargetFrameRate(int fps) override { targetFrameRate_ = fps; }
  /// Relative mouse mode in a window; an offscreen run, which has no pointer, only keeps the state.
  void setCursorLocked(bool locked) override;
  [[nodiscard]] bool cursorLocked() const override { return cursorLocked_; }

  [[nodiscard]] int vSyncCount() const { return vSyncCount_; }
  [[nodiscard]] int targetFrameRate() const { return targetFrameRate_; }
  [[nodiscard]] SdlWindow& window() { return window_; }
  [[nodiscard]] SdlEvents& events() { return events_; }
  /// Addresses passed to the browser (or, offscreen, that would have been).
  [[nodiscard]] const std::vector<std::string>& openedUrls() const { return openedUrls_; }

 private:
  SdlWindow& window_;
  std::filesystem::path dataFolder_;
  Log& log_;
  SdlEvents events_;
  std::vector<std::string> openedUrls_;
  bool quitRequested_ = false;
  int qualityLevel_;
  int vSyncCount_;
  int targetFrameRate_ = -1;
  bool cursorLocked_ = false;
};

}  // namespace rw
