#pragma once

#include <charconv>
#include <cmath>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

namespace ringway::scenario {

enum class LiteralKind : std::uint8_t { Int, Float, String, Bool };

/// A value written in a scenario: `12` and `-3` are ints, `0.5` and `1e-6` floats, `"text"` a
/// string, `true` / `false` bools. For a preference write the literal's kind is the stored kind.
struct Literal {
  /// The alternatives are in `LiteralKind` order.
  std::variant<std::int64_t, double, std::string, bool> value;

  static Literal ofInt(std::int64_t v) { return Literal{v}; }
  static Literal ofFloat(double v) { return Literal{v}; }
  static Literal ofString(std::string v) { return Literal{std::move(v)}; }
  static Literal ofBool(bool v) { return Literal{v}; }

  /// A float read from the engine (preferences hold 32-bit floats), widened through its shortest
  /// decimal form: a stored 0.1f becomes exactly the literal 0.1, so `prefs speed == 0.1` holds
  /// after `prefs speed 0.1`. A plain widening would give 0.100000001490116 and fail.
  static Literal ofStoredFloat(float v) {
    if (!std::isfinite(v)) {
      return ofFloat(static_cast<double>(v));
    }
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, v);
    auto widened = static_cast<double>(v);
    std::from_chars(buffer, written.ptr, widened);
    return ofFloat(widened);
  }

  [[nodiscard]] LiteralKind kind() const { return static_cast<LiteralKind>(value.index()); }

  /// True for ints, floats and bools: they compare by value, a bool as 0 or 1 (the game stores
  /// bools as the ints 0 and 1, so `prefs Sound == true` holds for a stored 1).
  [[nodiscard]] bool comparesAsNumber() const { return kind() != LiteralKind::String; }

  /// The text the value compares as when the other side is a string: a string's own text, an int
  /// in decimal, a float in its shortest exact decimal form ("2", "0.5", "1e-06"), "true"/"false".
  [[nodiscard]] std::string text() const {
    switch (kind()) {
      case LiteralKind::Int:
        return std::to_string(std::get<std::int64_t>(value));
      case LiteralKind::Float: {
        char buffer[32];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(value));
        return std::string(buffer, written.ptr);
      }
      case LiteralKind::String:
        return std::get<std::string>(value);
      case LiteralKind::Bool:
        return std::get<bool>(value) ? "true" : "false";
    }
    return {};
  }

  /// The value as a scenario would write it, for messages ("actual: ..."): strings quoted and
  /// escaped, floats always with a fraction or exponent. Parsing this text gives the same literal.
  [[nodiscard]] std::string describe() const {
    std::string plain = text();
    if (kind() == LiteralKind::Float && plain.find_first_of(".eEn") == std::string::npos) {
      plain += ".0";  // "2.0", not "2", so that it reads back as a float
    }
    if (kind() != LiteralKind::String) {
      return plain;
    }
    std::string quoted = "\"";
    for (const char c : plain) {
      if (c == '"' || c == '\\') {
        quoted += '\\';
      }
      quoted += c;
    }
    return quoted + '"';
  }

  friend bool operator==(const Literal&, const Literal&) = default;
};

/// The comparison operators of conditions.
enum class Op : std::uint8_t { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, Contains };

/// The operator as written: "==", "!=", "<", "<=", ">", ">=", "contains".
constexpr std::string_view opSymbol(Op op) {
  switch (op) {
    case Op::Equal:
      return "==";
    case Op::NotEqual:
      return "!=";
    case Op::Less:
      return "<";
    case Op::LessEqual:
      return "<=";
    case Op::Greater:
      return ">";
    case Op::GreaterEqual:
      return ">=";
    case Op::Contains:
      return "contains";
  }
  return "?";
}

