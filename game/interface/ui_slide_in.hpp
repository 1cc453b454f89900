#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/rect_transform.hpp"

namespace ringway {

enum class SlideType : std::uint8_t { FromBottom = 0, FromTop = 1, FromLeft = 2, FromRight = 3 };

/// A panel that slides in from a screen edge each time it is enabled, easing a fixed share of
/// the remaining distance per frame.
class UI_SlideIn : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "UI_SlideIn";
  static void describe(rw::TypeBuilder<UI_SlideIn>& type);

  SlideType slideType = SlideType::FromBottom;
  /// The object's rectangle, found when the component awakens.
  rw::Handle<rw::ui::RectTransform> rectObject;
  /// Where the panel comes to rest.
  glm::vec2 anchoredPosition{0.0F};
  /// Where the panel is now.
  glm::vec2 startingPosition{0.0F};
  /// Smooth-step fraction per frame.
  float smooth = 0.25F;

  void awake() override;
  void onEnable() override;
  void update() override;

  /// Moves the start off screen and places the panel there.
  void OpenWindow();
  /// Sends a vertical panel up and out of the top edge (it stays active).
  void CloseWindow();

 private:
  [[nodiscard]] bool horizontal() const;
  void place();
};

/// Hermite smooth-step between `from` and `to` at fraction `t` (kept within 0..1).
[[nodiscard]] float smoothStep(float from, float to, float t);

}  // namespace ringway
