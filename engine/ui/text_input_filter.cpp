/*
 * Walks byte strings one UTF-8 sequence at a time to clean typed text, count its characters and
 * cut a prefix. The public functions share one decoder and step by the length it returns, or by a
 * single byte where it returns 0. Cleaning drops such a byte, while counting and cutting take it
 * for one character, so those two agree on where characters begin even in malformed text.
 */
#include "engine/ui/text_input_filter.hpp"

#include <cstdint>

namespace rw::ui {

namespace {

/// Length of the valid UTF-8 sequence starting at `at` and its code point; 0 when invalid.
std::size_t decode(std::string_view text, std::size_t at, char32_t& codePoint) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(at);
  std::size_t length = 0;
  char32_t minimum = 0;
  if (lead < 0x80U) {
    codePoint = lead;
    return 1;
  }
  if ((lead & 0xE0U) == 0xC0U) {
    // Each lead byte fixes the smallest value its length may carry: C0 80 decodes to 0, which is
    // below 0x80, so it is refused as overlong.
    length = 2, minimum = 0x80, codePoint = lead & 0x1FU;
  } else if ((lead & 0xF0U) == 0xE0U) {
    length = 3, minimum = 0x800, codePoint = lead & 0x0FU;
  } else if ((lead & 0xF8U) == 0xF0U) {
    length = 4, minimum = 0x10000, codePoint = lead & 0x07U;
  } else {
    return 0;
  }
  if (at + length > text.size()) {
    return 0;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0U) != 0x80U) {
      return 0;
    }
    codePoint = (codePoint << 6U) | (byte(at + i) & 0x3FU);
  }
  // Overlong forms, surrogates and values past the Unicode range are not characters.
  if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
    return 0;
  }
  return length;
}

bool isControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

}  // namespace

std::string cleanInputText(std::string_view raw, int characterLimit) {
  std::string clean;
  clean.reserve(raw.size());
  std::size_t kept = 0;
  // A kept character takes at least one byte, so `kept` cannot reach `raw.size() + 1` and that
  // value means no limit.
  const auto limit = characterLimit > 0 ? static_cast<std::size_t>(characterLimit) : raw.size() + 1;
  for (std::size_t at = 0; at < raw.size() && kept < limit;) {
    char32_t c = 0;
    const std::size_t length = decode(raw, at, c);
    if (length == 0) {
      ++at;  // not UTF-8: the byte is dropped
      continue;
    }
    // Dropped controls do not count towards the limit: "a\tbc" with a limit of 2 gives "ab".
    if (!isControl(c)) {
      clean.append(raw.substr(at, length));
      ++kept;
    }
    at += length;
  }
  return clean;
}

std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size();) {
    char32_t c = 0;
    const std::size_t length = decode(text, at, c);
    at += length == 0 ? 1 : length;
    ++count;
  }
  return count;
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t n = 0; n < count && at < text.size(); ++n) {
    char32_t c = 0;
    const std::size_t length = decode(text, at, c);
    at += length == 0 ? 1 : length;
  }
  return text.substr(0, at);
}

}  // namespace rw::ui
