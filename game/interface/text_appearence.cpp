#include "game/interface/text_appearence.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_input_filter.hpp"

namespace ringway {

void TextAppearence::start() {
  startRoutine("TypeOut", typeOut());
}

rw::Routine TextAppearence::typeOut() {
  // Counted in characters, not bytes, so a cut never splits one; the length is read afresh on each
  // step in case the text is changed while it is being typed.
  for (std::size_t shown = 1; shown <= rw::ui::characterCount(fullText); ++shown) {
    currentText = std::string(rw::ui::firstCharacters(fullText, shown));
    if (auto* text = gameObject().getComponent<rw::ui::Text>()) {
      text->text = currentText;
    }
    co_await rw::WaitSeconds{delay};
  }
}

}  // namespace ringway
