#include "engine/ui/draw/text_entry.hpp"

#include <cstdint>

#include "engine/ui/input_field.hpp"

namespace rw::ui {

void TextEntry::type(std::string_view utf8) {
  if (utf8.empty()) {
    return;
  }
  if (!edits_.empty() && edits_.back().kind == Kind::Insert) {
    edits_.back().text += utf8;
  } else {
    edits_.push_back({Kind::Insert, std::string(utf8)});
  }
}

void TextEntry::erase() {
  edits_.push_back({Kind::Erase, {}});
}

void TextEntry::finish() {
  edits_.push_back({Kind::Finish, {}});
}

std::string withoutLastCharacter(std::string_view text) {
  if (text.empty()) {
    return {};
  }
  std::size_t cut = text.size() - 1;
  // Step back over continuation bytes (10xxxxxx) to the start of the character.
  while (cut > 0 && (static_cast<std::uint8_t>(text[cut]) & 0xC0U) == 0x80U) {
    --cut;
  }
  return std::string(text.substr(0, cut));
}

void TextEntry::applyTo(InputField& field) {
  std::vector<Edit> edits;
  edits.swap(edits_);
  for (const Edit& edit : edits) {
    switch (edit.kind) {
      case Kind::Insert:
        field.setText(field.text() + edit.text);
        break;
      case Kind::Erase:
        field.setText(withoutLastCharacter(field.text()));
        break;
      case Kind::Finish:
        field.submit(field.text());
        return;  // the field has lost its focus; later typing is not its
    }
  }
}

}  // namespace rw::ui
