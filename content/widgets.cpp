/*
 * Assembles the interface's widgets from a few shared steps. A control starts as a framed picture
 * of default size, gets a caption where it has one, then its behaviour component, and `skinned`
 * adds the state colours and press animation. `place` and `fill` reuse an object's rectangle, so a
 * caller can move or size a finished widget. Captions are positioned relative to their control and
 * follow it when it is resized.
 */
#include "content/widgets.hpp"

#include "content/menu_scenes/menu_style.hpp"
#include "content/skin.hpp"
#include "engine/ui/press_feedback.hpp"

namespace ringway::content {

namespace {
constexpr glm::vec2 Centre{0.5F, 0.5F};
constexpr glm::vec2 ControlSize{240.0F, 64.0F};
/// Canvas units kept clear between a control's frame and its caption (icon layout).
constexpr glm::vec2 CaptionInset{24.0F, 8.0F};
/// The share of a control's width and height kept clear on each side of its caption, so that
/// small square buttons keep room for their letter.
constexpr glm::vec2 CaptionMargin{0.07F, 0.12F};
constexpr float IconSide = 40.0F;
constexpr float IconGap = 10.0F;

/// The state tints of the skin: rest a little below full so hover can brighten.
rw::ui::ColorBlock skinColors() {
  rw::ui::ColorBlock colors;
  colors.normalColor = glm::vec4(0.92F, 0.92F, 0.92F, 1.0F);
  colors.highlightedColor = glm::vec4(1.0F);
  colors.pressedColor = glm::vec4(0.74F, 0.74F, 0.78F, 1.0F);
  colors.disabledColor = glm::vec4(0.55F, 0.57F, 0.62F, 0.6F);
  colors.fadeDuration = 0.08F;
  return colors;
}

// Call once per control: the colours would merely be set again, but a second call would add
// another press animation.
template <class Control>
Control& skinned(Control& control) {
  control.colors = skinColors();
  control.gameObject().template addComponent<rw::ui::PressFeedback>();
  return control;
}

/// A caption inset from its control's frame.
rw::ui::Text& caption(rw::GameObject& control, const std::string& name, const std::string& text) {
  // Fills the control first, then pulls the anchors in, so the margins are shares of its size. At
  // the default 240 x 64 the caption stays 16.8 units from the sides and 7.68 from the top and
  // bottom.
  rw::ui::Text& t = label(control, name, text);
  rw::ui::RectTransform& rect = fill(t.gameObject());
  rect.setAnchors(CaptionMargin, glm::vec2(1.0F) - CaptionMargin);
  return t;
}

// Gives the object's rectangle, adding one if it has none, so that placing an object twice changes
// the same rectangle.
rw::ui::RectTransform& rectOf(rw::GameObject& object) {
  auto* existing = object.getComponent<rw::ui::RectTransform>();
  return existing != nullptr ? *existing : object.addComponent<rw::ui::RectTransform>();
}

rw::GameObject& control(rw::GameObject& parent, const std::string& name, const std::string& sprite) {
  rw::GameObject& object = parent.scene().create(name, &parent);
  place(object, Centre, glm::vec2(0.0F), ControlSize);
  auto& picture = object.addComponent<rw::ui::Image>();
  picture.sprite = sprite;
  // Comes after the sprite is set, because the border is looked up by the sprite's name.
  sliceFrame(picture);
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
  // Theme dressing knows a title by this face, so a title given another face would no longer take
  // the theme's colour.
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
  sliceFrame(i);
  return i;
}

// Takes the border from the skin's table. A sprite that is not a frame leaves the image's type and
// border as they were.
void sliceFrame(rw::ui::Image& image) {
  if (const float border = frameBorderOf(image.sprite); border > 0.0F) {
    image.type = rw::ui::ImageType::Sliced;
    image.sliceBorder = border;
  }
}

// Adds a group without looking for one, unlike `modal`. For an object that needs both, call this
// first and `modal` will reuse the group.
rw::ui::UIGroup& group(rw::GameObject& object, float alpha) {
  auto& g = object.addComponent<rw::ui::UIGroup>();
  g.alpha = alpha;
  return g;
}

rw::ui::Button& button(rw::GameObject& parent, const std::string& name, const std::string& caption) {
  rw::GameObject& object = control(parent, name, "button");
  // Qualified because the parameter `caption` hides the function of that name. `setIcon` later
  // finds this child by the name "Caption".
  content::caption(object, "Caption", caption);
  return skinned(object.addComponent<rw::ui::Button>());
}

rw::ui::Button& iconButton(rw::GameObject& parent, const std::string& name, const std::string& caption,
                           const std::string& icon) {
  rw::ui::Button& b = button(parent, name, caption);
  setIcon(b, icon);
  return b;
}

// Adds the icon as a child of the control, then lays it out by whether a child named "Caption" has
// text. It adds a new picture at each call and does not replace an earlier one.
rw::ui::Image& setIcon(rw::ui::Selectable& control, const std::string& icon) {
  rw::GameObject& object = control.gameObject();
  rw::ui::Image& picture = image(object, "Icon", "ui/icons/" + icon);
  picture.preserveAspect = true;
  // The icon lies over the control, so it must not take the touches meant for the button beneath.
  picture.raycastTarget = false;
  rw::ui::Text* shown = nullptr;
  for (const rw::ObjectHandle& child : object.children()) {
    if (rw::GameObject* c = child.get(); c != nullptr && c->name() == "Caption") {
      shown = c->getComponent<rw::ui::Text>();
    }
  }
  if (shown == nullptr || shown->text.empty()) {
    // Icon only: centred, as large as the frame allows.
    rw::ui::RectTransform& rect = fill(picture.gameObject());
    // Keeps 16% clear on each side: on a 64 x 64 button the icon gets about 43.5 units each way.
    rect.setAnchors(glm::vec2(0.16F), glm::vec2(0.84F));
    return picture;
  }
  // Anchored to the middle of the left edge. The centre is 24 * 0.6 + 20 = 34.4 units in, so the
  // icon covers 14.4 to 54.4.
  rw::ui::RectTransform& rect = place(picture.gameObject(), {0.0F, 0.5F},
                                      {CaptionInset.x * 0.6F + IconSide * 0.5F, 0.0F}, glm::vec2(IconSide));
  (void)rect;
  // Filling again drops the caption's percentage margins, since the figures below count from the
  // control's full size. `left` is 14.4 + 40 + 10 = 64.4. On a 240 wide button the caption is 240
  // - 88.4 = 151.6 wide and its centre moves right by 20.2, so it runs from 64.4 to 216.
  rw::ui::RectTransform& text = fill(shown->gameObject());
  const float left = CaptionInset.x * 0.6F + IconSide + IconGap;
  text.sizeDelta = glm::vec2(-(left + CaptionInset.x), -2.0F * CaptionInset.y);
  text.anchoredPosition = glm::vec2((left - CaptionInset.x) * 0.5F, 0.0F);
  return picture;
}

// Changes the frame's sprite and nothing else, so the state tints stay. A control without a
// picture is left alone.
void setLook(rw::ui::Selectable& control, ButtonLook look) {
  auto* picture = control.gameObject().getComponent<rw::ui::Image>();
  if (picture == nullptr) {
    return;
  }
  switch (look) {
    case ButtonLook::Secondary:
      picture->sprite = menu::sprites::Button;
      break;
    case ButtonLook::Action:
      picture->sprite = "ui/button_action";
      break;
    case ButtonLook::Success:
      picture->sprite = "ui/button_success";
      break;
    case ButtonLook::Danger:
      picture->sprite = "ui/button_danger";
      break;
  }
  // Sliced again, as the border belongs to the sprite just chosen.
  sliceFrame(*picture);
}

rw::ui::Toggle& toggle(rw::GameObject& parent, const std::string& name, const std::string& caption, bool on) {
  rw::GameObject& object = control(parent, name, "toggle");
  // The check box sits at the left of the frame (see the toggle's painter): the caption beside it.
  rw::ui::Text& shown = content::caption(object, "Caption", caption);
  rw::ui::RectTransform& rect = fill(shown.gameObject());
  // Figured from the default height of 64, not from a size given later. At 240 wide the caption is
  // 240 - 81.6 = 158.4 wide and moves right by 28.8, so it runs from 69.6 to 228.
  rect.sizeDelta = glm::vec2(-(ControlSize.y * 0.9F + CaptionInset.x), -2.0F * CaptionInset.y);
  rect.anchoredPosition = glm::vec2(ControlSize.y * 0.45F, 0.0F);
  auto& t = skinned(object.addComponent<rw::ui::Toggle>());
  t.setIsOn(on, false);
  return t;
}

rw::ui::Slider& slider(rw::GameObject& parent, const std::string& name, float min, float max, float value) {
  rw::GameObject& object = control(parent, name, "slider_track");
  auto& s = skinned(object.addComponent<rw::ui::Slider>());
  // The range goes in first, so the value is set with this slider's own limits in place.
  s.minValue = min;
  s.maxValue = max;
  s.setValue(value, false);
  return s;
}

rw::ui::Dropdown& dropdown(rw::GameObject& parent, const std::string& name,
                           const std::vector<std::string>& options) {
  rw::GameObject& object = control(parent, name, "dropdown");
  // Shows the first option to begin with, or an empty caption when there are none.
  rw::ui::Text& shown = caption(object, "Label", options.empty() ? std::string() : options.front());
  // Room on the right for the drop-down's arrow.
  rw::ui::RectTransform& rect = fill(shown.gameObject());
  // At 240 x 64 the caption is 240 - 48 - 32 = 160 wide and moves left by 16: it runs from 24 to
  // 184 and leaves 56 units on the right.
  rect.sizeDelta = glm::vec2(-2.0F * CaptionInset.x - ControlSize.y * 0.5F, -2.0F * CaptionInset.y);
  rect.anchoredPosition = glm::vec2(-ControlSize.y * 0.25F, 0.0F);
  auto& d = skinned(object.addComponent<rw::ui::Dropdown>());
  d.options = options;
  d.captionText = shown.handleAs<rw::ui::Text>();
  return d;
}

rw::ui::InputField& inputField(rw::GameObject& parent, const std::string& name,
                               const std::string& placeholder) {
  rw::GameObject& object = control(parent, name, "input_field");
  // The placeholder is also the first text shown, so the field does not start out blank.
  rw::ui::Text& shown = caption(object, "Text", placeholder);
  auto& field = skinned(object.addComponent<rw::ui::InputField>());
  field.placeholder = placeholder;
  field.textComponent = shown.handleAs<rw::ui::Text>();
  return field;
}

rw::ui::RectTransform& place(rw::GameObject& object, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  rw::ui::RectTransform& rect = rectOf(object);
  // Both anchors are the same point, which makes `sizeDelta` the size itself. After `fill` it is
  // the difference from the parent's size, hence the negative values used for captions.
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
