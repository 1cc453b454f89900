#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "game/shell/back_key_dialog.hpp"
#include "game/shell/back_steps.hpp"

namespace ringway {

/// The main menu's back key: closes the open exit dialog; otherwise closes the topmost open panel
/// or dialog of `Steps`; only on the bare main menu does it open the exit dialog.
class MainMenuBackHandler : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "MainMenuBackHandler";
  static void describe(rw::TypeBuilder<MainMenuBackHandler>& type);

  BackKeyDialog dialog;
  /// The menu's panels and dialogs, topmost first.
  std::vector<BackStep> Steps;

  void update() override;
  /// The main menu's exit button; it does not check for an open dialog.
  void GameExitButtonPressed();
};

}  // namespace ringway
