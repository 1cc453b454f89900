#pragma once

#include "engine/core/event_list.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/selectable.hpp"

namespace rw::ui {

class ToggleGroup;

/// An on/off control. A click flips it; in a group, turning one on turns the others off.
class Toggle : public Selectable {
 public:
  static constexpr std::string_view TypeName = "Toggle";
  static void describe(TypeBuilder<Toggle>& type);

  /// Runs with the new state whenever it changes (and `notify` was set).
  ValueEventList<bool> onValueChanged;

  [[nodiscard]] bool isOn() const { return isOn_; }
  /// Sets the state; a group that does not allow switching off keeps its last toggle on. Turning
  /// on switches the group's other toggles off first (they notify with the same `notify`).
  void setIsOn(bool on, bool notify = true);
  /// A click as the pointer would give it: flips the state when `clickable()`. Returns whether it
  /// reached the toggle.
  bool click();

  [[nodiscard]] Handle<ToggleGroup> group() const { return group_; }
  /// Joins `group` (leaving any earlier one); an empty handle leaves the group. A toggle that joins
  /// while on switches the group's others off.
  void setGroup(Handle<ToggleGroup> group);

  void onDestroy() override;

 protected:
  void pointerClicked() override;

 private:
  bool isOn_ = false;
  Handle<ToggleGroup> group_;
};

}  // namespace rw::ui
