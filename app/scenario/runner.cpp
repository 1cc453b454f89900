/*
 * Runs a scenario file against the game without a player: it reads, parses and screens the file,
 * prepares the data folder, then executes the commands in order. Each command is looked up by kind
 * in one table, whose row says what must exist first and which function acts. The commands share
 * one lazily created session, the advertisement server address and a running summary. Time moves
 * in fixed steps of 1/fps, and a stop request is honoured between frames and between commands. A
 * row's function returns false to end the run, and the summary is finally turned into a process
 * exit status.
 */
#include "app/scenario/runner.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>

#include "app/data_folder.hpp"
#include "app/game_session.hpp"
#include "app/run_hash.hpp"
#include "app/scenario/availability.hpp"
#include "app/scenario/condition_check.hpp"
#include "app/scenario/parser.hpp"
#include "app/scenario/state_dump.hpp"
#include "app/stop_signal.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/input.hpp"
#include "engine/render/render_device.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "game/ads/ad_framework.hpp"
#include "game/ads/ad_network_sdk.hpp"
#include "game/ads/ad_sandbox.hpp"
#include "game/driving/autopilot.hpp"
#include "game/screenshots/screenshot_folder.hpp"
#include "vehicle/find_vehicle.hpp"
#include "vehicle/vehicle_controller.hpp"

