#pragma once

#include <string>
#include <string_view>

#include "engine/core/event_list.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/selectable.hpp"

namespace rw::ui {

class Text;

/// A one-line text entry. Whatever reaches it (typing, a paste, the scenario's `type`) is cleaned
/// the same way: control characters and invalid bytes are dropped and the text is cut at the
/// character limit.
class InputField : public Selectable {
 public:
  static constexpr std::string_view TypeName = "InputField";
  static void describe(TypeBuilder<InputField>& type);

  /// The hint shown while the text is empty.
  std::string placeholder;
  /// At most this many characters; 0 means no limit.
  int characterLimit = 0;
  /// Runs with the text whenever it changes.
  ValueEventList<std::string> onValueChanged;
  /// Runs with the text when editing ends.
  ValueEventList<std::string> onEndEdit;
  /// Optional: where the field shows its text, or the placeholder while the text is empty.
  Handle<Text> textComponent;

  [[nodiscard]] const std::string& text() const { return text_; }
  /// Cleans `text` and takes it; runs `onValueChanged` when it changed and `notify` is set.
  void setText(std::string_view text, bool notify = true);
  /// Ends an edit with `text`: cleaned, taken, then `onEndEdit` runs with the result. Editing ends
  /// and the field loses its focus.
  void submit(std::string_view text);
  /// Sets the hint and shows it at once when the text is empty.
  void setPlaceholder(std::string hint);
  /// The text, or the placeholder while the text is empty.
  [[nodiscard]] const std::string& displayedText() const;

  /// A click gives the field the focus (a windowed build then takes typed keys).
  [[nodiscard]] bool isFocused() const { return focused_; }
  /// A click as the pointer would give it: focuses the field when `clickable()`.
  bool click();

  void start() override;
  void onDisable() override;

 protected:
  void pointerClicked() override;

 private:
  void submitByName(const std::string& text) { submit(text); }
  void refreshDisplay();
  std::string text_;
  bool focused_ = false;
};

}  // namespace rw::ui
