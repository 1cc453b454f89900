// The pause menu's look-around mode in a task level, headless: a drag over the open screen turns
// the camera around the vehicle while the game stays paused, a wall pulls the camera in, and the
// back key returns to the pause menu with the chase camera, without opening the exit dialog.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/input.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/install_physics.hpp"
#include "game/cameras/drag_mouse_orbit.hpp"
#include "game/cameras/look_around_mode.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/scene_names.hpp"
#include "game/tasks/game_tasks_controller.hpp"
#include "tests/content/menu_scenes/menu_scene_fixture.hpp"
#include "vehicle/chase_camera.hpp"

namespace ringway {
namespace {

class GameplayLookAroundTest : public testing::MenuSceneFixture {
 protected:
  void SetUp() override {
    MenuSceneFixture::SetUp();
    rw::physics::installPhysics(engine());  // the line of sight is a physics line cast
    prefs().setInt(keys::TutorialSeen, 1);
    open(scenes::GamePlay);
    frames(6);
    ASSERT_EQ(engine().scenes().activeName(), scenes::GamePlay);
    vehicle = GameTasksController::Instance.get()->selectedVehicle.get();
    camera = object("MainCamera");
    ASSERT_NE(vehicle, nullptr);
    ASSERT_NE(camera, nullptr);
    orbit = camera->getComponent<DragMouseOrbit>();
    chase = camera->getComponent<rw::vehicle::VehicleChaseCamera>();
    ASSERT_NE(orbit, nullptr);
    ASSERT_NE(chase, nullptr);
    ASSERT_TRUE(click("PauseButton"));
    ASSERT_TRUE(click("LookAroundButton"));
    frames(1);
  }

  float cameraDistance() const {
    return glm::length(camera->transform().position() - vehicle->transform().position());
  }
  /// A drag of `dx` pointer units a frame over `count` frames, starting at `from` in pixels.
  void dragAt(glm::vec2 from, float dx, int count) {
    rw::Input& input = engine().input();
    input.setMousePosition(from);
    input.pressMouse(0);
    frames(1);
    for (int i = 0; i < count; ++i) {
      input.addMouseMotion(dx, 0.0F);
      frames(1);
    }
    input.releaseMouse(0);
    frames(1);
  }

  rw::GameObject* vehicle = nullptr;
  rw::GameObject* camera = nullptr;
  DragMouseOrbit* orbit = nullptr;
  rw::vehicle::VehicleChaseCamera* chase = nullptr;
};

TEST_F(GameplayLookAroundTest, ADragOnTheOpenScreenTurnsTheCameraAroundTheVehicleWhileTimeStaysPaused) {
  EXPECT_TRUE(active("LookAroundScreen"));
  EXPECT_FALSE(active("PauseScreen"));
  EXPECT_FALSE(active("HUD")) << "a clear view for a photo";
  EXPECT_TRUE(orbit->isActiveAndEnabled());
  EXPECT_FALSE(chase->isActiveAndEnabled());
  EXPECT_NEAR(cameraDistance(), orbit->distance, 0.5F) << "the camera orbits the vehicle";
  EXPECT_GT(orbit->distance, 2.5F) << "the vehicle itself does not block the line of sight";

  // The pointer moving without a press on the open screen turns nothing.
  const float yaw = orbit->rotationYAxis;
  engine().input().addMouseMotion(10.0F, 0.0F);
  frames(1);
  EXPECT_FLOAT_EQ(orbit->rotationYAxis, yaw);

  dragAt({640.0F, 360.0F}, 10.0F, 5);
  EXPECT_GT(orbit->rotationYAxis, yaw + 20.0F);
  EXPECT_NEAR(cameraDistance(), orbit->distance, 0.5F);
  const float spin = orbit->velocityX;
  ASSERT_GT(spin, 1.0F);
  frames(120);
  EXPECT_LT(orbit->velocityX, spin * 0.05F) << "the drag's inertia dies away in real time";
  EXPECT_LT(engine().timeScale(), 0.05F) << "still paused";

  const float before = orbit->distance;
  engine().input().addScroll(0.4F);
  frames(1);
  EXPECT_NEAR(orbit->distance, before - 2.0F, 0.05F) << "the wheel zooms in";
}

TEST_F(GameplayLookAroundTest, AWallBetweenTheVehicleAndTheCameraPullsTheCameraIn) {
  const float before = orbit->distance;
  rw::GameObject& wall = engine().scenes().active()->create("TestWall");
  wall.transform().setPosition((camera->transform().position() + vehicle->transform().position()) * 0.5F);
  wall.addComponent<rw::physics::BoxCollider>(glm::vec3(0.4F, 0.4F, 0.4F));
  frames(2);
  EXPECT_LT(orbit->distance, before * 0.75F);
}

TEST_F(GameplayLookAroundTest, BackReturnsToThePauseMenuWithTheChaseCameraAndNoExitDialog) {
  const int layer = vehicle->layer();
  EXPECT_EQ(layer, LookAroundMode::IgnoredLayer);
  engine().input().tapKey(rw::Key::Escape);
  frames(3);
  EXPECT_TRUE(active("PauseScreen"));
  EXPECT_FALSE(active("LookAroundScreen"));
  EXPECT_TRUE(active("HUD"));
  EXPECT_TRUE(chase->isActiveAndEnabled());
  EXPECT_FALSE(orbit->isActiveAndEnabled());
  EXPECT_NE(vehicle->layer(), LookAroundMode::IgnoredLayer);
  EXPECT_EQ(engine().findAny("ExitDialog"), nullptr) << "the back key only left the look-around";
  EXPECT_LT(engine().timeScale(), 0.05F);

  // Back on the pause menu the back key works as before.
  engine().input().tapKey(rw::Key::Escape);
  frames(3);
  EXPECT_NE(engine().findAny("ExitDialog"), nullptr);
}

}  // namespace
}  // namespace ringway
