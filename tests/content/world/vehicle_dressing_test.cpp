// The garage's seats in each shipped vehicle: inside the cabin glass, where a player sees them
// through it, and coloured by the vehicle's trim.
#include "content/world/vehicle_dressing.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "content/world/world_models.hpp"
#include "engine/render/gltf/model_shelf.hpp"
#include "game/garage/vehicle_trim.hpp"
#include "game/vehicles/vehicle_catalog.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::content {
namespace {

// Dresses each vehicle of the shipped catalogue inside one scene and checks that its seats fit the
// body. The catalogue is read first, a model shelf pointed at the shipped folder then supplies the
// model, and dressVehicle adds the trim and the seat objects that the assertions read back. The
// fixture adds nothing to EngineFixture beyond a suite name of its own.
class VehicleDressingTest : public testing::EngineFixture {};

TEST_F(VehicleDressingTest, EachShippedVehicleHasTwoSeatsInsideItsCabinAndATrimForThem) {
  const VehicleCatalogResult catalog =
      loadVehicleCatalog(std::string(RINGWAY_SOURCE_DIR) + "/assets/vehicles/vehicles.xml");
  // With no vehicles the loop below would not run and the test would pass without looking at a
  // seat.
  ASSERT_FALSE(catalog.catalog.vehicles.empty());
  rw::render::gltf::ModelShelf shelf(engine());
  shelf.setFolder(std::filesystem::path(RINGWAY_SOURCE_DIR) / "assets" / "models");
  loadScene("Stage", [&](rw::Scene& scene) {
    for (const VehicleSpec& spec : catalog.catalog.vehicles) {
      SCOPED_TRACE(spec.name);
      const rw::render::gltf::ShelvedModel& model = shelf.get(vehicleModelFile(spec.name));
      rw::GameObject& vehicle = scene.create(spec.name);
      dressVehicle(scene, vehicle, spec, model, nullptr, 0.0F);
      const auto* trim = vehicle.getComponent<VehicleTrim>();
      ASSERT_NE(trim, nullptr);
      ASSERT_NE(trim->SeatMaterial, nullptr);
      EXPECT_FALSE(trim->ShowStoredAtStart) << "a plain model keeps its own covering";
      const rw::GameObject* seats = vehicle.findChild("Seats");
      ASSERT_NE(seats, nullptr);
      // Every part of a seat stays under the roof and between the sides.
      for (const char* part : {"SeatBackLeft", "SeatBackRight", "HeadrestLeft", "HeadrestRight"}) {
        const rw::GameObject* box = seats->findChild(part);
        ASSERT_NE(box, nullptr) << part;
        const glm::vec3 at = box->transform().localPosition;
        // The scale is taken as the box's full size, so half of it is the reach from its centre to
        // each face.
        const glm::vec3 half = box->transform().localScale * 0.5F;
        EXPECT_LT(at.y + half.y, spec.bodySize.y) << part << " pokes through the roof";
        // The body's width is bodySize.z but lies along local x, and its length is bodySize.x
        // along local z, hence the crossed axes here and below. A box centred at x = -0.4 with a
        // half width of 0.3 reaches 0.7, which fits a body 1.8 wide because its side is at 0.9.
        EXPECT_LT(std::abs(at.x) + half.x, spec.bodySize.z * 0.5F) << part << " pokes through a side";
        EXPECT_LT(std::abs(at.z) + half.z, spec.bodySize.x * 0.5F) << part;
      }
    }
  });
}

}  // namespace
}  // namespace ringway::content
