#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

namespace ringway {

class TaskTimer;

/// One task level's place in the scene.
struct LevelInfoTasks {
  /// Where (and facing where) the vehicle starts.
  rw::ObjectHandle playerPos;
  /// The level's layout: road, rings and destination. Only the chosen one is active.
  rw::ObjectHandle levelObject;
  /// Celebration effect shown on completion.
  rw::ObjectHandle Sparkles;
};

/// The one controller of a task level: shows the chosen layout, places the chosen vehicle, starts
/// the five-minute countdown, keeps the coin total on screen and in "TotalCoins" every frame, and
/// leads to the time-up, failure or level-complete screens.
class GameTasksController : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "GameTasksController";
  static void describe(rw::TypeBuilder<GameTasksController>& type);

  /// The controller of the running task level; set when it awakens, empty once it is gone.
  static rw::Handle<GameTasksController> Instance;

  std::vector<LevelInfoTasks> levelsInfo;
  std::vector<rw::ObjectHandle> vehicles;
  rw::Handle<TaskTimer> TimeController;
  rw::Handle<rw::audio::AudioSource> NitroSound;
  rw::ObjectHandle BlackOut;
  rw::ObjectHandle NOS_Btn;
  rw::ObjectHandle NOS_Meter;
  rw::Handle<rw::ui::Text> TotalScoreText;
  rw::Handle<rw::ui::Text> ObjectiveText;
  rw::Handle<rw::ui::Text> TotalRingsText;
  rw::Handle<rw::ui::Text> CurrentRingText;
  rw::ObjectHandle ObjectiveScreen;
  rw::ObjectHandle timeUpScreen;
  rw::ObjectHandle GameFailedScreen;
  /// Index into `levelsInfo` of the chosen level, when it is one.
  std::optional<std::size_t> selectedLevelInfo;
  rw::ObjectHandle selectedVehicle;
  /// Coins a completed level pays on top of its rings.
  static constexpr int CompletionBonus = 500;
  int TotalScore = 0;
  /// What this controller last wrote to "TotalCoins"; a stored total that differs was changed by
  /// someone else this frame (a card gift, a rewarded video) and is taken in, not overwritten.
  int writtenTotal = 0;
  /// How many times each ring pays in this level: 2 when a bought doubler was waiting for it.
  int ringCoinMultiplier = 1;
  int levelNo = 0;
  int vehicleNo = 0;
  bool isGameOver = false;

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  void initLevels();
  void initVehicle();
  void initTimer();
  void initObjective();
  void showObjective(std::string Str);
  void showInfo();
  void hideObjective();
  void CloseObjective();
  /// Spelt so on purpose: the ring and pick-up bindings call it by this name.
  void IncreamentScore(int Score);
  void showTotalRingsCount(int count);
  void showCurrentRingsCount(int count);
  void NitroPickUp();
  void CloseNitro();
  void ResetCar();
  void StopBlinking();
  void timeUp();
  void GameComplete();
  void GameCompleteNow();
  void GameFailed();
  void GameFailedNow();
};

}  // namespace ringway
