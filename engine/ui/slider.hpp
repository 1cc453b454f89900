#pragma once

#include <cstdint>

#include "engine/core/event_list.hpp"
#include "engine/ui/selectable.hpp"

namespace rw::ui {

/// Which way the value grows along the slider's rectangle.
enum class SliderDirection : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value picked along a track, between `minValue` and `maxValue`. A press on the slider moves
/// the value to the pointer, and the value follows the pointer while it is held.
class Slider : public Selectable {
 public:
  static constexpr std::string_view TypeName = "Slider";
  static void describe(TypeBuilder<Slider>& type);

  float minValue = 0.0F;
  float maxValue = 1.0F;
  /// Snap to whole numbers.
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  /// Runs with the new value whenever `setValue` changes it (not for the same value again).
  ValueEventList<float> onValueChanged;

  [[nodiscard]] float value() const { return value_; }
  /// Clamps (and snaps) `v`; runs `onValueChanged` when the value changed and `notify` is set.
  /// A value that is not a finite number is ignored.
  void setValue(float v, bool notify = true);
  /// The value as a share of the range, 0..1 (0 for an empty range).
  [[nodiscard]] float normalizedValue() const;
  void setNormalizedValue(float share, bool notify = true);

 protected:
  void pointerPressed(glm::vec2 position) override;
  void pointerDragged(glm::vec2 position) override;

 private:
  void followPointer(glm::vec2 position);
  float value_ = 0.0F;
};

}  // namespace rw::ui
