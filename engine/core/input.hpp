#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace rw {

enum class Key : std::uint8_t {
  Escape,  // the back key
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  Up,
  Down,
  Left,
  Right,
  Space,
  LeftAlt,
  LeftShift,
  Return,
  Backspace,
  Tab,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Count
};

/// "escape", "a", "7", "left-alt", "f3"...; nothing for an unknown name.
std::optional<Key> keyFromName(std::string_view name);
std::string_view keyName(Key key);

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0F};
  glm::vec2 deltaPosition{0.0F};
  TouchPhase phase = TouchPhase::Began;
};

/// The input state of the current frame. Platforms (a window, the scenario runner) queue events
/// at any time; the engine applies them at the start of the next frame, so "down this frame" and
/// "up this frame" hold for exactly one frame.
class Input {
 public:
  // --- queried by game code ---
  [[nodiscard]] bool key(Key k) const { return held_[index(k)]; }
  [[nodiscard]] bool keyDown(Key k) const { return down_[index(k)]; }
  [[nodiscard]] bool keyUp(Key k) const { return up_[index(k)]; }
  /// The back key (escape) went down this frame.
  [[nodiscard]] bool backPressed() const { return keyDown(Key::Escape); }

  [[nodiscard]] bool mouseButton(int button) const { return button >= 0 && button < 3 && mouseHeld_[button]; }
  [[nodiscard]] bool mouseButtonDown(int button) const {
    return button >= 0 && button < 3 && mouseDown_[button];
  }
  [[nodiscard]] bool mouseButtonUp(int button) const { return button >= 0 && button < 3 && mouseUp_[button]; }
  /// Pointer position in pixels from the bottom-left corner.
  [[nodiscard]] glm::vec2 mousePosition() const { return mousePosition_; }
  /// "Mouse X", "Mouse Y", "Mouse ScrollWheel", plus "Horizontal"/"Vertical" from the arrow keys.
  [[nodiscard]] float axis(std::string_view name) const;

  [[nodiscard]] const std::vector<Touch>& touches() const { return touches_; }
  [[nodiscard]] std::size_t touchCount() const { return touches_.size(); }
  [[nodiscard]] glm::vec3 acceleration() const { return acceleration_; }

  // --- fed by platforms ---
  void pressKey(Key k);
  void releaseKey(Key k);
  /// Down on the next frame, up on the one after.
  void tapKey(Key k);
  void setMousePosition(glm::vec2 position) { pendingMouse_ = position; }
  void pressMouse(int button);
  void releaseMouse(int button);
  void addMouseMotion(float dx, float dy) { pendingAxes_.x += dx, pendingAxes_.y += dy; }
  void addScroll(float amount) { pendingAxes_.z += amount; }
  /// Puts the first touch down at `position`, or moves it when already down.
  void touchAt(glm::vec2 position);
  void touchEnd();
  void setAcceleration(glm::vec3 value) { acceleration_ = value; }

  /// Applies the queued events (frame order: first thing in a frame).
  void beginFrame();

 private:
  static constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::Count);
  static std::size_t index(Key k) { return static_cast<std::size_t>(k); }

  struct KeyEvent {
    Key key;
    bool down;
    int framesAhead;
  };

  std::array<bool, KeyCount> held_{};
  std::array<bool, KeyCount> down_{};
  std::array<bool, KeyCount> up_{};
  std::vector<KeyEvent> pendingKeys_;

  std::array<bool, 3> mouseHeld_{};
  std::array<bool, 3> mouseDown_{};
  std::array<bool, 3> mouseUp_{};
  std::vector<std::pair<int, bool>> pendingMouseButtons_;
  glm::vec2 mousePosition_{0.0F};
  std::optional<glm::vec2> pendingMouse_;
  glm::vec3 axes_{0.0F};
  glm::vec3 pendingAxes_{0.0F};

  std::vector<Touch> touches_;
  std::optional<glm::vec2> pendingTouch_;
  bool pendingTouchEnd_ = false;
  glm::vec3 acceleration_{0.0F, 0.0F, -1.0F};
};

}  // namespace rw
