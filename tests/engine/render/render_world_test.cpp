/*
 * Exercises the render world that installRender attaches to an engine: finding it again, the sky
 * and environment it shows for the current scene, its material library and the choice of main
 * camera. The fixture installs it in its constructor, and the tests then load scenes and run
 * frames to see which settings are on show. Settings given with a scene come and go with that
 * scene, while materials stay across loads.
 */
#include "engine/render/render_world.hpp"

#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

using rw::render::MaterialRef;

class RenderWorldTest : public EngineFixture {
 protected:
  RenderWorldTest() : world(rw::render::installRender(engine())) {}
  rw::render::RenderWorld& world;
};

TEST_F(RenderWorldTest, InstallsOnceAndIsFoundAgain) {
  EXPECT_EQ(&rw::render::installRender(engine()), &world);
  EXPECT_EQ(rw::render::renderWorld(engine()), &world);
}

// Skips the install done by RenderWorldTest's constructor, so the lookup must answer null and not
// create a world.
class NoRenderWorldTest : public EngineFixture {};

TEST_F(NoRenderWorldTest, NotFoundWhenNeverInstalled) {
  EXPECT_EQ(rw::render::renderWorld(engine()), nullptr);
}

TEST_F(RenderWorldTest, EachSceneHasItsOwnSkyAndTheNextSceneStartsWithout) {
  const MaterialRef day = rw::render::makeMaterial("Day");
  const MaterialRef night = rw::render::makeMaterial("Night");
  loadScene("First", [&](rw::Scene& s) { world.setSkyMaterial(s, day); });
  EXPECT_EQ(world.skyMaterial(), day);

  // Built in the background: the sky on show stays until the new scene replaces the old.
  engine().scenes().add("Second", [&](rw::Scene& s) {
    s.create("Anything");
    world.setSkyMaterial(s, night);
  });
  engine().scenes().add("Third", [](rw::Scene& s) { s.create("Anything"); });
  const auto load = engine().scenes().loadAsync("Second");
  // One frame must not finish the load, so Day is still on show. Two more complete it, and Night
  // takes over.
  frames(1);
  EXPECT_EQ(world.skyMaterial(), day);
  frames(2);
  ASSERT_TRUE(load->done());
  EXPECT_EQ(world.skyMaterial(), night);

  engine().scenes().load("Third");
  frames(1);
  // Third sets no sky of its own, so null here shows that Night left together with Second.
  EXPECT_EQ(world.skyMaterial(), nullptr);
}

// A level's time of day goes with its scene: the next scene starts with none of it.
TEST_F(RenderWorldTest, EachSceneKeepsItsOwnEnvironmentUntilItIsUnloaded) {
  rw::render::Environment dusk;
  dusk.skyHorizon = {0.9F, 0.5F, 0.3F};
  dusk.matchFogToSky();
  EXPECT_EQ(dusk.fogColor, dusk.skyHorizon);
  loadScene("Dusk", [&](rw::Scene& s) { world.setEnvironment(s, dusk); });
  ASSERT_TRUE(world.environment().has_value());
  EXPECT_EQ(world.environment()->skyHorizon, dusk.skyHorizon);
  engine().scenes().add("Next", [](rw::Scene& s) { s.create("Anything"); });
  engine().scenes().load("Next");
  frames(1);
  EXPECT_FALSE(world.environment().has_value());
}

TEST_F(RenderWorldTest, SettingNoSkyClearsIt) {
  loadScene("First", [&](rw::Scene& /*s*/) {});
  world.setSkyMaterial(rw::render::makeMaterial("Day"));
  // A sky is set first, so the null below shows it was cleared and not merely never set.
  world.setSkyMaterial(nullptr);
  EXPECT_EQ(world.skyMaterial(), nullptr);
}

TEST_F(RenderWorldTest, TheMaterialLibraryOutlivesSceneChanges) {
  // Obtained before either scene loads, so finding the same pointer after two loads shows the
  // material belongs to no scene.
  const MaterialRef body = world.materials().obtain("Body0");
  loadScene("First", [](rw::Scene& /*s*/) {});
  loadScene("Second", [](rw::Scene& /*s*/) {});
  EXPECT_EQ(world.materials().find("Body0"), body);
}

TEST_F(RenderWorldTest, MainCameraIsTheFirstEnabledCameraTaggedForIt) {
  rw::Handle<rw::render::Camera> untagged;
  rw::Handle<rw::render::Camera> off;
  rw::Handle<rw::render::Camera> main;
  loadScene("First", [&](rw::Scene& s) {
    untagged = s.create("Side").addComponent<rw::render::Camera>().handleAs<rw::render::Camera>();
    rw::GameObject& a = s.create("Off");
    a.setTag("MainCamera");
    off = a.addComponent<rw::render::Camera>().handleAs<rw::render::Camera>();
    rw::GameObject& b = s.create("Main");
    b.setTag("MainCamera");
    main = b.addComponent<rw::render::Camera>().handleAs<rw::render::Camera>();
  });
  off->setEnabled(false);
  // Off is created before Main and has the tag, so it would win if disabled cameras counted. Side
  // comes first of all but has no tag.
  EXPECT_EQ(rw::render::mainCamera(engine()), main.get());
  // Deactivating the object is enough, though the camera's own enabled flag is untouched. Side is
  // still live but must not step in as a fallback.
  main->gameObject().setActive(false);
  EXPECT_EQ(rw::render::mainCamera(engine()), nullptr);
}

}  // namespace
}  // namespace ringway::testing
