#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/render/gltf/model_shelf.hpp"
#include "engine/render/material.hpp"
#include "game/vehicles/vehicle_catalog.hpp"

namespace ringway::content {

/// The wheel nodes of a vehicle model, in the vehicle kit's wheel order: the steered front axle
/// (left, right), then on a six-wheeled vehicle the middle axle, then the rear axle.
[[nodiscard]] std::vector<std::string_view> wheelNodeNames(int wheelCount);

/// The parts of a dressed vehicle.
struct VehicleDressing {
  /// The shell (what blinks, what the paint covers).
  rw::ObjectHandle body;
  /// One per wheel, in the kit's order.
  std::vector<rw::ObjectHandle> wheels;
};

/// Dresses a vehicle in its model: the "Body" node's mesh under `vehicle` with `paint` in place of
/// the model's "Paint" material and a brake light material of its own (lit by a `VehicleLights`
/// added to `vehicle`), and one object per wheel node. The model's ground sits `groundOffset`
/// below the vehicle's origin. A model without those nodes (a damaged file) shows a plain box of
/// the vehicle's size and drum wheels instead. A model with cabin glass gets two front seats seen
/// through it (the glass made see-through), coloured by a `VehicleTrim` added to `vehicle`.
VehicleDressing dressVehicle(rw::Scene& scene, rw::GameObject& vehicle, const VehicleSpec& spec,
                             const rw::render::gltf::ShelvedModel& model,
                             const rw::render::MaterialRef& paint, float groundOffset);

/// Fits a copy of the wheel under `wheel` (its own mesh renderer) with `rim` as its rim
/// material: the wheel shop's tyres take the shape of the vehicle's own wheels.
rw::GameObject& fitTyre(rw::Scene& scene, rw::GameObject& wheel, const rw::render::MaterialRef& rim,
                        const std::string& name);

}  // namespace ringway::content
