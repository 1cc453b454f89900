#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <map>
#include <set>

#include "content/interface_fonts.hpp"
#include "content/skin.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/hit_test.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text/font_set.hpp"
#include "engine/ui/text/text_layout.hpp"
#include "engine/ui/ui_group.hpp"
#include "tests/content/screens/every_scene_fixture.hpp"

namespace ringway::testing {
namespace {

/// Pixels two boxes may share, or a box may pass its frame by, before it counts (anti-aliased
/// edges and rounding).
constexpr float Slack = 2.0F;

/// Screens still being laid out anew. Each entry is a fault the walk finds today; the walk says
/// when one no longer shows so that it can be struck off. Reason: these screens are reworked in
/// parallel with this test (menus, dialogs, HUD); they are to be turned on once that lands.
const std::set<std::string, std::less<>>& knownFaults() {
  static const std::set<std::string, std::less<>> known = {
#include "tests/content/screens/known_layout_faults.inc"
  };
  return known;
}

/// One widget as the painter would place it.
struct Placed {
  const rw::GameObject* object = nullptr;
  rw::ui::Rect rect;
  float scale = 1.0F;
  /// Paint order (modal dialogs after everything else).
  int order = 0;
  /// Which layer (child of a canvas) it belongs to, and whether that layer shows now.
  std::string layer;
  bool layerShown = false;
  /// Behind a modal dialog's veil (nothing earlier conflicts with it).
  int modalDepth = 0;
  std::string path;
};

/// The screen's pixel box of a laid-out text block inside its rectangle.
rw::ui::Rect textExtent(const rw::ui::Text& text, const rw::ui::Rect& rect,
                        const rw::ui::TextLayout& layout) {
  const glm::vec2 centre = rect.center();
  rw::ui::Rect box;
  box.min.y = centre.y - layout.size.y * 0.5F;
  box.max.y = centre.y + layout.size.y * 0.5F;
  switch (text.align) {
    case rw::ui::TextAlign::Left:
      box.min.x = rect.min.x;
      break;
    case rw::ui::TextAlign::Right:
      box.min.x = rect.max.x - layout.size.x;
      break;
    case rw::ui::TextAlign::Center:
      box.min.x = centre.x - layout.size.x * 0.5F;
      break;
  }
  box.max.x = box.min.x + layout.size.x;
  return box;
}

bool overlap(const rw::ui::Rect& a, const rw::ui::Rect& b) {
  return std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x) > Slack &&
         std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y) > Slack;
}

bool inside(const rw::ui::Rect& inner, const rw::ui::Rect& outer) {
  return inner.min.x >= outer.min.x - Slack && inner.min.y >= outer.min.y - Slack &&
         inner.max.x <= outer.max.x + Slack && inner.max.y <= outer.max.y + Slack;
}

bool covers(const rw::ui::Rect& outer, const rw::ui::Rect& inner) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

class ScreenLayoutTest : public EverySceneFixture {
 protected:
  void SetUp() override {
    EverySceneFixture::SetUp();
    fonts_ = std::make_unique<rw::ui::FontSet>(log(), content::interfaceFontFiles());
  }

  /// Lays out every canvas of the loaded scenes at the interface's screen size.
  std::vector<Placed> layOut() {
    std::vector<Placed> placed;
    deferred_.clear();
    frameOf_.clear();
    panels_.clear();
    order_ = 0;
    const glm::vec2 screen = rw::ui::screenSize(engine());
    forEachObject([&](rw::GameObject& object) {
      const auto* canvas = object.getComponent<rw::ui::Canvas>();
      if (canvas == nullptr || !canvas->enabled() || object.parent().get() != nullptr ||
          !object.activeInHierarchy()) {
        return;
      }
      const rw::ui::RectFrame root{rw::ui::Rect{glm::vec2(0.0F), screen},
                                   glm::vec2(canvas->scaleFor(screen))};
      for (const rw::ObjectHandle& handle : object.children()) {
        const rw::GameObject* child = handle.get();
        if (child == nullptr || child->destroyed()) {
          continue;
        }
        const rw::ui::RectFrame frame =
            rw::ui::childFrame(root, classifier_.layoutOf(*child), glm::vec2(child->transform().localScale));
        walk(*child, frame, object.name() + "/" + child->name(), child->activeSelf(), 0, object.name(),
             placed);
      }
    });
    // Modal dialogs paint last, each over a veil. A dialog inside one is queued while its parent
    // is walked, so the list grows here: indices, not iterators.
    for (std::size_t i = 0; i < deferred_.size(); ++i) {  // NOLINT(modernize-loop-convert)
      const Deferred d = deferred_[i];
      walk(*d.object, d.frame, d.path, d.layerShown, d.depth + 1, d.layer, placed, true);
    }
    return placed;
  }

