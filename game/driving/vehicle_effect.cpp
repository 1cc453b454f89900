/*
 * Blinks the listed meshes with an endless routine that StopBlinking has to end.
 */
#include "game/driving/vehicle_effect.hpp"

#include "engine/core/game_object.hpp"

namespace ringway {

namespace {

void showAll(const std::vector<rw::ObjectHandle>& meshes, bool visible) {
  for (const rw::ObjectHandle& mesh : meshes) {
    if (rw::GameObject* part = mesh.get()) {
      part->setActive(visible);
    }
  }
}

}  // namespace

void VehicleEffect::describe(rw::TypeBuilder<VehicleEffect>& type) {
  type.op("StartBlinking", &VehicleEffect::StartBlinking).op("StopBlinking", &VehicleEffect::StopBlinking);
}

void VehicleEffect::StartBlinking() {
  startRoutine("BlinkMesh", BlinkMesh());
}

void VehicleEffect::StopBlinking() {
  // Stopped first, then shown, since the routine may have left the parts hidden.
  stopRoutine("BlinkMesh");
  showAll(Meshes, true);
}

rw::Routine VehicleEffect::BlinkMesh() {
  for (;;) {
    // The wait comes first: with value false, the parts vanish after 0.2 s and return at 0.4 s.
    co_await rw::WaitSeconds{BlinkStep};
    showAll(Meshes, value);
    value = !value;
  }
}

}  // namespace ringway
