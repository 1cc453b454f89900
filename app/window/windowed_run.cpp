/*
 * Runs the game in a window in real time. playWindowed makes the session, gives up before
 * launching if it cannot draw, and then repeats one cycle: pump events, tick by the measured time,
 * swap, wait. FramePacer supplies both the step and the wait, and TypedText passes text events
 * from the pump to the interface.
 */
#include "app/window/windowed_run.hpp"

#include "app/stop_signal.hpp"
#include "app/window/frame_pacer.hpp"
#include "app/window/screen_attachment.hpp"
#include "app/window/screen_session.hpp"
#include "content/scenes.hpp"
#include "engine/ui/draw/interface_painter.hpp"
#include "game/screenshots/screenshot_folder.hpp"
#include "game/shell/scene_names.hpp"

namespace ringway::window {
namespace {

/// Typed text goes to the interface's text entry.
class TypedText final : public rw::TextInputSink {
 public:
  // Keeps only a reference, so the text entry must outlive this sink.
  explicit TypedText(rw::ui::TextEntry& entry) : entry_(entry) {}
  void type(std::string_view utf8) override { entry_.type(utf8); }
  void erase() override { entry_.erase(); }
  void finish() override { entry_.finish(); }

 private:
  rw::ui::TextEntry& entry_;
};

}  // namespace

std::optional<int> playWindowed(rw::SdlWindow& window, const ScreenRunOptions& options,
                                std::string& problem) {
  ScreenSession session(window, options.dataFolder, options.seed, options.adsServer);
  if (options.screenshotFolder) {
    installScreenshotFolder(session.engine(), *options.screenshotFolder);
  }
  if (session.problem()) {
    problem = "the window cannot draw: " + *session.problem();
    return std::nullopt;
  }
  // Lines logged while the session was being made came before any echo was set, so they are
  // replayed first to keep the order.
  for (const rw::LogLine& line : session.log().lines()) {
    rw::Log::echoToStderr(line);
  }
  session.log().setEcho(rw::Log::echoToStderr);
  if (options.startScene.empty()) {
    session.launch();
  } else {
    // A developer start: through the loading screen that always loads the one scene named.
    content::startThroughLoading(session.engine(), options.startScene);
    session.launch(scenes::StartSceneLoading);
  }
  rw::Engine& engine = session.engine();
  rw::SdlPlatform& platform = session.platform();
  auto* painter = engine.system<rw::ui::InterfacePainter>();
  // Relies on the problem check above: the interface drawing is installed only once the renderer
  // has been made.
  TypedText typed(painter->textEntry());
  // Tracks the current mode across toggles. It must start equal to the mode the window opened in,
  // or the first toggle would request the mode already in use.
  bool fullscreen = options.window.fullscreen;
  FramePacer pacer;
  while (!platform.quitRequested() && !stopRequested()) {
    const rw::PumpResult events = platform.events().pump(engine.input(), &typed);
    if (events.quit) {
      break;
    }
    if (events.toggleFullscreen) {
      fullscreen = !fullscreen;
      window.setFullscreen(fullscreen);
    }
    // Handled before the tick, so this frame is already laid out for the new size.
    if (events.resized) {
      followWindowSize(engine, window);
    }
    engine.tick(pacer.nextFrame());
    window.swap();
    // Comes after the swap so that drawing time counts towards the frame. Both settings are read
    // every frame, so a change in the game takes effect at once.
    pacer.wait(platform.vSyncCount(), platform.targetFrameRate());
  }
  session.log().setEcho({});
  return 0;
}

}  // namespace ringway::window
