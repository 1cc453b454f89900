/*
 * Runs a course as a sequence in which one target shows at a time. start() collects and hides the
 * child rings, then shows the first; each TriggeredWithCar() hides the current ring and shows the
 * next or the destination. currentShownRingIndex is both the index of the showing ring and the
 * number already passed, so it equals totalRingsCount once the destination shows. The level
 * controller is optional: without it the chain still advances, but no score or counts are
 * reported.
 */
#include "game/tasks/rings_management.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/interface/object_switch.hpp"
#include "game/tasks/game_tasks_controller.hpp"

namespace ringway {
void RingsManagement::describe(rw::TypeBuilder<RingsManagement>& type) {
  type.op("TriggeredWithCar", &RingsManagement::TriggeredWithCar);
}

void RingsManagement::start() {
  const std::vector<rw::ObjectHandle> children = gameObject().children();
  totalRingsCount = static_cast<int>(children.size());
  ringsArray.assign(children.size(), {});
  // Hidden before the rings are examined, so that the branch for an empty course can show it
  // again.
  setActive(destinationPoint, false);
  GameTasksController* controller = GameTasksController::Instance.get();
  if (controller != nullptr) {
    controller->showTotalRingsCount(totalRingsCount);
  }
  for (std::size_t i = 0; i < children.size(); ++i) {
    ringsArray[i] = children[i];
    setActive(ringsArray[i], false);
  }
  if (ringsArray.empty()) {
    // A course without rings cannot start; show the goal so the level can still be finished.
    engine().log().error("RingsManagement on '" + gameObject().name() + "' has no rings");
    setActive(destinationPoint, true);
    objectToPoint = destinationPoint;
  } else {
    setActive(ringsArray[0], true);
    objectToPoint = ringsArray[0];
  }
  if (controller != nullptr) {
    controller->showCurrentRingsCount(currentShownRingIndex);
  }
}

void RingsManagement::TriggeredWithCar() {
  if (currentShownRingIndex >= totalRingsCount) {
    // Only a ring that shows can be passed; a report now has no ring to hide.
    engine().log().error("A ring pass was reported while the destination shows");
    return;
  }
  setActive(BlackOut, true);
  GameTasksController* controller = GameTasksController::Instance.get();
  if (controller != nullptr) {
    controller->IncreamentScore(100);
  }
  // Must come before the increment, while the index still names the ring just passed.
  setActive(ringsArray[static_cast<std::size_t>(currentShownRingIndex)], false);
  ++currentShownRingIndex;
  if (controller != nullptr) {
    controller->showCurrentRingsCount(currentShownRingIndex);
  }
  // With three rings, the third pass raises the index from 2 to 3; 3 < 3 fails, so the destination
  // shows instead of reading past the array.
  if (currentShownRingIndex < totalRingsCount) {
    objectToPoint = ringsArray[static_cast<std::size_t>(currentShownRingIndex)];
    setActive(objectToPoint, true);
  } else {
    setActive(destinationPoint, true);
    objectToPoint = destinationPoint;
  }
  playRingSound();
}

void RingsManagement::playRingSound() {
  if (const SoundManager* sounds = SoundManager::Instance.get()) {
    if (rw::audio::AudioSource* source = sounds->ringCollectAudioSource.get()) {
      source->play();
    }
  }
}

}  // namespace ringway
