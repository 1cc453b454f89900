#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/garage/vehicle_materials.hpp"

namespace ringway {

class VehicleLockController;
class VehiclesController;

/// The paint shop: picking a colour paints the shown vehicle's body materials at once as a
/// preview (gloss or matte), colours are bought per vehicle through the buttons' per-vehicle
/// locks, and only `Select` stores a colour, as an index under "Color" + n. Gloss and matte share
/// the index and the palette; the finish is not stored, so the next start shows gloss.
class VehiclesColorController : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "VehiclesColorController";
  static void describe(rw::TypeBuilder<VehiclesColorController>& type);

  /// Menu indexes of the carousel's gloss and matte shops.
  static constexpr int GlossMenu = 2;
  static constexpr int MatteMenu = 5;

  /// One record per garage vehicle, same index as the carousel's vehicles.
  std::vector<VehicleMaterials> vehicleMaterials;
  /// The carousel, found in the scene when the component wakes up.
  rw::Handle<VehiclesController> vehicleController;
  /// Gloss buttons; button i paints colour i and carries a per-vehicle lock.
  std::vector<rw::ObjectHandle> colorButtons;
  /// Matte buttons, each with its own per-vehicle lock.
  std::vector<rw::ObjectHandle> colorButtonsMat;
  std::vector<glm::vec4> VehicleColors;
  int SelectedColor = 0;
  int DefaultColor = 0;

  void awake() override;
  void start() override;

  void SetColor(int index);
  void SetMatColor(int index);
  void Buy();
  void BuyMat();
  void Select();
  void Back();

 private:
  void paint(int index, const std::vector<rw::ObjectHandle>& buttons, float finish);
  void buy(const std::vector<rw::ObjectHandle>& buttons);
  [[nodiscard]] int storedColor() const;
  /// The body materials of the carousel's shown vehicle, or null.
  [[nodiscard]] VehicleMaterials* shownMaterials();
};

/// The per-vehicle lock on button `index` of `buttons`, or null.
[[nodiscard]] VehicleLockController* lockOnButton(const std::vector<rw::ObjectHandle>& buttons, int index);

}  // namespace ringway
