/*
 * Turns settings text into numbers and flags, and floats back into text. Each parser trims first,
 * then accepts the text only if all of it is used up, answering nothing otherwise.
 */
#include "game/ads/number_text.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace ringway {
namespace {

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view space = " \t\r\n";
  const auto first = text.find_first_not_of(space);
  if (first == std::string_view::npos) {
    return {};
  }
  // For " 60 " the first kept index is 1 and the last is 2, giving length 2.
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

template <class T>
std::optional<T> parseWholeText(std::string_view text) {
  text = trimmed(text);
  // `std::from_chars` does not take a leading plus, so it is dropped here.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
  }
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end test refuses "12abc", where parsing stops after "12"; a number too large for T comes
  // back as an error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<float> parseDecimal(std::string_view text) {
  text = trimmed(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
  }
  float value = 0.0F;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  // Fixed format stops at the "e" of "1e3", so exponents are refused; "inf" and "nan" do parse and
  // need the finite test.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<int> parseWhole(std::string_view text) {
  return parseWholeText<int>(text);
}

std::optional<bool> parseFlag(std::string_view text) {
  text = trimmed(text);
  if (text == "true" || text == "True" || text == "1") {
    return true;
  }
  if (text == "false" || text == "False" || text == "0") {
    return false;
  }
  return std::nullopt;
}

std::string numberText(float value) {
  std::array<char, 32> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

}  // namespace ringway
