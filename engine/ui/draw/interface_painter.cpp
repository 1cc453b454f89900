/*
 * Builds one overlay picture from the canvases' object trees, and separately hands typed text to
 * the focused field. `buildOverlay` clears the per-picture lists, opens the frame and sends each
 * canvas through `paintTree`, which puts shown modal groups in `deferred_` instead of drawing
 * them. `paintModals` then works through that queue on the same draw list, so dialogs cover the
 * canvases, and debug panels go on the top list. `interfacePass` draws nothing: it finds the
 * focused field and applies the waiting edits.
 */
#include "engine/ui/draw/interface_painter.hpp"

#include <algorithm>

#include "engine/ui/canvas.hpp"
#include "engine/ui/draw/widget_painter.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/interface_system.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_group.hpp"

namespace rw::ui {
namespace {

constexpr float PanelFontPixels = 16.0F;
/// The veil over the screen behind the frontmost dialog.
constexpr glm::vec4 ModalDim{0.02F, 0.03F, 0.06F, 0.6F};

}  // namespace

InterfacePainter::InterfacePainter(Engine& engine, const InterfaceDrawingSettings& settings)
    : engine_(engine),
      frame_(engine.log(), FontFiles{settings.font, settings.displayFont, settings.fallbackFont}) {}

void InterfacePainter::paintTree(const GameObject& object, const RectFrame& frame, float alpha,
                                 const PaintTarget& target) {
  const WidgetParts parts = classifier_.partsOf(object);
  // A shown dialog is queued with the frame and opacity it has at this place in the tree, and its
  // subtree waits for `paintModals`. The test against `paintingModal_` lets the dialog through on
  // that second visit; without it the dialog would be queued again each time and the queue would
  // never end.
  if (parts.group != nullptr && &object != paintingModal_ && parts.group->modalShown()) {
    deferred_.push_back(Deferred{object.handle(), frame, alpha});
    return;
  }
  // Opacities multiply down the tree: a group at 0.5 inside another at 0.5 paints its widgets at
  // 0.25.
  if (parts.group != nullptr && parts.group->enabled()) {
    alpha *= std::clamp(parts.group->alpha, 0.0F, 1.0F);
  }
  if (alpha <= 0.0F) {
    return;  // nothing below an invisible group shows
  }
  // A disabled component counts as absent, but the walk still goes on to the children.
  const Selectable* control = parts.control != nullptr && parts.control->enabled() ? parts.control : nullptr;
  const Image* image = parts.image != nullptr && parts.image->enabled() ? parts.image : nullptr;
  const Text* text = parts.text != nullptr && parts.text->enabled() ? parts.text : nullptr;
  // A control tints the image on its own object with the colour of its state.
  const glm::vec4 tint = control != nullptr ? control->currentColor() : glm::vec4(1.0F);
  if (image != nullptr) {
    paintImage(target, *image, frame.rect, tint, alpha, frame.scale.y);
  }
  if (control != nullptr) {
    // The last argument tells whether an image already lies underneath; if not, `paintControl`
    // draws a background of its own.
    paintControl(target, *control, frame.rect, frame.scale.y, alpha, image != nullptr);
    if (const auto* field = dynamic_cast<const InputField*>(control);
        field != nullptr && field->text().empty()) {
      // Noted before the text and the children are painted, so the field's text component is found
      // in `dimmed_` when the walk reaches it on this object or further down.
      dimmed_.push_back(field->textComponent);
    }
  }
  if (text != nullptr) {
    const bool dim = std::any_of(dimmed_.begin(), dimmed_.end(),
                                 [text](const Handle<Text>& h) { return h.get() == text; });
    paintText(target, *text, frame.rect, frame.scale.y, dim ? alpha * look::PlaceholderDim : alpha);
  }
  if (image != nullptr || text != nullptr || control != nullptr) {
    ++painted_;
  }
  for (const ObjectHandle& handle : object.children()) {
    const GameObject* child = handle.get();
    // `activeSelf` is enough for a child, because the walk does not go below an inactive one.
    if (child == nullptr || !child->activeSelf() || child->destroyed()) {
      continue;
    }
    const RectFrame childRect =
        childFrame(frame, classifier_.layoutOf(*child), glm::vec2(child->transform().localScale));
    paintTree(*child, childRect, alpha, target);
  }
}

void InterfacePainter::paintModals(const PaintTarget& target, glm::vec2 screen) {
  // A dialog may hold a dialog of its own: it is met (and queued) while its parent is painted.
  for (std::size_t i = 0; i < deferred_.size(); ++i) {
    // Taken as a copy: painting this dialog can append to `deferred_` and move its storage, which
    // would leave a reference dangling.
    const Deferred entry = deferred_[i];
    const GameObject* object = entry.object.get();
    if (object == nullptr) {
      continue;
    }
    // The veil goes down just before the last entry, so earlier dialogs are dimmed with the
    // canvases. If the canvases queued two, the first is painted, then the veil, then the second.
    if (i + 1 == deferred_.size()) {
      target.list->AddRectFilled(target.topLeft(Rect{glm::vec2(0.0F), screen}),
                                 target.bottomRight(Rect{glm::vec2(0.0F), screen}), packColor(ModalDim));
    }
    // Exempts this one object from queueing; a dialog nested inside it is a different object and
    // still joins the queue.
    paintingModal_ = object;
    paintTree(*object, entry.frame, entry.alpha, target);
    paintingModal_ = nullptr;
  }
}

void InterfacePainter::paintDebugPanels(InterfaceSystem& system, const PaintTarget& target) {
  ImDrawList& list = *target.top;
  const float s = target.scale;
  const float size = PanelFontPixels * s;
  for (const GuiElement& element : system.gui().drawn()) {
    // Element rectangles are measured from the top left, like the picture, so they are scaled but
    // not flipped: y = 20 at scale 1.5 lands on 30.
    const ImVec2 min(element.rect.x * s, element.rect.y * s);
    const ImVec2 max((element.rect.x + element.rect.width) * s, (element.rect.y + element.rect.height) * s);
    const ImU32 white = packColor(glm::vec4(1.0F));
    switch (element.kind) {
      case GuiElementKind::Label:
        list.AddText(target.font, size, min, white, element.text.c_str(), nullptr, max.x - min.x);
        break;
      case GuiElementKind::Button: {
        list.AddRectFilled(min, max, packColor(look::PlaceholderFill), 4.0F * s);
        list.AddRect(min, max, packColor(look::PlaceholderEdge), 4.0F * s);
        const ImVec2 extent = target.font->CalcTextSizeA(size, FLT_MAX, 0.0F, element.text.c_str());
        list.AddText(target.font, size,
                     ImVec2((min.x + max.x - extent.x) * 0.5F, (min.y + max.y - extent.y) * 0.5F), white,
                     element.text.c_str());
        break;
      }
      case GuiElementKind::TextArea:
        list.AddRectFilled(min, max, packColor(look::Track));
        // The text is set 4 units in from the left, so the wrap width is 8 units less than the box
        // to leave the same margin on the right.
        list.AddText(target.font, size, ImVec2(min.x + 4.0F * s, min.y + 4.0F * s), white,
                     element.text.c_str(), nullptr, max.x - min.x - 8.0F * s);
        break;
    }
  }
}

ImDrawData* InterfacePainter::buildOverlay(glm::vec2 targetPixels, float scale,
                                           render::OverlayTextures& textures) {
  painted_ = 0;
  dimmed_.clear();
  deferred_.clear();
  // The frame is opened even when there is no interface system, so that `end` has something to
  // render and returns an empty picture instead of null.
  frame_.begin(targetPixels);
  auto* system = engine_.system<InterfaceSystem>();
  if (system != nullptr) {
    const glm::vec2 screen = system->screenSize();
    PaintTarget target;
    target.list = &frame_.background();
    target.top = &frame_.foreground();
    target.font = &frame_.font();
    target.fonts = &frame_.fonts();
    target.screenHeight = screen.y;
    target.scale = scale;
    target.textures = &textures;
    target.sprites = &system->sprites();
    target.time = engine_.time().unscaledTime;
    std::vector<Handle<Canvas>> canvases = system->canvasesFrontToBack();
    // Later shapes in a draw list cover earlier ones, so the front canvas has to be painted last.
    std::reverse(canvases.begin(), canvases.end());
    for (const Handle<Canvas>& handle : canvases) {
      if (const Canvas* canvas = handle.get()) {
        // Each canvas starts from the full screen rectangle. Its own scale goes in the frame and
        // is passed down through `childFrame`, while `target.scale` is applied only when points
        // are turned into picture pixels.
        const RectFrame root{Rect{glm::vec2(0.0F), screen}, glm::vec2(canvas->scaleFor(screen))};
        paintTree(canvas->gameObject(), root, 1.0F, target);
      }
    }
    paintModals(target, screen);
    paintDebugPanels(*system, target);
  }
  return frame_.end();
}

InputField* InterfacePainter::focusedField(InterfaceSystem& system) {
  for (const Handle<Canvas>& handle : system.canvasesFrontToBack()) {
    const Canvas* canvas = handle.get();
    if (canvas == nullptr) {
      continue;
    }
    // Searches depth first with an explicit stack, front canvas first, and stops at the first
    // focused field. Inactive children are not pushed, which leaves out their subtrees as well.
    std::vector<const GameObject*> stack{&canvas->gameObject()};
    while (!stack.empty()) {
      const GameObject* object = stack.back();
      stack.pop_back();
      if (auto* field = object->getComponent<InputField>(); field != nullptr && field->isFocused()) {
        return field;
      }
      for (const ObjectHandle& child : object->children()) {
        if (const GameObject* c = child.get(); c != nullptr && c->activeInHierarchy()) {
          stack.push_back(c);
        }
      }
    }
  }
  return nullptr;
}

void InterfacePainter::interfacePass() {
  // Leaves early so that the trees are searched only when there are edits to deliver.
  if (!entry_.pending()) {
    return;
  }
  auto* system = engine_.system<InterfaceSystem>();
  InputField* field = system != nullptr ? focusedField(*system) : nullptr;
  // The search does not test the canvas's own object for activity, nor whether the field is
  // enabled, so both are settled here before any text is changed.
  if (field == nullptr || !field->isActiveAndEnabled()) {
    entry_.clear();  // typing with no field focused goes nowhere
    return;
  }
  entry_.applyTo(*field);
}

InterfacePainter& installInterfaceDrawing(Engine& engine, const InterfaceDrawingSettings& settings) {
  // The fonts are fixed by the first call; the `settings` of a later call are ignored.
  if (auto* existing = engine.system<InterfacePainter>()) {
    return *existing;
  }
  return engine.addSystem<InterfacePainter>(engine, settings);
}

}  // namespace rw::ui
