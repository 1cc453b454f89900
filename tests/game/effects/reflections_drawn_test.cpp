// Both reflection components on the real renderer: their cameras draw into real render targets
// and the surfaces show what those targets hold.
#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/effects/planar_realtime_reflection.hpp"
#include "game/effects/realtime_reflections.hpp"
#include "tests/engine/render/gl/gl_fixture.hpp"

namespace ringway::testing {
namespace {

using rw::render::MaterialRef;

class ReflectionsDrawnTest : public GlFixture {
 protected:
  // Sets the material as shared, so pieces given one MaterialRef all show what is later written to
  // it. The renderer is returned so that a test can reach its object and add a reflection
  // component.
  static rw::render::MeshRenderer& shape(rw::Scene& s, rw::render::MeshKind kind, const MaterialRef& material,
                                         glm::vec3 position, glm::vec3 scale) {
    rw::GameObject& object = s.create("Shape");
    object.transform().setPosition(position);
    object.transform().localScale = scale;
    auto& renderer = object.addComponent<rw::render::MeshRenderer>();
    renderer.mesh = kind;
    renderer.setSharedMaterial(material);
    return renderer;
  }
  // The unlit default keeps a box's colour free of lighting, which the red and green pixel checks
  // rely on; surfaces that must reflect ask for Standard instead.
  static MaterialRef flat(glm::vec4 color, const char* shader = "Unlit/Color") {
    MaterialRef m = rw::render::makeMaterial("M", shader);
    m->setColor(color);
    return m;
  }
  static rw::render::Camera& camera(rw::Scene& s, glm::vec3 position, glm::vec3 angles) {
    rw::GameObject& object = s.create("MainCamera");
    object.transform().setPosition(position);
    object.transform().setEulerAngles(angles);
    auto& camera = object.addComponent<rw::render::Camera>();
    // A solid black background adds no red or green of its own to the pixels the tests look at.
    camera.clearMode = rw::render::ClearMode::SolidColor;
    camera.clearColor = {0.0F, 0.0F, 0.0F, 1.0F};
    return camera;
  }
};

TEST_F(ReflectionsDrawnTest, AWetFloorMirrorsTheBoxAboveIt) {
  MaterialRef floor = flat({0.05F, 0.05F, 0.05F, 1.0F}, "Standard");
  floor->setFloat("_GlossMapScale", 1.0F);
  floor->setFloat("_ReflectionStrength", 0.9F);
  floor->setTexture("_ReflectionTex", "");
  rw::Handle<PlanarRealtimeReflection> reflection;
  loadScene("S", [&](rw::Scene& s) {
    // Looking down at a floor with a red box floating above it, out of the top of the view.
    camera(s, {0.0F, 3.0F, -6.0F}, {40.0F, 0.0F, 0.0F});
    auto& surface = shape(s, rw::render::MeshKind::Plane, floor, glm::vec3(0.0F), {20.0F, 1.0F, 20.0F});
    reflection =
        surface.gameObject().addComponent<PlanarRealtimeReflection>().handleAs<PlanarRealtimeReflection>();
    reflection->m_TextureResolution = 256;
    shape(s, rw::render::MeshKind::Box, flat({1, 0, 0, 1}), {0.0F, 2.5F, 0.0F}, glm::vec3(1.5F));
  });
  // Red must be bright and more than twice each other channel: (100, 40, 40) counts, (100, 60, 0)
  // does not, and a grey never does, however bright.
  const auto red = [](glm::ivec3 c) { return c.r > 80 && c.r > c.g * 2 && c.r > c.b * 2; };
  const Picture mirrored = capture();
  // Stops the test here if no target was made, since the next line reads its name.
  ASSERT_NE(reflection->m_ReflectionTexture, nullptr);
  EXPECT_EQ(floor->texture("_ReflectionTex"), reflection->m_ReflectionTexture->name());
  // The middle row looks 40 degrees down. The box's centre is 0.5 below the camera and 6 ahead,
  // about 5 degrees down, so its direct view belongs to the upper half. Its mirror image at y =
  // -2.5 is 5.5 below the camera, about 42 degrees down, just under the middle.
  const int withReflection = mirrored.count(mirrored.height / 2, mirrored.height, red);
  // The same view with the component off is the baseline. The texture property is overwritten
  // after a frame has run, so the second picture does not lean on the name set earlier.
  reflection->setEnabled(false);
  frames(1);
  floor->setTexture("_ReflectionTex", "");
  const Picture plain = capture();
  const int without = plain.count(plain.height / 2, plain.height, red);
  EXPECT_GT(withReflection, without + 20) << "the box shows in the lower half only as a reflection";
}

TEST_F(ReflectionsDrawnTest, EveryPieceSharingTheMaterialShowsTheReflectionOfTheOneThatDrewIt) {
  // A road of two pieces side by side in one plane; only the left one carries the reflection,
  // and the red box floats over the right one.
  MaterialRef road = flat({0.05F, 0.05F, 0.05F, 1.0F}, "Standard");
  road->setFloat("_GlossMapScale", 1.0F);
  road->setFloat("_ReflectionStrength", 0.9F);
  road->setTexture("_ReflectionTex", "");
  loadScene("S", [&](rw::Scene& s) {
    camera(s, {0.0F, 3.0F, -6.0F}, {40.0F, 0.0F, 0.0F});
    auto& left = shape(s, rw::render::MeshKind::Plane, road, {-5.0F, 0.0F, 0.0F}, {10.0F, 1.0F, 20.0F});
    // Only this piece draws a reflection. It reaches the right piece through the shared road
    // material, whose texture property names the target.
    left.gameObject().addComponent<PlanarRealtimeReflection>().m_TextureResolution = 256;
    shape(s, rw::render::MeshKind::Plane, road, {5.0F, 0.0F, 0.0F}, {10.0F, 1.0F, 20.0F});
    shape(s, rw::render::MeshKind::Box, flat({1, 0, 0, 1}), {2.5F, 2.5F, 0.0F}, glm::vec3(1.5F));
  });
  const Picture p = capture();
  int redOnRight = 0;
  for (int y = p.height / 2; y < p.height; ++y) {
    // The seam at x = 0 falls on the middle column, as the camera stands at x = 0 without yaw.
    // Starting an eighth of the width further right, at column 400 of a picture 640 wide, keeps
    // the left piece out of the count.
    for (int x = p.width / 2 + p.width / 8; x < p.width; ++x) {
      const glm::ivec3 c = p.at(x, y);
      redOnRight += c.r > 80 && c.r > c.g * 2 && c.r > c.b * 2 ? 1 : 0;
    }
  }
  EXPECT_GT(redOnRight, 20) << "the right piece mirrors the box though the left one drew the reflection";
}

TEST_F(ReflectionsDrawnTest, ACubeMapCaptureLightsAGlossySurface) {
  // Black paint has no colour of its own to show, so green at its centre is put down to the cube
  // map.
  MaterialRef paint = flat({0.0F, 0.0F, 0.0F, 1.0F}, "Standard");
  paint->setFloat("_GlossMapScale", 1.0F);
  paint->setTexture("_Cube", "");
  rw::Handle<RealtimeReflections> capture;
  loadScene("S", [&](rw::Scene& s) {
    camera(s, {0.0F, 0.0F, -4.0F}, glm::vec3(0.0F));
    // Green all round the capture point, behind the camera too.
    shape(s, rw::render::MeshKind::Box, flat({0, 1, 0, 1}), {0.0F, 0.0F, -8.0F}, {30.0F, 30.0F, 1.0F});
    auto& car = shape(s, rw::render::MeshKind::Box, paint, glm::vec3(0.0F), glm::vec3(1.5F));
    auto& reflections = car.gameObject().addComponent<RealtimeReflections>();
    reflections.materials.push_back(paint);
    capture = reflections.handleAs<RealtimeReflections>();
  });
  frames(1);
  ASSERT_NE(capture->renderTexture, nullptr);
  EXPECT_EQ(paint->texture("_Cube"), capture->renderTexture->name());
  // The local handle named capture hides the fixture's method, so the call needs this->.
  const Picture p = this->capture();
  const glm::ivec3 centre = p.at(p.width / 2, p.height / 2);
  // Seen head on a glossy surface reflects a little of what lies behind the viewer.
  EXPECT_GT(centre.g, 20) << "the black paint shows the green behind the camera";
  EXPECT_LT(centre.r, 5);
}

}  // namespace
}  // namespace ringway::testing
