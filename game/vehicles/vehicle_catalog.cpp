/*
 * Reads the garage's XML catalogue and checks it field by field before handing it out.
 * loadVehicleCatalog limits the file size and reads the text, parseVehicleCatalog checks the XML
 * and its root, and readCatalog fills the lists through Fields. The first bad entry throws
 * BadEntry, which becomes the result's error text, so a caller gets either a complete catalogue or
 * an empty one with a message.
 */
#include "game/vehicles/vehicle_catalog.hpp"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

namespace ringway {
namespace {

// 1 MiB, or 1,048,576 bytes, compared with the size on disk before the contents are read into
// memory.
constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{1024} * 1024;

// Thrown while reading entries and caught in parseVehicleCatalog, so it does not leave this code
// as an exception.
struct BadEntry {
  std::string text;
};

// Wraps one XML element with a label for messages. Its readers return a checked value or throw
// through fail, so readCatalog needs no error tests of its own after each field.
class Fields {
 public:
  Fields(const pugi::xml_node& node, std::string where) : node_(node), where_(std::move(where)) {}

  [[nodiscard]] float number(const char* name, float low, float high) const {
    const pugi::xml_attribute attribute = node_.attribute(name);
    if (!attribute) {
      fail(std::string("attribute '") + name + "' is missing");
    }
    const std::string text = attribute.value();
    std::size_t used = 0;
    float value = NAN;
    try {
      value = std::stof(text, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    // Comparing `used` with the length refuses trailing text: "12kg" stops at 2 of 4 characters.
    // The range test is written as a negation so that NaN, which fails both comparisons, is
    // refused too.
    if (used == 0 || used != text.size() || !(value >= low && value <= high)) {
      fail(std::string("attribute '") + name + "' must be a number from " + shortText(low) + " to " +
           shortText(high) + ", got '" + text + "'");
    }
    return value;
  }

  [[nodiscard]] int whole(const char* name, int low, int high) const {
    const float value = number(name, static_cast<float>(low), static_cast<float>(high));
    // 12.5 differs from its floor of 12 and is refused, while "12.0" passes as 12.
    if (value != std::floor(value)) {
      fail(std::string("attribute '") + name + "' must be a whole number");
    }
    return static_cast<int>(value);
  }

  [[nodiscard]] std::string text(const char* name) const {
    // An absent attribute reads as an empty string, so absent and empty are reported alike.
    std::string value = node_.attribute(name).value();
    if (value.empty()) {
      fail(std::string("attribute '") + name + "' is missing");
    }
    return value;
  }

  [[nodiscard]] glm::vec3 colour(const char* name) const {
    std::istringstream in(text(name));
    glm::vec3 rgb{0.0F};
    std::string rest;
    // Reading a further word has to fail: "1 0 0" is accepted, "1 0 0 0.5" is not.
    if (!(in >> rgb.r >> rgb.g >> rgb.b) || (in >> rest) || rgb.r < 0 || rgb.g < 0 || rgb.b < 0 ||
        rgb.r > 1 || rgb.g > 1 || rgb.b > 1) {
      fail(std::string("attribute '") + name + "' must be three numbers from 0 to 1");
    }
    return rgb;
  }

  [[noreturn]] void fail(const std::string& what) const { throw BadEntry{where_ + ": " + what}; }

 private:
  static std::string shortText(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
  }
  pugi::xml_node node_;
  std::string where_;
};

VehicleCatalog readCatalog(const pugi::xml_node& root) {
  VehicleCatalog catalog;
  int index = 0;
  for (const pugi::xml_node c : root.child("palette").children("colour")) {
    const Fields f(c, "colour " + std::to_string(++index));
    catalog.palette.push_back(
        {f.text("name"), {f.number("r", 0, 1), f.number("g", 0, 1), f.number("b", 0, 1)}});
  }
  index = 0;
  for (const pugi::xml_node w : root.child("wheelsets").children("wheels")) {
    const Fields f(w, "wheel set " + std::to_string(++index));
    catalog.wheelSets.push_back({f.text("name"), f.whole("spokes", 3, 24), f.colour("rimColour")});
  }
  // Checked before the vehicles are read, because the upper bound of their colour index is the
  // palette size less one and would be -1 here.
  if (catalog.palette.empty()) {
    throw BadEntry{"the palette holds no colour"};
  }
  if (catalog.wheelSets.empty()) {
    throw BadEntry{"there is no wheel set"};
  }
  index = 0;
  for (const pugi::xml_node v : root.children("vehicle")) {
    // Vehicles are numbered from 0, their position in the list, whereas colours and wheel sets
    // count from 1. The name is read directly so that a vehicle without one still gets a label
    // instead of failing here.
    const Fields f(v, "vehicle " + std::to_string(index) + " (" + v.attribute("name").value() + ")");
    ++index;
    VehicleSpec spec;
    spec.name = f.text("name");
    spec.price = f.whole("price", -1, 100'000'000);
    spec.speed = f.number("speed", 0, 1);
    spec.brakes = f.number("brakes", 0, 1);
    spec.handling = f.number("handling", 0, 1);
    spec.topSpeed = f.number("topSpeed", 10, 900);
    spec.mass = f.number("mass", 100, 50'000);
    spec.engineForce = f.number("engineForce", 100, 100'000);
    spec.wheelRadius = f.number("wheelRadius", 0.1F, 2.0F);
    spec.wheelCount = f.whole("wheelCount", 4, 6);
    // The range check above lets 5 through, so it is refused here.
    if (spec.wheelCount != 4 && spec.wheelCount != 6) {
      f.fail("attribute 'wheelCount' must be 4 or 6");
    }
    spec.bodySize = {f.number("length", 1, 20), f.number("height", 0.5F, 6), f.number("width", 0.5F, 5)};
    spec.paintPrice = f.whole("paintPrice", 0, 1'000'000);
    spec.wheelPrice = f.whole("wheelPrice", 0, 1'000'000);
    spec.factoryColour = f.whole("colour", 0, static_cast<int>(catalog.palette.size()) - 1);
    catalog.vehicles.push_back(std::move(spec));
  }
  if (catalog.vehicles.empty()) {
    throw BadEntry{"the vehicles file holds no vehicle"};
  }
  return catalog;
}

}  // namespace

// Index 2 gives "VehicleBody2". Code that shares a material must pass the same index.
std::string bodyMaterialName(int index) {
  return "VehicleBody" + std::to_string(index);
}

VehicleCatalogResult parseVehicleCatalog(std::string_view text) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed) {
    return {{}, std::string("not a vehicles file: ") + parsed.description()};
  }
  const pugi::xml_node root = document.child("vehicles");
  if (!root) {
    return {{}, "not a vehicles file: the root element must be 'vehicles'"};
  }
  try {
    return {readCatalog(root), {}};
  } catch (const BadEntry& bad) {
    return {{}, bad.text};
  }
}

VehicleCatalogResult loadVehicleCatalog(const std::string& path) {
  std::error_code error;
  // The error_code overload reports a missing or unreadable file as a result rather than throwing.
  const auto size = std::filesystem::file_size(path, error);
  if (error) {
    return {{}, "cannot read vehicles file " + path + ": " + error.message()};
  }
  if (size > MaxFileBytes) {
    return {{}, "vehicles file " + path + " is too large"};
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  VehicleCatalogResult result = parseVehicleCatalog(text.str());
  if (!result.ok()) {
    // parseVehicleCatalog knows nothing of the path, so it is put in front here.
    result.error = path + ": " + result.error;
  }
  return result;
}

}  // namespace ringway
