#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace ringway {

/// A paint of the garage palette.
struct PaintColour {
  std::string name;
  glm::vec3 rgb{1.0F};
};

/// A wheel set of the wheel shop.
struct WheelSet {
  std::string name;
  int spokes = 5;
  glm::vec3 rimColour{0.8F};
};

/// One vehicle of the garage and of play.
struct VehicleSpec {
  std::string name;
  /// Coins; 0 or less means open from the start.
  int price = 0;
  /// Garage bars, 0..1.
  float speed = 0.5F;
  float brakes = 0.5F;
  float handling = 0.5F;
  /// In the vehicle kit's speed unit.
  float topSpeed = 160.0F;
  float mass = 1200.0F;
  float engineForce = 2500.0F;
  float wheelRadius = 0.4F;
  /// 4 or 6.
  int wheelCount = 4;
  glm::vec3 bodySize{4.2F, 1.4F, 1.8F};  ///< length, height, width
  /// Per-vehicle prices in the paint and wheel shops.
  int paintPrice = 200;
  int wheelPrice = 300;
  /// Palette index of the factory paint.
  int factoryColour = 0;
};

/// The vehicles file: the shared palette and wheel sets, and every vehicle in display order.
struct VehicleCatalog {
  std::vector<PaintColour> palette;
  std::vector<WheelSet> wheelSets;
  std::vector<VehicleSpec> vehicles;
};

struct VehicleCatalogResult {
  VehicleCatalog catalog;
  /// Empty on success; otherwise names the vehicle and field.
  std::string error;
  [[nodiscard]] bool ok() const { return error.empty(); }
};

/// The name of vehicle `index`'s shared body material: the garage paints it, play draws with it.
[[nodiscard]] std::string bodyMaterialName(int index);

[[nodiscard]] VehicleCatalogResult parseVehicleCatalog(std::string_view text);
[[nodiscard]] VehicleCatalogResult loadVehicleCatalog(const std::string& path);

}  // namespace ringway
