/*
 * Exercises a mirror-like surface that draws the scene from a reflected viewpoint into a texture
 * and hands that texture to its materials. The tests call willRenderObject themselves through
 * draw(), once per camera and pass, with a fake device that records the draws and textures
 * requested. The component keeps a reflection camera for each viewing camera, one texture shared
 * between them, and a static flag that stops reflections from nesting.
 */
#include "game/effects/planar_realtime_reflection.hpp"

#include <gtest/gtest.h>

#include "engine/render/camera_matrices.hpp"
#include "engine/render/skybox.hpp"
#include "tests/game/cameras/fake_render_device.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

using rw::render::Camera;
using rw::render::CameraView;

class PlanarReflectionTest : public EngineFixture {
 protected:
  PlanarReflectionTest() {
    loadScene("S", [this](rw::Scene& s) {
      rw::GameObject& road = s.create("WetRoad");
      road.transform().setPosition({0.0F, 0.5F, 0.0F});
      road.transform().localScale = {8.0F, 1.0F, 40.0F};
      auto& renderer = road.addComponent<rw::render::MeshRenderer>();
      renderer.mesh = rw::render::MeshKind::Plane;
      material = rw::render::makeMaterial("Wet");
      // Even an empty value makes the material have this property. The plain material lacks it,
      // which shows that the texture goes just to materials that ask for it.
      material->setTexture("_ReflectionTex", "");
      plain = rw::render::makeMaterial("Plain");
      renderer.setSharedMaterials({material, plain});
      reflection = road.addComponent<PlanarRealtimeReflection>().handleAs<PlanarRealtimeReflection>();
      first = camera(s, "First", {0.0F, 3.0F, -10.0F});
      second = camera(s, "Second", {5.0F, 2.0F, -8.0F});
    });
  }
  static rw::Handle<Camera> camera(rw::Scene& s, const char* name, glm::vec3 position) {
    rw::GameObject& object = s.create(name);
    object.transform().setPosition(position);
    // Tilted and turned, so that mistakes in the mirroring or projection are not hidden by a view
    // along an axis.
    object.transform().setEulerAngles({15.0F, 10.0F, 0.0F});
    return object.addComponent<Camera>().handleAs<Camera>();
  }
  // Builds the view a renderer would pass in, with a fixed 16:9 shape so the matrices do not
  // depend on a window.
  static CameraView viewOf(const Camera& camera) {
    return {camera.handleAs<Camera>(), rw::render::viewMatrix(camera.transform()),
            rw::render::projectionMatrix(camera, 16.0F / 9.0F), camera.transform().position(), 16.0F / 9.0F};
  }
  void draw(const rw::Handle<Camera>& camera) { reflection->willRenderObject(viewOf(*camera), device); }

  FakeRenderDevice device;
  rw::render::MaterialRef material;
  rw::render::MaterialRef plain;
  rw::Handle<PlanarRealtimeReflection> reflection;
  rw::Handle<Camera> first;
  rw::Handle<Camera> second;
};

TEST_F(PlanarReflectionTest, EachCameraGetsItsOwnReflectionCameraOnFirstUse) {
  draw(first);
  // The second draw must reuse the camera made by the first: three draws in this test, but two
  // reflection cameras.
  draw(first);
  ASSERT_EQ(reflection->m_ReflectionCameras.size(), 1U);
  draw(second);
  ASSERT_EQ(reflection->m_ReflectionCameras.size(), 2U);
  EXPECT_FALSE(reflection->m_ReflectionCameras[0].second == reflection->m_ReflectionCameras[1].second);
  const rw::GameObject& made = reflection->m_ReflectionCameras[0].second->gameObject();
  // rfind with position 0 can match only at the start, so this tests for a prefix and ignores the
  // rest of the name.
  EXPECT_EQ(made.name().rfind("Surface Refl Camera id", 0), 0U);
  EXPECT_FALSE(reflection->m_ReflectionCameras[0].second->enabled()) << "draws only on request";
  EXPECT_NE(made.getComponent<rw::render::Skybox>(), nullptr);
  ASSERT_EQ(device.cameraDraws.size(), 3U);
  EXPECT_EQ(device.created.size(), 1U) << "one texture for every camera";
}

