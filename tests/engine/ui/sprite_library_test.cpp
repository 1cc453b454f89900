/*
 * Checks how sprites are found by name in a folder and how their pixels decide touches and sizes.
 * The fixture writes a real 2 x 2 PNG into its directory and points the interface's sprite library
 * there, so each test starts with one good file, "half". The image tests reach that library
 * through an image's sprite name, and log counts show that a failure is reported once.
 */
#include "engine/ui/sprite_library.hpp"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <array>
#include <fstream>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace ringway::testing {
namespace {

/// A 2 x 2 sprite: the left column opaque, the right column clear (rows from the top).
void writeHalfClearSprite(const std::filesystem::path& file) {
  const std::array<unsigned char, 16> rgba{255, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 0, 0};
  // GoogleTest allows ASSERT only in functions returning void, so the check sits here and not in
  // the fixture's constructor, which still carries on after a failure.
  ASSERT_NE(stbi_write_png(file.string().c_str(), 2, 2, 4, rgba.data(), 2 * 4), 0);
}

class SpriteLibraryTest : public UiFixture {
 protected:
  SpriteLibraryTest() {
    writeHalfClearSprite(dir_.path() / "half.png");
    ui.sprites().setFolder(dir_.path());
  }
};

TEST_F(SpriteLibraryTest, ReadsSizeAndOpacityOfAPng) {
  const rw::ui::SpriteData* data = ui.sprites().find("half");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->width, 2);
  EXPECT_EQ(data->height, 2);
  EXPECT_EQ(ui.sprites().alphaAt("half", {0.1F, 0.9F}), 1.0F);
  EXPECT_EQ(ui.sprites().alphaAt("half", {0.9F, 0.1F}), 0.0F);
  EXPECT_EQ(ui.sprites().alphaAt("half", {1.0F, 1.0F}), 0.0F);  // the far edge is the last pixel
}

TEST_F(SpriteLibraryTest, MissingOrDamagedFileIsLoggedOnceWithItsPathAndReadsAsNothing) {
  { std::ofstream(dir_.path() / "broken.png") << "not a png"; }
  // Three rounds but one error per file below, so a failed lookup has to be remembered. "absent"
  // gains the extension, while "broken.png" does not get a second one.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ui.sprites().find("absent"), nullptr);
    EXPECT_EQ(ui.sprites().find("broken.png"), nullptr);
  }
  EXPECT_EQ(log().count(rw::LogLevel::Error, (dir_.path() / "absent.png").string()), 1U);
  EXPECT_EQ(log().count(rw::LogLevel::Error, (dir_.path() / "broken.png").string()), 1U);
  EXPECT_EQ(ui.sprites().find(""), nullptr);  // no sprite at all is not an error
  EXPECT_EQ(log().count(rw::LogLevel::Error, "Sprite"), 2U);
}

TEST_F(SpriteLibraryTest, AlphaThresholdLetsTouchesThroughClearPixels) {
  rw::Handle<rw::ui::Image> shaped;
  rw::Handle<rw::ui::Image> missing;
  build([&](rw::Scene& s) {
    rw::GameObject& root = canvasRoot(s);
    box(root, "Behind", {100, 100}, {400, 400}).addComponent<rw::ui::Image>();
    rw::GameObject& button = box(root, "Shaped", {100, 100}, {100, 100});
    shaped = button.addComponent<rw::ui::Image>().handleAs<rw::ui::Image>();
    shaped->sprite = "half";
    shaped->alphaHitTestMinimumThreshold = 0.5F;
    button.addComponent<rw::ui::Button>();
    rw::GameObject& other = box(root, "NoFile", {300, 100}, {100, 100});
    missing = other.addComponent<rw::ui::Image>().handleAs<rw::ui::Image>();
    missing->sprite = "nowhere";
    missing->alphaHitTestMinimumThreshold = 0.5F;
  });
  // Shaped spans x 50 to 150, so 60 is 0.1 across, in the opaque column, and 140 is 0.9 across,
  // where alpha 0 is below the threshold of 0.5.
  EXPECT_EQ(ui.hitTest({60, 100}).target->name(), "Shaped");   // left half: opaque
  EXPECT_EQ(ui.hitTest({140, 100}).target->name(), "Behind");  // right half: clear
  // A threshold of 0 lets the clear pixel catch the same touch that fell through before.
  shaped->alphaHitTestMinimumThreshold = 0.0F;
  EXPECT_EQ(ui.hitTest({140, 100}).target->name(), "Shaped");
  // An unreadable sprite catches touches on its whole rectangle, logged once.
  EXPECT_EQ(ui.hitTest({300, 100}).target->name(), "NoFile");
  EXPECT_EQ(ui.hitTest({310, 100}).target->name(), "NoFile");
  EXPECT_EQ(log().count(rw::LogLevel::Error, "nowhere.png"), 1U);
}

TEST_F(SpriteLibraryTest, NativeSizeTakesTheSpritePixelSize) {
  rw::Handle<rw::ui::Image> image;
  build([&](rw::Scene& s) {
    image =
        box(canvasRoot(s), "Icon", {0, 0}, {50, 50}).addComponent<rw::ui::Image>().handleAs<rw::ui::Image>();
  });
  image->sprite = "half";
  EXPECT_TRUE(image->setNativeSize());
  EXPECT_EQ(image->gameObject().getComponent<rw::ui::RectTransform>()->sizeDelta, glm::vec2(2, 2));
  // A failed read must leave the size from the call before.
  image->sprite = "gone";
  EXPECT_FALSE(image->setNativeSize());
  EXPECT_EQ(image->gameObject().getComponent<rw::ui::RectTransform>()->sizeDelta, glm::vec2(2, 2));
}

}  // namespace
}  // namespace ringway::testing
