#include "app/demo.hpp"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "app/data_folder.hpp"
#include "app/game_session.hpp"
#include "app/run_hash.hpp"
#include "app/stop_signal.hpp"
#include "engine/core/date_clock.hpp"
#include "engine/ui/button.hpp"
#include "game/driving/autopilot.hpp"
#include "game/driving/gameplay_screens_handler.hpp"
#include "game/products/random_card_gift_generator.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/scene_names.hpp"
#include "game/shell/zolt_application.hpp"
#include "game/tasks/game_tasks_controller.hpp"
#include "game/tasks/rings_management.hpp"
#include "game/tasks/task_timer.hpp"
#include "vehicle/find_vehicle.hpp"
#include "vehicle/vehicle_controller.hpp"

namespace ringway {
namespace {

/// A level that takes longer than its countdown plus the result screens' wait has gone wrong.
constexpr double LevelLimitSeconds = 330.0;

/// The demo's calendar starts here whatever the date, so that the dates it stores, and with them
/// its run hash, are the same on every run of the same seed.
constexpr const char* CalendarStart = "2026-12-01 10:00:00";

enum class Outcome { Completed, Failed, TimeUp, Stuck };

const char* outcomeText(Outcome outcome) {
  switch (outcome) {
    case Outcome::Completed:
      return "completed";
    case Outcome::Failed:
      return "failed";
    case Outcome::TimeUp:
      return "time up";
    case Outcome::Stuck:
      return "did not finish";
  }
  return "";
}

bool shows(rw::Engine& engine, const char* name) {
  const rw::GameObject* object = engine.findAny(name);
  return object != nullptr && object->activeInHierarchy();
}

class Demo {
 public:
  Demo(GameSession& session, int fps, std::ostream& out)
      : session_(session), engine_(session.engine()), frame_(1.0F / static_cast<float>(fps)), out_(out) {}

  /// Runs frames until `done` holds or `seconds` of unscaled time pass.
  template <class Done>
  bool runUntil(Done done, double seconds) {
    const auto limit = static_cast<long>(seconds / frame_);
    for (long i = 0; i < limit && !stopRequested(); ++i) {
      if (done()) {
        return true;
      }
      session_.frame(frame_);
    }
    return done();
  }

  bool reachGamePlay() {
    // Through the loading scene: the level before is still showing until it takes over.
    runUntil([&] { return engine_.scenes().activeName() == scenes::Loading; }, 5.0);
    return runUntil(
        [&] {
          return engine_.scenes().activeName() == scenes::GamePlay &&
                 rw::vehicle::findPlayerVehicle(engine_).get() != nullptr;
        },
        30.0);
  }

  /// Presses the control of the object named `name` as a tap would: nothing happens when it is
  /// missing, hidden or not interactable.
  bool press(const std::string& name) {
    rw::GameObject* object = engine_.findAny(name);
    auto* button =
        object != nullptr && object->activeInHierarchy() ? object->getComponent<rw::ui::Button>() : nullptr;
    return button != nullptr && button->click();
  }

  /// From the main menu to `level` in play, the way a player gets there: play, the vehicle, the
  /// level selection screen, the level's button and play again. False when a step did not lead on.
  bool throughMenus(int level) {
    // The daily reward opens over the menu on a fresh install: close it unclaimed.
    runUntil([&] { return shows(engine_, "DailyRewardCloseButton"); }, 2.0);
    press("DailyRewardCloseButton");
    runUntil([] { return false; }, 0.1);
    if (!press("PlayButton") || !runUntil([&] { return shows(engine_, "VSPlayButton"); }, 2.0) ||
        !press("VSPlayButton") ||
        !runUntil([&] { return engine_.scenes().activeName() == scenes::LevelSelection; }, 10.0)) {
      return false;
    }
    runUntil([] { return false; }, 0.1);
    // One of the two button styles is shown; the hidden one ignores the press.
    const std::string number = std::to_string(level + 1);
    const bool chosen = press("SimpleLevel" + number) || press("ScrollLevel" + number);
    return chosen && press("LSPlayButton");
  }

  /// The level-complete screen's next-level button.
  bool nextLevel() { return press("/Canvas/GameCompleteScreen/NextButton"); }

  Outcome play(int level) {
    rw::vehicle::VehicleController* vehicle = rw::vehicle::findPlayerVehicle(engine_).get();
    vehicle->gameObject().addComponent<Autopilot>();
    const int coinsBefore = engine_.prefs().getInt(keys::TotalCoins);
    Outcome outcome = Outcome::Stuck;
    runUntil(
        [&] {
          if (shows(engine_, "RandomCardScreen")) {
            pickCard();
          }
          if (shows(engine_, "GameCompleteScreen")) {
            outcome = Outcome::Completed;
          } else if (shows(engine_, "TimeUpScreen")) {
            outcome = Outcome::TimeUp;
          } else if (shows(engine_, "GameFailScreen") || engine_.scenes().activeName() != scenes::GamePlay) {
            outcome = Outcome::Failed;
          }
          return outcome != Outcome::Stuck;
        },
        LevelLimitSeconds);
    report(level, coinsBefore, outcome);
    return outcome;
  }

