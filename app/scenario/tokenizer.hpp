#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/scenario/script.hpp"

namespace ringway::scenario {

/// One word of a scenario line.
///
/// Words are separated by spaces or tabs. A quoted section may hold spaces, and `\"` and `\\`
/// stand for a quote and a backslash. Bare and quoted sections with no space between them form a
/// single token, so `"/Canvas/Pause Screen":PauseMenu.Resume` is one token.
struct Token {
  /// The word with quotes removed and escapes resolved.
  std::string text;
  /// The word as written, for messages.
  std::string raw;
  /// Some part of the word was quoted: such a token is never a number, bool, operator or keyword.
  bool quoted = false;

  friend bool operator==(const Token&, const Token&) = default;
};

/// The tokens of one line, or why it could not be split.
struct TokenizedLine {
  std::vector<Token> tokens;
  /// Empty when the line was read; otherwise the reason, and `tokens` is incomplete.
  std::string error;
};

/// Splits one line (without its line break) into tokens. `#` outside quotes ends the line, so a
/// comment line or a blank line gives no tokens. An unterminated quote or an escape other than
/// `\"` and `\\` is an error.
[[nodiscard]] TokenizedLine tokenizeLine(std::string_view line);

/// How a bare word reads as a number.
struct NumberRead {
  enum class Status { NotANumber, Ok, OutOfRange };
  Status status = Status::NotANumber;
  /// An int (`12`, `-3`) or a finite float (`0.5`, `.5`, `1e-6`, `-2.5E+3`) when Ok.
  Literal value;
};

/// Reads `text` as a whole number (fitting 64 bits) or a finite float. Only `-` may lead; words
/// such as `inf`, `nan`, `0x10` or `1e` are not numbers. A float too large or too small for a
/// double, or an int beyond 64 bits, is OutOfRange.
[[nodiscard]] NumberRead readNumber(std::string_view text);

}  // namespace ringway::scenario
