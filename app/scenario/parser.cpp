/*
 * Turns scenario text into a list of commands, or into one error for each bad line; nothing is
 * executed here. `parse` cuts the text into lines and has each one tokenized, and `readCommand`
 * looks up the first word in the command table. The row's reader then takes its arguments front to
 * back through `Args` and fills in a `Command`. Any problem is thrown by `fail` and caught once
 * per line, so one pass reports all bad lines. A script with any error yields no commands.
 */
#include "app/scenario/parser.hpp"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <utility>

#include "app/scenario/tokenizer.hpp"
#include "game/screenshots/screenshot_name.hpp"

namespace ringway::scenario {
namespace {

/// Thrown while reading one line; `parse` turns it into that line's error and goes on.
struct LineError {
  // Holds no line number, since the readers do not know it; `parse` adds it when it catches the
  // error.
  std::string reason;
};

// Being `[[noreturn]]` lets readers such as `choice` and `comparison` end in a call to it without
// a return value.
[[noreturn]] void fail(std::string reason) {
  throw LineError{std::move(reason)};
}

std::string quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

/// A number read from the script, as short as it can be written ("2", "-0.5").
std::string shown(double value) {
  return quoted(Literal::ofFloat(value).text());
}

/// The tokens after the command word, read front to back.
class Args {
 public:
  // `tokens` must hold at least the command word and must outlive this object, which keeps a
  // reference to it.
  Args(const std::vector<Token>& tokens, std::string_view usage)
      : tokens_(tokens), context_(tokens.front().text), usage_(usage) {}

  /// Messages name `word` and show `usage` until the next call (conditions inside until/expect).
  void setContext(std::string word, std::string_view usage) {
    context_ = std::move(word);
    usage_ = usage;
  }
  [[nodiscard]] const std::string& context() const { return context_; }
  [[nodiscard]] std::string_view usage() const { return usage_; }

  [[nodiscard]] bool done() const { return next_ == tokens_.size(); }
  // A quoted token never counts as a keyword, so a script can use words such as "not" or "within"
  // as plain data by quoting them.
  [[nodiscard]] bool nextIs(std::string_view bareWord) const {
    return !done() && !tokens_[next_].quoted && tokens_[next_].text == bareWord;
  }
  // The reference stays valid while later tokens are taken, because the token list is not changed
  // during reading.
  const Token& take(std::string_view what) {
    if (done()) {
      fail("missing " + std::string(what) + " (usage: " + std::string(usage_) + ")");
    }
    return tokens_[next_++];
  }
  // Called once the reader is done. Without it, surplus words would be dropped silently and a
  // mistyped line would seem to work.
  void finish() const {
    if (!done()) {
      fail("too many arguments, starting at " + quoted(tokens_[next_].raw) +
           " (usage: " + std::string(usage_) + ")");
    }
  }

