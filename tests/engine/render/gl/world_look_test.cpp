// The look of a lit world at each quality level: real shadows from the sun's shadow map at Medium
// and High, blob shadows at Low, the scene's environment, emission and the grey and blur screen
// effects.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.hpp"
#include "engine/render/camera_matrices.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_world.hpp"
#include "engine/render/screen_effects.hpp"
#include "tests/engine/render/gl/gl_fixture.hpp"

namespace ringway::testing {
namespace {

using rw::render::MeshKind;

constexpr int Low = 0;
constexpr int Medium = 1;
constexpr int High = 2;

/// Ground seen from above and behind, a block floating over the middle of it, and the sun
/// almost straight overhead, so the block's shadow falls about the ground's centre.
class WorldLookTest : public GlFixture {
 protected:
  void build(bool blob) {
    loadScene("World", [&](rw::Scene& s) {
      rw::GameObject& eye = s.create("MainCamera");
      eye.setTag("MainCamera");
      eye.transform().setPosition({0.0F, 8.0F, -8.0F});
      eye.transform().setEulerAngles({45.0F, 0.0F, 0.0F});
      camera_ = &eye.addComponent<rw::render::Camera>();

      rw::render::MaterialRef white = rw::render::makeMaterial("Ground");
      white->setColor({0.8F, 0.8F, 0.8F, 1.0F});
      white->setFloat("_GlossMapScale", 0.0F);
      rw::GameObject& ground = s.create("Ground");
      ground.transform().localScale = {40.0F, 1.0F, 40.0F};
      auto& plane = ground.addComponent<rw::render::MeshRenderer>();
      plane.mesh = MeshKind::Plane;
      plane.setSharedMaterial(white);

      rw::render::MaterialRef red = rw::render::makeMaterial("Block");
      red->setColor({0.8F, 0.1F, 0.1F, 1.0F});
      rw::GameObject& block = s.create("Block");
      block.transform().setPosition({0.0F, 3.0F, 0.0F});
      block.transform().localScale = {2.0F, 1.0F, 2.0F};
      auto& box = block.addComponent<rw::render::MeshRenderer>();
      box.mesh = MeshKind::Box;
      box.setSharedMaterial(red);
      if (blob) {
        box.blobShadow.radius = 1.5F;
        box.blobShadow.groundOffset = 3.0F;
      }

      rw::render::Environment air;
      air.sunDirection = {0.05F, -1.0F, 0.02F};
      air.fogEnd = 0.0F;  // no fog: the ground keeps one colour all the way
      rw::render::renderWorld(engine())->setEnvironment(s, air);
    });
  }

  /// Where a world point shows in a capture (rows from the top).
  [[nodiscard]] glm::ivec2 pixelOf(glm::vec3 world) const {
    const float aspect = static_cast<float>(Width) / Height;
    const glm::vec4 clip = rw::render::projectionMatrix(*camera_, aspect) *
                           rw::render::viewMatrix(camera_->gameObject().transform()) * glm::vec4(world, 1.0F);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {static_cast<int>((ndc.x * 0.5F + 0.5F) * Width),
            static_cast<int>((0.5F - ndc.y * 0.5F) * Height)};
  }
  [[nodiscard]] static int brightness(glm::ivec3 c) { return c.r + c.g + c.b; }
  /// Brightness of the ground under the block and well beside it.
  [[nodiscard]] std::pair<int, int> underAndBeside(const Picture& p) const {
    const glm::ivec2 under = pixelOf({0.0F, 0.0F, 0.0F});
    const glm::vec2 beside = pixelOf({5.0F, 0.0F, 0.0F});
    return {brightness(p.at(under.x, under.y)),
            brightness(p.at(static_cast<int>(beside.x), static_cast<int>(beside.y)))};
  }

