#pragma once

#include "engine/core/component.hpp"
#include "engine/core/event_list.hpp"

namespace rw::ui {

/// A value picked along a track, between `minValue` and `maxValue`.
class Slider : public Component {
 public:
  static constexpr std::string_view TypeName = "Slider";
  float minValue = 0.0F;
  float maxValue = 1.0F;
  /// Snap to whole numbers.
  bool wholeNumbers = false;
  bool interactable = true;
  /// Runs with the new value whenever `setValue` changes it (not for the same value again).
  ValueEventList<float> onValueChanged;

  [[nodiscard]] float value() const { return value_; }
  /// Clamps (and snaps) `v`; runs `onValueChanged` when the value changed and `notify` is set.
  void setValue(float v, bool notify = true);

 private:
  float value_ = 0.0F;
};

}  // namespace rw::ui
