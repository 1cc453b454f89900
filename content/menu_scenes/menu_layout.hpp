#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "content/widgets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/value.hpp"

namespace ringway::content::menu {

// Anchors inside a parent rectangle (0..1 from the bottom-left).
inline constexpr glm::vec2 Centre{0.5F, 0.5F};
inline constexpr glm::vec2 Top{0.5F, 1.0F};
inline constexpr glm::vec2 Bottom{0.5F, 0.0F};
inline constexpr glm::vec2 TopLeft{0.0F, 1.0F};
inline constexpr glm::vec2 TopRight{1.0F, 1.0F};
inline constexpr glm::vec2 BottomLeft{0.0F, 0.0F};
inline constexpr glm::vec2 BottomRight{1.0F, 0.0F};
inline constexpr glm::vec2 Left{0.0F, 0.5F};
inline constexpr glm::vec2 Right{1.0F, 0.5F};

inline constexpr glm::vec2 ButtonSize{220.0F, 56.0F};
inline constexpr glm::vec2 SmallButton{150.0F, 48.0F};

/// A full-screen panel with an opaque background, shown or hidden from the start: nothing of the
/// screen behind it shows through.
rw::GameObject& screenPanel(rw::GameObject& parent, const std::string& name, bool active);
/// A panel that nothing behind shows through (a shop, a side panel, a dialog's frame). Its texts
/// and buttons go straight into it.
rw::GameObject& solidBox(rw::GameObject& parent, const std::string& name, glm::vec2 anchor,
                         glm::vec2 position, glm::vec2 size, bool active = true);

/// A dialog that holds the screen while it is open.
struct Modal {
  /// Full screen and named as the dialog: the object shown and hidden.
  rw::GameObject* root;
  /// The centred, opaque frame where the dialog's texts and buttons go.
  rw::GameObject* frame;
};
/// A modal dialog under `parent`: a dimmed backdrop that takes every touch, so nothing behind can
/// be pressed, and a solid frame of `size` at `position` from the screen's centre.
Modal modalAt(rw::GameObject& parent, const std::string& name, glm::vec2 size, bool active = false,
              glm::vec2 position = {0.0F, 0.0F});
/// Where a dialog's texts and buttons go: the frame of a dialog made by `modalAt`, or the object
/// itself for any other.
rw::GameObject& frameOf(rw::GameObject& dialog);
/// A placed box with a background (a dialog frame, a bar).
rw::GameObject& box(rw::GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                    glm::vec2 size, bool active = true);
/// A placed container without a background.
rw::GameObject& area(rw::GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                     glm::vec2 size, bool active = true);
rw::ui::Button& buttonAt(rw::GameObject& parent, const std::string& name, const std::string& caption,
                         glm::vec2 anchor, glm::vec2 position, glm::vec2 size = ButtonSize);
rw::ui::Text& labelAt(rw::GameObject& parent, const std::string& name, const std::string& text,
                      glm::vec2 anchor, glm::vec2 position, glm::vec2 size = {320.0F, 40.0F});
/// A screen's or a dialog's one title, in the display face.
rw::ui::Text& titleAt(rw::GameObject& parent, const std::string& name, const std::string& text,
                      glm::vec2 anchor, glm::vec2 position, glm::vec2 size = {520.0F, 56.0F});
rw::ui::Image& imageAt(rw::GameObject& parent, const std::string& name, const std::string& sprite,
                       glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
/// An icon of the shared set ("ui/icons/NAME"), tinted, that lets touches through to what holds it.
rw::ui::Image& iconAt(rw::GameObject& parent, const std::string& name, const std::string& icon,
                      glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec4 tint = glm::vec4(1.0F));
/// A button with an icon at its left and its caption beside it.
rw::ui::Button& iconButtonAt(rw::GameObject& parent, const std::string& name, const std::string& caption,
                             const std::string& icon, glm::vec2 anchor, glm::vec2 position,
                             glm::vec2 size = ButtonSize);
/// A padlock at the top-right corner of `item`, with a tick in its place once the padlock is hidden
/// (the item bought or free). Returns the padlock, which the item's lock shows and hides.
rw::GameObject& lockMarks(rw::GameObject& item, float side, glm::vec2 inset);
/// A square button showing the back arrow, turned to point forward when `forward`: the browse
/// buttons of a carousel.
rw::ui::Button& arrowButtonAt(rw::GameObject& parent, const std::string& name, bool forward, glm::vec2 anchor,
                              glm::vec2 position);
/// Marks the screen's one main action: tinted with the accent and set in a larger face.
void mainAction(rw::ui::Button& button);
/// A balance or a price: the currency's icon with the amount beside it. Returns the amount's text.
rw::ui::Text& amountAt(rw::GameObject& parent, const std::string& name, const std::string& icon,
                       glm::vec2 anchor, glm::vec2 position, glm::vec2 size = {180.0F, 44.0F});
rw::ui::Slider& barAt(rw::GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position);

/// A highlight (a selection mark, today's glow) tinted so that it stands out.
rw::ui::Image& highlightAt(rw::GameObject& parent, const std::string& name, const std::string& sprite,
                           glm::vec2 anchor, glm::vec2 position, glm::vec2 size);

/// Binds `Type.operation` of `target`'s component to the button's click, as scene data does.
template <class T>
void bindClick(rw::ui::Button& button, const T& target, const std::string& operation,
               const std::vector<rw::Value>& args = {}) {
  button.onClick.addCall(target.gameObject().handle(), std::string(T::TypeName), operation, args);
}
/// Shows (or hides) `objects` when the button is clicked.
void showOnClick(rw::ui::Button& button, const std::vector<rw::ObjectHandle>& objects, bool active);

template <class T>
[[nodiscard]] rw::Handle<T> handleOf(T& component) {
  return component.template handleAs<T>();
}
[[nodiscard]] inline rw::Handle<rw::ui::Text> textOf(rw::ui::Text& text) {
  return handleOf(text);
}

}  // namespace ringway::content::menu
