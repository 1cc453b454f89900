/*
 * Builds the pieces that menu screens are assembled from. Most helpers create an object under a
 * parent, give it a rectangle from an anchor, a position and a size, and return a reference so
 * that the caller can adjust it further. The richer ones are stacked on the plain ones: an icon
 * button is a placed button with a placed icon inside, an amount is an area holding an icon and a
 * label. Child names matter, because some helpers find parts again by names such as "Caption" or
 * the dialog's name plus "Frame".
 */
#include "content/menu_scenes/menu_layout.hpp"

#include "content/menu_scenes/menu_icons.hpp"
#include "content/menu_scenes/menu_style.hpp"
#include "content/menu_scenes/screen_marks.hpp"
#include "engine/core/scene.hpp"

namespace ringway::content::menu {

namespace {

/// A picture of `sprite` (or a plain fill of `tint`, with no sprite) over the whole parent.
rw::ui::Image& cover(rw::GameObject& parent, const std::string& name, const std::string& sprite,
                     glm::vec4 tint = glm::vec4(1.0F)) {
  rw::ui::Image& i = image(parent, name, sprite);
  fill(i.gameObject());
  i.color = tint;
  return i;
}

}  // namespace

rw::GameObject& screenPanel(rw::GameObject& parent, const std::string& name, bool active) {
  rw::GameObject& panel = parent.scene().create(name, &parent);
  fill(panel);
  // The panel's own fill is opaque; the themed picture lies on it.
  auto& solid = panel.addComponent<rw::ui::Image>();
  solid.color = icons::SolidFill;
  // The picture is decoration and takes no touches itself.
  cover(panel, "Background", icons::MenuBackground).raycastTarget = false;
  panel.setActive(active);
  return panel;
}

rw::GameObject& solidBox(rw::GameObject& parent, const std::string& name, glm::vec2 anchor,
                         glm::vec2 position, glm::vec2 size, bool active) {
  // The skin's panel is opaque inside its rounded edge and drawn nine-sliced, so its corners keep
  // their shape at any size.
  rw::GameObject& object = area(parent, name, anchor, position, size, active);
  auto& panel = object.addComponent<rw::ui::Image>();
  panel.sprite = sprites::Panel;
  sliceFrame(panel);
  return object;
}

Modal modalAt(rw::GameObject& parent, const std::string& name, glm::vec2 size, bool active,
              glm::vec2 position) {
  rw::GameObject& root = parent.scene().create(name, &parent);
  fill(root);
  // Drawn above everything over a dimmed screen, and the only thing touches reach while shown.
  modal(root);
  // The frame's name is the dialog's name plus "Frame", so "Shop" holds "ShopFrame". The function
  // frameOf rebuilds that name, so the two must change together.
  rw::GameObject& frame = solidBox(root, name + "Frame", Centre, position, size);
  // Only the root is switched. The frame stays active under it, so showing the root is enough to
  // show the whole dialog.
  root.setActive(active);
  return Modal{&root, &frame};
}

// The lookup goes by the dialog's current name: a dialog renamed after modalAt built it no longer
// matches, and the root itself is returned in place of the frame.
rw::GameObject& frameOf(rw::GameObject& dialog) {
  rw::GameObject* frame = dialog.findChild(dialog.name() + "Frame");
  return frame != nullptr ? *frame : dialog;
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
  auto& frame = object.addComponent<rw::ui::Image>();
  frame.sprite = sprites::Frame;
  sliceFrame(frame);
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

rw::ui::Text& titleAt(rw::GameObject& parent, const std::string& name, const std::string& text,
                      glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  rw::ui::Text& t = title(parent, name, text);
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
  // A highlight lies over the thing it marks, and would otherwise take the presses meant for it.
  i.raycastTarget = false;
  return i;
}

rw::ui::Image& iconAt(rw::GameObject& parent, const std::string& name, const std::string& icon,
                      glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec4 tint) {
  rw::ui::Image& i = imageAt(parent, name, icons::icon(icon.c_str()), anchor, position, size);
  i.color = tint;
  // Keeps the picture's proportions when the given size has another shape.
  i.preserveAspect = true;
  i.raycastTarget = false;
  return i;
}

rw::ui::Button& iconButtonAt(rw::GameObject& parent, const std::string& name, const std::string& caption,
                             const std::string& icon, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  rw::ui::Button& b = buttonAt(parent, name, caption, anchor, position, size);
  // The icon's side and the inset add up to the button's height. At 220 x 56 the side is 32.48 and
  // the inset 23.52, which puts the icon's centre 39.76 from the left edge.
  const float side = size.y * 0.58F;
  // Clear of the button's rounded end.
  const float inset = size.y * 0.42F;
  iconAt(b.gameObject(), "Icon", icon, Left, {inset + side * 0.5F, 0.0F}, {side, side});
  // The caption takes the room right of the icon.
  if (rw::GameObject* caption = b.gameObject().findChild("Caption")) {
    // At 220 x 56 the caption starts at 67.76 and is 128.72 wide, so it ends at 196.48, one inset
    // short of the right edge. Its centre moves 22.12 right of the button's. The width must exceed
    // about 1.63 times the height, or no room is left for the caption.
    const float left = inset + side + inset * 0.5F;
    place(*caption, Centre, {(left - inset) * 0.5F, 0.0F}, {size.x - left - inset, size.y});
  }
  return b;
}

rw::GameObject& lockMarks(rw::GameObject& item, float side, glm::vec2 inset) {
  // Offsets run left and down from the corner to the mark's centre: a side of 40 with an inset of
  // {10, 10} gives {-30, -30}, leaving a gap of 10 on both edges. Padlock and tick share the spot.
  const glm::vec2 at{-inset.x - side * 0.5F, -inset.y - side * 0.5F};
  rw::GameObject& padlock =
      imageAt(item, "Padlock", sprites::Padlock, TopRight, at, {side, side}).gameObject();
  padlock.getComponent<rw::ui::Image>()->raycastTarget = false;
  rw::GameObject& tick = imageAt(item, "Owned", sprites::Tick, TopRight, at, {side, side}).gameObject();
  tick.getComponent<rw::ui::Image>()->raycastTarget = false;
  // The padlock starts shown, so the tick has to start hidden.
  tick.setActive(false);
  // The component sits on the item because either mark may be the hidden one. Code that locks or
  // unlocks the item switches the padlock alone.
  auto& mark = item.addComponent<ShownWhileHidden>();
  mark.Watched = padlock.handle();
  mark.Shown = tick.handle();
  return padlock;
}

rw::ui::Button& arrowButtonAt(rw::GameObject& parent, const std::string& name, bool forward, glm::vec2 anchor,
                              glm::vec2 position) {
  constexpr glm::vec2 Size{72.0F, 72.0F};
  rw::ui::Button& b = buttonAt(parent, name, "", anchor, position, Size);
  rw::ui::Image& arrow = iconAt(b.gameObject(), "Icon", "back", Centre, {0.0F, 0.0F}, Size * 0.55F);
  // A negative width mirrors the picture about the arrow's centre.
  arrow.gameObject().transform().localScale.x = forward ? -1.0F : 1.0F;
  return b;
}

// The accent comes from swapping the face's sprite; the image's colour is left as it was. A button
// without a "Caption" child changes its face only.
void mainAction(rw::ui::Button& button) {
  if (auto* face = button.gameObject().getComponent<rw::ui::Image>()) {
    face->sprite = icons::ActionButton;
  }
  if (rw::GameObject* caption = button.gameObject().findChild("Caption")) {
    caption->getComponent<rw::ui::Text>()->fontSize = icons::MainActionFont;
  }
}

rw::ui::Text& amountAt(rw::GameObject& parent, const std::string& name, const std::string& icon,
                       glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  rw::GameObject& holder = area(parent, name + "Amount", anchor, position, size);
  // With the default 180 x 44 the icon is 35.2 wide and spans 4 to 39.2. The text starts at 43.2
  // and takes the remaining 136.8.
  const float side = size.y * 0.8F;
  iconAt(holder, name + "Icon", icon, Left, {side * 0.5F + 4.0F, 0.0F}, {side, side});
  // The text gets the plain name, while holder and icon carry suffixes, so a search for that name
  // finds the amount itself. It reads "0" until something writes a value.
  return labelAt(holder, name, "0", Left, {side + 8.0F + (size.x - side - 8.0F) * 0.5F, 0.0F},
                 {size.x - side - 8.0F, size.y});
}

rw::ui::Slider& barAt(rw::GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position) {
  // The range is 0 to 1, so callers set a fraction: 0.25 is a quarter of the bar.
  rw::ui::Slider& s = slider(parent, name, 0.0F, 1.0F, 0.0F);
  place(s.gameObject(), anchor, position, {260.0F, 24.0F});
  // A bar shows a value; the player does not drag it.
  s.interactable = false;
  return s;
}

void showOnClick(rw::ui::Button& button, const std::vector<rw::ObjectHandle>& objects, bool active) {
  // The list is captured by copy, so the caller's vector may go away before the click. Handles are
  // resolved at click time, and one that yields no object is skipped.
  button.onClick.add([objects, active] {
    for (const auto& object : objects) {
      if (rw::GameObject* o = object.get()) {
        o->setActive(active);
      }
    }
  });
}

}  // namespace ringway::content::menu
