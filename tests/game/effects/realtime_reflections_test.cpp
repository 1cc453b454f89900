/*
 * Exercises a component that captures its surroundings into a cube map from a camera of its own
 * and passes the result to listed materials and reflection probes. The fake device is registered
 * as an engine system, so captures made during loading and later frames are recorded without a
 * direct call from the tests. build() chooses between a full capture and one face per frame, and
 * decides whether a material is listed at all. Disabling the component has to release what it
 * made.
 */
#include "game/effects/realtime_reflections.hpp"

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.hpp"
#include "tests/game/cameras/fake_render_device.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

class RealtimeReflectionsTest : public EngineFixture {
 protected:
  void build(bool withMaterials, bool oneFace = false) {
    loadScene("S", [&](rw::Scene& s) {
      rw::GameObject& stage = s.create("Stage");
      rw::GameObject& car = s.create("Car", &stage);
      car.transform().setPosition({1.0F, 0.5F, 2.0F});
      paint = rw::render::makeMaterial("Paint");
      // Gives the paint the cube map property with an empty value; the tyres' material has no such
      // property and is not listed either.
      paint->setTexture("_Cube", "");
      auto& body = s.create("Body", &car).addComponent<rw::render::MeshRenderer>();
      body.setSharedMaterial(paint);
      other = rw::render::makeMaterial("Tyres");
      s.create("Wheel", &car).addComponent<rw::render::MeshRenderer>().setSharedMaterial(other);
      // Created as a root object on purpose: finding it under "Stage", the car's parent, later
      // shows that the component moved it.
      probe = s.create("Probe")
                  .addComponent<rw::render::ReflectionProbe>()
                  .handleAs<rw::render::ReflectionProbe>();
      auto& capture = car.addComponent<RealtimeReflections>();
      capture.oneFacePerFrame = oneFace;
      capture.reflectionProbes.push_back(probe);
      if (withMaterials) {
        capture.materials.push_back(paint);
      }
      capture.layerMask = 0x1U;  // set back to all layers when enabled
      reflections = capture.handleAs<RealtimeReflections>();
    });
  }
  // Registered when the fixture is constructed, before build() loads the scene, so the capture
  // made at start is recorded too.
  FakeRenderDevice& device = engine().addSystem<FakeRenderDevice>();
  rw::render::MaterialRef paint;
  rw::render::MaterialRef other;
  rw::Handle<rw::render::ReflectionProbe> probe;
  rw::Handle<RealtimeReflections> reflections;
};

TEST_F(RealtimeReflectionsTest, CapturesAllFacesAndHandsTheCubeMapOut) {
  build(true);
  // The start capture and the first frame's.
  ASSERT_EQ(device.cubeDraws.size(), 2U);
  EXPECT_EQ(device.cubeDraws[0].faceMask, rw::render::AllCubeFaces);
  const rw::render::RenderTextureRef cube = reflections->renderTexture;
  ASSERT_NE(cube, nullptr);
  EXPECT_EQ(cube->shape(), rw::render::TextureShape::Cube);
  EXPECT_EQ(cube->width(), 128);
  EXPECT_EQ(paint->texture("_Cube"), cube->name());
  EXPECT_FALSE(other->hasTexture("_Cube"));
  // The probe and the paint refer to the cube map by its name, so both must carry the same one.
  EXPECT_EQ(probe->customTexture, cube->name());
  EXPECT_EQ(probe->mode, rw::render::ReflectionProbeMode::Realtime);
  EXPECT_TRUE(probe->boxProjection);
  EXPECT_EQ(probe->gameObject().parent().get()->name(), "Stage");
  const rw::render::Camera& camera = *reflections->cam;
  EXPECT_EQ(camera.gameObject().name(), "CubemapCamera");
  EXPECT_EQ(camera.cullingMask, 0xFFFFFFFFU);
  EXPECT_FLOAT_EQ(camera.nearClip, 0.01F);
  EXPECT_FLOAT_EQ(camera.farClip, 500.0F);
  EXPECT_EQ(camera.transform().position(), glm::vec3(1.0F, 0.5F, 2.0F));
}

TEST_F(RealtimeReflectionsTest, OneFacePerFrameGoesRoundTheSixFaces) {
  build(true, true);
  // Drops the captures made while loading, so that just the six frames below are counted.
  device.cubeDraws.clear();
  frames(6);
  int faces = 0;
  for (const auto& draw : device.cubeDraws) {
    // The mask has one bit per face, so a bit count of 1 means that a single face was drawn.
    EXPECT_EQ(__builtin_popcount(static_cast<unsigned>(draw.faceMask)), 1);
    faces |= draw.faceMask;
  }
  // With one face in each draw, the combined mask is complete only if no face was left out in the
  // six frames.
  EXPECT_EQ(faces, rw::render::AllCubeFaces);
}

TEST_F(RealtimeReflectionsTest, WithoutMaterialsNothingIsCapturedEvenWithProbes) {
  build(false);
  frames(3);
  // The probe is still listed here, so an empty material list alone is enough to stop the capture.
  EXPECT_TRUE(device.cubeDraws.empty());
  EXPECT_EQ(reflections->renderTexture, nullptr);
  EXPECT_TRUE(probe->customTexture.empty());
}

TEST_F(RealtimeReflectionsTest, DisablingDestroysTheCameraAndTheCubeMap) {
  build(true);
  // Taken while the camera exists; after the frame below, the handle turning false shows that the
  // object is gone.
  const rw::ObjectHandle camera = reflections->cam->gameObject().handle();
  reflections->setEnabled(false);
  frames(1);
  EXPECT_FALSE(camera);
  EXPECT_EQ(reflections->renderTexture, nullptr);
}

}  // namespace
}  // namespace ringway::testing
