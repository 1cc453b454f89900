#include "engine/ui/hit_test.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/sprite_library.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/ui_group.hpp"

namespace rw::ui {

WidgetClassifier::WidgetClassifier()
    : known_{{&typeInfoOf<RectTransform>(), Kind::Layout}, {&typeInfoOf<Image>(), Kind::Image},
             {&typeInfoOf<Button>(), Kind::Control},       {&typeInfoOf<Text>(), Kind::Text},
             {&typeInfoOf<UIGroup>(), Kind::Group},        {&typeInfoOf<Toggle>(), Kind::Control},
             {&typeInfoOf<Slider>(), Kind::Control},       {&typeInfoOf<Dropdown>(), Kind::Control},
             {&typeInfoOf<InputField>(), Kind::Control},   {&typeInfoOf<Canvas>(), Kind::Other}},
      layoutType_(&typeInfoOf<RectTransform>()) {}

WidgetClassifier::Kind WidgetClassifier::kindOf(const Component& component) {
  const TypeInfo* type = &component.type();
  for (const auto& [info, kind] : known_) {
    if (info == type) {
      return kind;
    }
  }
  // A type of the game (or a widget type derived from the engine's): looked at once.
  Kind kind = Kind::Other;
  if (dynamic_cast<const Selectable*>(&component) != nullptr) {
    kind = Kind::Control;
  } else if (dynamic_cast<const Image*>(&component) != nullptr) {
    kind = Kind::Image;
  } else if (dynamic_cast<const Text*>(&component) != nullptr) {
    kind = Kind::Text;
  } else if (dynamic_cast<const UIGroup*>(&component) != nullptr) {
    kind = Kind::Group;
  } else if (dynamic_cast<const RectTransform*>(&component) != nullptr) {
    kind = Kind::Layout;
  }
  known_.emplace_back(type, kind);
  return kind;
}

WidgetParts WidgetClassifier::partsOf(const GameObject& object) {
  WidgetParts parts;
  for (const auto& owned : object.components()) {
    Component* c = owned.get();
    if (c->destroyed()) {
      continue;
    }
    switch (kindOf(*c)) {
      case Kind::Layout:
        parts.layout = parts.layout != nullptr ? parts.layout : static_cast<RectTransform*>(c);
        break;
      case Kind::Group:
        parts.group = parts.group != nullptr ? parts.group : static_cast<UIGroup*>(c);
        break;
      case Kind::Image:
        parts.image = parts.image != nullptr ? parts.image : static_cast<Image*>(c);
        break;
      case Kind::Text:
        parts.text = parts.text != nullptr ? parts.text : static_cast<Text*>(c);
        break;
      case Kind::Control:
        parts.control = parts.control != nullptr ? parts.control : static_cast<Selectable*>(c);
        break;
      case Kind::Other:
        break;
    }
  }
  return parts;
}

namespace {

// The walk touches as little of each object as it can: its rectangle on the way down, and its
// other parts only when the point lies inside. Groups and controls above a candidate are looked
// at only for that candidate, which keeps a miss over many widgets cheap.
class Walker {
 public:
  Walker(glm::vec2 point, WidgetClassifier& classifier, SpriteLibrary* sprites)
      : point_(point), classifier_(classifier), sprites_(sprites) {}

  /// True once something caught the point inside `object` laid out at `frame` (`result` then
  /// tells what).
  bool visit(const GameObject& object, const RectFrame& frame) {
    // Later children are in front. Most widgets are leaves, so a child without children of its
    // own is tested here rather than through another call.
    const std::vector<ObjectHandle>& children = object.children();
    for (std::size_t i = children.size(); i-- > 0;) {
      const GameObject* child = children[i].get();
      if (child == nullptr || !child->activeSelf() || child->destroyed()) {
        continue;
      }
      const RectFrame childRect =
          childFrame(frame, classifier_.layoutOf(*child), glm::vec2(child->transform().localScale));
      if (child->children().empty() ? catchesHere(*child, childRect) : visit(*child, childRect)) {
        return true;
      }
    }
    return catchesHere(object, frame);
  }

