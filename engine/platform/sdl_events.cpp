/*
 * Drains SDL's event queue once per pump and sorts each event by kind into a handler that updates
 * the engine's input, feeds the text sink or raises a flag in the pump's result. Positions pass
 * through one conversion from SDL's top-left origin to the engine's bottom-left one. Controllers
 * share a single mapper, while the map of open handles serves closing and rumble. The window must
 * outlive this object, because sizes are read from it at each conversion.
 */
#include "engine/platform/sdl_events.hpp"

#include "engine/platform/sdl_keys.hpp"
#include "engine/platform/sdl_window.hpp"

namespace rw {
namespace {

/// The game's settings were tuned for axes of a tenth per pixel of pointer travel.
constexpr float AxisPerPixel = 0.1F;
constexpr float ScrollPerNotch = 0.1F;
// Full deflection, 32767, becomes 1.0; SDL's lowest value, -32768, lands just below -1.0.
constexpr float StickScale = 1.0F / 32767.0F;

// Back doubles as B. Buttons without a case, such as the left shoulder and the stick clicks, give
// nothing, and `handle` then drops the event.
std::optional<GamepadMapper::Button> buttonOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return GamepadMapper::Button::A;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK:
      return GamepadMapper::Button::B;
    case SDL_CONTROLLER_BUTTON_X:
      return GamepadMapper::Button::X;
    case SDL_CONTROLLER_BUTTON_Y:
      return GamepadMapper::Button::Y;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return GamepadMapper::Button::RightShoulder;
    case SDL_CONTROLLER_BUTTON_START:
      return GamepadMapper::Button::Start;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return GamepadMapper::Button::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return GamepadMapper::Button::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return GamepadMapper::Button::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return GamepadMapper::Button::Right;
    default:
      return std::nullopt;
  }
}

// The right stick has no case, so its motion never reaches the mapper.
std::optional<GamepadMapper::Axis> axisOf(Uint8 axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return GamepadMapper::Axis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY:
      return GamepadMapper::Axis::LeftY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return GamepadMapper::Axis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return GamepadMapper::Axis::RightTrigger;
    default:
      return std::nullopt;
  }
}

}  // namespace

// Closing needs SDL's game controller part still running, so this object must go before the
// `SdlWindow` that started it.
SdlEvents::~SdlEvents() {
  for (auto& [id, controller] : controllers_) {
    SDL_GameControllerClose(controller);
  }
}

// Scales window units to pixels, then flips y. With an 800x600 window and a 1600x1200 drawable,
// (100, 50) scales to (200, 100) and returns (200, 1100). The division is sound because
// `windowSize` is never below 1.
glm::vec2 SdlEvents::toDrawable(float windowX, float windowY) const {
  const glm::vec2 window(window_.windowSize());
  const glm::vec2 drawable(window_.drawableSize());
  const glm::vec2 scaled = glm::vec2(windowX, windowY) * drawable / window;
  return {scaled.x, drawable.y - scaled.y};
}

void SdlEvents::handle(const SDL_Event& event, Input& input, TextInputSink* text, PumpResult& result) {
  switch (event.type) {
    case SDL_QUIT:
      result.quit = true;
      break;
    case SDL_WINDOWEVENT:
      // SDL can send both events for one resize; the flag makes them count as one.
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          event.window.event == SDL_WINDOWEVENT_RESIZED) {
        result.resized = true;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      handleKey(event.key, input, text, result);
      break;
    case SDL_TEXTINPUT:
      // The sink is null when nothing is taking text, and the typed characters are then dropped.
      if (text != nullptr) {
        text->type(event.text.text);
      }
      break;
    case SDL_MOUSEMOTION:
      handleMouseMotion(event.motion, input);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      handleMouseButton(event.button, input);
      break;
    case SDL_MOUSEWHEEL:
      handleMouseWheel(event.wheel, input);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      handleFinger(event.tfinger, input);
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
      handleControllerDevice(event.cdevice, input);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (const auto axis = axisOf(event.caxis.axis)) {
        gamepad_.axis(*axis, static_cast<float>(event.caxis.value) * StickScale, input);
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const auto button = buttonOf(event.cbutton.button)) {
        gamepad_.button(*button, event.type == SDL_CONTROLLERBUTTONDOWN, input);
      }
      break;
    default:
      break;
  }
}

void SdlEvents::handleKey(const SDL_KeyboardEvent& key, Input& input, TextInputSink* text,
                          PumpResult& result) {
  const bool down = key.type == SDL_KEYDOWN;
  const SDL_Scancode scancode = key.keysym.scancode;
  if (key.repeat != 0) {
    // A held key repeats only as text editing; the game sees one press.
    if (down && text != nullptr && scancode == SDL_SCANCODE_BACKSPACE) {
      text->erase();
    }
    // Returning here keeps repeats away from `pressKey` and from the F11 toggle, which would
    // otherwise flip over and over while held.
    return;
  }
  if (down && scancode == SDL_SCANCODE_F11) {
    result.toggleFullscreen = true;
  }
  // Editing keys are not consumed here: Backspace and Return go on to the game's input below as
  // well.
  if (down && text != nullptr) {
    if (scancode == SDL_SCANCODE_BACKSPACE) {
      text->erase();
    } else if (scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER) {
      text->finish();
    }
  }
  if (const auto game = keyFromScancode(scancode)) {
    if (down) {
      input.pressKey(*game);
    } else {
      input.releaseKey(*game);
    }
  }
}

