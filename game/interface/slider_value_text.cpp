/*
 * Settles on a text to write to in awake and start, and composes the read-out in onEnable from the
 * slider's value at that moment.
 */
#include "game/interface/slider_value_text.hpp"

#include <array>
#include <charconv>

#include "engine/core/game_object.hpp"

namespace ringway {

std::string shortestDecimal(float value) {
  std::array<char, 32> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return error == std::errc() ? std::string(buffer.data(), end) : std::string();
}

void SliderValueText::awake() {
  if (!T) {
    T = gameObject().getHandle<rw::ui::Text>();
  }
}

void SliderValueText::start() {
  // A text on this object replaces even a T set beforehand; without one, T stays.
  if (auto own = gameObject().getHandle<rw::ui::Text>()) {
    T = own;
  }
}

void SliderValueText::onEnable() {
  rw::ui::Text* text = T.get();
  const rw::ui::Slider* slider = SliderValue.get();
  // If either is missing, the text keeps its content.
  if (text != nullptr && slider != nullptr) {
    text->text = Prefix + shortestDecimal(slider->value()) + Postfix;
  }
}

}  // namespace ringway
