#include "game/shell/zolt_application.hpp"

#include <gtest/gtest.h>

#include "content/scenes.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/ad_framework.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/scene_names.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

// Far more than the loading screen's one-second pause and the build of any scene.
constexpr int FrameLimit = 600;

/// The real game, opened at the main menu.
class ZoltApplicationTest : public EngineFixture {
 protected:
  ZoltApplicationTest() {
    // As the game session does: the ad framework reads the game's settings assets (products).
    AdFrameworkSettings ads;
    ads.assetFolder = std::string(RINGWAY_SOURCE_DIR) + "/assets";
    ads.serverOverride = "http://127.0.0.1:9/";
    installAdFramework(engine(), std::move(ads));
    content::registerGame(engine());
    engine().scenes().load(scenes::MainMenu);
    frames(1);
  }
  /// Steps until `target` is active; every frame before must show the loading scene. Returns
  /// how many frames that took, or -1.
  int framesThroughLoadingUntil(const std::string& target) {
    for (int frame = 1; frame <= FrameLimit; ++frame) {
      frames(1);
      const std::string active = engine().scenes().activeName();
      if (active == target) {
        return frame;
      }
      if (active != scenes::Loading) {
        ADD_FAILURE() << "frame " << frame << " shows '" << active << "' on the way to '" << target << "'";
        return -1;
      }
    }
    return -1;
  }
};

class ZoltApplicationTargetTest : public ZoltApplicationTest,
                                  public ::testing::WithParamInterface<const char*> {};

TEST_P(ZoltApplicationTargetTest, LoadLevelRecordsTheTargetAndGoesThroughTheLoadingScene) {
  const std::string target = GetParam();
  ZOLTApplication::LoadLevel(engine(), target);
  EXPECT_EQ(prefs().getString(keys::ZOLTSceneToLoadName), target);
  EXPECT_GT(framesThroughLoadingUntil(target), 60) << "the loading screen holds for a second first";
  EXPECT_EQ(prefs().getString(keys::ZOLTSceneToLoadName), target);
  // The scene flow itself reports nothing wrong (the ad framework may log its offline server).
  for (const rw::LogLine& line : log().lines()) {
    if (line.level == rw::LogLevel::Error) {
      EXPECT_EQ(line.text.find("scene"), std::string::npos) << line.text;
      EXPECT_EQ(line.text.find("Scene"), std::string::npos) << line.text;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryTarget, ZoltApplicationTargetTest,
                         ::testing::Values(scenes::MainMenu, scenes::LevelSelection, scenes::GamePlay,
                                           scenes::ProductPurchase, scenes::AdsTestScene));

TEST_F(ZoltApplicationTest, LoadLevelIsCallableByName) {
  const rw::StaticOperations::Fn* loadLevel =
      engine().staticOperations().find("ZOLTApplication", "LoadLevel");
  ASSERT_NE(loadLevel, nullptr);
  const rw::Value name = std::string(scenes::LevelSelection);
  EXPECT_FALSE((*loadLevel)(engine(), rw::Args(&name, 1)).has_value());
  EXPECT_EQ(prefs().getString(keys::ZOLTSceneToLoadName), scenes::LevelSelection);
  EXPECT_GT(framesThroughLoadingUntil(scenes::LevelSelection), 0);
}

TEST_F(ZoltApplicationTest, TheLoadingScreenShowsFullBarsAndNinetyPercentJustBeforeTheTarget) {
  ZOLTApplication::LoadLevel(engine(), scenes::GamePlay);
  std::string percentage;
  float fill = 0.0F;
  float maskWidth = 0.0F;
  for (int frame = 0; frame < FrameLimit && engine().scenes().activeName() != scenes::GamePlay; ++frame) {
    if (rw::GameObject* text = engine().findAny("LoadingPercentage")) {
      percentage = text->getComponent<rw::ui::Text>()->text;
      fill = engine().findAny("LoadingBar")->getComponent<rw::ui::Image>()->fillAmount;
      maskWidth = engine().findAny("LoadingTextMask")->transform().localScale.x;
    }
    frames(1);
  }
  ASSERT_EQ(engine().scenes().activeName(), scenes::GamePlay);
  EXPECT_EQ(percentage, "90");
  EXPECT_FLOAT_EQ(fill, 1.0F);
  EXPECT_FLOAT_EQ(maskWidth, 1.0F);
}

}  // namespace
}  // namespace ringway::testing