namespace detail {

inline double numericValue(const Literal& literal) {
  switch (literal.kind()) {
    case LiteralKind::Float:
      return std::get<double>(literal.value);
    case LiteralKind::Bool:
      return std::get<bool>(literal.value) ? 1.0 : 0.0;
    default:
      return static_cast<double>(std::get<std::int64_t>(literal.value));
  }
}

/// Exact even where the int has no double of the same value (beyond 2^53).
inline std::partial_ordering compareIntWithDouble(std::int64_t i, double d) {
  constexpr double twoTo63 = 9223372036854775808.0;
  if (std::isnan(d)) {
    return std::partial_ordering::unordered;
  }
  if (d >= twoTo63) {
    return std::partial_ordering::less;
  }
  if (d < -twoTo63) {
    return std::partial_ordering::greater;
  }
  const double whole = std::trunc(d);
  const auto wholeInt = static_cast<std::int64_t>(whole);
  if (i != wholeInt) {
    return i <=> wholeInt;
  }
  return 0.0 <=> (d - whole);
}

inline std::partial_ordering compareNumbers(const Literal& a, const Literal& b) {
  const bool aExact = a.kind() != LiteralKind::Float;
  const bool bExact = b.kind() != LiteralKind::Float;
  const auto exact = [](const Literal& l) {
    return l.kind() == LiteralKind::Bool ? std::int64_t{std::get<bool>(l.value) ? 1 : 0}
                                         : std::get<std::int64_t>(l.value);
  };
  if (aExact && bExact) {
    return exact(a) <=> exact(b);
  }
  if (aExact) {
    return compareIntWithDouble(exact(a), numericValue(b));
  }
  if (bExact) {
    // The same comparison seen from the other side.
    const std::partial_ordering reversed = compareIntWithDouble(exact(b), numericValue(a));
    if (std::is_lt(reversed)) {
      return std::partial_ordering::greater;
    }
    return std::is_gt(reversed) ? std::partial_ordering::less : reversed;
  }
  return numericValue(a) <=> numericValue(b);
}

}  // namespace detail

/// Whether `actual OP expected` holds.
///
/// Two numbers (ints, floats, and bools as 0 and 1) compare by value, exactly: 1 == 1.0 and
/// 2 < 2.5. A string against anything compares the two texts (see `Literal::text`), byte by byte:
/// the stored string "10" is not `> 9`, because "10" sorts before "9"; the stored string "12"
/// does equal the literal 12. `contains` always works on the texts. A NaN equals nothing and is
/// ordered against nothing, so only `!=` holds for it.
inline bool compare(const Literal& actual, Op op, const Literal& expected) {
  if (op == Op::Contains) {
    return actual.text().find(expected.text()) != std::string::npos;
  }
  const std::partial_ordering order = actual.comparesAsNumber() && expected.comparesAsNumber()
                                          ? detail::compareNumbers(actual, expected)
                                          : actual.text() <=> expected.text();
  switch (op) {
    case Op::Equal:
      return std::is_eq(order);
    case Op::NotEqual:
      return std::is_neq(order);
    case Op::Less:
      return std::is_lt(order);
    case Op::LessEqual:
      return std::is_lteq(order);
    case Op::Greater:
      return std::is_gt(order);
    case Op::GreaterEqual:
      return std::is_gteq(order);
    case Op::Contains:
      break;
  }
  return false;
}

/// Every condition `until` and `expect` know.
enum class ConditionKind : std::uint8_t {
  Scene,      ///< subject = scene name
  Timescale,  ///< op, expected (an int or a float)
  Prefs,      ///< subject = key; op, expected (any kind)
  HasPrefs,   ///< subject = key
  NoPrefs,    ///< subject = key
  Active,     ///< subject = object
  Inactive,   ///< subject = object
  Exists,     ///< subject = object
  Missing,    ///< subject = object
  Text,       ///< subject = object; op, expected (always a string)
  Log,        ///< subject = text to find
  NoLog,      ///< subject = text to find
  Opened,     ///< subject = text to find in opened URLs
  Played,     ///< subject = clip name (file name without extension); group; op, expected when `at` is given
};