 private:
  const std::vector<Token>& tokens_;
  // Starts at 1 because token 0 is the command word itself.
  std::size_t next_ = 1;
  std::string context_;
  // Only a view, so it must point to text that outlives this object; the usages in the two syntax
  // tables are string literals and do.
  std::string_view usage_;
};

// Judges the spelling and not the value, so `2.0` and `1e3` are not whole. That also lets it
// classify numbers too large to be held, for which there is no value to inspect.
bool looksWhole(std::string_view text) {
  return text.find_first_of(".eE") == std::string_view::npos;
}

// Takes bare and quoted tokens alike, so a name with spaces only needs quotes. An empty one is
// refused because it could not identify anything.
std::string name(Args& args, std::string_view what) {
  const Token& token = args.take(what);
  if (token.text.empty()) {
    fail(args.context() + " needs a non-empty " + std::string(what));
  }
  return token.text;
}

// The quotes are required even around a single word, but the text between them may be empty,
// unlike in `name`.
std::string quotedText(Args& args, std::string_view what) {
  const Token& token = args.take(what);
  if (!token.quoted) {
    fail(args.context() + " needs " + std::string(what) + " in quotes, got " + quoted(token.raw));
  }
  return token.text;
}

double number(Args& args, std::string_view what) {
  const Token& token = args.take(what);
  // A quoted token is not parsed, so "5" in quotes is text and not a number. This counts on a
  // default `NumberRead` being neither Ok nor OutOfRange, as do the same expressions further down.
  const NumberRead read = token.quoted ? NumberRead{} : readNumber(token.text);
  if (read.status == NumberRead::Status::OutOfRange) {
    fail("number " + quoted(token.raw) + " is out of range");
  }
  if (read.status != NumberRead::Status::Ok) {
    fail(args.context() + " needs a number for " + std::string(what) + ", got " + quoted(token.raw));
  }
  // The reader yields an integer or a floating value depending on the spelling; callers here want
  // just a double. Integers beyond 2^53 may be rounded by the conversion.
  const Literal& value = read.value;
  return value.kind() == LiteralKind::Int ? static_cast<double>(std::get<std::int64_t>(value.value))
                                          : std::get<double>(value.value);
}

double atLeastZero(Args& args, std::string_view what) {
  const double value = number(args, what);
  if (value < 0.0) {
    fail(args.context() + " " + std::string(what) + " must not be negative, got " + shown(value));
  }
  return value;
}

/// The longest wait a scenario may ask for: a day of game time. Past it a number is surely a
/// typo, and the frame count would no longer fit.
constexpr double MaxDurationSeconds = 86400.0;

/// Seconds of game time: not negative (above 0 when `positive`), at most a day.
double duration(Args& args, std::string_view what, bool positive) {
  const double value = number(args, what);
  // The tests are written as negated comparisons so that a NaN, which compares false with
  // everything, is refused as well. `wait 0` passes because `positive` is false there, while
  // `within 0` is refused.
  if (positive ? !(value > 0.0) : !(value >= 0.0)) {
    fail(args.context() + " " + std::string(what) +
         (positive ? " must be above 0" : " must not be negative") + ", got " + shown(value));
  }
  if (!(value <= MaxDurationSeconds)) {
    fail(args.context() + " " + std::string(what) + " must be at most 86400 (a day of game time), got " +
         shown(value));
  }
  return value;
}

Literal literalOf(const Token& token, const Args& args, std::string_view what) {
  // Order matters: quotes are looked at first, so "true" or "12" in quotes stays a string, and
  // only bare words can become a bool or a number. The token is passed in already taken, so that
  // `prefsValue` can examine its spelling beforehand.
  if (token.quoted) {
    return Literal::ofString(token.text);
  }
  if (token.text == "true" || token.text == "false") {
    return Literal::ofBool(token.text == "true");
  }
  const NumberRead read = readNumber(token.text);
  if (read.status == NumberRead::Status::OutOfRange) {
    fail("number " + quoted(token.raw) + " is out of range");
  }
  if (read.status != NumberRead::Status::Ok) {
    fail(args.context() + " " + std::string(what) +
         " must be a number, true, false or a \"quoted string\", got " + quoted(token.raw));
  }
  return read.value;
}

Literal literal(Args& args, std::string_view what) {
  return literalOf(args.take(what), args, what);
}

/// The index of the bare word among `choices`.
std::size_t choice(Args& args, std::string_view what, std::initializer_list<std::string_view> choices) {
  // Callers turn the returned index into a flag or use it to index an array of their own, so the
  // order of `choices` carries meaning and must match that array.
  const Token& token = args.take(what);
  std::size_t index = 0;
  for (const std::string_view option : choices) {
    if (!token.quoted && token.text == option) {
      return index;
    }
    ++index;
  }
  std::string list;
  index = 0;
  for (const std::string_view option : choices) {
    // Joins the words as in a sentence. For three choices the separators are nothing, a comma and
    // " or ", giving "finished, skipped or failed"; for two they give "on or off".
    list += index == 0 ? "" : index + 1 == choices.size() ? " or " : ", ";
    list += option;
    ++index;
  }
  fail(args.context() + " needs " + list + ", got " + quoted(token.raw));
}

Op comparison(Args& args, const std::string& after) {
  static constexpr std::array ops{Op::Equal,   Op::NotEqual,     Op::Less,    Op::LessEqual,
                                  Op::Greater, Op::GreaterEqual, Op::Contains};
  // The end of the line is checked here and not left to `take`, so that a missing operator and a
  // wrong one get the same message, which lists the valid operators.
  if (!args.done()) {
    const Token& token = args.take("OP");
    for (const Op op : ops) {
      if (!token.quoted && token.text == opSymbol(op)) {
        return op;
      }
    }
  }
  fail("expected an operator (==, !=, <, <=, >, >=, contains) after " + quoted(after));
}

// The checks build on each other. `2.5` stops at the first, before `std::get` asks for an integer
// that is not there; `-1` stops at the second; `3000000000` is readable in 64 bits and stops at
// the third.
std::int32_t frameCount(Args& args) {
  const Token& token = args.take("N");
  const NumberRead read = token.quoted ? NumberRead{} : readNumber(token.text);
  const bool whole = read.status != NumberRead::Status::NotANumber && looksWhole(token.text);
  if (!whole) {
    fail("frames needs a whole number of frames, got " + quoted(token.raw));
  }
  if (read.status == NumberRead::Status::Ok && std::get<std::int64_t>(read.value.value) < 0) {
    fail("frames must not be negative, got " + quoted(token.raw));
  }
  // The status must be tested before the value: an out-of-range read has no usable number, and the
  // `||` keeps it from being fetched.
  if (read.status == NumberRead::Status::OutOfRange ||
      std::get<std::int64_t>(read.value.value) > std::numeric_limits<std::int32_t>::max()) {
    fail("frames must fit in a 32-bit int (at most 2147483647), got " + quoted(token.raw));
  }
  return static_cast<std::int32_t>(std::get<std::int64_t>(read.value.value));
}

/// A preference holds a 32-bit int, a 32-bit float or a string; a bool is stored as 0 or 1.
Literal prefsValue(Args& args) {
  const Token& token = args.take("VALUE");
  // Catches whole numbers too long even for the 64-bit reader, so they get the message with the
  // 32-bit limits. A value such as `1e999` is not whole by spelling and gets the general message
  // from `literalOf`.
  if (!token.quoted && looksWhole(token.text) &&
      readNumber(token.text).status == NumberRead::Status::OutOfRange) {
    fail("prefs value must fit in a 32-bit int (-2147483648..2147483647), got " + quoted(token.raw));
  }
  Literal value = literalOf(token, args, "VALUE");
  if (value.kind() == LiteralKind::Int) {
    const std::int64_t v = std::get<std::int64_t>(value.value);
    // The literal is 64 bits wide, so `2147483648` was read without trouble and is refused only
    // here, one past the limit.
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
      fail("prefs value must fit in a 32-bit int (-2147483648..2147483647), got " + quoted(token.raw));
    }
  }
  // Beyond this limit a value cannot be held as a finite 32-bit float: `3e38` is accepted, `1e39`
  // is not. `std::abs` covers the negative side.
  if (value.kind() == LiteralKind::Float && std::abs(std::get<double>(value.value)) > FLT_MAX) {
    fail("prefs value must fit in a 32-bit float, got " + quoted(token.raw));
  }
  return value;
}

// Names are matched in lower case only, so `Escape` or `A` is unknown. The accepted set is spelled
// out again in the message of `keyName`, and the two must be kept in step.
bool isKeyName(std::string_view key) {
  static constexpr std::array named{std::string_view{"escape"},  std::string_view{"up"},
                                    std::string_view{"down"},    std::string_view{"left"},
                                    std::string_view{"right"},   std::string_view{"space"},
                                    std::string_view{"left-alt"}};
  if (std::find(named.begin(), named.end(), key) != named.end()) {
    return true;
  }
  // A lone `f` is the letter key and is settled here, before the function-key test reads a second
  // character.
  if (key.size() == 1) {
    return (key[0] >= 'a' && key[0] <= 'z') || (key[0] >= '0' && key[0] <= '9');
  }
  if (key.size() <= 3 && key[0] == 'f' && key[1] >= '1' && key[1] <= '9') {
    return key.size() == 2 || (key[1] == '1' && key[2] >= '0' && key[2] <= '2');  // f1..f9, f10..f12
  }
  return false;
}

std::string keyName(Args& args) {
  const Token& token = args.take("NAME");
  if (token.quoted || !isKeyName(token.text)) {
    fail("unknown key name " + quoted(token.raw) +
         " (keys: escape, a-z, 0-9, up, down, left, right, space, left-alt, f1-f12)");
  }
  return token.text;
}

// Accepts ASCII letters, digits and underscores, with no digit in front. Comparing character
// ranges keeps the result independent of the locale.
bool isIdentifier(std::string_view word) {
  const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  return !word.empty() && letter(word[0]) &&
         std::all_of(word.begin(), word.end(), [&](char c) { return letter(c) || digit(c); });
}

/// `[OBJECT:]Type.Operation`; the object is everything before the last ':', so it may itself hold
/// colons (when quoted, it may also hold spaces).
CallTarget callTarget(Args& args) {
  const Token& token = args.take("[OBJECT:]Type.Operation");
  const std::string& text = token.text;
  CallTarget target;
  // For `"Main Menu:Panel:Shop.Open"` the last colon splits off the object `Main Menu:Panel`; the
  // rest becomes type `Shop` and operation `Open`. Without a colon, the object stays as it was and
  // the whole text is Type.Operation.
  std::string_view operation = text;
  if (const std::size_t colon = text.rfind(':'); colon != std::string::npos) {
    if (colon == 0) {
      fail("call needs an OBJECT before ':' in " + quoted(token.raw));
    }
    target.object = text.substr(0, colon);
    operation.remove_prefix(colon + 1);
  }
  // Splitting at the first dot leaves a second one in the operation, where `isIdentifier` rejects
  // it, so `A.B.C` is an error. Dots in the object do no harm, because that part has already been
  // cut off.
  const std::size_t dot = operation.find('.');
  if (dot == std::string_view::npos || !isIdentifier(operation.substr(0, dot)) ||
      !isIdentifier(operation.substr(dot + 1))) {
    fail("call needs [OBJECT:]Type.Operation, got " + quoted(token.raw));
  }
  target.type = std::string(operation.substr(0, dot));
  target.operation = std::string(operation.substr(dot + 1));
  return target;
}

// One row for each condition: the word that selects it, the kind it sets and the usage shown in
// its error messages.
struct ConditionSyntax {
  std::string_view word;
  ConditionKind kind;
  std::string_view usage;
};

// A new condition needs a row here and its word in the "unknown condition" message below. It also
// needs its own case in `condition` unless it takes a single OBJECT, and an evaluation in
// `plainCheck`.
constexpr std::array conditionSyntax{
    ConditionSyntax{"scene", ConditionKind::Scene, "scene NAME"},
    ConditionSyntax{"timescale", ConditionKind::Timescale, "timescale OP NUMBER"},
    ConditionSyntax{"prefs", ConditionKind::Prefs, "prefs KEY OP VALUE"},
    ConditionSyntax{"has-prefs", ConditionKind::HasPrefs, "has-prefs KEY"},
    ConditionSyntax{"no-prefs", ConditionKind::NoPrefs, "no-prefs KEY"},
    ConditionSyntax{"active", ConditionKind::Active, "active OBJECT"},
    ConditionSyntax{"inactive", ConditionKind::Inactive, "inactive OBJECT"},
    ConditionSyntax{"exists", ConditionKind::Exists, "exists OBJECT"},
    ConditionSyntax{"missing", ConditionKind::Missing, "missing OBJECT"},
    ConditionSyntax{"text", ConditionKind::Text, "text OBJECT OP \"STRING\""},
    ConditionSyntax{"log", ConditionKind::Log, "log \"TEXT\""},
    ConditionSyntax{"no-log", ConditionKind::NoLog, "no-log \"TEXT\""},
    ConditionSyntax{"opened", ConditionKind::Opened, "opened \"TEXT\""},
    ConditionSyntax{"played", ConditionKind::Played, "played CLIP [in GROUP] [at OP GAIN]"},
};

/// Reads `[not ...] CONDITION` and leaves the context of the enclosing command as it was.
Condition condition(Args& args) {
  Condition result;
  // Each `not` toggles the flag, so `not not active X` means the same as `active X`.
  while (args.nextIs("not")) {
    args.take("not");
    result.negated = !result.negated;
  }
  const Token& word = args.take("CONDITION");
  const auto syntax =
      std::find_if(conditionSyntax.begin(), conditionSyntax.end(),
                   [&](const ConditionSyntax& s) { return !word.quoted && s.word == word.text; });
  if (syntax == conditionSyntax.end()) {
    fail("unknown condition " + quoted(word.raw) +
         " (conditions: scene, timescale, prefs, has-prefs, no-prefs, active, inactive, exists, missing, "
         "text, "
         "log, no-log, opened, played)");
  }
  // The context is copied, since `context()` returns a reference to the very string that
  // `setContext` overwrites. If reading fails in between it is not restored, which does not
  // matter: the error ends the line and this `Args` with it.
  const std::string outerContext = args.context();
  const std::string_view outerUsage = args.usage();
  args.setContext(word.text, syntax->usage);
  result.kind = syntax->kind;
  switch (result.kind) {
    case ConditionKind::Timescale: {
      result.op = comparison(args, "timescale");
      // Read here and not through `number`, so that the literal keeps its integer or floating kind
      // for the comparison.
      const Token& value = args.take("NUMBER");
      const NumberRead read = value.quoted ? NumberRead{} : readNumber(value.text);
      if (read.status != NumberRead::Status::Ok) {
        fail("timescale compares with a number, got " + quoted(value.raw));
      }
      result.expected = read.value;
      break;
    }
    case ConditionKind::Prefs:
      result.subject = name(args, "KEY");
      result.op = comparison(args, "prefs " + result.subject);
      // The kind of this value also decides what an absent key reads as when the condition is
      // checked: `prefs Coins == 0` makes it an integer.
      result.expected = literal(args, "VALUE");
      break;
    case ConditionKind::Text:
      result.subject = name(args, "OBJECT");
      result.op = comparison(args, "text " + result.subject);
      result.expected = Literal::ofString(quotedText(args, "\"STRING\""));
      break;
    case ConditionKind::Scene:
      result.subject = name(args, "NAME");
      break;
    case ConditionKind::HasPrefs:
    case ConditionKind::NoPrefs:
      result.subject = name(args, "KEY");
      break;
    case ConditionKind::Log:
    case ConditionKind::NoLog:
    case ConditionKind::Opened:
      result.subject = quotedText(args, "\"TEXT\"");
      break;
    case ConditionKind::Played:
      result.subject = name(args, "CLIP");
      // Both parts are optional, but their order is fixed. In `played Hit at > 0.5 in Music` the
      // words from `in` on stay unread and are then reported as too many arguments.
      if (args.nextIs("in")) {
        args.take("in");
        result.group = name(args, "GROUP");
        // The group is checked while parsing because a misspelt one would match no play, and under
        // `not` such a condition would hold for the wrong reason. Case counts.
        if (result.group != "Music" && result.group != "Effects" && result.group != "Master") {
          fail("played ... in needs a mixer group (Music, Effects or Master), got " + quoted(result.group));
        }
      }
      if (args.nextIs("at")) {
        args.take("at");
        result.op = comparison(args, "played " + result.subject + " at");
        const Token& value = args.take("GAIN");
        const NumberRead read = value.quoted ? NumberRead{} : readNumber(value.text);
        if (read.status != NumberRead::Status::Ok) {
          fail("played ... at compares the gain with a number, got " + quoted(value.raw));
        }
        result.expected = read.value;
        // Tells the check that operator and expected value are meaningful; without it they are
        // ignored and any gain is accepted.
        result.comparesGain = true;
      }
      break;
    // Covers `active`, `inactive`, `exists` and `missing`, which take one object name. A kind
    // added without its own case ends up here too.
    default:
      result.subject = name(args, "OBJECT");
      break;
  }
  // Gives the enclosing `until` or `expect` its own name and usage back for errors in whatever
  // follows the condition.
  args.setContext(outerContext, outerUsage);
  return result;
}

bool isHttpAddress(std::string_view url) {
  const auto startsWithNoCase = [&](std::string_view prefix) {
    return url.size() > prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), url.begin(),
                      [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b); });
  };
  return startsWithNoCase("http://") || startsWithNoCase("https://");
}

