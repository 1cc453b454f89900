#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/ui_group.hpp"

namespace ringway {

class TaskTimer;
class TutorialManager;

/// Keeps the driving hints fair and out of the way, on the tutorial's root object:
/// - the countdown is paused from the start of the tutorial until its last hint is answered (the
///   root is destroyed then, and with it this component, which lets the countdown run on);
/// - while the level's objective panel shows, the hints stay invisible and untouchable, so only
///   one panel is ever on screen; the hint waiting underneath appears once the objective closes;
/// - `MarkSeen` (bound to the last hint's answer) records that the hints were seen, so that they
///   are not shown again on a restart or a later visit;
/// - Return (a gamepad's A) answers the hint showing, as its button would.
class TutorialHold : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "TutorialHold";
  static void describe(rw::TypeBuilder<TutorialHold>& type);

  rw::Handle<TutorialManager> manager;
  rw::Handle<TaskTimer> timer;
  rw::ObjectHandle objectivePanel;
  /// On the same object; hides the hints while the objective shows.
  rw::Handle<rw::ui::UIGroup> group;

  [[nodiscard]] bool holding() const { return holding_; }

  void MarkSeen();
  void update() override;
  void onDestroy() override;

 private:
  bool holding_ = false;
};

}  // namespace ringway