namespace ringway::scenario {
namespace {

/// Scenario files are small; anything larger is not one.
constexpr std::uintmax_t MaxScenarioBytes = std::uintmax_t{4} * 1024 * 1024;

// Gives a scenario literal the form that component and static operations take as an argument. Each
// `std::get` must name the type that `kind()` reports, because a mismatch throws
// `std::bad_variant_access`.
rw::Value toValue(const Literal& literal) {
  switch (literal.kind()) {
    case LiteralKind::Int:
      return std::get<std::int64_t>(literal.value);
    case LiteralKind::Float:
      return std::get<double>(literal.value);
    case LiteralKind::String:
      return std::get<std::string>(literal.value);
    case LiteralKind::Bool:
      return std::get<bool>(literal.value);
  }
  // Reached just for a kind outside the four cases; the result is then a default-constructed
  // value.
  return {};
}

// Stores a literal under the setter that matches its kind, narrowing integers to 32 bits and
// decimals to single precision. A bool goes through `setInt`, so `true` is stored as 1 and `false`
// as 0.
void writePreference(rw::PreferenceStore& prefs, const std::string& key, const Literal& value) {
  switch (value.kind()) {
    case LiteralKind::Int:
      prefs.setInt(key, static_cast<std::int32_t>(std::get<std::int64_t>(value.value)));
      break;
    case LiteralKind::Float:
      prefs.setFloat(key, static_cast<float>(std::get<double>(value.value)));
      break;
    case LiteralKind::String:
      prefs.setString(key, std::get<std::string>(value.value));
      break;
    case LiteralKind::Bool:
      prefs.setInt(key, std::get<bool>(value.value) ? 1 : 0);
      break;
  }
}

// Turns a duration into a number of frames, rounding up so that the frames cover at least the time
// asked for. At 60 fps, 0.11 s is 6.6 frames and gives 7.
std::int64_t framesFor(double seconds, int fps) {
  // The parser bounds durations to a day; the clamp keeps the conversion defined whatever
  // reaches it (a double past the int64 range is undefined to convert).
  constexpr double MostFrames = 1e15;
  // A hair under a whole frame count still means that count (0.1 s at 60 fps is 6 frames).
  const double frames = std::ceil(seconds * fps - 1e-6);
  // Written as a negated test so that NaN, which compares false with everything, also gives 0.
  // Zero seconds ends here too, since the small subtraction leaves nothing above zero after
  // rounding up.
  if (!(frames > 0.0)) {
    return 0;
  }
  // The cap of 1e15 is far below the int64 limit of about 9.2e18, so the cast is defined even for
  // an infinite duration.
  return static_cast<std::int64_t>(std::min(frames, MostFrames));
}

}  // namespace

// `adsServer_` is copied from the member `settings_`, not from the parameter, which has already
// been moved from. Members are initialized in declaration order, so `settings_` must stay declared
// before `adsServer_`. The stream is not owned and has to outlive the runner.
ScenarioRunner::ScenarioRunner(RunSettings settings, std::ostream& out)
    : settings_(std::move(settings)), out_(out), adsServer_(settings_.adsServer) {}

// Defined in this source file because deleting a `GameSession` through a smart pointer needs the
// complete type, which is included here.
ScenarioRunner::~ScenarioRunner() = default;

// Returns the current session, building one on first use or after `fresh` has dropped the last.
// Commands that may come before `launch`, such as those for preferences and the clock, go through
// here, so a session can exist without a launched game. A new session takes the server address
// held at that moment.
GameSession& ScenarioRunner::session() {
  if (!session_) {
    session_ = std::make_unique<GameSession>(settings_.dataFolder, settings_.seed, adsServer_);
    if (settings_.screenshotFolder) {
      installScreenshotFolder(session_->engine(), *settings_.screenshotFolder);
    }
    // A screen that cannot be attached is logged and the run goes on, so commands that draw
    // nothing still work. A later `screenshot` has to check for the device itself.
    if (settings_.attachScreen) {
      if (auto error = settings_.attachScreen(session_->engine())) {
        session_->log().error("This run cannot draw: " + *error);
      }
    }
  }
  return *session_;
}

// Gives the session once a scene has been launched, otherwise prints the failure and returns null,
// so callers must not report it again. Both tests are needed, because a preference or clock
// command can create a session before any launch.
GameSession* ScenarioRunner::launchedSession(const Command& command) {
  if (!session_ || !session_->launched()) {
    fail(command, "the game has not been launched");
    return nullptr;
  }
  return session_.get();
}

// Prints the failure and always returns false, so that a command can end with `return fail(...)`.
// It leaves the passed and failed counts alone; `expectation` and `waitUntil` keep those
// themselves.
bool ScenarioRunner::fail(const Command& command, const std::string& actual) {
  out_ << "FAIL line " << command.line << ": " << command.source << " \u2014 actual: " << actual << '\n';
  return false;
}

// Advances the game by up to `count` frames, each of the same length whatever the real time taken;
// at 60 fps that is about 0.0167 s. A stop request ends the loop early, so fewer frames may run.
// The session must already exist and the fps must not be zero.
void ScenarioRunner::runFrames(std::int64_t count) {
  const float frameSeconds = 1.0F / static_cast<float>(settings_.fps);
  for (std::int64_t i = 0; i < count && !stopRequested(); ++i) {
    session_->frame(frameSeconds);
  }
}

// Executes the commands until the list ends, one returns false or a stop is requested. All three
// ways out pass through the hash and the teardown below.
RunSummary ScenarioRunner::run(const Script& script) {
  for (const Command& command : script.commands) {
    if (stopRequested()) {
      summary_.stopped = true;
      break;
    }
    if (!execute(command)) {
      summary_.stopped = true;
      break;
    }
  }
  // The hash reads the live session, so it must be taken before the reset. There is no session
  // when no command created one, or when `fresh` came last, and the summary then keeps its initial
  // hash.
  if (session_) {
    summary_.runHash = runHash(*session_, settings_.dataFolder);
  }
  // Ending the session here, not in the destructor, makes its closing work, such as flushing the
  // store, complete before the caller sees the summary.
  session_.reset();
  return summary_;
}

/// The runner's commands, one row per `CommandKind` in its order: what each needs before it can
/// run and what it does. A friend of the runner, so that the rows can reach its parts.
struct ScenarioCommands {
  // `execute` treats `Game` and `Drawing` alike, asking for a launched game; the difference
  // between them is read by `commandNeedsDrawing`.
  enum class Needs : std::uint8_t {
    /// Runs at any point (it creates the session when it needs one, or checks by itself).
    Nothing,
    /// Fails with "the game has not been launched" before a `launch`.
    Game,
    /// As `Game`, and only in a run that draws: screened out before the run starts.
    Drawing,
  };

