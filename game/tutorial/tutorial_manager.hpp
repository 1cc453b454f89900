#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/tutorial/tutorial_help.hpp"

namespace ringway {

/// Walks the player through the help panels of a scene: each step's panel shows after its delay
/// and stays until its control reports the step done, then the next step is scheduled.
class TutorialManager : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "TutorialManager";
  static void describe(rw::TypeBuilder<TutorialManager>& type);

  std::vector<TutorialHelp> Tutorial;
  /// The step that is scheduled or showing.
  int CurrentHelpToShowShownIndex = 0;
  /// The parent of all tutorial interface: shown at the start, destroyed when all is done.
  rw::ObjectHandle TutorialUIParent;

  void start() override;

  /// Step `ind` was done. Completing the last step ends the tutorial even out of turn; any other
  /// step out of turn does nothing.
  void TutorialHelpDidCompleted(int ind);
  void ScheduleHelpWithIndex(int ind);
  /// Shows the current step's panel (reached by the delayed call "ShowHelp").
  void ShowHelp();
  /// Destroys the tutorial interface at once.
  void AllHelpDone();

 private:
  [[nodiscard]] bool isStep(int ind) const { return ind >= 0 && ind < static_cast<int>(Tutorial.size()); }
  [[nodiscard]] const TutorialHelp& step(int ind) const { return Tutorial[static_cast<std::size_t>(ind)]; }
  void scheduleCurrent();
};

}  // namespace ringway
