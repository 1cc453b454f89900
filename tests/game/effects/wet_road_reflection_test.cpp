/*
 * Checks that WetRoadReflection gives the wet pieces of the active level one shared material and
 * keeps a single reflection enabled, on the piece near where the camera looks. A test calls build,
 * which leaves both levels inactive, then activates one and steps a frame so the component can
 * take up the road. The results are read from the component's list of surfaces and its carrier.
 */
#include "game/effects/wet_road_reflection.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "tests/game/cameras/fake_render_device.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

/// Two levels: a dry one and one whose road is three wet pieces along +z (at z 0, 50 and 100,
/// each 50 long), and a main camera at the start of the road looking along it.
class WetRoadReflectionTest : public EngineFixture {
 protected:
  void build(bool withDevice) {
    // Added before the scene loads, so the device is there when the component first runs. The last
    // test leaves it out to get a run that draws nothing.
    if (withDevice) {
      engine().addSystem<FakeRenderDevice>();
    }
    loadScene("S", [this](rw::Scene& s) {
      rw::GameObject& root = s.create("TaskLevels");
      dry = level(s, root, "TaskLevel1", "dry").handle();
      wet = level(s, root, "TaskLevel2", "wet").handle();
      rw::GameObject& camera = s.create("MainCamera");
      camera.setTag(std::string(rw::render::Camera::MainTag));
      camera.addComponent<rw::render::Camera>();
      camera.transform().setPosition({0.0F, 3.0F, -10.0F});
      road = s.create("WetRoadReflection").addComponent<WetRoadReflection>().handleAs<WetRoadReflection>();
    });
  }
  static rw::GameObject& level(rw::Scene& s, rw::GameObject& root, const std::string& name,
                               const std::string& surface) {
    rw::GameObject& layout = s.create(name, &root);
    rw::GameObject& pieces = s.create("Road", &layout);
    for (int i = 0; i < 3; ++i) {
      rw::GameObject& piece = s.create("RoadPiece" + std::to_string(i), &pieces);
      piece.transform().setPosition({0.0F, 0.01F, 50.0F * static_cast<float>(i)});
      // The length equals the spacing of 50, so the pieces follow each other without gaps or
      // overlaps.
      piece.transform().localScale = {8.0F, 0.02F, 50.0F};
      auto& renderer = piece.addComponent<rw::render::MeshRenderer>();
      renderer.mesh = rw::render::MeshKind::RoadStrip;
      // Apart from the level's own name, this is the only difference between the dry road and the
      // wet one.
      renderer.meshName = surface;
    }
    layout.setActive(false);
    return layout;
  }
  // Every wet piece has a surface, so the length of the list does not show how many reflections
  // are running; this counts those switched on.
  [[nodiscard]] int enabledReflections() const {
    int enabled = 0;
    for (const auto& surface : road->surfaces()) {
      enabled += surface->enabled() ? 1 : 0;
    }
    return enabled;
  }
  void moveCamera(float z) { engine().find("MainCamera")->transform().setPosition({0.0F, 3.0F, z}); }

  rw::ObjectHandle dry;
  rw::ObjectHandle wet;
  rw::Handle<WetRoadReflection> road;
};

TEST_F(WetRoadReflectionTest, OnePieceNearWhereTheCameraLooksCarriesTheReflectionForAll) {
  build(true);
  wet->setActive(true);
  frames(1);
  ASSERT_EQ(road->surfaces().size(), 3U);
  for (const auto& surface : road->surfaces()) {
    const auto* renderer = surface->gameObject().getComponent<rw::render::MeshRenderer>();
    EXPECT_EQ(renderer->sharedMaterial(), road->wetMaterial) << "the pieces share one material";
  }
  // The reflection texture sits on the shared material, which is how the one carrier's picture
  // reaches the other two pieces.
  EXPECT_TRUE(road->wetMaterial->hasProperty("_ReflectionTex"));
  EXPECT_EQ(enabledReflections(), 1);
  EXPECT_EQ(road->carrier()->gameObject().name(), "RoadPiece0");

  // Driving on: the carrier moves with the view, and there is still only one.
  moveCamera(95.0F);
  frames(1);
  // From z 95, looking along +z, the road ahead is the piece at z 100, where from z -10 it was the
  // piece at 0.
  EXPECT_EQ(road->carrier()->gameObject().name(), "RoadPiece2");
  EXPECT_EQ(enabledReflections(), 1);
}

TEST_F(WetRoadReflectionTest, ADryLevelGetsNoReflectionAndChangingLevelTakesTheNewRoad) {
  build(true);
  dry->setActive(true);
  frames(1);
  EXPECT_TRUE(road->surfaces().empty());
  // An empty list alone would not show that the dry pieces were left as they were, so the piece
  // itself is checked for an added component.
  EXPECT_EQ(dry->findChild("Road/RoadPiece0")->getComponent<PlanarRealtimeReflection>(), nullptr);

  // The old level goes off before the new one comes on, so the next frame finds just one active
  // level.
  dry->setActive(false);
  wet->setActive(true);
  frames(1);
  EXPECT_EQ(road->surfaces().size(), 3U);
  EXPECT_EQ(enabledReflections(), 1);
}

TEST_F(WetRoadReflectionTest, ARunThatDrawsNothingSwitchesItOff) {
  build(false);
  wet->setActive(true);
  frames(2);
  EXPECT_FALSE(road->enabled());
  EXPECT_TRUE(road->surfaces().empty());
  // This level is wet and active, so the lack of a device is what keeps the component off its
  // pieces.
  EXPECT_EQ(wet->findChild("Road/RoadPiece0")->getComponent<PlanarRealtimeReflection>(), nullptr);
}

}  // namespace
}  // namespace ringway::testing