  /// Every fault of the screens now loaded, as "scene|kind|path" with the detail after " -- ".
  std::map<std::string, std::string> faultsOf(const std::string& scene) {
    std::map<std::string, std::string> faults;
    const std::vector<Placed> placed = layOut();
    const glm::vec2 screen = rw::ui::screenSize(engine());
    const rw::ui::Rect screenRect{glm::vec2(0.0F), screen};
    struct Laid {
      const Placed* at;
      rw::ui::Rect extent;
    };
    std::vector<Laid> texts;
    std::vector<const Placed*> opaque;
    for (const Placed& p : placed) {
      const rw::ui::WidgetParts parts = classifier_.partsOf(*p.object);
      const std::string where =
          std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y));
      if (parts.text != nullptr && parts.text->enabled() && !parts.text->text.empty() &&
          parts.text->color.a > 0.05F) {
        const rw::ui::Text& text = *parts.text;
        const rw::ui::TextFit fit = rw::ui::fitOf(text, p.scale);
        const rw::ui::TextLayout layout =
            rw::ui::layoutText(fonts_->face(text.face, fit.pixels), text.text, p.rect.size(), fit);
        const rw::ui::Rect extent = textExtent(text, p.rect, layout);
        if (!layout.fits) {
          faults[scene + "|does not fit|" + p.path] = where + " \"" + text.text + "\"";
        }
        if (!inside(extent, screenRect)) {
          faults[scene + "|off screen|" + p.path] = where + " \"" + text.text + "\"";
        }
        for (const Laid& earlier : texts) {
          const Placed& e = *earlier.at;
          const bool together = e.layer == p.layer || (e.layerShown && p.layerShown);
          if (!together || e.modalDepth != p.modalDepth || !overlap(earlier.extent, extent)) {
            continue;
          }
          const bool hidden = std::any_of(opaque.begin(), opaque.end(), [&](const Placed* image) {
            return image->order > e.order && image->order < p.order && covers(image->rect, earlier.extent);
          });
          if (!hidden) {
            faults[scene + "|overlaps|" + e.path + " & " + p.path] =
                where + " \"" + e.object->name() + "\" and \"" + text.text + "\"";
          }
        }
        texts.push_back({&p, extent});
      }
      if (parts.control != nullptr && parts.control->enabled() && !inside(p.rect, screenRect)) {
        faults[scene + "|off screen|" + p.path] = where;
      }
      if (parts.image != nullptr && parts.image->enabled() && parts.image->color.a >= 0.9F &&
          parts.image->sprite.find("shade") == std::string::npos &&
          parts.image->sprite.find("glow") == std::string::npos) {
        opaque.push_back(&p);
      }
      // Inside the nearest framed panel above (a sliced image): a list item or caption that pokes
      // out of its panel is clipped or drawn over what lies beside it.
      if ((parts.text != nullptr || parts.control != nullptr) && frameOf_.contains(p.object)) {
        const rw::ui::Rect& frame = frameOf_.at(p.object);
        if (!inside(p.rect, frame)) {
          faults[scene + "|outside its panel|" + p.path] = where;
        }
      }
    }
    return faults;
  }

  std::unique_ptr<rw::ui::FontSet> fonts_;

 private:
  struct Deferred {
    const rw::GameObject* object;
    rw::ui::RectFrame frame;
    std::string path;
    bool layerShown;
    int depth;
    std::string layer;
  };

  void walk(const rw::GameObject& object, const rw::ui::RectFrame& frame, const std::string& path,
            bool layerShown, int depth, const std::string& canvasName, std::vector<Placed>& placed,
            bool deferredRoot = false, const rw::ui::Rect* panel = nullptr, const std::string& layer = {}) {
    const std::string layerName = layer.empty() ? path : layer;
    const rw::ui::WidgetParts parts = classifier_.partsOf(object);
    if (!deferredRoot && parts.group != nullptr && parts.group->enabled() && parts.group->modal) {
      deferred_.push_back({&object, frame, path, layerShown, depth, layerName});
      return;
    }
    Placed p;
    p.object = &object;
    p.rect = frame.rect;
    p.scale = frame.scale.y;
    p.order = order_++;
    p.layer = layerName;
    p.layerShown = layerShown;
    p.modalDepth = depth;
    p.path = path;
    placed.push_back(p);
    if (panel != nullptr) {
      frameOf_[&object] = *panel;
    }
    const bool framed = parts.image != nullptr && parts.image->enabled() &&
                        parts.image->type == rw::ui::ImageType::Sliced &&
                        parts.image->sprite.find("highlight") == std::string::npos;
    const rw::ui::Rect* inner = framed ? &placedRect(placed.size() - 1, placed) : panel;
    for (const rw::ObjectHandle& handle : object.children()) {
      const rw::GameObject* child = handle.get();
      if (child == nullptr || child->destroyed() || !child->activeSelf()) {
        continue;
      }
      const rw::ui::RectFrame childRect =
          rw::ui::childFrame(frame, classifier_.layoutOf(*child), glm::vec2(child->transform().localScale));
      walk(*child, childRect, path + "/" + child->name(), layerShown, depth, canvasName, placed, false, inner,
           layerName);
    }
  }

  /// Rectangles kept apart from `placed` (which grows while the walk goes on).
  const rw::ui::Rect& placedRect(std::size_t index, const std::vector<Placed>& placed) {
    panels_.push_back(placed[index].rect);
    return panels_.back();
  }

  rw::ui::WidgetClassifier classifier_;
  std::vector<Deferred> deferred_;
  std::map<const rw::GameObject*, rw::ui::Rect> frameOf_;
  std::deque<rw::ui::Rect> panels_;
  int order_ = 0;
};