void clock(Args& args, Command& c) {
  const Token& token = args.take("+HOURS or \"DATE-TIME\"");
  // The quotes choose between two commands that share this word: quoted text sets the date, a bare
  // `+` number moves time forward. The date text is not interpreted here, only checked for being
  // empty.
  if (token.quoted) {
    if (token.text.empty()) {
      fail("clock needs a non-empty \"DATE-TIME\"");
    }
    c.kind = CommandKind::ClockSet;
    c.text = token.text;
    return;
  }
  if (token.text.empty() || token.text[0] != '+') {
    fail("clock needs +HOURS or a \"DATE-TIME\" in quotes, got " + quoted(token.raw));
  }
  // The `+` is cut off before reading, so `+1.5` yields 1.5. A minus sign after it can still be
  // read as part of the number, which is why the sign is tested below.
  const NumberRead read = readNumber(std::string_view(token.text).substr(1));
  if (read.status != NumberRead::Status::Ok) {
    fail("clock needs a number of hours after '+', got " + quoted(token.raw));
  }
  const Literal& hours = read.value;
  c.kind = CommandKind::ClockForward;
  c.number = hours.kind() == LiteralKind::Int ? static_cast<double>(std::get<std::int64_t>(hours.value))
                                              : std::get<double>(hours.value);
  if (c.number < 0.0) {
    fail("clock +HOURS must not be negative, got " + quoted(token.raw));
  }
}

