/*
 * Drives a component that sets the scene's sky to one of five materials and gathers what the
 * render world then reports. The fixture makes the materials and a changer that holds them. A test
 * that wants a sky installs the render world before build, because the first pick is made while
 * the scene loads.
 */
#include "game/effects/sky_box_changer.hpp"

#include <gtest/gtest.h>

#include <set>

#include "engine/render/render_world.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

using rw::render::MaterialRef;

class SkyBoxChangerTest : public EngineFixture {
 protected:
  void build(bool leaveThirdUnset) {
    for (int i = 0; i < 5; ++i) {
      skies.push_back(leaveThirdUnset && i == 2 ? nullptr
                                                : rw::render::makeMaterial("Sky" + std::to_string(i)));
    }
    loadScene("S", [&](rw::Scene& s) {
      auto& changer = s.create("Skies").addComponent<SkyBoxChanger>();
      changer.Skybox1 = skies[0];
      changer.Skybox2 = skies[1];
      changer.Skybox3 = skies[2];
      changer.Skybox4 = skies[3];
      changer.Skybox5 = skies[4];
      // The local reference hides the member of the same name, so the member needs this->.
      this->changer = changer.handleAs<SkyBoxChanger>();
    });
  }
  std::vector<MaterialRef> skies;
  rw::Handle<SkyBoxChanger> changer;
};

TEST_F(SkyBoxChangerTest, PicksEachOfTheFiveSkiesOnStartAndOnChange) {
  rw::render::RenderWorld& world = rw::render::installRender(engine());
  build(false);
  std::set<MaterialRef> seen{world.skyMaterial()};
  EXPECT_NE(world.skyMaterial(), nullptr);
  // The next sky is not known in advance, so many are drawn: with even, independent picks the
  // chance of missing a given sky is 0.8^200, about 4e-20.
  for (int i = 0; i < 200; ++i) {
    EXPECT_FALSE(changer->call("ChangeSkyBox").has_value());
    seen.insert(world.skyMaterial());
  }
  EXPECT_EQ(seen, std::set<MaterialRef>(skies.begin(), skies.end()));
}

TEST_F(SkyBoxChangerTest, AnUnsetPickLeavesTheSceneWithoutASky) {
  rw::render::RenderWorld& world = rw::render::installRender(engine());
  build(true);
  int withoutSky = 0;
  for (int i = 0; i < 200; ++i) {
    changer->ChangeSkyBox();
    withoutSky += world.skyMaterial() == nullptr ? 1 : 0;
  }
  // Both bounds matter: some picks must leave no sky, and the others must still set one.
  EXPECT_GT(withoutSky, 0);
  EXPECT_LT(withoutSky, 200);
}

TEST_F(SkyBoxChangerTest, WithoutARenderWorldItWarnsOnceAndGoesOn) {
  build(false);
  changer->ChangeSkyBox();
  changer->ChangeSkyBox();
  // The pick on load and the two calls make three tries but one warning.
  EXPECT_EQ(log().count(rw::LogLevel::Warning, "SkyBoxChanger: no render world"), 1U);
}

}  // namespace
}  // namespace ringway::testing