  void setRoot(const GameObject& root) { root_ = &root; }

  HitResult result;

 private:
  bool catchesHere(const GameObject& object, const RectFrame& frame) {
    if (!frame.rect.contains(point_)) {
      return false;
    }
    const WidgetParts parts = classifier_.partsOf(object);
    return catches(parts, frame.rect) && accept(object);
  }

  bool catches(const WidgetParts& parts, const Rect& rect) {
    if (parts.image != nullptr && parts.image->enabled() && parts.image->raycastTarget) {
      return passesAlpha(*parts.image, rect);
    }
    if (parts.text != nullptr && parts.text->enabled() && parts.text->raycastTarget) {
      return true;
    }
    return parts.control != nullptr && parts.control->enabled();
  }

  bool passesAlpha(const Image& image, const Rect& rect) {
    const float threshold = image.alphaHitTestMinimumThreshold;
    if (!(threshold > 0.0F)) {
      return true;
    }
    if (threshold > 1.0F) {
      return false;
    }
    if (sprites_ == nullptr || image.sprite.empty()) {
      return true;
    }
    const auto alpha = sprites_->alphaAt(image.sprite, rect.normalized(point_));
    return !alpha || *alpha >= threshold;
  }

  /// Looks up from a candidate to the canvas: a group that does not block touches passes it over;
  /// otherwise it is the hit, handled by the nearest control at or above it, which may react when
  /// it is interactable and so is every group from its object up.
  bool accept(const GameObject& candidate) {
    Selectable* control = nullptr;
    bool groupsInteractable = true;
    for (const GameObject* o = &candidate; o != nullptr; o = o == root_ ? nullptr : o->parent().get()) {
      const WidgetParts parts = classifier_.partsOf(*o);
      if (control == nullptr && parts.control != nullptr && parts.control->enabled()) {
        control = parts.control;
      }
      if (parts.group != nullptr && parts.group->enabled()) {
        if (!parts.group->blocksRaycasts) {
          return false;
        }
        groupsInteractable = groupsInteractable && (control == nullptr || parts.group->interactable);
      }
    }
    result.target = candidate.handle();
    if (control != nullptr) {
      result.control = control->handleAs<Selectable>();
      result.interactable = control->interactable && groupsInteractable;
    }
    return true;
  }

  glm::vec2 point_;
  WidgetClassifier& classifier_;
  SpriteLibrary* sprites_;
  const GameObject* root_ = nullptr;
};

}  // namespace

HitResult hitTest(std::span<const Canvas* const> canvasesFrontToBack, glm::vec2 screenSize, glm::vec2 point,
                  WidgetClassifier& classifier, SpriteLibrary* sprites) {
  Walker walker(point, classifier, sprites);
  for (const Canvas* canvas : canvasesFrontToBack) {
    const GameObject& root = canvas->gameObject();
    if (!root.activeInHierarchy() || root.destroyed()) {
      continue;
    }
    const RectFrame screen{Rect{glm::vec2(0.0F), screenSize}, glm::vec2(canvas->scaleFor(screenSize))};
    walker.setRoot(root);
    if (walker.visit(root, screen)) {
      break;
    }
  }
  return walker.result;
}

HitResult hitTestModal(const UIGroup& modal, glm::vec2 screenSize, glm::vec2 point,
                       WidgetClassifier& classifier, SpriteLibrary* sprites) {
  const GameObject& dialog = modal.gameObject();
  const GameObject* root = &dialog;
  while (root->parent().get() != nullptr) {
    root = root->parent().get();
  }
  Walker walker(point, classifier, sprites);
  walker.setRoot(*root);
  (void)screenSize;
  if (!walker.visit(dialog, worldFrameOf(dialog))) {
    walker.result = HitResult{};
    walker.result.target = dialog.handle();
  }
  return walker.result;
}

}  // namespace rw::ui