void drive(Args& args, Command& c) {
  c.kind = CommandKind::Drive;
  // Sized for three values up front, so the brake is 0 when it is left out: `drive 1 -0.5` gives
  // 1, -0.5 and 0.
  c.numbers = {0.0, 0.0, 0.0};
  c.numbers[0] = number(args, "THROTTLE");
  c.numbers[1] = number(args, "STEER");
  if (!args.done()) {
    c.numbers[2] = number(args, "BRAKE");
  }
  // Runs over all three values, so the brake is held to the same -1..1 as throttle and steering.
  for (const double value : c.numbers) {
    if (value < -1.0 || value > 1.0) {
      fail("drive values must lie in -1..1, got " + shown(value));
    }
  }
}

// One row for each command word. The reader is a plain function pointer, so the lambdas in the
// table must not capture anything.
struct CommandSyntax {
  std::string_view word;
  std::string_view usage;
  /// Sets the kind and the fields; `finish()` is called after it.
  void (*read)(Args&, Command&);
};

// The single source for recognising commands, for their usage messages and for the list in the
// "unknown command" error. The words must differ, as the lookup takes the first match. A new
// `CommandKind` also needs its word in `commandWord`.
constexpr std::array commandSyntax{
    CommandSyntax{"fresh", "fresh", [](Args&, Command& c) { c.kind = CommandKind::Fresh; }},
    CommandSyntax{"server", "server URL",
                  [](Args& a, Command& c) {
                    c.kind = CommandKind::Server;
                    c.text = name(a, "URL");
                    if (!isHttpAddress(c.text)) {
                      fail("server needs an http:// or https:// address, got " + quoted(c.text));
                    }
                  }},
    CommandSyntax{"prefs", "prefs KEY VALUE",
                  [](Args& a, Command& c) {
                    c.kind = CommandKind::Prefs;
                    c.prefsKey = name(a, "KEY");
                    c.values = {prefsValue(a)};
                  }},
    CommandSyntax{"launch", "launch [SCENE]",
                  [](Args& a, Command& c) {
                    c.kind = CommandKind::Launch;
                    // The scene is optional, and the field is left untouched when none is named.
                    if (!a.done()) {
                      c.scene = name(a, "SCENE");
                    }
                  }},
    CommandSyntax{"frames", "frames N",
                  [](Args& a, Command& c) {
                    c.kind = CommandKind::Frames;
                    c.frames = frameCount(a);
                  }},
    CommandSyntax{"wait", "wait SECONDS",
                  [](Args& a, Command& c) {
                    c.kind = CommandKind::Wait;
                    c.number = duration(a, "SECONDS", false);
                  }},
    CommandSyntax{"until", "until CONDITION [within SECONDS]",
                  [](Args& a, Command& c) {
                    c.kind = CommandKind::Until;
                    c.condition = condition(a);
                    if (a.nextIs("within")) {
                      a.take("within");
                      // `condition` has put the context of `until` back by now. Changing just the
                      // word makes a bad time read "within SECONDS must be above 0", while the
                      // usage shown is still that of `until`.
                      a.setContext("within", a.usage());
                      c.within = duration(a, "SECONDS", true);
                    }
                  }},
    CommandSyntax{"expect", "expect CONDITION",
                  [](Args& a, Command& c) {
                    c.kind = CommandKind::Expect;
                    c.condition = condition(a);
                    // Left to `finish`, this would be reported as too many arguments; the check
                    // here names the actual mistake.
                    if (a.nextIs("within")) {
                      fail("'within' goes only with 'until'");
                    }
                  }},
    CommandSyntax{"call", "call [OBJECT:]Type.Operation [VALUE ...]",
                  [](Args& a, Command& c) {
                    c.kind = CommandKind::Call;
                    c.target = callTarget(a);
                    // Takes everything up to the end of the line, so a call can have any number of
                    // values, including none.
                    while (!a.done()) {
                      c.values.push_back(literal(a, "VALUE"));
                    }
                  }},
    CommandSyntax{"click", "click OBJECT",
                  [](Args& a, Command& c) {
                    c.kind = CommandKind::Click;
                    c.object = name(a, "OBJECT");
                  }},
    CommandSyntax{"type", "type OBJECT \"TEXT\"",
                  [](Args& a, Command& c) {
                    c.kind = CommandKind::Type;
                    c.object = name(a, "OBJECT");
                    c.text = quotedText(a, "\"TEXT\"");
                  }},
    CommandSyntax{"select", "select OBJECT VALUE",
                  [](Args& a, Command& c) {
                    c.kind = CommandKind::Select;
                    c.object = name(a, "OBJECT");
                    c.values = {literal(a, "VALUE")};
                  }},
    CommandSyntax{"key", "key NAME",
                  [](Args& a, Command& c) {
                    c.kind = CommandKind::Key;
                    c.keyName = keyName(a);
                  }},
    CommandSyntax{"key-down", "key-down NAME",
                  [](Args& a, Command& c) {
                    c.kind = CommandKind::KeyDown;
                    c.keyName = keyName(a);
                  }},
    CommandSyntax{"key-up", "key-up NAME",
                  [](Args& a, Command& c) {
                    c.kind = CommandKind::KeyUp;
                    c.keyName = keyName(a);
                  }},
    CommandSyntax{"pointer", "pointer X Y",
                  [](Args& a, Command& c) {
                    c.kind = CommandKind::Pointer;
                    // Braced initialisers are evaluated from left to right, so X is taken before
                    // Y. Ordinary function arguments would not guarantee that; the same holds for
                    // the other coordinate commands.
                    c.numbers = {number(a, "X"), number(a, "Y")};
                  }},
    CommandSyntax{"pointer-down", "pointer-down",
                  [](Args&, Command& c) { c.kind = CommandKind::PointerDown; }},
    CommandSyntax{"pointer-up", "pointer-up", [](Args&, Command& c) { c.kind = CommandKind::PointerUp; }},
    CommandSyntax{"mouse", "mouse DX DY",
                  [](Args& a, Command& c) {
                    c.kind = CommandKind::Mouse;
                    c.numbers = {number(a, "DX"), number(a, "DY")};
                  }},
    CommandSyntax{"scroll", "scroll V",
                  [](Args& a, Command& c) {
                    c.kind = CommandKind::Scroll;
                    c.number = number(a, "V");
                  }},
    CommandSyntax{"touch", "touch X Y",
                  [](Args& a, Command& c) {
                    c.kind = CommandKind::Touch;
                    c.numbers = {number(a, "X"), number(a, "Y")};
                  }},
    CommandSyntax{"touch-end", "touch-end", [](Args&, Command& c) { c.kind = CommandKind::TouchEnd; }},
    CommandSyntax{"tilt", "tilt X Y Z",
                  [](Args& a, Command& c) {
                    c.kind = CommandKind::Tilt;
                    c.numbers = {number(a, "X"), number(a, "Y"), number(a, "Z")};
                  }},
    CommandSyntax{"drive", "drive THROTTLE STEER [BRAKE]", drive},
    CommandSyntax{"autopilot", "autopilot on|off",
                  [](Args& a, Command& c) {
                    c.kind = CommandKind::Autopilot;
                    // Index 0 is the first word, so `on` sets the flag and `off` clears it; `ads`
                    // treats `ready` and `empty` likewise.
                    c.flag = choice(a, "on|off", {"on", "off"}) == 0;
                  }},
    CommandSyntax{"ads", "ads NETWORK ready|empty",
                  [](Args& a, Command& c) {
                    c.kind = CommandKind::Ads;
                    c.network = name(a, "NETWORK");
                    c.flag = choice(a, "ready|empty", {"ready", "empty"}) == 0;
                  }},
    CommandSyntax{
        "video", "video finished|skipped|failed",
        [](Args& a, Command& c) {
          // Must list the outcomes in the order of the words passed to `choice`: `video skipped`
          // gives index 1 and so picks Skipped.
          static constexpr std::array outcomes{VideoOutcome::Finished, VideoOutcome::Skipped,
                                               VideoOutcome::Failed};
          c.kind = CommandKind::Video;
          c.video = outcomes[choice(a, "finished|skipped|failed", {"finished", "skipped", "failed"})];
        }},
    CommandSyntax{"clock", "clock +HOURS | clock \"DATE-TIME\"", clock},
    CommandSyntax{"timescale", "timescale VALUE",
                  [](Args& a, Command& c) {
                    c.kind = CommandKind::Timescale;
                    c.number = atLeastZero(a, "VALUE");
                  }},
    CommandSyntax{"log-clear", "log-clear", [](Args&, Command& c) { c.kind = CommandKind::LogClear; }},
    CommandSyntax{"dump", "dump prefs|objects|log",
                  [](Args& a, Command& c) {
                    // Same order as the words below; one command word stands for three kinds,
                    // which take no further arguments.
                    static constexpr std::array kinds{CommandKind::DumpPrefs, CommandKind::DumpObjects,
                                                      CommandKind::DumpLog};
                    c.kind = kinds[choice(a, "prefs|objects|log", {"prefs", "objects", "log"})];
                  }},
    CommandSyntax{"screenshot", "screenshot FILE",
                  [](Args& a, Command& c) {
                    c.kind = CommandKind::Screenshot;
                    c.text = name(a, "FILE");
                    // Pictures go only into the screenshot folder, whatever the file says.
                    if (auto problem = screenshotNameProblem(c.text)) {
                      fail(*problem);
                    }
                  }},
};

