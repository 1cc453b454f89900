/*
 * Keeps one dialog open at a time by watching the scene late in each frame, without being told
 * about dialogs. lateUpdate refreshes the known dialogs, forgets the shown one if it has closed,
 * hides newcomers and then brings back the oldest waiting one. A changed time scale is recognised
 * by comparing it with the value left at the end of the previous pass.
 */
#include "game/dialogs/dialog_queue.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace ringway {
namespace {

bool isOpen(const rw::ObjectHandle& dialog) {
  // A closed dialog can stay reachable until the end of the frame, so a live pointer alone does
  // not mean open.
  const rw::GameObject* object = dialog.get();
  return object != nullptr && !object->destroyed() && object->activeInHierarchy();
}

}  // namespace

void DialogQueue::describe(rw::TypeBuilder<DialogQueue>& /*type*/) {}

void DialogQueue::awake() {
  lastTimeScale_ = engine().timeScale();
}

void DialogQueue::findDialogs() {
  const auto& objects = gameObject().scene().objects();
  seenObjects_ = objects.size();
  known_.clear();
  for (const auto& object : objects) {
    if (!object->destroyed() && std::find(Dialogs.begin(), Dialogs.end(), object->name()) != Dialogs.end()) {
      // Scene order is kept because it settles which dialog stays when two appear in one frame.
      known_.push_back(object->handle());
    }
  }
}

bool DialogQueue::isWaiting(const rw::ObjectHandle& dialog) const {
  return std::any_of(waiting_.begin(), waiting_.end(), [&](const Waiting& w) { return w.dialog == dialog; });
}

std::vector<rw::ObjectHandle> DialogQueue::waiting() const {
  std::vector<rw::ObjectHandle> dialogs;
  for (const Waiting& w : waiting_) {
    dialogs.push_back(w.dialog);
  }
  return dialogs;
}

void DialogQueue::lateUpdate() {
  if (gameObject().scene().objects().size() != seenObjects_) {
    findDialogs();
  }
  if (!isOpen(shown_)) {
    shown_ = {};
  }
  // Dialogs shown since the last frame, in scene order: the first may stay, the others wait.
  // A waiting dialog shown again by its own opener goes back to its place in the queue.
  for (const rw::ObjectHandle& dialog : known_) {
    if (dialog == shown_ || !isOpen(dialog)) {
      continue;
    }
    if (shown_.isNull()) {
      shown_ = dialog;
      // The dialog takes the free place now, so its queue entry must go or it would be shown again
      // later.
      waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(),
                                    [&](const Waiting& w) { return w.dialog == dialog; }),
                     waiting_.end());
      continue;
    }
    dialog.get()->setActive(false);
    if (!isWaiting(dialog)) {
      Waiting entry{dialog, std::nullopt};
      // If the last scale was 1 and the newcomer set 0.1, its entry keeps 0.1 and 1 is put back. A
      // second newcomer in the same pass then sees no difference and stores none.
      if (engine().timeScale() != lastTimeScale_) {
        entry.timeScale = engine().timeScale();
        engine().setTimeScale(lastTimeScale_);
      }
      waiting_.push_back(entry);
      engine().log().info("Dialog " + dialog.get()->name() + " waits for " + shown_.get()->name());
    }
  }
  // The open one has closed: the oldest waiting dialog that still exists comes next.
  while (shown_.isNull() && !waiting_.empty()) {
    const Waiting next = waiting_.front();
    waiting_.pop_front();
    if (rw::GameObject* object = next.dialog.get(); object != nullptr && !object->destroyed()) {
      object->setActive(true);
      shown_ = next.dialog;
      if (next.timeScale) {
        engine().setTimeScale(*next.timeScale);
      }
    }
  }
  // Read after the queue's own changes, so a difference in the next pass comes from elsewhere.
  lastTimeScale_ = engine().timeScale();
}

}  // namespace ringway