TEST_F(PlanarReflectionTest, DrawsTheMirroredViewIntoItsTextureAndHandsItToTheMaterials) {
  draw(first);
  ASSERT_EQ(device.cameraDraws.size(), 1U);
  const auto& call = device.cameraDraws[0];
  ASSERT_NE(call.target, nullptr);
  EXPECT_EQ(call.target, reflection->m_ReflectionTexture);
  EXPECT_EQ(call.target->width(), 1024);
  EXPECT_EQ(call.target->depthBits(), 16);
  EXPECT_EQ(call.target->name().rfind("__SurfaceReflection", 0), 0U);
  EXPECT_TRUE(call.overrides.invertCulling);
  // The fake device noted the light count at the moment of the draw, while the next line reads the
  // count left afterwards.
  EXPECT_EQ(call.pixelLights, 0) << "per-pixel lights are off for the reflection";
  EXPECT_EQ(device.pixelLights, 4) << "and restored after it";
  // The mirrored view looks from the first camera's position mirrored in the road's plane, y = 0.5
  // moved along its normal by the clip offset.
  const glm::mat4 view = *call.overrides.view;
  // A view matrix maps world to camera, so the last column of its inverse is the camera's place in
  // the world.
  const glm::vec3 cameraInWorld = glm::vec3(glm::inverse(view)[3]);
  const float plane = 0.5F + 0.07F;
  // The camera is 3 - 0.57 = 2.43 above the plane, so its mirror image is at 0.57 - 2.43 = -1.86.
  // The plane is level, so z does not change.
  EXPECT_NEAR(cameraInWorld.y, plane - (3.0F - plane), 1e-3F);
  EXPECT_NEAR(cameraInWorld.z, -10.0F, 1e-3F);

  EXPECT_EQ(material->texture("_ReflectionTex"), call.target->name());
  EXPECT_FALSE(plain->hasTexture("_ReflectionTex")) << "only materials with the property get the texture";
  EXPECT_TRUE(material->hasMatrix("_ProjMatrix"));
  EXPECT_TRUE(plain->hasMatrix("_ProjMatrix")) << "every material gets the projection";
  // The projection matrix maps the surface's own points to where the camera sees them (0..1).
  const glm::vec4 centre = material->getMatrix("_ProjMatrix") * glm::vec4(0.0F, 0.0F, 0.0F, 1.0F);
  // The matrix above takes a point in the surface's own space, so its origin corresponds to the
  // road's position (0, 0.5, 0) in the world.
  const glm::vec4 clip = viewOf(*first).projection * viewOf(*first).view * glm::vec4(0.0F, 0.5F, 0.0F, 1.0F);
  // Dividing by w gives -1 to 1 across the screen, and halving and adding 0.5 turns that into
  // texture coordinates: -1 becomes 0, 0 becomes 0.5.
  EXPECT_NEAR(centre.x / centre.w, clip.x / clip.w * 0.5F + 0.5F, 1e-4F);
  EXPECT_NEAR(centre.y / centre.w, clip.y / clip.w * 0.5F + 0.5F, 1e-4F);
  // The flag must be down again after a draw, or later reflections would be refused.
  EXPECT_FALSE(PlanarRealtimeReflection::s_InsideRendering);
}

TEST_F(PlanarReflectionTest, TheReflectionCameraTakesTheCurrentCamerasLens) {
  first->orthographic = true;
  first->orthographicSize = 7.5F;
  first->fieldOfView = 40.0F;
  first->nearClip = 0.5F;
  first->farClip = 300.0F;
  // The lens is changed before this draw because the reflection camera takes its values over
  // during it.
  draw(first);
  const Camera& made = *reflection->m_ReflectionCameras.at(0).second;
  EXPECT_TRUE(made.orthographic);
  EXPECT_FLOAT_EQ(made.orthographicSize, 7.5F);
  EXPECT_FLOAT_EQ(made.fieldOfView, 40.0F);
  EXPECT_FLOAT_EQ(made.nearClip, 0.5F);
  EXPECT_FLOAT_EQ(made.farClip, 300.0F);
}

TEST_F(PlanarReflectionTest, LayerFourNeverShowsWhateverTheMaskSays) {
  reflection->m_ReflectLayers = 0xFFFFFFFFU;
  draw(first);
  reflection->m_ReflectLayers = 0x10U | 0x1U;
  draw(first);
  ASSERT_EQ(device.cameraDraws.size(), 2U);
  // Layer 4 is bit 0x10. Clearing it turns 0xFFFFFFFF into 0xFFFFFFEF, and 0x11 into 0x1.
  EXPECT_EQ(device.cameraDraws[0].cullingMask, 0xFFFFFFEFU);
  EXPECT_EQ(device.cameraDraws[1].cullingMask, 0x1U);
}

TEST_F(PlanarReflectionTest, ChangingTheResolutionReplacesTheTextureOnTheNextDraw) {
  draw(first);
  const rw::render::RenderTextureRef before = reflection->m_ReflectionTexture;
  reflection->m_TextureResolution = 256;
  // Setting the field alone replaces nothing; the next draw notices that the size differs and
  // makes a new texture.
  EXPECT_EQ(reflection->m_ReflectionTexture, before);
  draw(first);
  EXPECT_NE(reflection->m_ReflectionTexture, before);
  EXPECT_EQ(reflection->m_ReflectionTexture->width(), 256);
  EXPECT_EQ(reflection->m_OldReflectionTextureSize, 256);
}

TEST_F(PlanarReflectionTest, AReflectionNeverDrawsReflections) {
  PlanarRealtimeReflection::s_InsideRendering = true;
  draw(first);
  // The flag is static and outlives this fixture, so leaving it set would suppress reflections in
  // later tests of the same process.
  PlanarRealtimeReflection::s_InsideRendering = false;
  EXPECT_TRUE(device.cameraDraws.empty());
}

TEST_F(PlanarReflectionTest, DisablingDropsTheTextureAndTheCameras) {
  draw(first);
  draw(second);
  // Taken before disabling, because the list that leads to this object is emptied by it.
  const rw::ObjectHandle made = reflection->m_ReflectionCameras[0].second->gameObject().handle();
  reflection->setEnabled(false);
  frames(1);
  EXPECT_EQ(reflection->m_ReflectionTexture, nullptr);
  EXPECT_TRUE(reflection->m_ReflectionCameras.empty());
  EXPECT_FALSE(made);
}

TEST_F(PlanarReflectionTest, AHiddenSurfaceReflectsNothing) {
  // Switches off the mesh renderer and leaves the reflection component enabled, so the component
  // itself has to look at the renderer's state.
  reflection->gameObject().getComponent<rw::render::MeshRenderer>()->setEnabled(false);
  draw(first);
  EXPECT_TRUE(device.cameraDraws.empty());
}

}  // namespace
}  // namespace ringway::testing