TEST_F(ScreenLayoutTest, EveryScreenHoldsAtDesktopAndPhoneSizes) {
  const glm::vec2 sizes[] = {{1280.0F, 720.0F}, {1920.0F, 1080.0F}, {2400.0F, 1080.0F}};
  std::map<std::string, std::string> faults;
  for (const std::string& scene : sceneNames()) {
    open(scene);
    // Panels that slide in as a screen opens are judged where they come to rest.
    frames(60);
    for (const glm::vec2 size : sizes) {
      engine().system<rw::ui::InterfaceSystem>()->setScreenSize(size);
      for (auto& [key, detail] : faultsOf(scene)) {
        faults.emplace(key, detail);
      }
    }
    engine().system<rw::ui::InterfaceSystem>()->setScreenSize(sizes[0]);
  }
  std::string unexpected;
  std::string cleared;
  for (const auto& [key, detail] : faults) {
    if (!knownFaults().contains(key)) {
      unexpected.append("\n  \"").append(key).append("\",  // ").append(detail);
    }
  }
  for (const std::string& key : knownFaults()) {
    if (!faults.contains(key)) {
      cleared.append("\n  ").append(key);
    }
  }
  if (!cleared.empty()) {
    std::cout << "Known layout faults that no longer show (strike them off):" << cleared << "\n";
  }
  EXPECT_TRUE(unexpected.empty()) << "layout faults:" << unexpected;
}

/// The walk's own checks, on a small screen built to break each rule once.
TEST_F(ScreenLayoutTest, FindsTextThatOverflowsOverlapsOrLeavesItsPanel) {
  engine().scenes().add("Broken", [](rw::Scene& s) {
    rw::GameObject& root = s.create("Canvas");
    root.addComponent<rw::ui::RectTransform>().stretch();
    root.addComponent<rw::ui::Canvas>();
    rw::GameObject& panel = s.create("Panel", &root);
    auto& rect = panel.addComponent<rw::ui::RectTransform>();
    rect.sizeDelta = {400.0F, 300.0F};
    auto& picture = panel.addComponent<rw::ui::Image>();
    picture.sprite = "panel";
    picture.type = rw::ui::ImageType::Sliced;
    picture.sliceBorder = 44.0F;
    const auto text = [&s, &panel](const char* name, glm::vec2 at, glm::vec2 size, const char* words) {
      rw::GameObject& o = s.create(name, &panel);
      auto& r = o.addComponent<rw::ui::RectTransform>();
      r.anchoredPosition = at;
      r.sizeDelta = size;
      o.addComponent<rw::ui::Text>().text = words;
    };
    text("Tiny", {0, 100}, {200, 4}, "Coins");
    text("First", {-60, 0}, {200, 40}, "Welcome to Ringway");
    text("Second", {60, 0}, {200, 40}, "Settings");
    text("Day5", {240, -100}, {120, 40}, "Day 5");
  });
  open("Broken");
  const auto faults = faultsOf("Broken");
  std::set<std::string> kinds;
  for (const auto& [key, detail] : faults) {
    kinds.insert(key);
  }
  EXPECT_TRUE(kinds.contains("Broken|does not fit|Canvas/Panel/Tiny"));
  EXPECT_TRUE(kinds.contains("Broken|overlaps|Canvas/Panel/First & Canvas/Panel/Second"));
  EXPECT_TRUE(kinds.contains("Broken|outside its panel|Canvas/Panel/Day5"));
  EXPECT_EQ(faults.size(), 3U);
}

}  // namespace
}  // namespace ringway::testing
