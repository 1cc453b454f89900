/*
 * Checks the vehicle catalogue loader on the shipped file and on small documents that each break
 * one rule. The documents are put together from a valid palette, wheel set and vehicle, so the
 * expected message can only come from the part that was changed or left out.
 */
#include "game/vehicles/vehicle_catalog.hpp"

#include <gtest/gtest.h>

namespace ringway {
namespace {

// A single colour makes 0 the one valid colour index, which the range message at the end relies
// on.
const std::string Palette = R"(<palette><colour name="Red" r="1" g="0" b="0"/></palette>)";
const std::string Wheels =
    R"(<wheelsets><wheels name="Street" spokes="5" rimColour="0.5 0.5 0.5"/></wheelsets>)";

std::string vehicle(const std::string& changes = "") {
  std::string v =
      R"(<vehicle name="Rover" price="0" speed="0.5" brakes="0.5" handling="0.5" topSpeed="160" mass="1200")"
      R"( engineForce="2600" wheelRadius="0.4" wheelCount="4" length="4" width="2" height="1.5")"
      R"( paintPrice="200" wheelPrice="300" colour="0")";
  // `changes` lands after the existing attributes, so it can add one but not override one: XML
  // does not allow the same attribute twice in an element.
  return v + " " + changes + "/>";
}

TEST(VehicleCatalogTest, TheShippedFileHasTheGarageAndPlayVehicles) {
  const auto result = loadVehicleCatalog(std::string(RINGWAY_SOURCE_DIR) + "/assets/vehicles/vehicles.xml");
  // Stops the test on failure, since front() below needs a vehicle; a catalogue without any is
  // itself an error.
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_GE(result.catalog.vehicles.size(), 4U);
  EXPECT_GE(result.catalog.palette.size(), 12U);
  EXPECT_GE(result.catalog.wheelSets.size(), 4U);
  EXPECT_LE(result.catalog.vehicles.front().price, 0) << "the first vehicle is open on a fresh install";
}

TEST(VehicleCatalogTest, BadContentNamesTheVehicleAndField) {
  // Some vehicles here lack later attributes on purpose: fields are checked in order and the first
  // bad one is reported, so speed="2" is named before the absent brakes. Vehicles are numbered
  // from 0 and wheel sets from 1 in the messages.
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"<vehicles>", "not a vehicles file"},
      {"<cars/>", "root element must be 'vehicles'"},
      {"<vehicles>" + Wheels + vehicle() + "</vehicles>", "the palette holds no colour"},
      {"<vehicles>" + Palette + vehicle() + "</vehicles>", "there is no wheel set"},
      {"<vehicles>" + Palette + Wheels + "</vehicles>", "holds no vehicle"},
      {"<vehicles>" + Palette + Wheels + vehicle() + R"(<vehicle name="Bad" price="x"/></vehicles>)",
       "vehicle 1 (Bad): attribute 'price' must be a number"},
      {"<vehicles>" + Palette + Wheels + R"(<vehicle name="R" price="0" speed="2"/></vehicles>)",
       "vehicle 0 (R): attribute 'speed' must be a number from 0 to 1, got '2'"},
      {"<vehicles>" + Palette + Wheels + "<vehicle name=\"R\" price=\"1.5\"/></vehicles>",
       "attribute 'price' must be a whole number"},
      {"<vehicles>" + Palette + Wheels +
           R"(<vehicle name="R" price="0" speed="0.5" brakes="0.5" handling="0.5" topSpeed="160" mass="1200")"
           R"( engineForce="2600" wheelRadius="0.4" wheelCount="5"/></vehicles>)",
       "attribute 'wheelCount' must be 4 or 6"},
      {"<vehicles>" + Palette + Wheels + "</vehicles>", "holds no vehicle"},
      {R"(<vehicles><palette><colour name="Red" r="1" g="0" b="0"/></palette>)"
       R"(<wheelsets><wheels name="S" spokes="5" rimColour="0.5 0.5"/></wheelsets></vehicles>)",
       "wheel set 1: attribute 'rimColour' must be three numbers from 0 to 1"},
  };
  for (const auto& c : cases) {
    const auto result = parseVehicleCatalog(c.text);
    EXPECT_FALSE(result.ok()) << c.text;
    // Looks for the expected words anywhere in the message, so text around them may vary.
    EXPECT_NE(result.error.find(c.error), std::string::npos) << "got: " << result.error;
  }
  // Replaces the ten characters of colour="0". The position comes from a second vehicle() call,
  // which works because both calls build the same string.
  const auto colourOutOfRange = parseVehicleCatalog(
      "<vehicles>" + Palette + Wheels +
      vehicle().replace(vehicle().find("colour=\"0\""), 10, "colour=\"3\"") + "</vehicles>");
  EXPECT_NE(colourOutOfRange.error.find("attribute 'colour' must be a number from 0 to 0"), std::string::npos)
      << colourOutOfRange.error;
}

}  // namespace
}  // namespace ringway
