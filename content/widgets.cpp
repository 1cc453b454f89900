#include "content/widgets.hpp"

namespace ringway::content {

rw::GameObject& canvas(rw::Scene& scene, const std::string& name) {
  return scene.create(name);
}

rw::ui::Text& label(rw::GameObject& parent, const std::string& name, const std::string& text) {
  auto& t = parent.scene().create(name, &parent).addComponent<rw::ui::Text>();
  t.text = text;
  return t;
}

rw::ui::Image& image(rw::GameObject& parent, const std::string& name, const std::string& sprite) {
  auto& i = parent.scene().create(name, &parent).addComponent<rw::ui::Image>();
  i.sprite = sprite;
  return i;
}

rw::ui::UIGroup& group(rw::GameObject& object, float alpha) {
  auto& g = object.addComponent<rw::ui::UIGroup>();
  g.alpha = alpha;
  return g;
}

rw::ui::Button& button(rw::GameObject& parent, const std::string& name, const std::string& caption) {
  rw::GameObject& object = parent.scene().create(name, &parent);
  object.addComponent<rw::ui::Image>().sprite = "button";
  label(object, "Caption", caption);
  return object.addComponent<rw::ui::Button>();
}

}  // namespace ringway::content
