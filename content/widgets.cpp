#include "content/widgets.hpp"

#include "content/menu_scenes/menu_style.hpp"

namespace ringway::content {

namespace {
constexpr glm::vec2 Centre{0.5F, 0.5F};
constexpr glm::vec2 ControlSize{240.0F, 64.0F};

rw::ui::RectTransform& rectOf(rw::GameObject& object) {
  auto* existing = object.getComponent<rw::ui::RectTransform>();
  return existing != nullptr ? *existing : object.addComponent<rw::ui::RectTransform>();
}

rw::GameObject& control(rw::GameObject& parent, const std::string& name, const std::string& sprite) {
  rw::GameObject& object = parent.scene().create(name, &parent);
  place(object, Centre, glm::vec2(0.0F), ControlSize);
  object.addComponent<rw::ui::Image>().sprite = sprite;
  return object;
}
}  // namespace

rw::GameObject& canvas(rw::Scene& scene, const std::string& name) {
  rw::GameObject& root = scene.create(name);
  fill(root);
  auto& c = root.addComponent<rw::ui::Canvas>();
  c.scaleMode = rw::ui::CanvasScaleMode::Expand;
  return root;
}

rw::ui::Text& label(rw::GameObject& parent, const std::string& name, const std::string& text) {
  auto& t = parent.scene().create(name, &parent).addComponent<rw::ui::Text>();
  t.text = text;
  return t;
}

rw::ui::Text& title(rw::GameObject& parent, const std::string& name, const std::string& text) {
  rw::ui::Text& t = label(parent, name, text);
  t.face = rw::ui::TextFace::Display;
  t.fontSize = menu::textSize::Title;
  return t;
}

rw::ui::UIGroup& modal(rw::GameObject& dialog) {
  auto* existing = dialog.getComponent<rw::ui::UIGroup>();
  rw::ui::UIGroup& g = existing != nullptr ? *existing : dialog.addComponent<rw::ui::UIGroup>();
  g.modal = true;
  return g;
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
  rw::GameObject& object = control(parent, name, "button");
  label(object, "Caption", caption);
  return object.addComponent<rw::ui::Button>();
}

rw::ui::Toggle& toggle(rw::GameObject& parent, const std::string& name, const std::string& caption, bool on) {
  rw::GameObject& object = control(parent, name, "toggle");
  label(object, "Caption", caption);
  auto& t = object.addComponent<rw::ui::Toggle>();
  t.setIsOn(on, false);
  return t;
}

rw::ui::Slider& slider(rw::GameObject& parent, const std::string& name, float min, float max, float value) {
  rw::GameObject& object = control(parent, name, "slider_track");
  auto& s = object.addComponent<rw::ui::Slider>();
  s.minValue = min;
  s.maxValue = max;
  s.setValue(value, false);
  return s;
}

rw::ui::Dropdown& dropdown(rw::GameObject& parent, const std::string& name,
                           const std::vector<std::string>& options) {
  rw::GameObject& object = control(parent, name, "dropdown");
  rw::ui::Text& caption = label(object, "Label", options.empty() ? std::string() : options.front());
  auto& d = object.addComponent<rw::ui::Dropdown>();
  d.options = options;
  d.captionText = caption.handleAs<rw::ui::Text>();
  return d;
}

rw::ui::InputField& inputField(rw::GameObject& parent, const std::string& name,
                               const std::string& placeholder) {
  rw::GameObject& object = control(parent, name, "input_field");
  rw::ui::Text& shown = label(object, "Text", placeholder);
  auto& field = object.addComponent<rw::ui::InputField>();
  field.placeholder = placeholder;
  field.textComponent = shown.handleAs<rw::ui::Text>();
  return field;
}

rw::ui::RectTransform& place(rw::GameObject& object, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  rw::ui::RectTransform& rect = rectOf(object);
  rect.setAnchors(anchor, anchor);
  rect.pivot = Centre;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return rect;
}

rw::ui::RectTransform& fill(rw::GameObject& object) {
  rw::ui::RectTransform& rect = rectOf(object);
  rect.stretch();
  return rect;
}

}  // namespace ringway::content