  // `run` is a plain function pointer, so a lambda used in the table must not capture anything;
  // all it needs comes through the two parameters.
  struct Row {
    CommandKind kind;
    Needs needs;
    /// False when the run cannot go on.
    bool (*run)(ScenarioRunner& runner, const Command& command);
  };

  /// The launched session; only called for rows that need the game.
  static GameSession& game(ScenarioRunner& r) { return *r.session_; }
  static rw::Input& input(ScenarioRunner& r) { return game(r).engine().input(); }
  static glm::vec2 point(const Command& c) {
    return {static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1])};
  }
  /// Key names are checked by the parser, so the lookup always finds one.
  static rw::Key key(const Command& c) { return *rw::keyFromName(c.keyName); }
  /// For rows that act and cannot fail.
  template <class Act>
  static bool done(Act act) {
    act();
    return true;
  }

  // Empties the data folder for a clean start. The session has to end first: it flushes its store
  // as it closes, and doing that after the emptying would put old data back. Clock changes made on
  // the dropped session are lost with it.
  static bool fresh(ScenarioRunner& r, const Command& c) {
    r.session_.reset();
    if (auto error = DataFolder::empty(r.settings_.dataFolder)) {
      // Marks the folder itself as the problem, which makes the exit status 2, not the 1 of a
      // scenario that failed.
      r.summary_.unusable = true;
      return r.fail(c, *error);
    }
    return true;
  }

  // Keeps the address for sessions created later and also hands it to one that already exists, for
  // example after a preference command. Without a session the address is not tested here, and the
  // command succeeds.
  static bool server(ScenarioRunner& r, const Command& c) {
    r.adsServer_ = c.text;
    if (r.session_) {
      if (AdFramework* ads = adFramework(r.session_->engine());
          ads == nullptr || !ads->setServerOverride(r.adsServer_)) {
        return r.fail(c, "the advertisement server address was refused");
      }
    }
    return true;
  }

  // Starts the named scene, creating the session if needed. The frame run here comes on top of
  // later ones: `launch` followed by `frames 10` advances the game 11 frames.
  static bool launch(ScenarioRunner& r, const Command& c) {
    if (!r.session().launch(c.scene)) {
      return r.fail(c, "there is no scene named \"" + c.scene + "\"");
    }
    // The first frame performs the load, so the scene is live for the next command.
    r.runFrames(1);
    return true;
  }

  // Switches the player's car to or from automatic driving. The vehicle is looked up on each
  // command, so no pointer is held across frames or scene changes.
  static bool autopilot(ScenarioRunner& r, const Command& c) {
    rw::vehicle::VehicleController* vehicle = rw::vehicle::findPlayerVehicle(game(r).engine()).get();
    if (vehicle == nullptr) {
      return r.fail(c, "there is no player vehicle for the autopilot");
    }
    rw::GameObject& car = vehicle->gameObject();
    auto* pilot = car.getComponent<Autopilot>();
    // The component is added the first time the autopilot is turned on and is disabled, not
    // removed, when turned off. Turning it off on a car that never had one changes nothing and
    // succeeds.
    if (pilot == nullptr && c.flag) {
      pilot = &car.addComponent<Autopilot>();
    }
    if (pilot != nullptr) {
      pilot->setEnabled(c.flag);
    }
    return true;
  }

  // Sets whether one sandboxed network has an advertisement to offer. A missing framework gives
  // the same message as an unknown network name.
  static bool ads(ScenarioRunner& r, const Command& c) {
    AdFramework* ads = adFramework(game(r).engine());
    if (ads == nullptr || !ads->sandbox().setFill(c.network, c.flag)) {
      return r.fail(c, "no advertisement network named \"" + c.network + "\"");
    }
    return true;
  }

  static bool video(ScenarioRunner& r, const Command& c) {
    AdFramework* ads = adFramework(game(r).engine());
    if (ads == nullptr) {
      return r.fail(c, "this build has no advertisement framework");
    }
    // An outcome other than finished or skipped falls through to `Failed`, so a new `VideoOutcome`
    // would need its own branch here.
    ads->sandbox().setNextVideoResult(c.video == VideoOutcome::Finished  ? RewardedResult::Finished
                                      : c.video == VideoOutcome::Skipped ? RewardedResult::Skipped
                                                                         : RewardedResult::Failed);
    return true;
  }

  static bool drive(ScenarioRunner& r, const Command& c) {
    rw::vehicle::VehicleController* vehicle = rw::vehicle::findPlayerVehicle(game(r).engine()).get();
    if (vehicle == nullptr) {
      return r.fail(c, "there is no player vehicle to drive");
    }
    vehicle->setExternalInput(static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1]),
                              static_cast<float>(c.numbers[2]));
    return true;
  }

  // Marks the log as read and, where there is an audio system, its sounds as played. A run without
  // audio still succeeds.
  static bool logClear(ScenarioRunner& r, const Command& /*c*/) {
    game(r).log().markRead();
    if (auto* audio = game(r).engine().system<rw::audio::AudioSystem>()) {
      audio->markPlayed();
    }
    return true;
  }

  // Captures the picture into a file claimed in the screenshot folder. The null checks matter even
  // though the row requires drawing, because attaching the screen can fail while the run
  // continues.
  static bool screenshot(ScenarioRunner& r, const Command& c) {
    rw::render::RenderDevice* device = rw::render::renderDevice(game(r).engine());
    const ScreenshotFolder* folder = screenshotFolder(game(r).engine());
    if (device == nullptr || folder == nullptr) {
      return r.fail(c, "nothing is drawn in this run (see the log)");
    }
    const ScreenshotTarget target = folder->claim(c.text);
    if (!target.file) {
      return r.fail(c, target.error);
    }
    // On a failed capture the claimed path is removed so that no empty or partial picture stays
    // behind. The removal has its own error code, which is dropped, so the message printed is the
    // one from the capture.
    if (auto error = device->captureScreenshot(*target.file, 1)) {
      std::error_code ignored;
      std::filesystem::remove(*target.file, ignored);
      return r.fail(c, *error);
    }
    return true;
  }

  // `find` uses the enum value as the index, so a new command needs its row at the same position
  // as its enumerator. The assertion below the struct stops the build when the two orders differ.
  static constexpr std::array rows{
      Row{CommandKind::Fresh, Needs::Nothing, fresh},
      Row{CommandKind::Server, Needs::Nothing, server},
      Row{CommandKind::Prefs, Needs::Nothing,
          [](ScenarioRunner& r, const Command& c) {
            // The preference can be written before `launch`, since `session()` creates what is
            // missing. `at(0)` throws on an empty list instead of reading past it.
            return done([&] { writePreference(r.session().prefs(), c.prefsKey, c.values.at(0)); });
          }},
      Row{CommandKind::Launch, Needs::Nothing, launch},
      Row{CommandKind::Frames, Needs::Game,
          [](ScenarioRunner& r, const Command& c) { return done([&] { r.runFrames(c.frames); }); }},
      Row{CommandKind::Wait, Needs::Game,
          [](ScenarioRunner& r, const Command& c) {
            // The duration is counted in frames at the configured rate: half a second at 60 fps
            // runs 30 frames, however long they take to compute.
            return done([&] { r.runFrames(framesFor(c.number, r.settings_.fps)); });
          }},
      // Both count their own outcome, a missing launch included.
      Row{CommandKind::Until, Needs::Nothing,
          [](ScenarioRunner& r, const Command& c) { return r.waitUntil(c); }},
      Row{CommandKind::Expect, Needs::Nothing,
          [](ScenarioRunner& r, const Command& c) { return r.expectation(c); }},
      Row{CommandKind::Call, Needs::Game, [](ScenarioRunner& r, const Command& c) { return r.call(c); }},
      Row{CommandKind::Click, Needs::Game, [](ScenarioRunner& r, const Command& c) { return r.click(c); }},
      Row{CommandKind::Type, Needs::Game, [](ScenarioRunner& r, const Command& c) { return r.type(c); }},
      Row{CommandKind::Select, Needs::Game, [](ScenarioRunner& r, const Command& c) { return r.select(c); }},
      Row{CommandKind::Key, Needs::Game,
          [](ScenarioRunner& r, const Command& c) { return done([&] { input(r).tapKey(key(c)); }); }},
      Row{CommandKind::KeyDown, Needs::Game,
          [](ScenarioRunner& r, const Command& c) { return done([&] { input(r).pressKey(key(c)); }); }},
      Row{CommandKind::KeyUp, Needs::Game,
          [](ScenarioRunner& r, const Command& c) { return done([&] { input(r).releaseKey(key(c)); }); }},
      Row{CommandKind::Pointer, Needs::Game,
          [](ScenarioRunner& r, const Command& c) {
            return done([&] { input(r).setMousePosition(point(c)); });
          }},
      Row{CommandKind::PointerDown, Needs::Game,
          [](ScenarioRunner& r, const Command&) { return done([&] { input(r).pressMouse(0); }); }},
      Row{CommandKind::PointerUp, Needs::Game,
          [](ScenarioRunner& r, const Command&) { return done([&] { input(r).releaseMouse(0); }); }},
      Row{CommandKind::Mouse, Needs::Game,
          [](ScenarioRunner& r, const Command& c) {
            return done([&] { input(r).addMouseMotion(point(c).x, point(c).y); });
          }},
      Row{CommandKind::Scroll, Needs::Game,
          [](ScenarioRunner& r, const Command& c) {
            return done([&] { input(r).addScroll(static_cast<float>(c.number)); });
          }},
      Row{CommandKind::Touch, Needs::Game,
          [](ScenarioRunner& r, const Command& c) { return done([&] { input(r).touchAt(point(c)); }); }},
      Row{CommandKind::TouchEnd, Needs::Game,
          [](ScenarioRunner& r, const Command&) { return done([&] { input(r).touchEnd(); }); }},
      Row{CommandKind::Tilt, Needs::Game,
          [](ScenarioRunner& r, const Command& c) {
            return done([&] {
              input(r).setAcceleration({static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1]),
                                        static_cast<float>(c.numbers[2])});
            });
          }},
      Row{CommandKind::Drive, Needs::Game, drive},
      Row{CommandKind::Autopilot, Needs::Game, autopilot},
      Row{CommandKind::Ads, Needs::Game, ads},
      Row{CommandKind::Video, Needs::Game, video},
      Row{CommandKind::ClockForward, Needs::Nothing,
          [](ScenarioRunner& r, const Command& c) {
            // Uses `session()` and not `game()`, because this row does not require a launch and
            // `session_` may still be null.
            return done([&] { r.session().engine().clock().advanceHours(c.number); });
          }},
      Row{CommandKind::ClockSet, Needs::Nothing,
          [](ScenarioRunner& r, const Command& c) { return r.setClock(c); }},
      Row{CommandKind::Timescale, Needs::Game,
          [](ScenarioRunner& r, const Command& c) {
            // The scale does not change the step that `runFrames` passes or the frame count of a
            // `wait`; just the engine sees it.
            return done([&] { game(r).engine().setTimeScale(static_cast<float>(c.number)); });
          }},
      Row{CommandKind::LogClear, Needs::Game, logClear},
      Row{CommandKind::DumpPrefs, Needs::Game,
          [](ScenarioRunner& r, const Command&) { return done([&] { dumpPrefs(r.out_, game(r)); }); }},
      Row{CommandKind::DumpObjects, Needs::Game,
          [](ScenarioRunner& r, const Command&) { return done([&] { dumpObjects(r.out_, game(r)); }); }},
      Row{CommandKind::DumpLog, Needs::Game,
          [](ScenarioRunner& r, const Command&) { return done([&] { dumpLog(r.out_, game(r)); }); }},
      Row{CommandKind::Screenshot, Needs::Drawing, screenshot},
  };

  /// The row of `kind`; null for a kind the table lacks (a compile-time check keeps that from
  /// happening, but a value cast from outside the enum would).
  static const Row* find(CommandKind kind) {
    // One comparison is enough: a negative enum value converts to a very large unsigned index and
    // is rejected as well.
    const auto index = static_cast<std::size_t>(kind);
    return index < rows.size() ? &rows[index] : nullptr;
  }
};

