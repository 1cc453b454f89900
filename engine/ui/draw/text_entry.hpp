#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rw::ui {

class InputField;

/// Typing from a keyboard, kept in the order it came until the focused input field takes it:
/// inserted text, erasing the last character, and finishing the edit (the return key).
class TextEntry {
 public:
  void type(std::string_view utf8);
  void erase();
  void finish();

  [[nodiscard]] bool pending() const { return !edits_.empty(); }
  /// Applies every edit to `field` through its own cleaning (control characters dropped, the
  /// character limit kept) and forgets them.
  void applyTo(InputField& field);
  void clear() { edits_.clear(); }

 private:
  enum class Kind : std::uint8_t { Insert, Erase, Finish };
  struct Edit {
    Kind kind;
    std::string text;
  };
  std::vector<Edit> edits_;
};

/// `text` without its last UTF-8 character.
[[nodiscard]] std::string withoutLastCharacter(std::string_view text);

}  // namespace rw::ui
