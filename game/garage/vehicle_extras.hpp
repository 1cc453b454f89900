#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"
#include "game/garage/vehicle_trim.hpp"
#include "game/vehicles/vehicle_catalog.hpp"

namespace ringway {

/// Dresses a vehicle (its model's ground `groundOffset` below its origin) with everything the
/// garage can add: every skin pattern (a band over the roof in the pattern's material) and every
/// police-light set (two blinking lamps on the roof), each hidden, and the number plate at the
/// back (lettered with its text by a `PlateLettering`) and the company name, each with a text to
/// fill in. The vehicle's `VehicleTrim` (added when the model brought none) gets the plate.
struct GarageChoiceObjects {
  /// In the shops' order.
  std::vector<rw::ObjectHandle> patterns;
  std::vector<rw::ObjectHandle> policeLights;
  rw::Handle<rw::ui::Text> plate;
  rw::Handle<rw::ui::Text> companyName;
  rw::Handle<VehicleTrim> trim;
};
GarageChoiceObjects dressGarageChoices(rw::Scene& scene, rw::GameObject& vehicle, const VehicleSpec& spec,
                                       float groundOffset);

/// A garage vehicle's skin patterns and police-light sets, in the shops' order: the skin and light
/// menus show exactly one of each, the stored one or the pick being previewed.
class VehicleExtras : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "VehicleExtras";

  std::vector<rw::ObjectHandle> Patterns;
  std::vector<rw::ObjectHandle> PoliceLights;
  /// The number plate's text and the seats and plate style.
  rw::Handle<rw::ui::Text> PlateText;
  rw::Handle<rw::ui::Text> CompanyText;
  rw::Handle<VehicleTrim> Trim;

  /// Shows entry `index` of `entries` and hides the others; an index out of range hides them all.
  static void showOnly(const std::vector<rw::ObjectHandle>& entries, int index);
};

/// The garage's dressing of `model`: as in play, with the lists kept by a `VehicleExtras` on `holder`.
void dressGarageVehicle(rw::Scene& scene, rw::GameObject& holder, rw::GameObject& model,
                        const VehicleSpec& spec);

}  // namespace ringway
