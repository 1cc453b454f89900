/*
 * Counts CurrentTime down in sixtieths of a second and reports when it runs out. StartTimer() or
 * ResumeTimer() schedules a repeating TimerTickMS(), which subtracts Interval and lets TimeOver()
 * test for the end. Separately, update() formats the amount every frame, and that formatting also
 * raises or hides the hurry warning. isRunning tells whether ticks are to be scheduled or
 * cancelled, which keeps a second chain of ticks from starting.
 */
#include "game/tasks/task_timer.hpp"

#include <cmath>
#include <cstdlib>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "game/tasks/game_tasks_controller.hpp"

namespace ringway {
namespace {

/// A decimal of at least two digits, zero-padded; a negative value keeps its sign in front.
std::string twoDigits(long long value) {
  // The sign is set aside so that padding works on digits alone: -4 becomes "4", then "04", then
  // "-04".
  std::string digits = std::to_string(std::llabs(value));
  if (digits.size() < 2) {
    digits.insert(0, 2 - digits.size(), '0');
  }
  return value < 0 ? "-" + digits : digits;
}

// The hurry band, in sixtieths of a second.
constexpr float HurryLow = 650.0F;
constexpr float HurryHigh = 700.0F;

}  // namespace

// The timer passes sixtieths as if they were seconds, so 18000 (five minutes) splits into 5 hours
// and 0 minutes and prints "05:00". Hours wrap at 24.
std::string formatTimeSpan(double seconds, bool withSeconds) {
  // A time span keeps whole milliseconds; its components share the sign of the whole.
  const long long milliseconds = std::llround(seconds * 1000.0);
  const long long wholeSeconds = milliseconds / 1000;  // truncates toward zero, as a time span does
  const long long hours = (wholeSeconds / 3600) % 24;
  const long long minutes = (wholeSeconds / 60) % 60;
  const long long secs = wholeSeconds % 60;
  std::string text = twoDigits(hours) + ":" + twoDigits(minutes);
  if (withSeconds) {
    text += ":" + twoDigits(secs);
  }
  return text;
}

void TaskTimer::describe(rw::TypeBuilder<TaskTimer>& type) {
  type.op("StartTimer", &TaskTimer::StartTimer)
      .op("TimerTickMS", &TaskTimer::TimerTickMS)
      .op("TimeOver", &TaskTimer::TimeOver)
      .op("InitHuury", &TaskTimer::InitHuury)
      .op("HideHurry", &TaskTimer::HideHurry)
      .op("ResetTimer", &TaskTimer::ResetTimer)
      .op("StopTimer", &TaskTimer::StopTimer)
      .op("PauseTimer", &TaskTimer::PauseTimer)
      .op("ResumeTimer", &TaskTimer::ResumeTimer);
}

void TaskTimer::start() {
  if (rw::GameObject* hurry = HurryText.get()) {
    hurry->setActive(false);
  }
  // True holds the warning back until InitHuury() clears it, or until an amount above the band
  // does so sooner.
  isHurry = true;
  invoke(&TaskTimer::InitHuury, 5.0F);
}

void TaskTimer::update() {
  CurrentTimeSeconds = CurrentTime / 60.0F;
  formatedTime = GetTImeValueFormated();
  showText(GetTImeValueFormated());
}

void TaskTimer::scheduleTicks() {
  // With Interval 7 a tick comes about every 0.117 s and takes off 7, which keeps the rate at 60
  // per second for other intervals too.
  const float period = Interval / 60.0F;
  invokeRepeating(&TaskTimer::TimerTickMS, period, period);
}

void TaskTimer::StartTimer(float startTime) {
  if (isRunning) {
    // Without this a restart would leave the old ticks running beside the new ones.
    cancelInvoke(&TaskTimer::TimerTickMS);
  }
  scheduleTicks();
  CurrentTime = startTime;
  isRunning = true;
  showText(GetTImeValueFormated());
}

void TaskTimer::TimerTickMS() {
  CurrentTime -= Interval;
  TimeOver();
}

void TaskTimer::TimeOver() {
  // The last tick can overshoot: 3 minus 7 leaves -4, hence a test for zero or less, not equality.
  if (CurrentTime > 0.0F) {
    return;
  }
  engine().log().info("Time's Up . . . . .. . . . .  .");
  cancelInvoke(&TaskTimer::TimerTickMS);
  if (GameTasksController* controller = gController.get()) {
    controller->timeUp();
  } else {
    engine().log().error("TaskTimer has no level controller to tell that the time is up");
  }
}

std::string TaskTimer::GetTImeValueFormated() {
  std::string text = formatTimeSpan(static_cast<double>(CurrentTime), isCheckPointFormat);
  const float v = CurrentTime;
  // The band is 50 wide, so ticks of 7 cannot step over it. The hiding call 5 seconds later clears
  // isHurry, but by then ticking has taken off about 300, well below the band, so the warning does
  // not repeat.
  if (v > HurryLow && v <= HurryHigh && !isHurry) {
    isHurry = true;
    if (rw::GameObject* hurry = HurryText.get()) {
      hurry->setActive(true);
    }
    invoke(&TaskTimer::HideHurry, 5.0F);
  } else if (v > HurryHigh && isHurry) {
    // Reached when the amount is set back above the band, which readies the warning for another
    // run.
    HideHurry();
  }
  return text;
}

void TaskTimer::InitHuury() {
  isHurry = false;
}

void TaskTimer::HideHurry() {
  if (rw::GameObject* hurry = HurryText.get()) {
    hurry->setActive(false);
  }
  isHurry = false;
}

void TaskTimer::ResetTimer() {
  // Changes only the amount; ticks that are running go on, and stopped ones stay stopped.
  CurrentTime = MaxTime;
}

void TaskTimer::StopTimer() {
  // CurrentTime is kept, so ResumeTimer() continues from the same amount, its first tick coming a
  // full period later.
  if (isRunning) {
    isRunning = false;
    cancelInvoke(&TaskTimer::TimerTickMS);
  }
}

void TaskTimer::PauseTimer() {
  StopTimer();
}

void TaskTimer::ResumeTimer() {
  if (!isRunning) {
    scheduleTicks();
    isRunning = true;
  }
}

void TaskTimer::showText(const std::string& text) {
  if (rw::ui::Text* display = TimerText.get()) {
    display->text = text;
  }
}

}  // namespace ringway
