#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/rect_transform.hpp"

namespace rw {
class TypeInfo;
}  // namespace rw

namespace rw::ui {

class Canvas;
class Image;
class Selectable;
class SpriteLibrary;
class Text;
class UIGroup;

/// What a point on the screen lands on.
struct HitResult {
  /// The frontmost object that caught the point; empty when it reached no interface at all.
  ObjectHandle target;
  /// The control that handles it: the nearest one at or above `target` (empty: none).
  Handle<Selectable> control;
  /// Whether `control` may react. A control that may not (itself or a UI group above it not
  /// interactable) still swallows the touch.
  bool interactable = false;

  [[nodiscard]] bool caught() const { return !target.isNull(); }
};

/// The interface parts of one object, found in one pass over its components.
struct WidgetParts {
  RectTransform* layout = nullptr;
  UIGroup* group = nullptr;
  Image* image = nullptr;
  Text* text = nullptr;
  Selectable* control = nullptr;
};

/// Sorts an object's components into interface parts. The engine's own widget types are told
/// apart by their type record; any other type is looked at once and remembered.
class WidgetClassifier {
 public:
  WidgetClassifier();
  [[nodiscard]] WidgetParts partsOf(const GameObject& object);
  /// Only the rectangle (the first part the walk needs of every object). Inline for the common
  /// case of the engine's own rectangle type.
  [[nodiscard]] RectTransform* layoutOf(const GameObject& object) {
    for (const auto& owned : object.components()) {
      Component* c = owned.get();
      if (!c->destroyed() && (&c->type() == layoutType_ || kindOf(*c) == Kind::Layout)) {
        return static_cast<RectTransform*>(c);
      }
    }
    return nullptr;
  }

 private:
  enum class Kind : std::uint8_t { Layout, Group, Image, Text, Control, Other };
  Kind kindOf(const Component& component);

  /// The engine's widget types first, then each other type met so far.
  std::vector<std::pair<const TypeInfo*, Kind>> known_;
  const TypeInfo* layoutType_;
};

/// Finds what `point` lands on, front to back: canvases in the order given, and inside each the
/// later siblings and the children before what lies behind them. An object catches the point when
/// its rectangle holds it and it has an image or a text that catches touches, or is a control
/// itself with no touch-catching image; an image with an alpha threshold lets through the pixels
/// below it. A UI group that does not block touches lets its whole subtree be passed through.
[[nodiscard]] HitResult hitTest(std::span<const Canvas* const> canvasesFrontToBack, glm::vec2 screenSize,
                                glm::vec2 point, WidgetClassifier& classifier, SpriteLibrary* sprites);

/// What `point` lands on while the modal dialog `modal` is shown: only its subtree is tested, and
/// a point that misses it is caught by the dialog itself (with no control), so nothing behind
/// reacts.
[[nodiscard]] HitResult hitTestModal(const UIGroup& modal, glm::vec2 screenSize, glm::vec2 point,
                                     WidgetClassifier& classifier, SpriteLibrary* sprites);

}  // namespace rw::ui
