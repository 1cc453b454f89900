#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace rw::ui {

class Toggle;

/// Toggles of which at most one is on at a time. Only toggles that are active and enabled count.
class ToggleGroup : public Component {
 public:
  static constexpr std::string_view TypeName = "ToggleGroup";

  /// When false, the last toggle that is on cannot be turned off.
  bool allowSwitchOff = false;

  [[nodiscard]] bool anyTogglesOn() const;
  /// The active toggles of the group that are on.
  [[nodiscard]] std::vector<Handle<Toggle>> activeToggles() const;
  /// Turns every toggle off, even when switching off is not allowed.
  void setAllTogglesOff(bool notify = true);

  // --- kept by the toggles themselves ---
  void add(Handle<Toggle> toggle);
  void remove(const Handle<Toggle>& toggle);
  /// `toggle` turned on: every other toggle of the group goes off.
  void toggleTurnedOn(const Toggle& toggle, bool notify);
  [[nodiscard]] bool anyOtherOn(const Toggle& toggle) const;
  [[nodiscard]] bool switchingOffAllowed() const { return allowSwitchOff || forcingOff_ > 0; }

 private:
  std::vector<Handle<Toggle>> toggles_;
  /// Depth of passes that turn toggles off on the group's behalf (handlers may nest them).
  int forcingOff_ = 0;
};

}  // namespace rw::ui
