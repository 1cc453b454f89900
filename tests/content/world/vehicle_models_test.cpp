// The shipped vehicle and scenery models: each loads, carries the nodes the game looks for, and
// puts its wheels where the vehicle kit's wheels are; a damaged file shows a stand-in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "content/world/scenery_layout.hpp"
#include "content/world/vehicle_dressing.hpp"
#include "content/world/world_models.hpp"
#include "engine/core/log.hpp"
#include "engine/render/gltf/model.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_world.hpp"
#include "game/vehicles/vehicle_catalog.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::content {
namespace {

// Reads the shipped vehicle and scenery models from disk and holds them against the vehicle
// catalogue and the list of scenery kinds. The first two tests work on the parsed model data
// alone, without an engine. The third writes a cut-off copy of a model into the fixture's folder,
// requests it through a ModelShelf and passes the resulting fallback to dressVehicle. The model
// folder path and the catalogue are shared by the tests, which only read them.
const std::filesystem::path Models = std::filesystem::path(RINGWAY_SOURCE_DIR) / "assets" / "models";

// Parsed on the first call and kept in a static, so the returned reference, and any spec reference
// taken from it, stays valid until the program ends.
const VehicleCatalog& catalog() {
  static const VehicleCatalogResult result =
      loadVehicleCatalog(std::string(RINGWAY_SOURCE_DIR) + "/assets/vehicles/vehicles.xml");
  return result.catalog;
}

TEST(VehicleModelsTest, EachVehicleHasItsOwnModelWithTheWheelsTheKitDrives) {
  ASSERT_GE(catalog().vehicles.size(), 5U);
  // Vertex counts stand in for body shapes. Equal counts merge in a set, so five vehicles with one
  // repeated count leave four entries and the comparison after the loop fails.
  std::set<std::size_t> shapes;
  for (const VehicleSpec& spec : catalog().vehicles) {
    const auto load = rw::render::gltf::loadModelFile(Models / vehicleModelFile(spec.name));
    ASSERT_TRUE(load.ok()) << load.error;
    const rw::render::gltf::Model& model = *load.model;
    const auto* body = model.findNode("Body");
    ASSERT_NE(body, nullptr) << spec.name;
    // A negative index means the node has no mesh. It has to be ruled out before the cast to
    // std::size_t below, which would turn -1 into a huge index; the material indices get the same
    // check.
    ASSERT_GE(body->mesh, 0) << spec.name;
    std::set<std::string> materials;
    for (const int m : model.meshes[static_cast<std::size_t>(body->mesh)].materials) {
      ASSERT_GE(m, 0);
      materials.insert(model.materials[static_cast<std::size_t>(m)].name);
    }
    for (const char* needed : {"Paint", "Glass", "Headlight", "BrakeLight"}) {
      EXPECT_TRUE(materials.contains(needed)) << spec.name << " has no " << needed;
    }
    shapes.insert(model.meshes[static_cast<std::size_t>(body->mesh)].data.vertices.size());

    // The wheels sit where the kit hangs them: the left ones at -x, the front ones ahead.
    const float halfTrack = spec.bodySize.z * 0.5F - spec.wheelRadius * 0.4F;
    // For a body 4.0 long and 1.8 wide on wheels of radius 0.35, the axle lies 2.0 - 0.42 = 1.58
    // ahead of the centre and each wheel 0.9 - 0.14 = 0.76 to its side.
    const float axle = spec.bodySize.x * 0.5F - spec.wheelRadius * 1.2F;
    for (const std::string_view name : wheelNodeNames(spec.wheelCount)) {
      const auto* wheel = model.findNode(name);
      ASSERT_NE(wheel, nullptr) << spec.name << " has no " << name;
      EXPECT_GE(wheel->mesh, 0) << spec.name << " " << name;
      // The side is read from the last letter of the node name, as in Wheel_FL; any other ending
      // is treated as a right wheel.
      const bool left = name.back() == 'L';
      EXPECT_NEAR(wheel->translation.x, left ? -halfTrack : halfTrack, 0.01F) << spec.name << " " << name;
      // A wheel centre one radius up puts the bottom of the wheel at y = 0, so the model's origin
      // has to be at ground level.
      EXPECT_NEAR(wheel->translation.y, spec.wheelRadius, 0.01F) << spec.name << " " << name;
      // Only the front wheels are held to a distance along z; the position of the other axles is
      // left open.
      if (name.starts_with("Wheel_F")) {
        EXPECT_NEAR(wheel->translation.z, axle, 0.01F) << spec.name << " " << name;
      }
    }
    EXPECT_LT(model.triangleCount(), 6000U) << spec.name << " is heavy for a software renderer";
  }
  EXPECT_EQ(shapes.size(), catalog().vehicles.size()) << "two vehicles share a body";
  // Keeps a six-wheeled vehicle in the catalogue, so that the loop above also covers the longer
  // list of wheel names.
  const bool sixWheeled = std::any_of(catalog().vehicles.begin(), catalog().vehicles.end(),
                                      [](const VehicleSpec& spec) { return spec.wheelCount == 6; });
  EXPECT_TRUE(sixWheeled);
}

TEST(VehicleModelsTest, EveryKindOfSceneryHasAModelWithShippedTextures) {
  for (const SceneryKind kind : SceneryKinds) {
    const auto load = rw::render::gltf::loadModelFile(Models / sceneryModelFile(kind));
    ASSERT_TRUE(load.ok()) << load.error;
    for (const auto& material : load.model->materials) {
      // A material without an image has no texture to look up, so it is passed over.
      if (!material.baseColorImage.empty()) {
        EXPECT_FALSE(textureForImage(material.baseColorImage).empty()) << material.baseColorImage;
      }
    }
  }
  EXPECT_EQ(textureForImage("../../../etc/passwd"), "");
  // The path is written relative to the models folder; the texture name drops the step up and the
  // file extension.
  EXPECT_EQ(textureForImage("../textures/bark.png"), "textures/bark");
}

class DamagedModelTest : public testing::EngineFixture {};

TEST_F(DamagedModelTest, ADamagedModelFileIsLoggedAndShownAsABoxWithDrumWheels) {
  rw::render::installRender(engine());
  const std::filesystem::path folder = dir_.path() / "models";
  std::filesystem::create_directories(folder);
  const VehicleSpec& spec = catalog().vehicles.front();
  {
    // Half of a real file: the binary container says it is longer than it is.
    std::ifstream in(Models / vehicleModelFile(spec.name), std::ios::binary);
    // The extra parentheses around the first iterator keep this a variable; without them the line
    // would declare a function.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the shelf reads it.
    std::ofstream(folder / "cut.glb", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  }
  rw::render::gltf::ModelShelf shelf(engine());
  shelf.setFolder(folder);
  const rw::render::gltf::ShelvedModel& model = shelf.get("cut.glb");
  EXPECT_TRUE(model.fallback);
  EXPECT_EQ(log().count(rw::LogLevel::Error, "cut.glb"), 1U);
  // Equal addresses show that the second request returned the entry already held, not a new one.
  // The reference taken earlier is still in use below, so it must outlive this call.
  EXPECT_EQ(&shelf.get("cut.glb"), &model) << "read and reported once";

  loadScene("Stage", [&](rw::Scene& scene) {
    rw::GameObject& vehicle = scene.create("Vehicle");
    const VehicleDressing dressing = dressVehicle(scene, vehicle, spec, model, nullptr, 0.0F);
    ASSERT_NE(dressing.body.get(), nullptr);
    EXPECT_EQ(dressing.body.get()->getComponent<rw::render::MeshRenderer>()->mesh, rw::render::MeshKind::Box);
    // The spec is the first vehicle in the catalogue, so this count relies on a four-wheeled one
    // being listed first.
    ASSERT_EQ(dressing.wheels.size(), 4U);
    for (const rw::ObjectHandle& wheel : dressing.wheels) {
      EXPECT_EQ(wheel.get()->getComponent<rw::render::MeshRenderer>()->mesh, rw::render::MeshKind::Cylinder);
    }
  });
}

}  // namespace
}  // namespace ringway::content
