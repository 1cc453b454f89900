#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace ringway {

/// The level selection screen: shows the configured style group of level buttons, opens the
/// first "UnlockedLevelsCount" levels and locks the rest, remembers the level picked last and
/// starts it with the play button.
class SelectionSceneButtons : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "SelectionSceneButtons";
  static void describe(rw::TypeBuilder<SelectionSceneButtons>& type);

  /// What the screen writes to "TotalLevels" when it starts.
  static constexpr int LevelCount = 50;

  int sLevelNo = 0;
  int TotalLevels = LevelCount;
  rw::ObjectHandle LevelButtonsParent;
  std::vector<rw::ObjectHandle> LevelButtons;
  int UnlockedLevelsCount = 0;
  /// One group of level buttons per style.
  std::vector<rw::ObjectHandle> LevelButtonStyleParents;
  int SelectedLevelButtonStyle = 0;
  bool NotUsed = false;

  void start() override;

  void LevelDidSelected(int no);
  void NextButtonPressed();
  void BackButtonPress();
  void ProductsPurchaseButtonPressed();

 private:
  /// The style group to show: the configured one, or the first group that is set when the
  /// configured index names none (logged).
  rw::ObjectHandle chosenStyleGroup();
};

}  // namespace ringway
