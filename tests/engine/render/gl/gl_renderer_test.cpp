/*
 * Draws small scenes through a real OpenGL context and checks the resulting pixels. A test loads a
 * scene built from the helpers below, then either captures a screenshot and reads it back or runs
 * a frame and reads the window's framebuffer. Materials are shared with the scene, so changing one
 * after loading shows in the next capture. Expected colours rest on the helpers' fixed setup: a
 * dark blue clear colour, whose 0.4 reads back as 102, and flat unlit shapes in front of the
 * camera.
 */
#include "engine/render/gl/gl_renderer.hpp"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <array>

#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "tests/engine/render/gl/gl_fixture.hpp"

namespace ringway::testing {
namespace {

using rw::render::MaterialRef;
using rw::render::MeshKind;

class GlRendererTest : public GlFixture {
 protected:
  /// A camera at (0, 0, -5) looking along +z, clearing to dark blue.
  static rw::render::Camera& camera(rw::Scene& s, const char* name = "MainCamera") {
    // A second camera needs its own object name but gets the same tag and position. The returned
    // reference lets a test change the clear mode or colour while the scene is being built.
    rw::GameObject& object = s.create(name);
    object.setTag("MainCamera");
    object.transform().setPosition({0.0F, 0.0F, -5.0F});
    auto& camera = object.addComponent<rw::render::Camera>();
    camera.clearMode = rw::render::ClearMode::SolidColor;
    camera.clearColor = {0.0F, 0.0F, 0.4F, 1.0F};
    return camera;
  }
  // The default position is the origin, 5 units in front of the camera and so in the middle of the
  // picture. Returning the component lets a test go on to its object, for example to turn a plane
  // upright.
  static rw::render::MeshRenderer& shape(rw::Scene& s, MeshKind kind, const MaterialRef& material,
                                         glm::vec3 position = glm::vec3(0.0F),
                                         glm::vec3 scale = glm::vec3(1.0F)) {
    rw::GameObject& object = s.create("Shape");
    object.transform().setPosition(position);
    object.transform().localScale = scale;
    auto& renderer = object.addComponent<rw::render::MeshRenderer>();
    renderer.mesh = kind;
    renderer.setSharedMaterial(material);
    return renderer;
  }
  static MaterialRef unlit(glm::vec4 color) {
    MaterialRef m = rw::render::makeMaterial("Flat", "Unlit/Color");
    m->setColor(color);
    return m;
  }
  /// A light shining the way the camera looks.
  static void sun(rw::Scene& s) { s.create("Sun").addComponent<rw::render::Light>(); }
  // Uses the picture's own size, so it also holds for enlarged captures; at 160 x 90 it is pixel
  // (80, 45).
  [[nodiscard]] glm::ivec3 centre(const Picture& p) const { return p.at(p.width / 2, p.height / 2); }
};

TEST_F(GlRendererTest, DrawsAnUnlitBoxInItsColourOverTheClearColour) {
  loadScene("S", [](rw::Scene& s) {
    camera(s);
    shape(s, MeshKind::Box, unlit({1.0F, 0.0F, 0.0F, 1.0F}));
  });
  const Picture p = capture();
  ASSERT_EQ(p.width, Width);
  EXPECT_EQ(centre(p), glm::ivec3(255, 0, 0));
  // Pixel (2, 2) lies near the top left corner, outside the box, so it must still show the clear
  // colour: 0.4 * 255 = 102.
  EXPECT_EQ(p.at(2, 2), glm::ivec3(0, 0, 102));
  EXPECT_EQ(renderer().stats().cameras, 1);
}

TEST_F(GlRendererTest, LightsLitSurfacesAndGlossAddsAHighlight) {
  MaterialRef matte = rw::render::makeMaterial("Matte");
  matte->setColor({0.2F, 0.6F, 0.2F, 1.0F});
  matte->setFloat("_GlossMapScale", 0.0F);
  // The copy must be independent of its source: raising the gloss here leaves the matte drum at 0.
  MaterialRef glossy = matte->copy();
  glossy->setFloat("_GlossMapScale", 1.0F);
  loadScene("S", [&](rw::Scene& s) {
    camera(s);
    sun(s);
    // Drums lying across the view turn every angle to the light, so the highlight shows.
    shape(s, MeshKind::Cylinder, matte, {-1.2F, 0.0F, 0.0F}, {2.0F, 2.0F, 2.0F});
    shape(s, MeshKind::Cylinder, glossy, {1.2F, 0.0F, 0.0F}, {2.0F, 2.0F, 2.0F});
  });
  const Picture p = capture();
  // Finds the largest sum of red, green and blue in a range of columns. The drums sit left and
  // right of the middle, so each half of the picture measures one of them.
  const auto brightest = [&p](int left, int right) {
    int best = 0;
    for (int y = 0; y < p.height; ++y) {
      for (int x = left; x < right; ++x) {
        const glm::ivec3 c = p.at(x, y);
        best = std::max(best, c.r + c.g + c.b);
      }
    }
    return best;
  };
  const int matteBest = brightest(0, p.width / 2);
  const int glossyBest = brightest(p.width / 2, p.width);
  // The background alone already sums to 0 + 0 + 102, so only a drum that catches light can exceed
  // it.
  EXPECT_GT(matteBest, 102) << "lit, not the clear colour";
  EXPECT_GT(glossyBest, matteBest + 60) << "the glossy drum shows a highlight";
}

TEST_F(GlRendererTest, MainTextureOffsetAndScaleMoveTheSheet) {
  // A 2 x 1 sheet: red on the left, green on the right.
  const unsigned char pixels[] = {255, 0, 0, 255, 0, 255, 0, 255};
  // The row stride is 8 bytes, two pixels of four. The file goes into the folder the fixture uses
  // for assets, where the material finds it by name without the extension.
  ASSERT_NE(stbi_write_png((dir_.path() / "sheet.png").string().c_str(), 2, 1, 4, pixels, 8), 0);
  // White leaves the red and green of the sheet unchanged.
  MaterialRef sheet = unlit({1.0F, 1.0F, 1.0F, 1.0F});
  sheet->setMainTexture("sheet");
  loadScene("S", [&](rw::Scene& s) {
    camera(s);
    // A plane standing up, facing the camera.
    shape(s, MeshKind::Plane, sheet, glm::vec3(0.0F), {4.0F, 1.0F, 4.0F})
        .gameObject()
        .transform()
        .setEulerAngles({-90.0F, 0.0F, 0.0F});
  });
  const auto leftAndRight = [this]() {
    const Picture p = capture();
    // Samples columns 70 and 90 of 160, one on either side of the sheet's colour boundary.
    return std::make_pair(p.at(p.width / 2 - 10, p.height / 2), p.at(p.width / 2 + 10, p.height / 2));
  };
  auto [left, right] = leftAndRight();
  EXPECT_GT(left.r, 200);
  EXPECT_GT(right.g, 200);
  // The left half now reads u from 0.5 to 1, which is green, and the right half from 1 to 1.5,
  // which has to wrap round to red.
  sheet->setMainTextureOffset({0.5F, 0.0F});
  std::tie(left, right) = leftAndRight();
  EXPECT_GT(left.g, 200) << "half a sheet along, the halves swap";
  EXPECT_GT(right.r, 200);
  sheet->setMainTextureOffset({0.0F, 0.0F});
  // The offset goes back to zero first, so the scale is tested alone. The right half then reads u
  // from 0.25 to 0.5 and stays within the red texel.
  sheet->setMainTextureScale({0.5F, 1.0F});
  std::tie(left, right) = leftAndRight();
  EXPECT_GT(left.r, 200);
  EXPECT_GT(right.r, 200) << "half the sheet stretched over the plane";
}

TEST_F(GlRendererTest, TheSkyTurnsWithItsRotation) {
  MaterialRef sky = rw::render::makeMaterial("Sky", "Skybox/Procedural");
  sky->setColor({0.3F, 0.5F, 0.9F, 1.0F});
  loadScene("S", [&](rw::Scene& s) {
    camera(s).clearMode = rw::render::ClearMode::Sky;
    rw::render::renderWorld(engine())->setSkyMaterial(s, sky);
  });
  const Picture before = capture();
  // The clear colour has a blue of only 102, so a value above 150 has to come from the sky.
  EXPECT_GT(centre(before).b, 150) << "the sky, not the clear colour";
  sky->setFloat("_Rotation", 90.0F);
  const Picture after = capture();
  // One differing byte is enough: the test asks that the rotation has an effect, not which way the
  // sky turns.
  EXPECT_NE(before.rgba, after.rgba);
}

TEST_F(GlRendererTest, ACameraDrawnOnRequestFeedsARenderTextureOthersSample) {
  rw::render::RenderTextureRef feed;
  MaterialRef screen = unlit({1.0F, 1.0F, 1.0F, 1.0F});
  rw::render::Camera* remote = nullptr;
  loadScene("S", [&](rw::Scene& s) {
    camera(s);
    shape(s, MeshKind::Plane, screen, glm::vec3(0.0F), {4.0F, 1.0F, 4.0F})
        .gameObject()
        .transform()
        .setEulerAngles({-90.0F, 0.0F, 0.0F});
    remote = &camera(s, "Remote");
    remote->clearColor = {0.0F, 1.0F, 0.0F, 1.0F};
    // Disabled, the remote camera takes no part in normal drawing; the explicit renderCamera call
    // below is what fills the texture.
    remote->setEnabled(false);
  });
  feed = renderer().createRenderTexture("Feed", 32, 32, 16, rw::render::TextureShape::Flat);
  screen->setMainTexture("Feed");
  renderer().renderCamera(*remote, {}, feed);
  // The main camera clears to blue and the plane is white until textured, so a strong green at the
  // centre, with the remote camera's clear colour being green, points to the feed.
  EXPECT_GT(centre(capture()).g, 200);
  EXPECT_EQ(renderer().stats().cameras, 1) << "a disabled camera draws only on request";
}

TEST_F(GlRendererTest, EachFrameReachesTheWindowAtEveryQualityLevel) {
  loadScene("S", [](rw::Scene& s) {
    camera(s);
    shape(s, MeshKind::Box, unlit({1.0F, 0.0F, 0.0F, 1.0F}));
  });
  const rw::render::gl::GlApi& api = renderer().resources().api();
  for (const int level : {0, 1, 2}) {
    platform().setQualityLevel(level);
    frames(1);
    // Room for two RGBA pixels: the centre goes into bytes 0 to 3, the corner into bytes 4 to 7.
    std::array<std::uint8_t, 8> pixels{};
    // Framebuffer 0 is the window itself, so this checks what a frame puts on screen rather than
    // what a screenshot draws.
    api.BindFramebuffer(GL_FRAMEBUFFER, 0);
    api.PixelStorei(GL_PACK_ALIGNMENT, 1);
    api.ReadPixels(Width / 2, Height / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    api.ReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data() + 4);
    EXPECT_EQ(glm::ivec3(pixels[0], pixels[1], pixels[2]), glm::ivec3(255, 0, 0)) << "level " << level;
    EXPECT_EQ(glm::ivec3(pixels[4], pixels[5], pixels[6]), glm::ivec3(0, 0, 102)) << "level " << level;
    // Checked last, so an error flagged by the frame or by the reads fails the level that caused
    // it.
    EXPECT_EQ(api.GetError(), static_cast<GLenum>(GL_NO_ERROR));
  }
}

TEST_F(GlRendererTest, ScreenshotsAreDrawnAtTheirSizeFactor) {
  loadScene("S", [](rw::Scene& s) { camera(s); });
  const Picture p = capture(3);
  EXPECT_EQ(p.width, Width * 3);
  EXPECT_EQ(p.height, Height * 3);
  // The last pixel, (479, 269), must hold the clear colour, which shows that drawing covered the
  // enlarged image up to its far corner.
  EXPECT_EQ(p.at(p.width - 1, p.height - 1), glm::ivec3(0, 0, 102));
  std::error_code error;
  // The fixture numbers captures from 0, so this is the name used by the capture above; no partial
  // file may remain beside it.
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "capture0.png.partial", error));
}

TEST_F(GlRendererTest, EveryQualityLevelDrawsThePictureAndSetsTheLightBudget) {
  loadScene("S", [](rw::Scene& s) {
    camera(s);
    shape(s, MeshKind::Box, unlit({1.0F, 0.0F, 0.0F, 1.0F}));
  });
  struct Case {
    int level;
    int pixelLights;
  };
  // Low and Medium draw a smaller image and stretch it; High draws at full size, multisampled.
  for (const Case c : {Case{0, 1}, Case{1, 2}, Case{2, 4}}) {
    platform().setQualityLevel(c.level);
    // The new level is checked only after a frame has run with it.
    frames(1);
    EXPECT_EQ(renderer().appliedQuality(), c.level);
    EXPECT_EQ(renderer().pixelLightCount(), c.pixelLights);
    const Picture p = capture();
    EXPECT_EQ(centre(p), glm::ivec3(255, 0, 0)) << "level " << c.level;
    EXPECT_EQ(p.at(2, 2), glm::ivec3(0, 0, 102)) << "level " << c.level;
  }
}

}  // namespace
}  // namespace ringway::testing
