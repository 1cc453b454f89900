/*
 * Stores the text of an entry field and keeps its display and focus in step with it. New text goes
 * through setText, which cleans, stores, redraws and then notifies; submit builds on that and ends
 * the edit. Handlers run last in both, since they may destroy the field.
 */
#include "engine/ui/input_field.hpp"

#include <utility>

#include "engine/ui/text.hpp"
#include "engine/ui/text_input_filter.hpp"

namespace rw::ui {

void InputField::describe(TypeBuilder<InputField>& type) {
  type.op("Submit", &InputField::submitByName);
}

void InputField::setText(std::string_view text, bool notify) {
  std::string clean = cleanInputText(text, characterLimit);
  // The cleaned text is compared, not the raw one: with a limit of 3, "abcd" over a stored "abc"
  // changes nothing and notifies nobody.
  if (clean == text_) {
    return;
  }
  text_ = std::move(clean);
  refreshDisplay();
  if (notify) {
    const std::string now = text_;  // a handler may destroy the field: the others get a copy
    onValueChanged.invoke(now);
  }
}

void InputField::submit(std::string_view text) {
  const auto self = handleAs<InputField>();
  setText(text);
  if (!self) {
    return;  // a change handler destroyed the field
  }
  // Focus goes before the handlers run, so one that calls click() to go on editing keeps it. They
  // run even when the text did not change.
  focused_ = false;
  const std::string edited = text_;
  onEndEdit.invoke(edited);
}

void InputField::setPlaceholder(std::string hint) {
  placeholder = std::move(hint);
  refreshDisplay();
}

const std::string& InputField::displayedText() const {
  return text_.empty() ? placeholder : text_;
}

bool InputField::click() {
  if (!clickable()) {
    return false;
  }
  pointerClicked();
  return true;
}

void InputField::start() {
  refreshDisplay();
}

void InputField::onDisable() {
  Selectable::onDisable();
  focused_ = false;
}

void InputField::pointerClicked() {
  focused_ = true;
}

void InputField::refreshDisplay() {
  if (Text* shown = textComponent.get()) {
    shown->text = displayedText();
  }
}

}  // namespace rw::ui
