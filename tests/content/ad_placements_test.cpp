/*
 * Loads the level selection in a headless run and checks where the icon advertisement lands and
 * how large it is. The scene and its icon come up over several frames, so the test first steps the
 * engine until the handler reports a picture, then compares its rectangle with the marker and the
 * screen.
 */
#include "content/ad_placements.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/scene_manager.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/ads/icon_ad_handler.hpp"
#include "tests/content/census/built_scenes.hpp"

namespace ringway::testing {
namespace {

class AdPlacementsTest : public BuiltScenesFixture {
 protected:
  void open(const std::string& scene) {
    engine().scenes().load(scene);
    // Gives up quietly after 120 frames, so a caller must check icon() itself before using it. The
    // handler is looked up afresh on each pass because loading can replace it.
    for (int i = 0; i < 120 && (engine().scenes().activeName() != scene || icon() == nullptr ||
                                icon()->currentshowingiconindex < 0);
         ++i) {
      frames(1);
    }
  }
  IconAdHandler* icon() {
    rw::GameObject* object = engine().findAny("IconAd");
    return object != nullptr ? object->getComponent<IconAdHandler>() : nullptr;
  }
};

TEST_F(AdPlacementsTest, TheLevelSelectionShowsTheShippedIconAtItsMarkerAtNativeSize) {
  open("LevelSelection");
  ASSERT_NE(icon(), nullptr) << "the selection screen's display point shows the icon";
  ASSERT_EQ(icon()->currentshowingiconindex, 0);
  const auto* frame = icon()->gameObject().getComponent<rw::ui::RectTransform>();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->sizeDelta, glm::vec2(96.0F)) << "the packaged pictures are 96 px";
  const rw::ui::Rect rect = frame->worldRect();
  EXPECT_GE(rect.min.x, 0.0F);
  EXPECT_GE(rect.min.y, 0.0F);
  EXPECT_LE(rect.max.x, 1280.0F);
  EXPECT_LE(rect.max.y, 720.0F);
  const auto* marker = engine().findAny("IconAdPosition")->getComponent<rw::ui::RectTransform>();
  EXPECT_EQ(frame->anchoredPosition, marker->anchoredPosition);
  EXPECT_TRUE(std::filesystem::exists(icon()->icon->sprite));
}

}  // namespace
}  // namespace ringway::testing
