/*
 * Checks that a vehicle in play starts with the seat covering and plate style stored for the
 * selected garage vehicle, and with item 0 where the stored number is out of range. The
 * preferences are written first, as the trim reads them when the scene starts.
 */
#include "game/garage/vehicle_trim.hpp"

#include <gtest/gtest.h>

#include "engine/prefs/preference_store.hpp"
#include "game/garage/vehicle_skins.hpp"
#include "game/shell/pref_keys.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway {
namespace {

class VehicleTrimTest : public testing::EngineFixture {
 protected:
  // Each call loads a new scene and replaces the handle, so use the reference from the latest
  // call. ShowStoredAtStart keeps its default, which the garage fixture turns off.
  VehicleTrim& build() {
    loadScene("Play", [&](rw::Scene& s) {
      rw::GameObject& vehicle = s.create("Vehicle");
      auto& trim = vehicle.addComponent<VehicleTrim>();
      trim.SeatMaterial = rw::render::makeMaterial("Seats");
      rw::GameObject& plate = s.create("Plate", &vehicle);
      auto& lettering = plate.addComponent<PlateLettering>();
      lettering.Material = rw::render::makeMaterial("Plate");
      trim.Plate = lettering.handleAs<PlateLettering>();
      handle = trim.handleAs<VehicleTrim>();
    });
    frames(1);
    return *handle;
  }
  rw::Handle<VehicleTrim> handle;
};

TEST_F(VehicleTrimTest, InPlayTheVehicleShowsTheSeatAndPlateStyleStoredForTheGarageVehicle) {
  struct Case {
    int seat;
    int style;
    int shownSeat;
    int shownStyle;
  };
  // Stored values out of range (an edited or older store) show the vehicle's own.
  for (const Case c : {Case{2, 1, 2, 1}, Case{9, -3, 0, 0}}) {
    SCOPED_TRACE(c.seat);
    prefs().setInt(keys::SelectedVehicle, 1);
    prefs().setInt(keys::seatTexture(1), c.seat);
    prefs().setInt(keys::plateStyle(1), c.style);
    // A different covering for vehicle 0: reading the wrong vehicle would show seat 1, while the
    // two cases expect 2 and 0.
    prefs().setInt(keys::seatTexture(0), 1);
    const VehicleTrim& trim = build();
    EXPECT_EQ(glm::vec3(trim.SeatMaterial->color()),
              seatTextures()[static_cast<std::size_t>(c.shownSeat)].rgb);
    EXPECT_EQ(trim.Plate->Style, c.shownStyle);
  }
}

}  // namespace
}  // namespace ringway
