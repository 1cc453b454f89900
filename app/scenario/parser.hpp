#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenario/script.hpp"

namespace ringway::scenario {

/// Why one line of a scenario was rejected.
struct ParseError {
  /// 1-based line number.
  std::size_t line = 0;
  /// A sentence for a person, without the line number.
  std::string reason;

  friend bool operator==(const ParseError&, const ParseError&) = default;
};

/// A parsed file: a script when every line was sound, otherwise every error and no commands, so a
/// malformed file can never be run in part.
struct ParseResult {
  /// Empty unless `ok()`.
  Script script;
  /// In line order, at most one per line.
  std::vector<ParseError> errors;

  [[nodiscard]] bool ok() const { return errors.empty(); }
};

/// Parses a whole scenario file. Lines end with "\n" or "\r\n"; blank lines and comments are
/// skipped. Every command's arguments are checked here (counts, kinds, ranges, key names, and that
/// `fresh` and `server` come before `launch`), so a script that parses only fails at run time for
/// what the running game does.
[[nodiscard]] ParseResult parse(std::string_view text);

/// "line N: reason", the form printed for a malformed file.
[[nodiscard]] std::string formatError(const ParseError& error);

/// The word that starts a command of this kind ("key-down", "clock", "dump"), for messages such as
/// a command this build cannot run.
[[nodiscard]] std::string_view commandWord(CommandKind kind);

}  // namespace ringway::scenario
