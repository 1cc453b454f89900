/*
 * Swaps the chase camera for a drag orbit around the selected vehicle, and back again. Opening
 * hides the pause screen, HUD and objective panel, disables the back handler and moves the vehicle
 * to an ignored layer; closing undoes this from the state saved on opening. The back handler alone
 * is returned later, by the next update after closing.
 */
#include "game/cameras/look_around_mode.hpp"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/physics_layers.hpp"
#include "game/cameras/drag_mouse_orbit.hpp"
#include "game/tasks/game_tasks_controller.hpp"
#include "vehicle/chase_camera.hpp"

namespace ringway {
namespace {

void setActive(const rw::ObjectHandle& handle, bool active) {
  if (rw::GameObject* object = handle.get()) {
    object->setActive(active);
  }
}

}  // namespace

void LookAroundMode::describe(rw::TypeBuilder<LookAroundMode>& type) {
  type.op("Open", &LookAroundMode::Open).op("Close", &LookAroundMode::Close);
}

void LookAroundMode::moveVehicleTo(rw::GameObject& vehicle) {
  // The old layer is saved before it is overwritten, for the vehicle and then, by recursion, for
  // its whole tree of children.
  layers_.emplace_back(vehicle.handle(), vehicle.layer());
  vehicle.setLayer(IgnoredLayer);
  for (const rw::ObjectHandle& child : vehicle.children()) {
    if (rw::GameObject* part = child.get()) {
      moveVehicleTo(*part);
    }
  }
}

void LookAroundMode::restoreVehicleLayers() {
  for (const auto& [handle, layer] : layers_) {
    // Parts destroyed in the meantime are skipped.
    if (rw::GameObject* object = handle.get()) {
      object->setLayer(layer);
    }
  }
  layers_.clear();
}

void LookAroundMode::Open() {
  const GameTasksController* controller = GameTasksController::Instance.get();
  rw::GameObject* vehicle = controller != nullptr ? controller->selectedVehicle.get() : nullptr;
  DragMouseOrbit* around = orbit.get();
  rw::GameObject* eye = camera.get();
  // Opening twice must change nothing: a second pass would save the ignored layer as the original
  // one, and the vehicle would stay on it after closing.
  if (open_ || vehicle == nullptr || around == nullptr || eye == nullptr) {
    engine().log().warning("Nothing to look around: no vehicle or no camera");
    return;
  }
  open_ = true;
  handBackPending_ = false;
  if (rw::Component* back = backHandler.get()) {
    back->setEnabled(false);
  }
  setActive(pauseScreen, false);
  setActive(hud, false);
  const rw::GameObject* objective = objectivePanel.get();
  // Read before the panel is hidden, so closing does not show a panel that was already hidden.
  objectiveWasShown_ = objective != nullptr && objective->activeSelf();
  setActive(objectivePanel, false);
  setActive(overlay, true);
  if (auto* chase = eye->getComponent<rw::vehicle::VehicleChaseCamera>()) {
    chase->setEnabled(false);
  }
  moveVehicleTo(*vehicle);
  // Start from the chase view: the same yaw and pitch, at the same distance.
  const glm::vec3 offset = eye->transform().position() - vehicle->transform().position();
  const float reach = glm::length(offset);
  // Inverts the orbit's own placement, which puts the camera at minus distance along its forward
  // axis. An offset of (0, 3, -4) has length 5 and gives yaw 0, pitch asin(0.6), about 36.9
  // degrees, and distance 5. Near zero length there is no direction, so the orbit keeps its old
  // angles.
  if (reach > 1e-3F) {
    around->rotationYAxis = glm::degrees(std::atan2(-offset.x, -offset.z));
    around->rotationXAxis = DragMouseOrbit::ClampAngle(glm::degrees(std::asin(offset.y / reach)),
                                                       around->yMinLimit, around->yMaxLimit);
    around->distance = std::clamp(reach, around->distanceMin, around->distanceMax);
  }
  // Inertia left from an earlier session would turn the view without a drag.
  around->velocityX = 0.0F;
  around->velocityY = 0.0F;
  around->drag = false;
  // The orbit's sight line starts at the vehicle, whose own colliders would otherwise count as
  // obstacles and pull the camera in.
  around->Layermask = rw::physics::AllLayers & ~rw::physics::layerBit(IgnoredLayer);
  around->target = vehicle->handle();
  around->setEnabled(true);
}

void LookAroundMode::Close() {
  if (!open_) {
    return;
  }
  open_ = false;
  if (DragMouseOrbit* around = orbit.get()) {
    around->drag = false;
    around->setEnabled(false);
  }
  restoreVehicleLayers();
  if (rw::GameObject* eye = camera.get()) {
    if (auto* chase = eye->getComponent<rw::vehicle::VehicleChaseCamera>()) {
      chase->setEnabled(true);
      chase->snap();
    }
  }
  setActive(overlay, false);
  setActive(hud, true);
  if (objectiveWasShown_) {
    setActive(objectivePanel, true);
  }
  setActive(pauseScreen, true);
  handBackPending_ = true;
}

void LookAroundMode::update() {
  if (open_) {
    if (engine().input().backPressed()) {
      Close();
    }
    // Returning here leaves the hand-back to the next update, so the back press that closed this
    // mode is not also taken by the handler in the same frame.
    return;
  }
  if (handBackPending_) {
    handBackPending_ = false;
    if (rw::Component* back = backHandler.get()) {
      back->setEnabled(true);
    }
  }
}

}  // namespace ringway
