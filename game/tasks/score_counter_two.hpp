#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/text.hpp"

namespace ringway {

/// Rolls the three figures of a score panel (distance, damage, coins) up to their targets, one
/// unit per frame for each running counter. Counting never goes down and never ends: a target
/// raised later is counted up to as well. Halts while time is stopped.
class ScoreCounterTwo : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "ScoreCounterTwo";
  static void describe(rw::TypeBuilder<ScoreCounterTwo>& type);

  int score = 0;
  int displayScore = 0;
  rw::Handle<rw::ui::Text> scoreUIDistance;
  int scoreDamage = 0;
  int displayScoreDamage = 0;
  rw::Handle<rw::ui::Text> scoreUIDamage;
  int scoreCoins = 0;
  int displayScoreCoins = 0;
  rw::Handle<rw::ui::Text> scoreUICoins;

  /// Each starts one more counter; every counter advances all three figures.
  void StartCountingDistance();
  void StartCountingDamage();
  void StartCountingCoins();
  rw::Routine ScoreUpdater();

  /// Counting ends when the component is disabled.
  void onDisable() override;

 private:
  void startCounter();
};

}  // namespace ringway