/// A check on the running game. `op` and `expected` are meaningful only for the comparing kinds
/// (Timescale, Prefs, Text).
struct Condition {
  ConditionKind kind = ConditionKind::Scene;
  /// Written with `not`: the condition holds when the plain one does not.
  bool negated = false;
  /// Scene name, preference key, object name or path, or the text to look for; empty for
  /// Timescale.
  std::string subject;
  Op op = Op::Equal;
  Literal expected;
  /// Played: the mixer group it must have played through ("" for any), and whether `op` and
  /// `expected` compare the gain it started at.
  std::string group;
  bool comparesGain = false;

  friend bool operator==(const Condition&, const Condition&) = default;
};

/// Every command of the language; a few words map to several kinds so that no kind needs a
/// second switch.
enum class CommandKind : std::uint8_t {
  Fresh,         ///< no fields
  Server,        ///< text = base URL (http:// or https://)
  Prefs,         ///< prefsKey; values[0] = the value, whose kind is the stored kind
  Launch,        ///< scene (empty: the start scene)
  Frames,        ///< frames
  Wait,          ///< number = seconds of unscaled time
  Until,         ///< condition; within = seconds of unscaled time
  Expect,        ///< condition
  Call,          ///< target; values = arguments in order
  Click,         ///< object
  Type,          ///< object; text = the text to enter
  Select,        ///< object; values[0] = the value
  Key,           ///< keyName (pressed on one frame, released on the next)
  KeyDown,       ///< keyName
  KeyUp,         ///< keyName
  Pointer,       ///< numbers = {x, y} in pixels from the bottom-left
  PointerDown,   ///< no fields
  PointerUp,     ///< no fields
  Mouse,         ///< numbers = {dx, dy}
  Scroll,        ///< number
  Touch,         ///< numbers = {x, y}
  TouchEnd,      ///< no fields
  Tilt,          ///< numbers = {x, y, z}
  Drive,         ///< numbers = {throttle, steer, brake}, each in -1..1; brake 0 when not written
  Autopilot,     ///< flag = on
  Ads,           ///< network ("all" for every network); flag = ready (false: empty)
  Video,         ///< video
  ClockForward,  ///< number = hours to move forward (>= 0)
  ClockSet,      ///< text = the date-time as written; its form is not checked here
  Timescale,     ///< number (>= 0)
  LogClear,      ///< no fields
  DumpPrefs,     ///< no fields
  DumpObjects,   ///< no fields
  DumpLog,       ///< no fields
  Screenshot,    ///< text = file name
};

/// What the sandbox reports for the next rewarded video.
enum class VideoOutcome : std::uint8_t { Finished, Skipped, Failed };

/// The operation a `call` names: `[OBJECT:]Type.Operation`.
struct CallTarget {
  /// The object whose component of `type` is called; none: the first component of that type.
  std::optional<std::string> object;
  std::string type;
  std::string operation;

  friend bool operator==(const CallTarget&, const CallTarget&) = default;
};

/// One parsed line. The parser has checked every argument, so the runner reads the fields of its
/// kind (listed at `CommandKind`) without further checks; other fields keep their defaults.
struct Command {
  CommandKind kind = CommandKind::Fresh;
  /// 1-based line number in the file.
  std::size_t line = 0;
  /// The line as written (without its line break), for failure messages.
  std::string source;

  std::string object;
  std::string text;
  std::string scene;
  std::string prefsKey;
  std::int32_t frames = 0;
  double number = 0.0;
  std::vector<double> numbers;
  std::vector<Literal> values;
  CallTarget target;
  Condition condition;
  double within = 60.0;
  /// One of: escape, a..z, 0..9, up, down, left, right, space, left-alt, f1..f12.
  std::string keyName;
  std::string network;
  bool flag = false;
  VideoOutcome video = VideoOutcome::Finished;

  friend bool operator==(const Command&, const Command&) = default;
};

/// A whole parsed file, commands in file order.
struct Script {
  std::vector<Command> commands;
};

}  // namespace ringway::scenario
