/*
 * Follows the _Rotation value of the sky material while a component turns it: with a sky from the
 * start, with game time stopped, and with a sky that arrives late. The fixture installs the render
 * world before a scene is loaded, and build then loads the scene and runs its first frame.
 */
#include "game/effects/skybox_rotation.hpp"

#include <gtest/gtest.h>

#include "engine/render/render_world.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

constexpr float Frame = 1.0F / 64.0F;

class SkyboxRotationTest : public EngineFixture {
 protected:
  // Members are initialised before the constructor body runs, so sky already exists here though it
  // is declared after world.
  SkyboxRotationTest() : world(rw::render::installRender(engine())) { sky->setFloat("_Rotation", 30.0F); }
  void build(bool withSky) {
    // Loaded in a frame of 1/64 s like the rest, so game time stays a whole number of frames.
    engine().scenes().add("S", [&](rw::Scene& s) {
      if (withSky) {
        world.setSkyMaterial(s, sky);
      }
      turner = s.create("Sky").addComponent<SkyboxRotation>().handleAs<SkyboxRotation>();
      turner->RotationSpeed = 16.0F;
    });
    engine().scenes().load("S");
    frames(1, Frame);
  }
  rw::render::RenderWorld& world;
  rw::render::MaterialRef sky = rw::render::makeMaterial("Sky");
  rw::Handle<SkyboxRotation> turner;
};

TEST_F(SkyboxRotationTest, CarriesOnFromTheSkysAngleAtRotationSpeedOnGameTime) {
  build(true);
  EXPECT_FLOAT_EQ(sky->getFloat("_Rotation"), 30.0F + 16.0F * Frame);  // the load frame turned it once
  frames(63, Frame);
  // 64 frames, counting the load frame, at 16 / 64 = 0.25 degrees each add 16 to the sky's own 30.
  EXPECT_FLOAT_EQ(sky->getFloat("_Rotation"), 46.0F);
  engine().setTimeScale(0.0F);
  frames(10, Frame);
  EXPECT_FLOAT_EQ(sky->getFloat("_Rotation"), 46.0F);
}

TEST_F(SkyboxRotationTest, ANewSkyTakesOverTheAngleAndNoSkyTurnsNothing) {
  build(false);
  frames(10, Frame);
  EXPECT_EQ(world.skyMaterial(), nullptr);

  const rw::render::MaterialRef later = rw::render::makeMaterial("Later");
  world.setSkyMaterial(later);
  frames(1, Frame);
  // One load frame, ten without a sky and one with it: the angle counts up from 0 through all 12
  // and reaches 3 degrees.
  EXPECT_FLOAT_EQ(later->getFloat("_Rotation"), 16.0F * 12 * Frame);
}

}  // namespace
}  // namespace ringway::testing
