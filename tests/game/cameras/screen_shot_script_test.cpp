#include "game/cameras/screen_shot_script.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/prefs/preference_store.hpp"
#include "game/shell/pref_keys.hpp"
#include "tests/game/cameras/fake_render_device.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

class ScreenShotScriptTest : public EngineFixture {
 protected:
  void build() {
    loadScene("S", [this](rw::Scene& s) {
      shooter = s.create("Camera").addComponent<ScreenShotScript>().handleAs<ScreenShotScript>();
    });
  }
  void release(rw::Key key) {
    engine().input().tapKey(key);
    frames(2);
  }
  FakeRenderDevice& device = engine().addSystem<FakeRenderDevice>();
  rw::Handle<ScreenShotScript> shooter;
};

TEST_F(ScreenShotScriptTest, NumbersContinueFromTheStoredImageNameAndCaptureAtFourTimes) {
  prefs().setInt(keys::ImageName, 6);
  build();
  release(rw::Key::F);
  // Released keys are also seen by the physics steps of that frame, so a release can take more
  // than one picture; the first is number 7.
  ASSERT_FALSE(device.shots.empty());
  EXPECT_EQ(device.shots.front().file, dir_.path() / "screenshots" / "Image 7.png");
  EXPECT_EQ(device.shots.front().superSize, 4);
  EXPECT_EQ(prefs().getInt(keys::ImageName), 6 + static_cast<int>(device.shots.size()));
  EXPECT_EQ(log().count("Taking Screen Shot"), device.shots.size());
  EXPECT_EQ(log().count("Done Screen Shot Capture"), device.shots.size());
  EXPECT_EQ(log().count("Out of Screen Shot"), 1U);
}

// A picture never replaces another: numbers whose file is already there (a reset store, an
// earlier run) are passed over, and the path of the new one is shown.
TEST_F(ScreenShotScriptTest, ATakenNumberIsPassedOverAndThePathShown) {
  std::filesystem::create_directories(dir_.path() / "screenshots");
  std::ofstream(dir_.path() / "screenshots" / "Image 1.png") << "kept";
  build();
  auto& text = shooter->gameObject().addComponent<rw::ui::Text>();
  shooter->SavedPathText = text.handleAs<rw::ui::Text>();
  shooter->TakeScreenShot();
  ASSERT_EQ(device.shots.size(), 1U);
  EXPECT_EQ(device.shots.front().file, dir_.path() / "screenshots" / "Image 2.png");
  EXPECT_EQ(text.text, "Saved " + (dir_.path() / "screenshots" / "Image 2.png").string());
}

TEST_F(ScreenShotScriptTest, WithoutAStoredNumberTheFirstPictureIsImageOne) {
  build();
  shooter->TakeScreenShot();
  ASSERT_EQ(device.shots.size(), 1U);
  EXPECT_EQ(device.shots[0].file.filename(), "Image 1.png");
}

TEST_F(ScreenShotScriptTest, PauseTogglesTheTimeScale) {
  build();
  release(rw::Key::P);
  EXPECT_TRUE(shooter->paused);
  EXPECT_FLOAT_EQ(engine().timeScale(), 0.0F);
  release(rw::Key::P);
  EXPECT_FALSE(shooter->paused);
  EXPECT_FLOAT_EQ(engine().timeScale(), 1.0F);
  EXPECT_EQ(log().count("Pause"), 1U);
  EXPECT_EQ(log().count("Resume"), 1U);
}

TEST_F(ScreenShotScriptTest, RecordingSavesFramesAtTheRateAndGoesOnUntilStopped) {
  build();
  release(rw::Key::I);
  frames(60);
  // 12 a second of game time, each once more than 1/12 s has gathered: every sixth frame.
  const std::size_t taken = device.shots.size();
  EXPECT_GE(taken, 9U);
  EXPECT_LE(taken, 12U);
  release(rw::Key::O);
  frames(30);
  EXPECT_LE(device.shots.size(), taken + 1);
  EXPECT_FALSE(shooter->TakingScreenShots);
  EXPECT_FLOAT_EQ(engine().timeScale(), 1.0F);
}

TEST_F(ScreenShotScriptTest, TheCameraFliesOnlyWithMovementAllowedAndPitchStaysInItsLimits) {
  build();
  engine().input().pressKey(rw::Key::W);
  frames(10);
  EXPECT_EQ(shooter->transform().position(), glm::vec3(0.0F));
  shooter->AllowMovement = true;
  frames(30);
  EXPECT_GT(shooter->transform().position().z, 5.0F);
  engine().input().releaseKey(rw::Key::W);
  for (int i = 0; i < 20; ++i) {
    engine().input().addMouseMotion(1.0F, 1.0F);
    frames(1);
    ASSERT_LE(shooter->rotationY, 60.0F);
  }
  EXPECT_FLOAT_EQ(shooter->rotationY, 60.0F);
  EXPECT_NEAR(shooter->transform().localEulerAngles().x, 300.0F, 1e-3F);  // -60 as an angle in [0, 360)
}

TEST_F(ScreenShotScriptTest, DollyStopsAtTheZoomLimit) {
  build();
  shooter->AllowMovement = true;
  shooter->MaxZoom = 1.5F;
  for (int i = 0; i < 3; ++i) {
    engine().input().addScroll(1.0F);
    frames(1);
  }
  EXPECT_FLOAT_EQ(shooter->ZoomAmount, 1.5F);
  // The step is what is left to the limit once the scroll is added: 0.5, then nothing.
  EXPECT_NEAR(shooter->transform().position().z, 5.0F, 1e-4F);
  EXPECT_GE(log().count("Zoom Value 1"), 3U);
}

TEST_F(ScreenShotScriptTest, ThePhysicsStepAppliesTheCursorLock) {
  build();
  frames(2);
  EXPECT_FALSE(platform().cursorLocked());
  shooter->LockCurser = true;
  frames(2);
  EXPECT_TRUE(platform().cursorLocked());
  shooter->LockCurser = false;
  frames(2);
  EXPECT_FALSE(platform().cursorLocked());
}

}  // namespace
}  // namespace ringway::testing
