#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace ringway {

/// On the main menu's exit dialog: pauses while open; Yes quits, No closes the dialog.
class ExitButtonMainMenuHandler : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "ExitButtonMainMenuHandler";
  static void describe(rw::TypeBuilder<ExitButtonMainMenuHandler>& type);
  void start() override;
  void onDestroy() override;
  void ExitGameplayYesPressed();
  void ExitGameplayNoPressed();

 private:
  /// Set once Yes or No has been pressed: a dialog closed before its first frame must not pause
  /// the game when its start runs on the way out.
  bool closed = false;
  /// Whether this dialog slowed time, so that going away by any path gives it back.
  bool paused = false;
};

/// On the driving level's exit dialog: pauses while open; Yes leaves for the main menu through the
/// loading scene, No closes the dialog.
class ExitButtonGameplayHandler : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "ExitButtonGameplayHandler";
  static void describe(rw::TypeBuilder<ExitButtonGameplayHandler>& type);
  std::string GameplayExitSceneName = "MainMenu";
  void start() override;
  void onDestroy() override;
  void ExitGameplayYesPressed();
  void ExitGameplayNoPressed();

 private:
  /// Set once Yes or No has been pressed: a dialog closed before its first frame must not pause
  /// the game when its start runs on the way out.
  bool closed = false;
  /// Whether this dialog slowed time, so that going away by any path gives it back.
  bool paused = false;
};

}  // namespace ringway
