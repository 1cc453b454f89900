#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

namespace ringway {

class GameTasksController;

/// The countdown of a task level. It counts an amount in sixtieths of a second down by
/// `Interval` on a repeating call every `Interval`/60 s of game time (so it halts while time is
/// stopped), shows it every frame as "MM:SS" (through a time-span split whose hours read as
/// minutes), raises a hurry warning once around 11 seconds before the end, and calls the level
/// controller's `timeUp` when the amount reaches zero.
class TaskTimer : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "TaskTimer";
  static void describe(rw::TypeBuilder<TaskTimer>& type);

  float MaxTime = 0.0F;
  float CurrentTime = 0.0F;
  float CurrentTimeSeconds = 0.0F;
  float Interval = 7.0F;
  std::string formatedTime;
  rw::Handle<rw::ui::Text> TimerText;
  rw::Handle<GameTasksController> gController;
  rw::ObjectHandle HurryText;
  bool isHurry = false;
  bool isRunning = false;
  bool isCheckPointFormat = false;

  void start() override;
  void update() override;

  void StartTimer(float startTime);
  void TimerTickMS();
  void TimeOver();
  /// The display text; also runs the hurry test.
  std::string GetTImeValueFormated();
  void InitHuury();
  void HideHurry();
  void ResetTimer();
  void StopTimer();
  void PauseTimer();
  void ResumeTimer();

 private:
  void scheduleTicks();
  void showText(const std::string& text);
};

/// The time-span text of an amount read as seconds: "HH:MM", or "HH:MM:SS" with `withSeconds`.
/// Negative components print with their sign ("-04").
[[nodiscard]] std::string formatTimeSpan(double seconds, bool withSeconds);

}  // namespace ringway
