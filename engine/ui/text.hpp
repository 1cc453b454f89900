#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/component.hpp"

namespace rw::ui {

/// Which of the interface's typefaces a text is set in.
enum class TextFace : std::uint8_t {
  /// The text face: labels, captions, numbers, body copy.
  Body,
  /// The display face: one title per screen, big numbers worth a glance.
  Display,
};

/// What a text does when, shrunk to its floor, it still does not fit its rectangle.
enum class TextOverflow : std::uint8_t {
  /// Breaks between words onto further lines; a last line that still does not fit ends in "...".
  Wrap,
  /// Stays on one line (hard line breaks included) and ends in "..." where it is cut.
  Ellipsis,
};

enum class TextAlign : std::uint8_t { Left, Center, Right };

/// A line or block of interface text. It is laid out inside its rectangle (see `text_layout.hpp`):
/// drawn at `fontSize` when it fits, otherwise shrunk down to `fontSize * minFontScale`, then
/// wrapped or cut with an ellipsis. It is never drawn outside its rectangle.
class Text : public Component {
 public:
  static constexpr std::string_view TypeName = "Text";
  std::string text;
  /// Canvas units (scaled to pixels with the canvas).
  float fontSize = 24.0F;
  glm::vec4 color{1.0F};
  TextFace face = TextFace::Body;
  /// The smallest share of `fontSize` the text may shrink to in order to fit (1: never shrinks).
  float minFontScale = 0.6F;
  TextOverflow overflow = TextOverflow::Wrap;
  TextAlign align = TextAlign::Center;
  /// Whether the text catches touches. Off by default, so captions and labels let touches reach
  /// the controls around them.
  bool raycastTarget = false;
};

}  // namespace rw::ui
