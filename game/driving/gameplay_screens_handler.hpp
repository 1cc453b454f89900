#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/operation.hpp"

namespace ringway {

/// The overlay screens of the driving level scene (pause, level complete, level failed, the
/// optional card gift before completion). It unlocks the next level on completion, moves on to
/// the next level, restarts, goes home, and calls the ad display points at those moments.
/// Level controllers reach it through static operations acting on the scene's instance.
class GameplayScreensHandler : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "GameplayScreensHandler";
  static void describe(rw::TypeBuilder<GameplayScreensHandler>& type);
  /// Registers the static operations (`GameplayScreensHandler.LevelDidCompleted`, ...).
  static void describe(rw::StaticOperations& operations);

  rw::ObjectHandle PauseScreen;
  rw::ObjectHandle GCScreen;
  rw::ObjectHandle GFScreen;
  rw::ObjectHandle RandomCardScreen;
  /// The handler of the driving level scene now loaded; set when it starts.
  static rw::Handle<GameplayScreensHandler> Instance;
  bool GiveCardOnLevelComplete = false;

  void start() override;

  // Spelt so on purpose: the game calls the static operation "LevelDidCompleted" by name.
  static void LevelDidCompleted(rw::Engine& engine);
  static void ShowLevelCompleteScreen(rw::Engine& engine);
  static void LevelDidFailed(rw::Engine& engine);
  void LevelDidCompletedNonStatic();
  void LevelDidFailedNonStatic();
  void GiftDidGivenNonStatic();
  void PauseButtonPressed();
  void ResumeButtonPressed();
  void RestartButtonPressed();
  void HomeButtonPressed();
  void NextLevelButtonPressed();
};

}  // namespace ringway