void SdlEvents::handleMouseMotion(const SDL_MouseMotionEvent& motion, Input& input) const {
  if (motion.which == SDL_TOUCH_MOUSEID) {
    return;  // the finger events carry touches
  }
  input.setMousePosition(toDrawable(static_cast<float>(motion.x), static_cast<float>(motion.y)));
  // SDL's y grows downward, so it is negated: 30 units up arrives as yrel -30 and adds +3.0.
  // Motion stays in window units and is not scaled to the drawable.
  input.addMouseMotion(static_cast<float>(motion.xrel) * AxisPerPixel,
                       -static_cast<float>(motion.yrel) * AxisPerPixel);
}

void SdlEvents::handleMouseButton(const SDL_MouseButtonEvent& button, Input& input) const {
  if (button.which == SDL_TOUCH_MOUSEID) {
    return;
  }
  // SDL counts left, middle, right from 1; the game counts left, right, middle from 0.
  const int index = button.button == SDL_BUTTON_LEFT     ? 0
                    : button.button == SDL_BUTTON_RIGHT  ? 1
                    : button.button == SDL_BUTTON_MIDDLE ? 2
                                                         : -1;
  // Side buttons have no index in the game and are ignored.
  if (index < 0) {
    return;
  }
  // The position is set before the press, so the click lands where it happened even if no motion
  // event came first.
  input.setMousePosition(toDrawable(static_cast<float>(button.x), static_cast<float>(button.y)));
  if (button.type == SDL_MOUSEBUTTONDOWN) {
    input.pressMouse(index);
  } else {
    input.releaseMouse(index);
  }
}

void SdlEvents::handleMouseWheel(const SDL_MouseWheelEvent& wheel, Input& input) {
  if (wheel.which == SDL_TOUCH_MOUSEID) {
    return;
  }
  // With flipped (natural) scrolling SDL reports the opposite sign, which this undoes: a preciseY
  // of 1.5 becomes -1.5 notches and adds -0.15.
  const float notches = wheel.preciseY * (wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0F : 1.0F);
  input.addScroll(notches * ScrollPerNotch);
}

void SdlEvents::handleFinger(const SDL_TouchFingerEvent& finger, Input& input) {
  if (finger.type == SDL_FINGERUP) {
    // Lifting another finger leaves the touch running.
    if (fingerDown_ && finger.fingerId == finger_) {
      fingerDown_ = false;
      input.touchEnd();
    }
    return;
  }
  if (fingerDown_ && finger.fingerId != finger_) {
    return;  // only the first finger is the touch
  }
  // Motion gets here as well as a new press, so once the followed finger lifts, another one still
  // on the screen becomes the touch as soon as it moves.
  fingerDown_ = true;
  finger_ = finger.fingerId;
  const glm::vec2 drawable(window_.drawableSize());
  // Finger coordinates run from 0 to 1, so they scale by the drawable size directly: (0.25, 0.25)
  // on 1600x1200 gives (400, 900).
  input.touchAt({finger.x * drawable.x, (1.0F - finger.y) * drawable.y});
}

void SdlEvents::handleControllerDevice(const SDL_ControllerDeviceEvent& device, Input& input) {
  if (device.type == SDL_CONTROLLERDEVICEADDED) {
    if (SDL_GameController* controller = SDL_GameControllerOpen(device.which)) {
      // `which` is a device index when a controller is added but an instance id when it is
      // removed, so the map is keyed by instance id for the removal to find it.
      controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))] = controller;
    }
    return;
  }
  if (const auto it = controllers_.find(device.which); it != controllers_.end()) {
    SDL_GameControllerClose(it->second);
    controllers_.erase(it);
    // The mapper is shared, so releasing while another controller remains would also drop what is
    // held on that one.
    if (controllers_.empty()) {
      gamepad_.releaseAll(input);
    }
  }
}

PumpResult SdlEvents::pump(Input& input, TextInputSink* text) {
  PumpResult result;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    handle(event, input, text, result);
  }
  // Set after the queue is empty, so the tilt reflects this round's events, and set on each pump
  // even if no event came.
  input.setAcceleration({gamepad_.tilt(input), 0.0F, -1.0F});
  return result;
}

void SdlEvents::rumble() {
  for (auto& [id, controller] : controllers_) {
    // Both motors run at about half strength for 200 ms. The result is ignored, so a controller
    // that cannot rumble is passed over.
    SDL_GameControllerRumble(controller, 0x8000, 0x8000, 200);
  }
}

}  // namespace rw
