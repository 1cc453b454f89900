#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/ui_group.hpp"

namespace ringway::content {

/// Small builders shared by the scene builders, so every screen assembles its widgets alike.
/// Objects made without a rectangle take their parent's (a background, a caption); controls get
/// a rectangle of their own, centred, which `place` moves and sizes.

/// A root object with a canvas that scales from 1280 x 720 so that the whole 1280 x 720 layout
/// stays on any screen (wider screens get room at the sides, taller ones above and below).
rw::GameObject& canvas(rw::Scene& scene, const std::string& name = "Canvas");
rw::ui::Text& label(rw::GameObject& parent, const std::string& name, const std::string& text);
/// A screen's title: the display face at the title size.
rw::ui::Text& title(rw::GameObject& parent, const std::string& name, const std::string& text);
/// Makes `dialog` a modal dialog: drawn above every canvas over a dimmed screen, and the only
/// thing touches reach while it shows (see `rw::ui::UIGroup::modal`). Keeps a group it has.
rw::ui::UIGroup& modal(rw::GameObject& dialog);
/// An image; frames of the skin (panels, buttons, highlights) are drawn nine-sliced.
rw::ui::Image& image(rw::GameObject& parent, const std::string& name, const std::string& sprite);
/// Slices `image` when its sprite is one of the skin's frames (see `image`).
void sliceFrame(rw::ui::Image& image);
rw::ui::UIGroup& group(rw::GameObject& object, float alpha);
/// Every control shares one anatomy: a framed nine-slice picture tinted by its state (a little
/// darker at rest, full on hover, darker pressed, greyed and faded when disabled), a caption
/// inset from the frame, and a short press animation (`rw::ui::PressFeedback`). Frames and titles
/// left untinted follow the interface theme: the scene's build ends by dressing them in it
/// (content/theme_dressing.hpp), so no screen colours them itself.
rw::ui::Button& button(rw::GameObject& parent, const std::string& name, const std::string& caption);
/// A button with an icon ("ui/icons/<icon>"): left of the caption, or centred with no caption.
rw::ui::Button& iconButton(rw::GameObject& parent, const std::string& name, const std::string& caption,
                           const std::string& icon);
/// Gives an existing button (or toggle) an icon, moving its caption to the right of it.
rw::ui::Image& setIcon(rw::ui::Selectable& control, const std::string& icon);

/// The colour of a button: one `Action` (the screen's main button) per screen, `Secondary` for
/// the rest, `Success` to confirm, `Danger` to close or refuse.
enum class ButtonLook : std::uint8_t { Secondary, Action, Success, Danger };
void setLook(rw::ui::Selectable& control, ButtonLook look);
rw::ui::Toggle& toggle(rw::GameObject& parent, const std::string& name, const std::string& caption, bool on);
rw::ui::Slider& slider(rw::GameObject& parent, const std::string& name, float min, float max, float value);
rw::ui::Dropdown& dropdown(rw::GameObject& parent, const std::string& name,
                           const std::vector<std::string>& options);
rw::ui::InputField& inputField(rw::GameObject& parent, const std::string& name,
                               const std::string& placeholder);

/// Gives `object` a rectangle (or changes the one it has): anchored at `anchor` of its parent (0..1
/// from the bottom-left), its centre `position` canvas units away from there, `size` units large.
rw::ui::RectTransform& place(rw::GameObject& object, glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
/// A rectangle covering the whole parent.
rw::ui::RectTransform& fill(rw::GameObject& object);

}  // namespace ringway::content