 private:
  /// Takes the card gift as a player would: one card, then done.
  void pickCard() {
    if (rw::GameObject* screen = engine_.findAny("RandomCardScreen")) {
      if (auto* cards = screen->getComponent<RandomCardGiftGenerator>()) {
        cards->GiveRandomGiftWithSelectedLevel();
        cards->GiftMessage();
      }
    }
  }

  void report(int level, int coinsBefore, Outcome outcome) {
    const RingsManagement* rings = engine_.findComponent<RingsManagement>();
    const GameTasksController* controller = GameTasksController::Instance.get();
    const TaskTimer* timer = controller != nullptr ? controller->TimeController.get() : nullptr;
    const std::string left =
        timer != nullptr ? formatTimeSpan(std::max(0.0F, timer->CurrentTime), false) : "--:--";
    char line[160];
    std::snprintf(line, sizeof line, "Level %2d  rings %2d/%-2d  coins %+5d  time left %s  %s", level + 1,
                  rings != nullptr ? rings->currentShownRingIndex : 0,
                  rings != nullptr ? rings->totalRingsCount : 0,
                  engine_.prefs().getInt(keys::TotalCoins) - coinsBefore, left.c_str(), outcomeText(outcome));
    out_ << line << std::endl;
  }

  GameSession& session_;
  rw::Engine& engine_;
  float frame_;
  std::ostream& out_;
};

std::filesystem::path temporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "ringway-demo-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    return std::filesystem::temp_directory_path() / ("ringway-demo-" + std::to_string(::getpid()));
  }
  return pattern;
}

}  // namespace

int playDemo(const DemoSettings& settings, std::ostream& out, std::ostream& err) {
  const bool temporary = !settings.dataFolder.has_value();
  const std::filesystem::path folder = settings.dataFolder.value_or(temporaryFolder());
  // The demo starts from nothing; a player's progress is never replaced without being asked.
  if (!temporary && !settings.overwrite && DataFolder::holdsSavedData(folder)) {
    err << "ringway: " << folder.string()
        << " holds saved progress, which the demo would replace; give --demo-overwrite to start over "
           "there, or leave out --data-dir to play in a temporary folder\n";
    return 2;
  }
  if (auto error = DataFolder::empty(folder)) {
    err << "ringway: " << *error << '\n';
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();
  int completed = 0;
  double driven = 0.0;
  int coins = 0;
  std::string hash;
  {
    GameSession session(folder, settings.seed, settings.adsServer);
    Demo demo(session, settings.fps, out);
    rw::Engine& engine = session.engine();
    if (const auto start = rw::DateClock::parse(CalendarStart)) {
      engine.clock().set(*start);
    }
    session.launch();
    demo.runUntil([&] { return engine.scenes().activeName() == scenes::MainMenu; }, 30.0);
    // What the level selection writes when it opens on a fresh install.
    engine.prefs().setInt(keys::TotalLevels, 50);
    engine.prefs().setInt(keys::UnlockedLevelsCount,
                          std::max(1, engine.prefs().getInt(keys::UnlockedLevelsCount)));
    if (!demo.throughMenus(0)) {
      out << "The menus did not lead to level 1; starting it directly\n";
      engine.prefs().setInt(keys::SelectedLevel, 0);
      ZOLTApplication::LoadLevel(engine, scenes::GamePlay);
    }
    for (int level = 0; level < settings.levels && !stopRequested(); ++level) {
      if (!demo.reachGamePlay()) {
        if (!stopRequested()) {
          out << "Level " << level + 1 << " never started\n";
        }
        break;
      }
      const double startedAt = engine.time().unscaledTime;
      const Outcome outcome = demo.play(level);
      completed += outcome == Outcome::Completed ? 1 : 0;
      driven += engine.time().unscaledTime - startedAt;
      if (level + 1 == settings.levels) {
        break;
      }
      // On through the level-complete screen's button; after a failure the next level (locked to a
      // player) is started directly.
      const bool next = outcome == Outcome::Completed && demo.nextLevel();
      if (!next) {
        if (outcome == Outcome::Completed) {
          out << "The level-complete screen offered no next level; starting it directly\n";
        }
        engine.setTimeScale(1.0F);
        engine.prefs().setInt(keys::SelectedLevel, level + 1);
        ZOLTApplication::LoadLevel(engine, scenes::GamePlay);
      }
    }
    coins = engine.prefs().getInt(keys::TotalCoins);
    hash = runHash(session, folder);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  char summary[200];
  std::snprintf(summary, sizeof summary, "Demo: %d of %d levels completed, %d coins, %.0f s driven in %.1f s",
                completed, settings.levels, coins, driven, seconds);
  out << summary << '\n' << "run hash: " << hash << std::endl;
  if (temporary) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  return completed == settings.levels ? 0 : 1;
}

}  // namespace ringway
