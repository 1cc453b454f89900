#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rw {

/// What the game asks of the machine it runs on. Windowed, offscreen and headless runs each
/// provide one; the headless one records every request so tests can check them.
class Platform {
 public:
  virtual ~Platform() = default;

  /// The folder for persistent data (preference store, settings copies, screenshots).
  [[nodiscard]] virtual std::filesystem::path dataFolder() const = 0;
  virtual void openUrl(std::string_view url) = 0;
  /// Ends the run after the current frame.
  virtual void quit() = 0;
  [[nodiscard]] virtual bool quitRequested() const = 0;
  virtual void vibrate() = 0;

  [[nodiscard]] virtual int qualityLevel() const = 0;
  virtual void setQualityLevel(int level) = 0;
  [[nodiscard]] virtual int qualityLevelCount() const = 0;
  virtual void setVSyncCount(int count) = 0;
  virtual void setTargetFrameRate(int fps) = 0;
  /// A locked cursor is hidden and held in the window, and the pointer axes keep reporting motion.
  virtual void setCursorLocked(bool locked) = 0;
  [[nodiscard]] virtual bool cursorLocked() const = 0;
};

}  // namespace rw
