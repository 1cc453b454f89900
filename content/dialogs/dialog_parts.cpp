#include "content/dialogs/dialog_parts.hpp"

#include "content/menu_scenes/menu_style.hpp"

namespace ringway::content::dialogs {
namespace {

constexpr glm::vec2 Centre{0.5F, 0.5F};

/// The dialog's root, which holds the handler: the frame's parent.
rw::GameObject& rootOf(rw::GameObject& frame) {
  rw::GameObject* root = frame.parent().get();
  return root != nullptr ? *root : frame;
}

}  // namespace

rw::GameObject& dialogFrame(rw::Scene& scene, rw::GameObject* parent, const std::string& name,
                            glm::vec2 frameSize) {
  rw::GameObject& root = scene.create(name, parent);
  fill(root);
  root.addComponent<rw::ui::Canvas>().sortingOrder = DialogSortingOrder;
  // A modal group: drawn above every screen and HUD over a dimmed screen, and the only thing
  // touches reach while it is open.
  modal(root);
  // The skin's opaque panel, nine-sliced so its corners keep their shape.
  rw::GameObject& frame = image(root, "Frame", menu::sprites::Panel).gameObject();
  place(frame, Centre, {0.0F, 0.0F}, frameSize);
  return frame;
}

rw::ui::Text& dialogText(rw::GameObject& frame, const std::string& name, const std::string& text,
                         glm::vec2 position, glm::vec2 size, float fontSize) {
  rw::ui::Text& shown = label(frame, name, text);
  place(shown.gameObject(), Centre, position, size);
  shown.fontSize = fontSize;
  return shown;
}

rw::ui::Button& dialogButton(rw::GameObject& frame, const std::string& name, const std::string& caption,
                             glm::vec2 position, std::string_view handlerType, const std::string& operation,
                             glm::vec2 size) {
  rw::ui::Button& pressed = button(frame, name, caption);
  place(pressed.gameObject(), Centre, position, size);
  pressed.onClick.addCall(rootOf(frame).handle(), std::string(handlerType), operation);
  return pressed;
}

}  // namespace ringway::content::dialogs
