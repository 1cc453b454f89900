#include "app/headless_tour.hpp"

#include <array>
#include <string>

#include "app/game_session.hpp"
#include "app/stop_signal.hpp"
#include "game/shell/scene_names.hpp"
#include "game/shell/zolt_application.hpp"

namespace ringway {
namespace {

/// Where the tour goes once the main menu is up, in order.
constexpr std::array TourStops = {scenes::LevelSelection, scenes::GamePlay, scenes::MainMenu};
/// Time spent in each scene before moving on, in unscaled seconds.
constexpr float SecondsPerStop = 2.0F;
/// A stop that never arrives ends the tour instead of spinning forever.
constexpr float SecondsToArrive = 30.0F;

bool runUntilScene(GameSession& session, const std::string& scene, int fps) {
  const float frame = 1.0F / static_cast<float>(fps);
  const int limit = static_cast<int>(SecondsToArrive * static_cast<float>(fps));
  for (int i = 0; i < limit && !stopRequested(); ++i) {
    session.frame(frame);
    if (session.engine().scenes().activeName() == scene) {
      return true;
    }
  }
  return false;
}

void runFor(GameSession& session, float seconds, int fps) {
  const float frame = 1.0F / static_cast<float>(fps);
  for (int i = 0; i < static_cast<int>(seconds * static_cast<float>(fps)) && !stopRequested(); ++i) {
    session.frame(frame);
  }
}

}  // namespace

int playHeadlessTour(const std::filesystem::path& dataFolder, std::uint64_t seed, int fps, std::ostream& out,
                     const std::string& adsServer) {
  GameSession session(dataFolder, seed, adsServer);
  const auto echo = [&out](const rw::LogLine& line) {
    const char* level = line.level == rw::LogLevel::Error     ? "error"
                        : line.level == rw::LogLevel::Warning ? "warning"
                                                              : "info";
    out << '[' << level << "] " << line.text << '\n';
  };
  // What the session logged while it was being made (the store's problems above all) comes first.
  for (const rw::LogLine& line : session.log().lines()) {
    echo(line);
  }
  session.log().setEcho(echo);
  out << "Ringway headless session; data folder " << dataFolder.string() << '\n';
  session.launch();
  if (!runUntilScene(session, scenes::MainMenu, fps) && !stopRequested()) {
    out << "The main menu never opened\n";
    return 1;
  }
  for (const char* stop : TourStops) {
    runFor(session, SecondsPerStop, fps);
    if (stopRequested()) {
      break;
    }
    ZOLTApplication::LoadLevel(session.engine(), stop);
    if (!runUntilScene(session, stop, fps) && !stopRequested()) {
      out << "Scene " << stop << " never opened\n";
      return 1;
    }
  }
  runFor(session, SecondsPerStop, fps);
  if (stopRequested()) {
    out << "Headless session stopped by " << stopSignalName() << " after "
        << session.engine().time().unscaledTime << " s\n";
    session.log().setEcho({});
    return stoppedExitStatus();
  }
  out << "Headless session finished after " << session.engine().time().unscaledTime << " s\n";
  session.log().setEcho({});
  return 0;
}

}  // namespace ringway
