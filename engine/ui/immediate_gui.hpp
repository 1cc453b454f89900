#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.hpp"

namespace rw {
class Component;
class Input;
class Log;
}  // namespace rw

namespace rw::ui {

/// A rectangle of the immediate-mode pass, in pixels from the top-left corner of the screen.
struct GuiRect {
  float x = 0.0F;
  float y = 0.0F;
  float width = 0.0F;
  float height = 0.0F;

  [[nodiscard]] bool contains(glm::vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  friend bool operator==(const GuiRect&, const GuiRect&) = default;
};

/// How one kind of element is drawn.
struct GuiStyle {
  std::string name;
  float fontSize = 14.0F;
  glm::vec4 textColor{1.0F};
};

/// The styles of a debug panel's elements.
struct GuiSkin {
  GuiStyle label{"label"};
  GuiStyle button{"button"};
  GuiStyle textArea{"textarea"};
};

enum class GuiElementKind : std::uint8_t { Label, Button, TextArea };

/// One element drawn in the last pass.
struct GuiElement {
  GuiElementKind kind = GuiElementKind::Label;
  GuiRect rect;
  std::string text;
  /// The name of the style it was drawn with.
  std::string style;
};

/// The immediate-mode pass for debug panels. Panels are functions that components register; each
/// interface pass runs those whose component is active and enabled, in the order registered, and
/// keeps what they drew so that headless runs and tests can read it. A button returns true in the
/// pass in which the mouse was released over it, or in which a test pressed it by its label.
class ImmediateGui {
 public:
  using Panel = std::function<void(Component& owner, ImmediateGui& gui)>;

  explicit ImmediateGui(Log& log) : log_(log) {}

  /// Adds a panel drawn while `owner` is active and enabled; it goes when `owner` is destroyed.
  void addPanel(Handle<Component> owner, Panel draw);
  void removePanels(const Handle<Component>& owner);

  // --- called by panels ---
  void label(const GuiRect& rect, std::string_view text, const GuiStyle& style = GuiSkin{}.label);
  /// True when the button was pressed in this pass.
  bool button(const GuiRect& rect, std::string_view text, const GuiStyle& style = GuiSkin{}.button);
  /// Returns the text as edited (a headless run edits nothing, so the text comes back as given).
  std::string textArea(const GuiRect& rect, std::string_view text,
                       const GuiStyle& style = GuiSkin{}.textArea);
  /// The screen's size in pixels during this pass.
  [[nodiscard]] glm::vec2 screenSize() const { return screen_; }

  // --- for tests and scenarios ---
  /// The first button labelled `text` in the next pass reports a press. A press no button takes
  /// is logged and dropped.
  void pressButton(std::string_view text);
  /// What the last pass drew, in drawing order.
  [[nodiscard]] const std::vector<GuiElement>& drawn() const { return drawn_; }
  /// The first element of the last pass showing `text`, or null.
  [[nodiscard]] const GuiElement* find(std::string_view text) const;

  /// One pass (the interface system's).
  void run(const Input& input, glm::vec2 screenSize);

 private:
  struct Entry {
    Handle<Component> owner;
    Panel draw;
  };
  std::vector<Entry> panels_;
  std::vector<GuiElement> drawn_;
  std::vector<std::string> queuedPresses_;
  std::vector<std::string> pressesThisPass_;
  bool released_ = false;
  glm::vec2 pointer_{0.0F};
  glm::vec2 screen_{0.0F};
  Log& log_;
};

}  // namespace rw::ui
