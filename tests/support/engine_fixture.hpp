#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.hpp"
#include "engine/platform/headless_platform.hpp"
#include "engine/prefs/preference_store.hpp"
#include "tests/support/temp_dir.hpp"

namespace ringway::testing {

/// A headless engine over a throw-away data folder, stepped at a fixed 60 frames a second.
class EngineFixture : public ::testing::Test {
 protected:
  static constexpr float FrameSeconds = 1.0F / 60.0F;

  EngineFixture()
      : platform_(dir_.path()),
        prefs_(std::make_unique<rw::PreferenceStore>(dir_.path() / "prefs.sqlite", storeLog_)),
        engine_(std::make_unique<rw::Engine>(platform_, *prefs_, 1)) {}

  /// The engine goes first, while members of derived fixtures that its components may still
  /// touch on shutdown (journals, counters) are alive.
  void TearDown() override { engine_.reset(); }

  rw::Engine& engine() { return *engine_; }
  rw::PreferenceStore& prefs() { return *prefs_; }
  rw::HeadlessPlatform& platform() { return platform_; }
  rw::Log& log() { return engine_->log(); }

  void frames(int count, float seconds = FrameSeconds) {
    for (int i = 0; i < count; ++i) {
      engine_->tick(seconds);
    }
  }
  /// Registers a one-step scene and loads it, so that it is live after the next frame.
  void loadScene(const std::string& name, rw::SceneBuildStep build) {
    engine_->scenes().add(name, std::move(build));
    engine_->scenes().load(name);
    engine_->tick(FrameSeconds);
  }

  TempDir dir_;
  rw::Log storeLog_;
  rw::HeadlessPlatform platform_;
  std::unique_ptr<rw::PreferenceStore> prefs_;
  std::unique_ptr<rw::Engine> engine_;
};

}  // namespace ringway::testing