namespace {

/// Every kind has its row, at its own index.
constexpr bool everyKindInOrder() {
  // Checks each row against its index, which also rules out duplicates, since two rows cannot both
  // match one position.
  for (std::size_t i = 0; i < ScenarioCommands::rows.size(); ++i) {
    if (static_cast<std::size_t>(ScenarioCommands::rows[i].kind) != i) {
      return false;
    }
  }
  // The expected size comes from the last enumerator, so `Screenshot` has to stay last in
  // `CommandKind`, or this line must name the new last one.
  return ScenarioCommands::rows.size() == static_cast<std::size_t>(CommandKind::Screenshot) + 1;
}
static_assert(everyKindInOrder(), "the command table lists every CommandKind once, in its order");

}  // namespace

// Tells whether a command makes sense just in a run that draws. A kind without a row answers false
// and is left for `execute` to report.
bool commandNeedsDrawing(CommandKind kind) {
  const ScenarioCommands::Row* row = ScenarioCommands::find(kind);
  return row != nullptr && row->needs == ScenarioCommands::Needs::Drawing;
}

// Looks up the row, checks its precondition and runs it; false ends the scenario. When the launch
// is missing, `launchedSession` has already printed the failure, so nothing is added here.
bool ScenarioRunner::execute(const Command& command) {
  const ScenarioCommands::Row* row = ScenarioCommands::find(command.kind);
  if (row == nullptr) {
    return fail(command, "'" + std::string(commandWord(command.kind)) + "' is not available in this build");
  }
  if (row->needs != ScenarioCommands::Needs::Nothing && launchedSession(command) == nullptr) {
    return false;
  }
  return row->run(*this, command);
}

