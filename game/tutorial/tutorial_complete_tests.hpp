#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/tutorial/tutorial_manager.hpp"

namespace ringway {

/// Button handlers of the tutorial's controls: each reports its step to the manager.
class TutorialCompleteTests : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "TutorialCompleteTests";
  static void describe(rw::TypeBuilder<TutorialCompleteTests>& type);

  rw::Handle<TutorialManager> Manager;

  void DriveCarPressed();    ///< step 1
  void RacePressed();        ///< step 2
  void BrakePressed();       ///< step 3
  void ControlCarPressed();  ///< step 4
  /// Removes this component at once.
  void AllHelpDone();

 private:
  void report(int step);
};

}  // namespace ringway
