#pragma once

#include <string>
#include <vector>

#include "engine/core/event_list.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/rect.hpp"
#include "engine/ui/selectable.hpp"

namespace rw::ui {

class Text;

/// A choice of one entry out of a list of texts. A click opens the list below the control; a
/// press on an entry picks it and a press anywhere else closes the list.
class Dropdown : public Selectable {
 public:
  static constexpr std::string_view TypeName = "Dropdown";
  static void describe(TypeBuilder<Dropdown>& type);

  std::vector<std::string> options;
  /// Runs with the new index whenever `setValue` changes it (and `notify` was set).
  ValueEventList<int> onValueChanged;
  /// Optional: shows the text of the chosen entry.
  Handle<Text> captionText;

  /// Index of the chosen entry.
  [[nodiscard]] int value() const { return value_; }
  /// Chooses entry `index`, kept within the list; nothing happens while the list is empty or
  /// when the entry is already chosen.
  void setValue(int index, bool notify = true);
  void addOptions(const std::vector<std::string>& entries);
  /// Empties the list and goes back to entry 0.
  void clearOptions();
  /// Writes the chosen entry's text into `captionText`.
  void refreshShownValue();

  [[nodiscard]] bool expanded() const { return expanded_; }
  void show();
  void hide();
  /// Where entry `index` of the open list lies: rows of the control's height, one below another.
  [[nodiscard]] Rect optionRect(int index) const;
  /// A click as the pointer would give it: opens or closes the list when `clickable()`.
  bool click();

  void start() override;
  void onDisable() override;

 protected:
  void pointerClicked() override;

 private:
  int value_ = 0;
  bool expanded_ = false;
};

}  // namespace rw::ui