// Checks a condition once, at the current frame, and counts the result. A missing launch counts as
// failed and ends the run, while a condition that does not hold is printed and the run goes on, so
// one run can show several failed checks.
bool ScenarioRunner::expectation(const Command& command) {
  GameSession* game = launchedSession(command);
  if (game == nullptr) {
    ++summary_.failed;
    return false;
  }
  const CheckResult result = check(command.condition, *game);
  if (result.holds) {
    ++summary_.passed;
  } else {
    ++summary_.failed;
    fail(command, result.actual);
  }
  return true;  // a failed expect does not stop the run
}

// Runs frames until the condition holds or the time limit is used up. Unlike a failed `expect`, a
// failed wait ends the run, as the commands after it usually rely on the state it waited for.
bool ScenarioRunner::waitUntil(const Command& command) {
  GameSession* game = launchedSession(command);
  if (game == nullptr) {
    ++summary_.failed;
    return false;
  }
  const std::int64_t limit = framesFor(command.within, settings_.fps);
  // The check before the loop lets a condition that already holds pass without running a frame.
  // With a limit of 2 s at 60 fps, up to 120 frames run and the condition is checked up to 121
  // times.
  CheckResult result = check(command.condition, *game);
  for (std::int64_t frame = 0; !result.holds && frame < limit && !stopRequested(); ++frame) {
    runFrames(1);
    result = check(command.condition, *game);
  }
  if (result.holds) {
    ++summary_.passed;
    return true;
  }
  // A stop request that arrives before the condition holds also ends here and counts as failed.
  // The seconds in the message are the limit from the command, not a measured time.
  ++summary_.failed;
  std::ostringstream waited;
  waited << result.actual << " (after " << command.within << " s)";
  return fail(command, waited.str());
}

