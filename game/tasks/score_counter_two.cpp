#include "game/tasks/score_counter_two.hpp"

#include <string>

namespace ringway {

namespace {

/// Raises `shown` by one toward `target` and writes it to `display`; a figure already at or above
/// its target leaves its display as the scene set it.
void countUp(int target, int& shown, const rw::Handle<rw::ui::Text>& display) {
  if (shown < target) {
    ++shown;
    if (rw::ui::Text* text = display.get()) {
      text->text = std::to_string(shown);
    }
  }
}

/// Scaled seconds between two counting steps: short enough to resume on the very next frame.
constexpr float StepWait = 0.001F;

}  // namespace

void ScoreCounterTwo::describe(rw::TypeBuilder<ScoreCounterTwo>& type) {
  type.op("StartCountingDistance", &ScoreCounterTwo::StartCountingDistance)
      .op("StartCountingDamage", &ScoreCounterTwo::StartCountingDamage)
      .op("StartCountingCoins", &ScoreCounterTwo::StartCountingCoins);
}

void ScoreCounterTwo::StartCountingDistance() {
  startCounter();
}
void ScoreCounterTwo::StartCountingDamage() {
  startCounter();
}
void ScoreCounterTwo::StartCountingCoins() {
  startCounter();
}

void ScoreCounterTwo::startCounter() {
  startRoutine("ScoreUpdater", ScoreUpdater());
}

rw::Routine ScoreCounterTwo::ScoreUpdater() {
  for (;;) {
    countUp(score, displayScore, scoreUIDistance);
    countUp(scoreDamage, displayScoreDamage, scoreUIDamage);
    countUp(scoreCoins, displayScoreCoins, scoreUICoins);
    co_await rw::WaitSeconds{StepWait};
  }
}

void ScoreCounterTwo::onDisable() {
  stopRoutine("ScoreUpdater");
}

}  // namespace ringway
