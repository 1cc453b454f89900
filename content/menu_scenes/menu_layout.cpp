#include "content/menu_scenes/menu_layout.hpp"

#include "content/menu_scenes/menu_style.hpp"
#include "engine/core/scene.hpp"

namespace ringway::content::menu {

rw::GameObject& screenPanel(rw::GameObject& parent, const std::string& name, bool active) {
  rw::GameObject& panel = parent.scene().create(name, &parent);
  fill(panel);
  panel.addComponent<rw::ui::Image>().sprite = sprites::Panel;
  panel.setActive(active);
  return panel;
}

rw::GameObject& area(rw::GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                     glm::vec2 size, bool active) {
  rw::GameObject& object = parent.scene().create(name, &parent);
  place(object, anchor, position, size);
  object.setActive(active);
  return object;
}

rw::GameObject& box(rw::GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                    glm::vec2 size, bool active) {
  rw::GameObject& object = area(parent, name, anchor, position, size, active);
  object.addComponent<rw::ui::Image>().sprite = sprites::Frame;
  return object;
}

rw::ui::Button& buttonAt(rw::GameObject& parent, const std::string& name, const std::string& caption,
                         glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  rw::ui::Button& b = button(parent, name, caption);
  place(b.gameObject(), anchor, position, size);
  return b;
}

rw::ui::Text& labelAt(rw::GameObject& parent, const std::string& name, const std::string& text,
                      glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  rw::ui::Text& t = label(parent, name, text);
  place(t.gameObject(), anchor, position, size);
  return t;
}

rw::ui::Image& imageAt(rw::GameObject& parent, const std::string& name, const std::string& sprite,
                       glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  rw::ui::Image& i = image(parent, name, sprite);
  place(i.gameObject(), anchor, position, size);
  return i;
}

rw::ui::Image& highlightAt(rw::GameObject& parent, const std::string& name, const std::string& sprite,
                           glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  rw::ui::Image& i = imageAt(parent, name, sprite, anchor, position, size);
  i.color = sprites::HighlightTint;
  i.raycastTarget = false;
  return i;
}

rw::ui::Slider& barAt(rw::GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position) {
  rw::ui::Slider& s = slider(parent, name, 0.0F, 1.0F, 0.0F);
  place(s.gameObject(), anchor, position, {260.0F, 24.0F});
  // A bar shows a value; the player does not drag it.
  s.interactable = false;
  return s;
}

void showOnClick(rw::ui::Button& button, const std::vector<rw::ObjectHandle>& objects, bool active) {
  button.onClick.add([objects, active] {
    for (const auto& object : objects) {
      if (rw::GameObject* o = object.get()) {
        o->setActive(active);
      }
    }
  });
}

}  // namespace ringway::content::menu