// Invokes an operation by name. The target is found in one of three ways: on the named object, as
// a static operation, or on a component of that type found in the loaded scenes. Errors returned
// by the operation are prefixed with `type.operation`.
bool ScenarioRunner::call(const Command& command) {
  GameSession* game = launchedSession(command);
  if (game == nullptr) {
    return false;
  }
  rw::Engine& engine = game->engine();
  const CallTarget& target = command.target;
  std::vector<rw::Value> arguments;
  arguments.reserve(command.values.size());
  for (const Literal& value : command.values) {
    arguments.push_back(toValue(value));
  }
  const std::string name = target.type + "." + target.operation;

  rw::Component* component = nullptr;
  if (target.object) {
    rw::GameObject* object = engine.findAny(*target.object);
    if (object == nullptr) {
      return fail(command, "no object \"" + *target.object + "\"");
    }
    component = object->findComponent(target.type);
    if (component == nullptr) {
      return fail(command, "\"" + *target.object + "\" has no " + target.type);
    }
  } else if (const auto* staticOp = engine.staticOperations().find(target.type, target.operation)) {
    if (auto error = (*staticOp)(engine, arguments)) {
      return fail(command, name + " " + *error);
    }
    return true;
  } else {
    component = engine.findComponentByType(target.type);
    if (component == nullptr) {
      return fail(command, "no " + target.type + " in the loaded scenes");
    }
  }
  // Testing for the operation first gives a missing one its own message, apart from errors that
  // the call itself returns.
  if (component->type().find(target.operation) == nullptr) {
    return fail(command, target.type + " has no operation " + target.operation);
  }
  if (auto error = component->call(target.operation, arguments)) {
    return fail(command, name + " " + *error);
  }
  return true;
}

