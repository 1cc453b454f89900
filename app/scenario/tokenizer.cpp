/*
 * Splits a scenario line into words and decides whether a word reads as a number. tokenizeLine
 * walks the line once with a single index and, on a bad quote or escape, returns early with the
 * reason and the tokens finished so far. readNumber has shapeOf check the spelling first, and the
 * shape it reports selects the conversion, to a 64-bit integer or to a double. No state is kept
 * between calls.
 */
#include "app/scenario/tokenizer.hpp"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <system_error>

namespace ringway::scenario {
namespace {

bool isSeparator(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view text, std::size_t at) {
  while (at < text.size() && isDigit(text[at])) {
    ++at;
  }
  return at;
}

// The spelling decides, not the value: a point or an exponent makes a Fraction, so 1e3 and 5.
// become floats although their values are whole.
enum class NumberShape { None, Whole, Fraction };

// from_chars alone would accept "inf", "nan" and a number followed by junk, so the form is
// checked first: -?(digits[.digits*] | .digits)([eE][+-]?digits)?
NumberShape shapeOf(std::string_view text) {
  std::size_t at = (!text.empty() && text[0] == '-') ? 1 : 0;
  const std::size_t intStart = at;
  at = skipDigits(text, at);
  // Digits on either side of the point are enough, so "5." and ".5" pass, while "-", "." and "-."
  // have none and are refused.
  bool digits = at > intStart;
  bool fraction = false;
  if (at < text.size() && text[at] == '.') {
    fraction = true;
    const std::size_t fractionStart = ++at;
    at = skipDigits(text, at);
    digits = digits || at > fractionStart;
  }
  if (!digits) {
    return NumberShape::None;
  }
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    fraction = true;
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
      ++at;
    }
    const std::size_t exponentStart = at;
    at = skipDigits(text, at);
    if (at == exponentStart) {
      return NumberShape::None;
    }
  }
  // Anything left over disqualifies the whole word: 0x10 stops at the x, and 1.2.3 at the second
  // point.
  if (at != text.size()) {
    return NumberShape::None;
  }
  return fraction ? NumberShape::Fraction : NumberShape::Whole;
}

}  // namespace

TokenizedLine tokenizeLine(std::string_view line) {
  TokenizedLine result;
  std::size_t at = 0;
  while (true) {
    while (at < line.size() && isSeparator(line[at])) {
      ++at;
    }
    if (at == line.size() || line[at] == '#') {
      return result;
    }
    Token token;
    const std::size_t start = at;
    // Bare and quoted sections feed the same token until a separator or # outside quotes. For
    // example, x"a b"y#z gives the text xa by and ignores the rest of the line.
    while (at < line.size() && !isSeparator(line[at]) && line[at] != '#') {
      if (line[at] != '"') {
        token.text += line[at++];
        continue;
      }
      // Set as soon as a quote opens, so "" still produces a token, with empty text.
      token.quoted = true;
      const std::size_t quoteStart = at++;
      while (true) {
        if (at == line.size()) {
          result.error = "unterminated quoted string: " + std::string(line.substr(quoteStart));
          return result;
        }
        const char c = line[at];
        if (c == '"') {
          ++at;
          break;
        }
        if (c == '\\') {
          // A backslash at the very end has no character after it; this test keeps the read of
          // line[at + 1] in bounds.
          if (at + 1 == line.size()) {
            result.error = "unterminated quoted string: " + std::string(line.substr(quoteStart));
            return result;
          }
          const char escaped = line[at + 1];
          if (escaped != '"' && escaped != '\\') {
            result.error =
                "bad escape '\\" + std::string(1, escaped) +
                "' in a quoted string (only \\\" and \\\\ are allowed; write \\\\ for a backslash)";
            return result;
          }
          token.text += escaped;
          at += 2;
          continue;
        }
        token.text += c;
        ++at;
      }
    }
    // Here at is just past the token, so the slice keeps the quotes and backslashes that text has
    // lost.
    token.raw = std::string(line.substr(start, at - start));
    result.tokens.push_back(std::move(token));
  }
}

NumberRead readNumber(std::string_view text) {
  NumberRead read;
  const NumberShape shape = shapeOf(text);
  if (shape == NumberShape::None) {
    return read;
  }
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (shape == NumberShape::Whole) {
    std::int64_t value = 0;
    const auto parsed = std::from_chars(first, last, value);
    // The spelling is already known to be good, so a failure means the value does not fit, as with
    // 9223372036854775808, one above the largest 64-bit integer.
    if (parsed.ec != std::errc{} || parsed.ptr != last) {
      read.status = NumberRead::Status::OutOfRange;
      return read;
    }
    read.status = NumberRead::Status::Ok;
    read.value = Literal::ofInt(value);
    return read;
  }
  double value = 0.0;
  const auto parsed = std::from_chars(first, last, value);
  if (parsed.ec != std::errc{} || parsed.ptr != last || !std::isfinite(value)) {
    read.status = NumberRead::Status::OutOfRange;
    return read;
  }
  read.status = NumberRead::Status::Ok;
  read.value = Literal::ofFloat(value);
  return read;
}

}  // namespace ringway::scenario