// `tokens` must not be empty. Throws `LineError` for an unknown word, bad arguments or leftover
// ones; the caller fills in the line number and source text.
Command readCommand(const std::vector<Token>& tokens) {
  const Token& word = tokens.front();
  const auto syntax = std::find_if(commandSyntax.begin(), commandSyntax.end(), [&](const CommandSyntax& s) {
    // A quoted first word is never a command, even if the text inside matches one.
    return !word.quoted && s.word == word.text;
  });
  if (syntax == commandSyntax.end()) {
    std::string known;
    for (const CommandSyntax& each : commandSyntax) {
      known += (known.empty() ? "" : ", ") + std::string(each.word);
    }
    fail("unknown command " + quoted(word.raw) + " (the commands: " + known + ")");
  }
  Args args(tokens, syntax->usage);
  Command command;
  syntax->read(args, command);
  args.finish();
  return command;
}

bool isBare(const Token& token, std::string_view word) {
  return !token.quoted && token.text == word;
}

}  // namespace

ParseResult parse(std::string_view text) {
  constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
  // Some editors put this mark at the start of a UTF-8 file; left in place it would stick to the
  // first word and make it unknown.
  if (text.starts_with(byteOrderMark)) {
    text.remove_prefix(byteOrderMark.size());
  }
  ParseResult result;
  bool launched = false;
  std::size_t lineNumber = 0;
  std::size_t start = 0;
  // With `<=`, text ending in a newline gives one more, empty line, which is skipped below. For
  // "a\n" the starts are 0 and 2, and then 3 ends the loop. Text without a final newline has its
  // last line read as well.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      end = text.size();
    }
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    // Removes the first half of a Windows line ending, which would otherwise become part of the
    // last token.
    if (line.ends_with('\r')) {
      line.remove_suffix(1);
    }
    TokenizedLine tokenized = tokenizeLine(line);
    if (!tokenized.error.empty()) {
      result.errors.push_back({lineNumber, std::move(tokenized.error)});
      continue;
    }
    if (tokenized.tokens.empty()) {
      continue;
    }
    const Token& word = tokenized.tokens.front();
    try {
      // These two commands are accepted only ahead of the first `launch`. The test comes before
      // the arguments are read, so a misplaced line gets this message whatever else is wrong with
      // it.
      if (launched && (isBare(word, "fresh") || isBare(word, "server"))) {
        fail(quoted(word.text) + " must come before 'launch'");
      }
      Command command = readCommand(tokenized.tokens);
      // Kept with the command so that later messages, such as the one from `findUnavailable`, can
      // point to the line in the file.
      command.line = lineNumber;
      command.source = std::string(line);
      result.script.commands.push_back(std::move(command));
    } catch (const LineError& error) {
      result.errors.push_back({lineNumber, error.reason});
    }
    // Set even if the `launch` line itself had bad arguments, so that a `fresh` further down is
    // still reported in the same pass.
    launched = launched || isBare(word, "launch");
  }
  // A script with errors must not be run in part, so the good commands are dropped and only the
  // errors are returned.
  if (!result.errors.empty()) {
    result.script.commands.clear();
  }
  return result;
}

std::string formatError(const ParseError& error) {
  return "line " + std::to_string(error.line) + ": " + error.reason;
}

// Leads back from a kind to the word the script uses. Kinds that share a word repeat it: `clock`
// appears twice and `dump` three times.
std::string_view commandWord(CommandKind kind) {
  // In the order of CommandKind.
  static constexpr std::array words{
      "fresh",     "server",    "prefs",        "launch",     "frames", "wait",   "until",
      "expect",    "call",      "click",        "type",       "select", "key",    "key-down",
      "key-up",    "pointer",   "pointer-down", "pointer-up", "mouse",  "scroll", "touch",
      "touch-end", "tilt",      "drive",        "autopilot",  "ads",    "video",  "clock",
      "clock",     "timescale", "log-clear",    "dump",       "dump",   "dump",   "screenshot"};
  // Stops the build when a kind is added without a word, provided Screenshot remains the last
  // kind. It compares only the count, so the order has to be kept by hand.
  static_assert(words.size() == static_cast<std::size_t>(CommandKind::Screenshot) + 1);
  return words[static_cast<std::size_t>(kind)];
}

}  // namespace ringway::scenario
