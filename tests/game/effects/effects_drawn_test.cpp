// The sprite-sheet effect on the real renderer: the frame it picks is the part of the sheet that
// shows on the surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/gl/png_writer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/effects/animate_tiled_texture.hpp"
#include "tests/engine/render/gl/gl_fixture.hpp"

namespace ringway::testing {
namespace {

class EffectsDrawnTest : public GlFixture {};

TEST_F(EffectsDrawnTest, TheSpriteSheetShowsEachOfItsFramesInTurn) {
  // A 2 x 2 sheet of four flat colours, one per frame.
  const std::vector<glm::u8vec3> colours{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
  constexpr std::size_t Size = 64;
  std::vector<std::uint8_t> pixels(Size * Size * 4);
  for (std::size_t y = 0; y < Size; ++y) {
    for (std::size_t x = 0; x < Size; ++x) {
      // Integer division picks the quadrant: pixel (40, 10) gives (10 / 32) * 2 + 40 / 32 = 1, the
      // green one.
      const glm::u8vec3 c = colours[(y / 32) * 2 + x / 32];
      const std::size_t i = (y * Size + x) * 4;
      pixels[i] = c.r;
      pixels[i + 1] = c.g;
      pixels[i + 2] = c.b;
      pixels[i + 3] = 255;
    }
  }
  // The result converts to true on failure, hence ASSERT_FALSE. The material below names this file
  // without its extension.
  ASSERT_FALSE(rw::render::gl::writePng(dir_.path() / "sheet.png", static_cast<int>(Size),
                                        static_cast<int>(Size), pixels));

  rw::render::MaterialRef sheet = rw::render::makeMaterial("Sheet", "Unlit/Texture");
  sheet->setMainTexture("sheet");
  loadScene("S", [&](rw::Scene& s) {
    rw::GameObject& eye = s.create("MainCamera");
    eye.transform().setPosition({0.0F, 0.0F, -3.0F});
    auto& camera = eye.addComponent<rw::render::Camera>();
    camera.clearMode = rw::render::ClearMode::SolidColor;
    rw::GameObject& card = s.create("Card");
    card.transform().localScale = glm::vec3(2.0F);
    auto& renderer = card.addComponent<rw::render::MeshRenderer>();
    renderer.mesh = rw::render::MeshKind::Box;
    renderer.setSharedMaterial(sheet);
    auto& tiles = card.addComponent<AnimateTiledTexture>();
    // Columns and rows stay at the component's defaults, which have to match the 2 x 2 sheet
    // painted above.
    tiles._framesPerSecond = 6.0F;
  });
  std::set<std::tuple<int, int, int>> seen;
  // Eight steps go round the four frames twice. The set ignores order, so this proves that the
  // colours all appear, not their sequence.
  for (int step = 0; step < 8; ++step) {
    const Picture p = capture();
    const glm::ivec3 c = p.at(p.width / 2, p.height / 2);
    // Signed integers keep the difference from wrapping below zero. Two sheet colours differ by
    // 255 in some channel, so a tolerance of 40 cannot match both.
    const auto close = [&c](const glm::u8vec3& k) {
      return glm::all(glm::lessThan(glm::abs(c - glm::ivec3(k)), glm::ivec3(40)));
    };
    ASSERT_TRUE(std::any_of(colours.begin(), colours.end(), close))
        << "the centre shows one frame of the sheet, not " << c.r << "," << c.g << "," << c.b;
    // Reduces a channel to 0 or 1, so small drawing differences do not count as new colours: (250,
    // 10, 5) and (255, 0, 0) both become (1, 0, 0).
    seen.emplace(c.r / 128, c.g / 128, c.b / 128);
    frames(10);  // a sixth of a second: the next frame of the sheet
  }
  EXPECT_EQ(seen.size(), colours.size()) << "every frame of the sheet shows in turn";
}

}  // namespace
}  // namespace ringway::testing