  rw::render::Camera* camera_ = nullptr;
};

TEST_F(WorldLookTest, TheSunsShadowFallsUnderTheBlockAtMediumAndHighButNotAtLow) {
  build(false);
  struct Case {
    int level;
    bool shadowed;
  };
  for (const Case c : {Case{Low, false}, Case{Medium, true}, Case{High, true}}) {
    platform().setQualityLevel(c.level);
    frames(1);
    const auto [under, beside] = underAndBeside(capture());
    if (c.shadowed) {
      EXPECT_LT(under, beside * 3 / 4) << "level " << c.level;
    } else {
      EXPECT_NEAR(under, beside, 12) << "level " << c.level;
    }
  }
}

TEST_F(WorldLookTest, ABlobShadowStandsInForTheShadowMapAtLowOnly) {
  build(true);
  platform().setQualityLevel(Low);
  frames(1);
  const auto [under, beside] = underAndBeside(capture());
  EXPECT_LT(under, beside * 3 / 4);
  // At Medium the real shadow is drawn and the blob is not added to it.
  platform().setQualityLevel(Medium);
  frames(1);
  const auto [realUnder, realBeside] = underAndBeside(capture());
  EXPECT_LT(realUnder, realBeside * 3 / 4);
  EXPECT_GT(realUnder, 8) << "not blackened by a blob on top of the shadow";
}

TEST_F(WorldLookTest, TheThreeQualityLevelsDrawThreeDifferentPictures) {
  build(true);
  std::vector<Picture> pictures;
  for (const int level : {Low, Medium, High}) {
    platform().setQualityLevel(level);
    frames(1);
    pictures.push_back(capture());
  }
  EXPECT_NE(pictures[0].rgba, pictures[1].rgba) << "Low and Medium";
  EXPECT_NE(pictures[1].rgba, pictures[2].rgba) << "Medium and High";
  EXPECT_NE(pictures[0].rgba, pictures[2].rgba) << "Low and High";
}

TEST_F(WorldLookTest, TheEnvironmentsSkyRunsFromAPaleHorizonToABlueZenith) {
  build(false);
  platform().setQualityLevel(Medium);
  frames(1);
  // Looking up: the top of the picture is sky, bluer and darker than at the horizon.
  camera_->gameObject().transform().setEulerAngles({-30.0F, 0.0F, 0.0F});
  const Picture sky = capture();
  const glm::ivec3 top = sky.at(Width / 2, 1);
  const glm::ivec3 low = sky.at(Width / 2, Height - 2);
  EXPECT_GT(top.b, top.r);
  EXPECT_GT(brightness(low), brightness(top));
}

TEST_F(WorldLookTest, GreyAndBlurTurnTheSceneGreyAndSoftenItsEdges) {
  build(false);
  platform().setQualityLevel(Medium);
  rw::GameObject& eye = camera_->gameObject();
  auto& grey = eye.addComponent<rw::render::GrayscaleEffect>();
  auto& blur = eye.addComponent<rw::render::BlurEffect>();
  grey.setEnabled(false);
  blur.setEnabled(false);
  frames(1);
  const glm::ivec2 block = pixelOf({0.0F, 3.0F, -1.0F});
  const glm::ivec3 colour = capture().at(block.x, block.y);
  EXPECT_GT(colour.r, colour.g + 60) << "the block is red";

  grey.setEnabled(true);
  frames(1);
  const glm::ivec3 greyed = capture().at(block.x, block.y);
  EXPECT_NEAR(greyed.r, greyed.g, 3);
  EXPECT_NEAR(greyed.g, greyed.b, 3);

  // Blurred, the sharp step between two neighbouring pixels across the block's edge shrinks.
  grey.setEnabled(false);
  const auto steepest = [](const Picture& p, int y) {
    int most = 0;
    for (int x = 1; x < p.width; ++x) {
      most = std::max(most, std::abs(p.at(x, y).r - p.at(x - 1, y).r));
    }
    return most;
  };
  const int sharp = steepest(capture(), block.y);
  blur.setEnabled(true);
  frames(1);
  EXPECT_LT(steepest(capture(), block.y), sharp * 2 / 3);
}

}  // namespace
}  // namespace ringway::testing