// Finds the object that `click`, `type` and `select` work on. Both ways of returning null have
// already printed a failure, so those callers just return false.
rw::GameObject* ScenarioRunner::controlObject(const Command& command) {
  GameSession* game = launchedSession(command);
  if (game == nullptr) {
    return nullptr;
  }
  rw::GameObject* object = game->engine().findAny(command.object);
  if (object == nullptr) {
    fail(command, "no object \"" + command.object + "\"");
  }
  return object;
}

// Clicks the control directly, without going through the pointer position. The first match in the
// order below is used, so an object with both a button and a toggle has just its button clicked. A
// slider is not among the choices.
bool ScenarioRunner::click(const Command& command) {
  rw::GameObject* object = controlObject(command);
  if (object == nullptr) {
    return false;
  }
  // A click that the interface would not deliver (not interactable, blocked) simply does nothing.
  if (auto* button = object->getComponent<rw::ui::Button>()) {
    button->click();
  } else if (auto* toggle = object->getComponent<rw::ui::Toggle>()) {
    toggle->click();
  } else if (auto* dropdown = object->getComponent<rw::ui::Dropdown>()) {
    dropdown->click();
  } else if (auto* field = object->getComponent<rw::ui::InputField>()) {
    field->click();
  } else {
    return fail(command, "\"" + command.object + "\" has no control to click");
  }
  return true;
}

// Hands the whole text to the field in one `submit` call; no key events pass through the input
// system.
bool ScenarioRunner::type(const Command& command) {
  rw::GameObject* object = controlObject(command);
  if (object == nullptr) {
    return false;
  }
  auto* field = object->getComponent<rw::ui::InputField>();
  if (field == nullptr) {
    return fail(command, "\"" + command.object + "\" has no input field");
  }
  field->submit(command.text);
  return true;
}

// Sets a toggle, slider or drop-down to a value, trying them in that order. The literal is first
// reduced to a number, and each control then applies its own rule about which kinds it accepts.
bool ScenarioRunner::select(const Command& command) {
  rw::GameObject* object = controlObject(command);
  if (object == nullptr) {
    return false;
  }
  const Literal& value = command.values.at(0);
  // Bools count as numbers here, as 1 or 0, so a slider accepts `true` as 1.
  const bool isNumber = value.kind() != LiteralKind::String;
  const double number = value.kind() == LiteralKind::Int
                            ? static_cast<double>(std::get<std::int64_t>(value.value))
                        : value.kind() == LiteralKind::Float ? std::get<double>(value.value)
                        : value.kind() == LiteralKind::Bool  ? (std::get<bool>(value.value) ? 1.0 : 0.0)
                                                             : 0.0;
  if (auto* toggle = object->getComponent<rw::ui::Toggle>()) {
    // Accepts 1 and 0 as well as `true` and `false`; 2, 0.5 or a string is refused.
    if (!isNumber || (number != 0.0 && number != 1.0)) {
      return fail(command, "a toggle takes true or false, got " + value.describe());
    }
    toggle->setIsOn(number != 0.0);
  } else if (auto* slider = object->getComponent<rw::ui::Slider>()) {
    if (!isNumber) {
      return fail(command, "a slider takes a number, got " + value.describe());
    }
    slider->setValue(static_cast<float>(number));
  } else if (auto* dropdown = object->getComponent<rw::ui::Dropdown>()) {
    // Tests the kind and not the number, so `1.0` and `true` are refused even though both convert
    // to 1.
    if (value.kind() != LiteralKind::Int) {
      return fail(command, "a drop-down takes an option index, got " + value.describe());
    }
    dropdown->setValue(static_cast<int>(number));
  } else {
    return fail(command, "\"" + command.object + "\" has no toggle, slider or drop-down");
  }
  return true;
}

