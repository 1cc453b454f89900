#pragma once

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <map>
#include <string_view>

#include "engine/core/input.hpp"
#include "engine/platform/gamepad.hpp"

namespace rw {

class SdlWindow;

/// Where typed text goes (the interface's text entry).
class TextInputSink {
 public:
  virtual ~TextInputSink() = default;
  virtual void type(std::string_view utf8) = 0;
  virtual void erase() = 0;
  virtual void finish() = 0;
};

/// What one round of events asked of the run.
struct PumpResult {
  bool quit = false;
  /// The drawable area changed size.
  bool resized = false;
  /// The full-screen key (F11) went down.
  bool toggleFullscreen = false;
};

/// Turns SDL's events into the engine's input: keys by position, the mouse in drawable pixels from
/// the bottom-left corner (its motion as the "Mouse X"/"Mouse Y" axes, a tenth per pixel as the
/// game's settings assume, and the wheel as "Mouse ScrollWheel", a tenth per notch), the first
/// finger as the touch, and game controllers through `GamepadMapper`.
class SdlEvents {
 public:
  explicit SdlEvents(const SdlWindow& window) : window_(window) {}
  ~SdlEvents();
  SdlEvents(const SdlEvents&) = delete;
  SdlEvents& operator=(const SdlEvents&) = delete;

  PumpResult pump(Input& input, TextInputSink* text);
  /// One event (the pump's step; open for tests that make their own events).
  void handle(const SDL_Event& event, Input& input, TextInputSink* text, PumpResult& result);
  /// A short rumble on every controller that has one.
  void rumble();
  [[nodiscard]] std::size_t controllerCount() const { return controllers_.size(); }
  [[nodiscard]] const GamepadMapper& gamepad() const { return gamepad_; }

 private:
  [[nodiscard]] glm::vec2 toDrawable(float windowX, float windowY) const;
  // One kind of event each: `handle` only sorts events by kind.
  static void handleKey(const SDL_KeyboardEvent& key, Input& input, TextInputSink* text, PumpResult& result);
  void handleMouseMotion(const SDL_MouseMotionEvent& motion, Input& input) const;
  void handleMouseButton(const SDL_MouseButtonEvent& button, Input& input) const;
  static void handleMouseWheel(const SDL_MouseWheelEvent& wheel, Input& input);
  void handleFinger(const SDL_TouchFingerEvent& finger, Input& input);
  void handleControllerDevice(const SDL_ControllerDeviceEvent& device, Input& input);

  const SdlWindow& window_;
  GamepadMapper gamepad_;
  std::map<SDL_JoystickID, SDL_GameController*> controllers_;
  bool fingerDown_ = false;
  SDL_FingerID finger_ = 0;
};

}  // namespace rw
