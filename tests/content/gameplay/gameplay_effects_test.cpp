// The driving level's scene effects, headless: the sparkle flip-book over the finish and the
// result screen's star rating, which the time left at the finish decides.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/asset_folder.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/driving/collision_and_trigger_handler.hpp"
#include "game/effects/animate_tiled_texture.hpp"
#include "game/effects/star_fx_controller.hpp"
#include "game/effects/star_fx_particles.hpp"
#include "game/effects/vfx_controller.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/scene_names.hpp"
#include "game/tasks/game_tasks_controller.hpp"
#include "game/tasks/task_timer.hpp"
#include "tests/content/menu_scenes/menu_scene_fixture.hpp"

namespace ringway {
namespace {

class GameplayEffectsTest : public testing::MenuSceneFixture {
 protected:
  void openLevel() {
    open(scenes::GamePlay);
    frames(6);  // the scene is built over several frames
    ASSERT_EQ(engine().scenes().activeName(), scenes::GamePlay);
  }
};

TEST_F(GameplayEffectsTest, TheLevelCompleteScreenCarriesThreeHiddenStarsToReveal) {
  openLevel();
  auto* reveal = component<starFxController>("/Canvas/GameCompleteScreen/ResultStars");
  ASSERT_NE(reveal, nullptr);
  ASSERT_EQ(reveal->starFX.size(), static_cast<std::size_t>(starFxController::StarsHidden));
  EXPECT_GT(reveal->delay, 0.0F);
  EXPECT_GE(reveal->ea, 1) << "any finish earns a star";
  for (const rw::ObjectHandle& star : reveal->starFX) {
    ASSERT_NE(star.get(), nullptr);
    EXPECT_FALSE(star.get()->activeSelf()) << star.get()->name() << " waits for the reveal";
    const auto* picture = star.get()->getComponent<rw::ui::Image>();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(std::filesystem::exists(content::assetFolder() / (picture->sprite + ".png")))
        << picture->sprite;
  }
}

TEST_F(GameplayEffectsTest, EveryFinishHasASparkleSheetThatPlaysInTheChosenLevel) {
  openLevel();
  rw::GameObject* levels = object("TaskLevels");
  ASSERT_NE(levels, nullptr);
  ASSERT_FALSE(levels->children().empty());
  for (const rw::ObjectHandle& layout : levels->children()) {
    EXPECT_NE(layout.get()->findChild("Destination/DestinationSparkle"), nullptr) << layout.get()->name();
  }
  rw::GameObject* card = engine().findAny("/TaskLevels/TaskLevel1/Destination/DestinationSparkle");
  ASSERT_NE(card, nullptr);
  auto* tiles = card->getComponent<AnimateTiledTexture>();
  auto* renderer = card->getComponent<rw::render::MeshRenderer>();
  ASSERT_NE(tiles, nullptr);
  ASSERT_NE(renderer, nullptr);
  const rw::render::MaterialRef material = renderer->sharedMaterial();
  ASSERT_NE(material, nullptr);
  EXPECT_TRUE(std::filesystem::exists(content::assetFolder() / (material->mainTexture() + ".png")))
      << material->mainTexture();
  EXPECT_FLOAT_EQ(material->mainTextureScale().x, 1.0F / static_cast<float>(tiles->_columns));
  EXPECT_FLOAT_EQ(material->mainTextureScale().y, 1.0F / static_cast<float>(tiles->_rows));

  // The finish shows once the last ring is passed; its sparkle then plays on its own.
  card->parent().get()->setActive(true);
  ASSERT_TRUE(card->activeInHierarchy());
  const glm::vec2 before = material->mainTextureOffset();
  frames(30);  // half a second at twelve frames a second
  EXPECT_TRUE(tiles->_isPlaying);
  EXPECT_NE(material->mainTextureOffset(), before) << "the sheet moves on to later frames";
}

TEST_F(GameplayEffectsTest, TheTimeLeftAtTheFinishSetsHowManyStarsShow) {
  openLevel();
  auto* relay = component<CollisionAndTriggerHandler>("/TaskLevels/TaskLevel1/Destination");
  auto* timer = component<TaskTimer>("GameController");
  auto* reveal = component<starFxController>("ResultStars");
  ASSERT_NE(relay, nullptr);
  ASSERT_NE(timer, nullptr);
  ASSERT_NE(reveal, nullptr);
  // The countdown starts at five minutes, in sixtieths of a second.
  struct Case {
    float timeLeft;
    int stars;
  };
  for (const Case c : {Case{18000.0F, 3}, Case{12000.0F, 3}, Case{11990.0F, 2}, Case{6000.0F, 2},
                       Case{5990.0F, 1}, Case{0.0F, 1}, Case{-70.0F, 1}}) {
    timer->CurrentTime = c.timeLeft;
    relay->triggerCallBack.invoke();
    EXPECT_EQ(reveal->ea, c.stars) << "with " << c.timeLeft << " left";
  }
}

TEST_F(GameplayEffectsTest, TheCompleteScreenCelebratesWithTheStarsEarnedNotTheChoosersOwnCount) {
  prefs().setInt(keys::TutorialSeen, 1);
  openLevel();
  auto* relay = component<CollisionAndTriggerHandler>("/TaskLevels/TaskLevel1/Destination");
  auto* timer = component<TaskTimer>("GameController");
  auto* reveal = component<starFxController>("ResultStars");
  auto* chooser = component<vfxController>("ResultEffects");
  ASSERT_NE(relay, nullptr);
  ASSERT_NE(timer, nullptr);
  ASSERT_NE(reveal, nullptr);
  ASSERT_NE(chooser, nullptr);
  EXPECT_TRUE(engine().findWithTag(vfxController::EffectsTag).empty()) << "nothing before the finish";

  // Two stars' worth of time left: the chooser starts at three, which must not win.
  timer->CurrentTime = 9000.0F;
  relay->triggerCallBack.invoke();
  ASSERT_EQ(reveal->ea, 2);
  for (int i = 0; i < 60 * 4 && !active("GameCompleteScreen"); ++i) {
    frames(1);
  }
  ASSERT_TRUE(active("GameCompleteScreen"));
  frames(2);
  EXPECT_EQ(chooser->currentLevel, 2);
  EXPECT_EQ(reveal->ea, 2);
  const auto effects = engine().findWithTag(vfxController::EffectsTag);
  ASSERT_EQ(effects.size(), 2U) << "one background effect and one star effect";
  auto* confetti = component<StarFxParticles>("/Canvas/GameCompleteScreen/Confetti");
  auto* sparks = component<StarFxParticles>("/Canvas/GameCompleteScreen/ResultStars/StarSparks");
  ASSERT_NE(confetti, nullptr);
  ASSERT_NE(sparks, nullptr);

  // The screen holds game time: the pieces move on real time all the same, and the reveal shows
  // exactly the stars earned.
  auto* piece = confetti->pieces.front()->gameObject().getComponent<rw::ui::RectTransform>();
  ASSERT_NE(piece, nullptr);
  const glm::vec2 before = piece->anchoredPosition;
  frames(90);
  EXPECT_LT(engine().timeScale(), 0.01F);
  EXPECT_NE(piece->anchoredPosition, before);
  int shown = 0;
  for (const rw::ObjectHandle& star : reveal->starFX) {
    shown += star.get()->activeSelf() ? 1 : 0;
  }
  EXPECT_EQ(shown, 2);

  // A second choice replaces the effects instead of piling them up.
  chooser->ChangedBgFx(1);
  frames(1);
  EXPECT_EQ(engine().findWithTag(vfxController::EffectsTag).size(), 2U);
  EXPECT_EQ(reveal->ea, 2);
}

}  // namespace
}  // namespace ringway