// The text is parsed before `session()` is called, so a malformed date fails without creating a
// session.
bool ScenarioRunner::setClock(const Command& command) {
  const auto when = rw::DateClock::parse(command.text);
  if (!when) {
    return fail(command, "\"" + command.text + "\" is not a date-time of the form \"YYYY-MM-DD HH:MM:SS\"");
  }
  session().engine().clock().set(*when);
  return true;
}

// For callers that need just the exit status; the summary is discarded.
int runScenarioFile(const std::filesystem::path& file, const RunSettings& settings, std::ostream& out,
                    std::ostream& err) {
  RunSummary ignored;
  return runScenarioFile(file, settings, out, err, ignored);
}

// Returns 0 when the summary is ok, 1 when it is not, 2 when the file, its commands or the data
// folder cannot be used, and a separate status when stopped by a signal. `summaryOut` is written
// once the run has ended; the earlier returns leave it untouched.
int runScenarioFile(const std::filesystem::path& file, const RunSettings& settings, std::ostream& out,
                    std::ostream& err, RunSummary& summaryOut) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  // `error` must be tested before `size` is used, because a failed `file_size` returns the largest
  // possible value. The second call reuses `error`, so a path that exists but is not a regular
  // file is reported without a system message.
  if (error || !std::filesystem::is_regular_file(file, error)) {
    err << "ringway: cannot read scenario " << file.string() << (error ? ": " + error.message() : "") << '\n';
    return 2;
  }
  if (size > MaxScenarioBytes) {
    err << "ringway: scenario " << file.string() << " is too large (" << size << " bytes)\n";
    return 2;
  }
  // Binary mode passes line endings through unchanged; the parser accepts both forms.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A file that could not be opened has its fail bit set without end-of-file and is caught here.
  // An empty file sets the fail bit on `text` instead, which is not tested, so it reaches the
  // parser as empty text.
  if (!in && !in.eof()) {
    err << "ringway: cannot read scenario " << file.string() << '\n';
    return 2;
  }

  const ParseResult parsed = parse(text.str());
  if (!parsed.ok()) {
    for (const ParseError& problem : parsed.errors) {
      err << "ringway: " << file.string() << ": " << formatError(problem) << '\n';
    }
    return 2;
  }
  // Screening comes before the folder is prepared and before any command runs, so a scenario this
  // run cannot carry out leaves the data folder as it was. Having an `attachScreen` function is
  // what counts as a run that draws.
  if (auto unavailable = findUnavailable(parsed.script, static_cast<bool>(settings.attachScreen))) {
    err << "ringway: " << file.string() << ": " << *unavailable << '\n';
    return 2;
  }
  if (auto folderError = DataFolder::prepare(settings.dataFolder)) {
    err << "ringway: " << *folderError << '\n';
    return 2;
  }

  ScenarioRunner runner(settings, out);
  const RunSummary summary = runner.run(parsed.script);
  summaryOut = summary;
  // Tested first, so a stopped run reports the signal's status even when checks had failed or the
  // folder was unusable. The summary has already been handed to the caller by then.
  if (stopRequested()) {
    // The session has ended and flushed the store; what ran so far is reported as usual.
    out << summary.passed << " passed, " << summary.failed << " failed; stopped by " << stopSignalName()
        << '\n';
    return stoppedExitStatus();
  }
  out << summary.passed << " passed, " << summary.failed << " failed\n";
  if (summary.unusable) {
    return 2;
  }
  return summary.ok() ? 0 : 1;
}

}  // namespace ringway::scenario
