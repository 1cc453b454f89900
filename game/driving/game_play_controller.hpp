#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

namespace ringway {

class SoundController;

/// One driving level of the scene.
struct LevelInfo {
  /// The vehicle's start: its position and rotation are copied.
  rw::ObjectHandle StartingPosition;
  std::string LevelObjectiveText;
  /// Chances left; starts again from this value whenever the scene loads.
  int NoOfChances = 3;
  /// Parent of every object that belongs to this level only.
  rw::ObjectHandle LevelObjects;
  /// Coins paid on completion.
  int PrizeMoney = 0;
};

/// The controller of a driving level (the parking challenges): activates the chosen level, spawns
/// the chosen vehicle at its start, shows the objective, counts chances through the game-over
/// effect and respawn, pays the prize and advances the per-mode unlock counters.
class GamePlayController : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "GamePlayController";
  static void describe(rw::TypeBuilder<GamePlayController>& type);

  rw::ObjectHandle CurrentVehicle;
  rw::ObjectHandle PreviousVehicle;
  std::vector<rw::Template> Vehicles;
  std::vector<LevelInfo> Levels;
  /// Index into `Levels` of the level in play, once `InitLevels` ran for a valid level.
  std::optional<std::size_t> SelectedLevelInfo;
  int SelectedLevel = 0;
  int SelectedVehicle = 0;
  int SelectedMode = 0;
  rw::ObjectHandle GameOverEffect;
  rw::ObjectHandle DrivingCamera;
  int TotalLevels = 0;
  bool isGameOver = false;
  rw::ObjectHandle TimesUpScreen;
  rw::ObjectHandle ObjectiveController;
  rw::Handle<rw::ui::Text> ObjectiveText;
  rw::Handle<SoundController> sound;
  rw::Handle<rw::ui::Text> GemsCount;
  rw::Handle<rw::ui::Text> NoOfChances;

  void start() override;

  void InitLevels();
  void InitVehicle();
  void ObjectiveDisplay();
  void Ok_ObjectiveClick();
  void ResetButtonPressed();
  void GameOver();
  void ShowGameOverEffect();
  void RestartGamePlay();
  void NormalStateOfVehicle();
  void GameComplete();
  void CareerModeLevelComplete();
  void TimeModeLevelComplete();
  void FuelModeLevelComplete();
  void NightModeLevelComplete();
  void TimesUp();
  void GameFailedOnTimesUp();
  void PauseButtonPressed();
  void ResumeButtonPressed();
  void RestartButtonPressed();
  void HomeButtonPressed();
  void NextLevelButtonPressed();
  void GrayScaleEffect(bool on);

 private:
  LevelInfo* selected();
  void Check_NoOfChancesLeft();
  void spawnVehicle();
  void modeLevelComplete(std::string_view counterKey, std::string_view totalKey);
  void click();
};

}  // namespace ringway
