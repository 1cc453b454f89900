/*
 * Turns input events queued between frames into a snapshot that game code polls. The feeding
 * methods here only record pending events, and beginFrame moves them into the held, down, up, axis
 * and touch state, so those answers stay fixed until it runs again. Down and up flags mark changes
 * of the held state rather than raw events. The name table serves key lookup in both directions.
 */
#include "engine/core/input.hpp"

#include <string>

namespace rw {

namespace {
// Indexed by the numeric value of Key, so the entries must keep the enum's order: Key::A is 1 and
// finds "a". A missing entry would still compile and leave an empty name at the end.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> KeyNames = {
    "escape", "a",     "b",        "c",          "d",      "e",         "f",   "g",   "h",    "i",
    "j",      "k",     "l",        "m",          "n",      "o",         "p",   "q",   "r",    "s",
    "t",      "u",     "v",        "w",          "x",      "y",         "z",   "0",   "1",    "2",
    "3",      "4",     "5",        "6",          "7",      "8",         "9",   "up",  "down", "left",
    "right",  "space", "left-alt", "left-shift", "return", "backspace", "tab", "f1",  "f2",   "f3",
    "f4",     "f5",    "f6",       "f7",         "f8",     "f9",        "f10", "f11", "f12"};
}  // namespace

std::optional<Key> keyFromName(std::string_view name) {
  for (std::size_t i = 0; i < KeyNames.size(); ++i) {
    if (KeyNames[i] == name) {
      return static_cast<Key>(i);
    }
  }
  return std::nullopt;
}

std::string_view keyName(Key key) {
  // The value is used as an index unchecked, so the key must be below Key::Count.
  return KeyNames[static_cast<std::size_t>(key)];
}

float Input::axis(std::string_view name) const {
  if (name == "Mouse X") {
    return axes_.x;
  }
  if (name == "Mouse Y") {
    return axes_.y;
  }
  if (name == "Mouse ScrollWheel") {
    return axes_.z;
  }
  if (name == "Horizontal") {
    // Opposite directions cancel: Right and A held together give 1 - 1 = 0, while Right and D
    // together still give 1.
    return (key(Key::Right) || key(Key::D) ? 1.0F : 0.0F) - (key(Key::Left) || key(Key::A) ? 1.0F : 0.0F);
  }
  if (name == "Vertical") {
    return (key(Key::Up) || key(Key::W) ? 1.0F : 0.0F) - (key(Key::Down) || key(Key::S) ? 1.0F : 0.0F);
  }
  return 0.0F;
}

void Input::pressKey(Key k) {
  pendingKeys_.push_back({k, true, 0});
}
void Input::releaseKey(Key k) {
  pendingKeys_.push_back({k, false, 0});
}
void Input::tapKey(Key k) {
  pendingKeys_.push_back({k, true, 0});
  // With framesAhead 1, the next beginFrame only lowers it to 0 and requeues it, so the release
  // lands one frame after the press.
  pendingKeys_.push_back({k, false, 1});
}
void Input::pressMouse(int button) {
  if (button >= 0 && button < 3) {
    pendingMouseButtons_.emplace_back(button, true);
  }
}
void Input::releaseMouse(int button) {
  if (button >= 0 && button < 3) {
    pendingMouseButtons_.emplace_back(button, false);
  }
}
void Input::touchAt(glm::vec2 position) {
  // Only the latest position is kept, so several moves between two frames become a single delta.
  pendingTouch_ = position;
}
void Input::touchEnd() {
  pendingTouchEnd_ = true;
}

void Input::beginFrame() {
  down_.fill(false);
  up_.fill(false);
  std::vector<KeyEvent> later;
  for (const KeyEvent& e : pendingKeys_) {
    if (e.framesAhead > 0) {
      later.push_back({e.key, e.down, e.framesAhead - 1});
      continue;
    }
    const std::size_t i = index(e.key);
    // Testing held_ drops repeats: a second press of a held key sets no flag. A press and release
    // due in the same frame set both down_ and up_ and leave the key unheld.
    if (e.down && !held_[i]) {
      held_[i] = true;
      down_[i] = true;
    } else if (!e.down && held_[i]) {
      held_[i] = false;
      up_[i] = true;
    }
  }
  pendingKeys_ = std::move(later);

  mouseDown_.fill(false);
  mouseUp_.fill(false);
  for (const auto& [button, down] : pendingMouseButtons_) {
    const auto b = static_cast<std::size_t>(button);
    if (down && !mouseHeld_[b]) {
      mouseHeld_[b] = mouseDown_[b] = true;
    } else if (!down && mouseHeld_[b]) {
      mouseHeld_[b] = false;
      mouseUp_[b] = true;
    }
  }
  pendingMouseButtons_.clear();
  if (pendingMouse_) {
    mousePosition_ = *pendingMouse_;
    pendingMouse_.reset();
  }
  // Motion added since the last frame is handed over as one sum, then cleared, so an axis reads
  // zero in a frame without motion.
  axes_ = pendingAxes_;
  pendingAxes_ = glm::vec3(0.0F);

  // Ended touches leave the list the frame after they are reported.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = glm::vec2(0.0F);
  }
  bool began = false;
  if (pendingTouch_) {
    if (touches_.empty()) {
      touches_.push_back(Touch{0, *pendingTouch_, glm::vec2(0.0F), TouchPhase::Began});
      began = true;
    } else {
      // Taken before the position is overwritten: moving from (10, 5) to (14, 5) gives (4, 0).
      touches_.front().deltaPosition = *pendingTouch_ - touches_.front().position;
      touches_.front().position = *pendingTouch_;
      touches_.front().phase = TouchPhase::Moved;
    }
    pendingTouch_.reset();
  }
  // A touch that began and ended between two frames shows its beginning first and ends in the
  // next frame, so that a quick tap is not lost.
  if (pendingTouchEnd_ && !touches_.empty() && !began) {
    touches_.front().phase = TouchPhase::Ended;
  }
  // The request survives only if the touch began in this frame; with no touch down it is dropped,
  // so it cannot end a later one.
  pendingTouchEnd_ = pendingTouchEnd_ && began;
}

}  // namespace rw
