#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rw::ui {

/// Cleans text typed into an input field: drops control characters (U+0000-U+001F, U+007F-U+009F)
/// and bytes that are not valid UTF-8, then keeps at most `characterLimit` characters (code points;
/// 0 or less: no limit), so a cut never splits a character.
[[nodiscard]] std::string cleanInputText(std::string_view raw, int characterLimit);

/// The number of UTF-8 characters of `text` (each byte that starts no character counts as one).
[[nodiscard]] std::size_t characterCount(std::string_view text);

/// The first `count` characters of valid UTF-8 `text` (all of it when shorter).
[[nodiscard]] std::string_view firstCharacters(std::string_view text, std::size_t count);

}  // namespace rw::ui
