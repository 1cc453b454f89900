#include "game/effects/gray_scale_effect.hpp"

#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/screen_effects.hpp"
#include "game/driving/game_play_controller.hpp"
#include "tests/engine/render/gl/gl_fixture.hpp"

namespace ringway::testing {
namespace {

// The game-over look as a player sees it: the driving level's controller switches the effects
// carried below its driving camera, and the drawn picture turns grey, then back to colour.
class GrayScaleEffectTest : public GlFixture {};

TEST_F(GrayScaleEffectTest, TheGameOverPictureTurnsGreyAndBackToColour) {
  GamePlayController* controller = nullptr;
  loadScene("GamePlay", [&](rw::Scene& s) {
    rw::GameObject& eye = s.create("MainCamera");
    eye.setTag("MainCamera");
    eye.transform().setPosition({0.0F, 0.0F, -5.0F});
    auto& camera = eye.addComponent<rw::render::Camera>();
    camera.clearMode = rw::render::ClearMode::SolidColor;
    camera.clearColor = {0.0F, 0.0F, 0.6F, 1.0F};
    // On a child of the camera, where the switch looks too.
    rw::GameObject& effects = s.create("ScreenEffects", &eye);
    effects.addComponent<rw::render::GrayscaleEffect>().setEnabled(false);
    effects.addComponent<rw::render::BlurEffect>().setEnabled(false);

    rw::render::MaterialRef red = rw::render::makeMaterial("Red", "Unlit/Color");
    red->setColor({1.0F, 0.0F, 0.0F, 1.0F});
    auto& box = s.create("Car").addComponent<rw::render::MeshRenderer>();
    box.mesh = rw::render::MeshKind::Box;
    box.setSharedMaterial(red);

    controller = &s.create("GameController").addComponent<GamePlayController>();
    controller->DrivingCamera = eye.handle();
  });
  ASSERT_NE(controller, nullptr);
  const auto centre = [](const Picture& p) { return p.at(p.width / 2, p.height / 2); };
  const auto corner = [](const Picture& p) { return p.at(2, 2); };

  EXPECT_GT(centre(capture()).r, 200);
  controller->GrayScaleEffect(true);
  frames(1);
  const Picture grey = capture();
  for (const glm::ivec3 c : {centre(grey), corner(grey)}) {
    EXPECT_NEAR(c.r, c.g, 3);
    EXPECT_NEAR(c.g, c.b, 3);
  }
  EXPECT_GT(centre(grey).r, 40) << "grey, not black";

  controller->GrayScaleEffect(false);
  frames(1);
  const Picture colour = capture();
  EXPECT_GT(centre(colour).r, 200);
  EXPECT_GT(corner(colour).b, 120);
}

}  // namespace
}  // namespace ringway::testing
