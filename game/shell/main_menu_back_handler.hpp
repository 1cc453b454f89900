#pragma once

#include "engine/core/component.hpp"
#include "game/shell/back_key_dialog.hpp"

namespace ringway {

/// The main menu's back key: opens the exit dialog, or closes the open one.
class MainMenuBackHandler : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "MainMenuBackHandler";
  static void describe(rw::TypeBuilder<MainMenuBackHandler>& type);

  BackKeyDialog dialog;

  void update() override;
  /// The main menu's exit button; it does not check for an open dialog.
  void GameExitButtonPressed();
};

}  // namespace ringway
