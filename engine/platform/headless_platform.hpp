/*
 * Keeps the latest value of each setting, a list of the addresses asked for and a count of
 * vibrations, all in plain members. Requests come in through the `Platform` interface, and the
 * extra getters let the owner of the concrete object read back what the interface does not expose.
 * Asking to quit only raises a flag, which stays up until it is cleared.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/platform/platform.hpp"

namespace rw {

/// A platform with no window: it performs nothing and records what was asked.
class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

  [[nodiscard]] std::filesystem::path dataFolder() const override { return dataFolder_; }
  // Keeps the text exactly as given, repeats included, in the order of the calls.
  void openUrl(std::string_view url) override { openedUrls_.emplace_back(url); }
  void quit() override { quitRequested_ = true; }
  [[nodiscard]] bool quitRequested() const override { return quitRequested_; }
  void vibrate() override { ++vibrations_; }
  [[nodiscard]] int qualityLevel() const override { return qualityLevel_; }
  void setQualityLevel(int level) override;
  [[nodiscard]] int qualityLevelCount() const override { return 3; }
  // Stored unclamped, so a count of -1 reads back as -1.
  void setVSyncCount(int count) override { vSyncCount_ = count; }
  void setTargetFrameRate(int fps) override { targetFrameRate_ = fps; }
  void setCursorLocked(bool locked) override { cursorLocked_ = locked; }
  [[nodiscard]] bool cursorLocked() const override { return cursorLocked_; }

  [[nodiscard]] const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  [[nodiscard]] int vibrations() const { return vibrations_; }
  [[nodiscard]] int vSyncCount() const { return vSyncCount_; }
  [[nodiscard]] int targetFrameRate() const { return targetFrameRate_; }
  void clearQuit() { quitRequested_ = false; }

 private:
  std::filesystem::path dataFolder_;
  std::vector<std::string> openedUrls_;
  bool quitRequested_ = false;
  int vibrations_ = 0;
  // The highest of the three levels, 0 to 2.
  int qualityLevel_ = 2;
  int vSyncCount_ = 1;
  int targetFrameRate_ = -1;
  bool cursorLocked_ = false;
};

}  // namespace rw
