/*
 * Checks how PlateLettering turns a text and a style into what the plate's material shows: a
 * painted image when it has fonts, a plain colour when it has none. The component looks for
 * changes itself, so the tests alter its text, style or colours directly and step a frame before
 * reading the result. The image's version number shows whether it was painted again.
 */
#include "game/garage/plate_lettering.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/render_world.hpp"
#include "engine/ui/text/font_set.hpp"
#include "game/garage/vehicle_skins.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway {
namespace {

// Built from the source directory set at compile time, so the tests find the fonts from any
// working directory.
const std::filesystem::path Fonts = std::filesystem::path(RINGWAY_SOURCE_DIR) / "assets/fonts";

class PlateLetteringTest : public testing::EngineFixture {
 protected:
  void build(std::shared_ptr<const rw::ui::FontSet> fonts) {
    // Comes before the scene loads, so the store of images exists when the plate paints its first
    // one.
    rw::render::installRender(engine());
    loadScene("Plate", [&](rw::Scene& s) {
      rw::GameObject& plate = s.create("Plate");
      auto& text = plate.addComponent<rw::ui::Text>();
      text.text = "AB 123";
      auto& lettering = plate.addComponent<PlateLettering>();
      lettering.Source = text.handleAs<rw::ui::Text>();
      lettering.Material = rw::render::makeMaterial("Plate");
      // Null fonts are a case of their own: the plate then makes no image.
      lettering.Fonts = std::move(fonts);
      handle = lettering.handleAs<PlateLettering>();
      s.create("DoorSign", &plate);
    });
    frames(1);
  }
  rw::Handle<PlateLettering> handle;
};

TEST_F(PlateLetteringTest, ThePlateIsPaintedAgainOnlyWhenItsTextOrStyleChanges) {
  build(std::make_shared<rw::ui::FontSet>(
      log(), rw::ui::FontFiles{Fonts / "OpenSans-Semibold.ttf", Fonts / "Lato-Black.ttf",
                               Fonts / "DejaVuSans.ttf"}));
  PlateLettering& plate = *handle;
  ASSERT_NE(plate.image(), nullptr);
  // The material holds the texture's name and not the image, so the name must also lead back to
  // this very image in the render world.
  EXPECT_EQ(plate.Material->mainTexture(), plate.image()->name());
  EXPECT_EQ(rw::render::renderWorld(engine())->images().find(plate.image()->name()), plate.image())
      << "the material's texture name resolves to the image";

  const std::uint64_t first = plate.image()->version();
  // A copy, because a repaint changes the image's own pixels and comparing those with themselves
  // would prove nothing.
  const std::vector<std::uint8_t> painted(plate.image()->pixels().begin(), plate.image()->pixels().end());
  frames(3);
  EXPECT_EQ(plate.image()->version(), first) << "an unchanged plate is not painted again";

  plate.Source->text = "AB 124";
  frames(1);
  EXPECT_GT(plate.image()->version(), first);
  EXPECT_FALSE(std::equal(painted.begin(), painted.end(), plate.image()->pixels().begin()));

  const std::uint64_t second = plate.image()->version();
  plate.Style = 2;
  frames(1);
  EXPECT_GT(plate.image()->version(), second);
  const auto pixels = plate.image()->pixels();
  // Offset of the pixel in row 8, column 12, at four bytes a pixel: with a width of 100 it would
  // be (800 + 12) * 4 = 3248. The spot is near the corner, away from the letters, so it shows the
  // background.
  const std::size_t corner = (8U * static_cast<std::size_t>(plate.ImageSize.x) + 12U) * 4U;
  // The first byte is red, scaled to 0..255 and rounded: 0.5 gives 128.
  EXPECT_EQ(pixels[corner], static_cast<std::uint8_t>(std::lround(plateStyles()[2].background.r * 255.0F)))
      << "the style's plate colour";
}

TEST_F(PlateLetteringTest, WhereNothingDrawsThePlateShowsTheStylesPlainColour) {
  build(nullptr);
  PlateLettering& plate = *handle;
  EXPECT_EQ(plate.image(), nullptr);
  EXPECT_TRUE(plate.Material->mainTexture().empty());
  EXPECT_EQ(glm::vec3(plate.Material->color()), plateStyles()[0].background);
  plate.Style = 1;
  frames(1);
  EXPECT_EQ(glm::vec3(plate.Material->color()), plateStyles()[1].background);
}

TEST_F(PlateLetteringTest, DoorSignsShowOnlyWhileThereIsANameAndKeepTheirOwnColours) {
  build(nullptr);
  PlateLettering& sign = *handle;
  rw::GameObject* face = engine().findAny("DoorSign");
  sign.HideWhenEmpty.push_back(face->handle());
  // The style number is still 0 here, so the colour checked below shows that a plate's own colours
  // win over its style.
  sign.OwnColours = PlateStyle{"Sign", {0.2F, 0.3F, 0.4F}, {1.0F, 1.0F, 1.0F}, {0.0F, 0.0F, 0.0F}};
  sign.Source->text.clear();
  frames(1);
  EXPECT_FALSE(face->activeSelf());
  EXPECT_EQ(glm::vec3(sign.Material->color()), glm::vec3(0.2F, 0.3F, 0.4F));
  sign.Source->text = "Ringway Haulage";
  frames(1);
  EXPECT_TRUE(face->activeSelf());
}

}  // namespace
}  // namespace ringway
