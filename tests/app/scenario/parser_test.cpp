/*
 * Checks the scenario parser from text to commands and errors. Small builders make the expected
 * Command values, and two tables run single lines through parse: one compares the resulting
 * fields, the other looks for a piece of the error reason. The remaining tests parse whole files,
 * for the order of commands, the collecting of errors and the line numbers. PrintTo stands outside
 * the unnamed namespace so that GoogleTest can find it through the argument's type when a
 * comparison fails.
 */
#include "app/scenario/parser.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace ringway::scenario {

// Failures show the fields rather than the bytes of a Command.
void PrintTo(const Command& c, std::ostream* os) {
  *os << commandWord(c.kind) << "#" << static_cast<int>(c.kind) << " object=" << c.object
      << " text=" << c.text << " scene=" << c.scene << " prefsKey=" << c.prefsKey << " frames=" << c.frames
      << " number=" << c.number << " numbers=[";
  // A space follows each number, so drive values 1, -0.5 and 0 print as "1 -0.5 0 " inside the
  // brackets, and an empty list prints as nothing between them.
  for (const double n : c.numbers) {
    *os << n << " ";
  }
  *os << "] values=[";
  // Literals go through describe() because a value can be an int, a float, a string or a bool, and
  // a mismatch may lie in the kind alone.
  for (const Literal& v : c.values) {
    *os << v.describe() << " ";
  }
  *os << "] target=" << c.target.object.value_or("-") << ":" << c.target.type << "." << c.target.operation
      << " condition=" << static_cast<int>(c.condition.kind) << (c.condition.negated ? " not" : "") << " '"
      << c.condition.subject << "' " << opSymbol(c.condition.op) << " " << c.condition.expected.describe()
      << " within=" << c.within << " key=" << c.keyName << " network=" << c.network << " flag=" << c.flag
      << " video=" << static_cast<int>(c.video);
}

namespace {

using K = CommandKind;
using C = ConditionKind;

// Builds an expected command from defaults, then lets the row's lambda change the fields that its
// line sets. A row without a lambda, such as "launch", expects the defaults throughout.
Command command(K kind, const std::function<void(Command&)>& fill = {}) {
  Command c;
  c.kind = kind;
  // Calling an empty std::function throws std::bad_function_call, so rows that pass no lambda have
  // to skip the call.
  if (fill) {
    fill(c);
  }
  return c;
}

// Builds the condition part of an until or expect command. Kinds that compare nothing, such as
// Scene, keep Op::Equal and a default Literal, so the parser must leave those two fields at the
// same values. The overload further down takes a CommandKind first and wraps a condition in a
// command; the type of the first argument picks between them.
Condition condition(C kind, std::string subject, Op op = Op::Equal, Literal expected = {}) {
  Condition c;
  c.kind = kind;
  c.subject = std::move(subject);
  c.op = op;
  c.expected = std::move(expected);
  return c;
}

// Takes its argument by value and returns the changed copy, so it can wrap a call to condition()
// directly inside a table row.
Condition negated(Condition c) {
  c.negated = true;
  return c;
}

// Wraps a condition in a command. The default of 60 seconds is what an until line without "within"
// must carry; the expect rows are built with the same default, although writing "within" after
// expect is an error.
Command condition(K kind, Condition c, double within = 60.0) {
  // Capturing by reference is sound here because command() runs the lambda once, before it
  // returns, while c and within still exist. That single run also makes it right to move from c.
  return command(kind, [&](Command& out) {
    out.condition = std::move(c);
    out.within = within;
  });
}

// Takes 64 bits because the number in a comparison may exceed an int: "expect prefs Coins >
// 3000000000" is accepted, while storing 2147483648 with prefs is refused.
Literal i(std::int64_t v) {
  return Literal::ofInt(v);
}
// Kept apart from i() because the kind of a literal matters: 3.0 must be read as a float although
// its value is whole.
Literal f(double v) {
  return Literal::ofFloat(v);
}
Literal s(std::string v) {
  return Literal::ofString(std::move(v));
}
Literal b(bool v) {
  return Literal::ofBool(v);
}

// Goes through the accepted forms of the command lines and compares the whole resulting Command,
// so a value that lands in the wrong field fails as well as a missing one.
TEST(Parser, ReadsEveryCommandIntoItsFields) {
  struct Case {
    std::string line;
    Command expected;
  };
  // A row names just the fields that differ from a default Command. "frames 0", "wait 0",
  // "autopilot off" and "video finished" therefore need no lambda: their result equals the
  // default.
  const Case cases[] = {
      {"fresh", command(K::Fresh)},
      {"server http://127.0.0.1:8080/ads",
       command(K::Server, [](Command& c) { c.text = "http://127.0.0.1:8080/ads"; })},
      {"server HTTPS://ads.example/",
       command(K::Server, [](Command& c) { c.text = "HTTPS://ads.example/"; })},
      {"prefs Coins 12", command(K::Prefs,
                                 [](Command& c) {
                                   // A number without a point or exponent becomes an int literal,
                                   // here 12.
                                   c.prefsKey = "Coins";
                                   c.values = {i(12)};
                                 })},
      {"prefs Low -2147483648", command(K::Prefs,
                                        [](Command& c) {
                                          // The lowest value that fits: one less, -2147483649, is
                                          // refused in the table of bad lines.
                                          c.prefsKey = "Low";
                                          c.values = {i(INT32_MIN)};
                                        })},
      {"prefs Volume 0.5", command(K::Prefs,
                                   [](Command& c) {
                                     c.prefsKey = "Volume";
                                     c.values = {f(0.5)};
                                   })},
      {"prefs Tiny 1e-6", command(K::Prefs,
                                  [](Command& c) {
                                    // An exponent makes a float even where no decimal point is
                                    // written.
                                    c.prefsKey = "Tiny";
                                    c.values = {f(1e-6)};
                                  })},
      {"prefs Whole 3.0", command(K::Prefs,
                                  [](Command& c) {
                                    // The point decides, not the value: 3.0 must not turn into the
                                    // int 3, since a stored preference has a type.
                                    c.prefsKey = "Whole";
                                    c.values = {f(3.0)};
                                  })},
      {"prefs Digits \"12\"", command(K::Prefs,
                                      [](Command& c) {
                                        // Quotes make a string whatever they hold, so these digits
                                        // must not be read as the number 12.
                                        c.prefsKey = "Digits";
                                        c.values = {s("12")};
                                      })},
      {"prefs Sound true", command(K::Prefs,
                                   [](Command& c) {
                                     // The bare words true and false are bools; a bare word such
                                     // as Bob is refused as a value.
                                     c.prefsKey = "Sound";
                                     c.values = {b(true)};
                                   })},
      {"prefs \"Last Time\" \"1/2/2024 10:00\"", command(K::Prefs,
                                                         [](Command& c) {
                                                           // Quotes let a key contain a space. They are removed
                                                           // from both the key and the value, and the date
                                                           // stays plain text.
                                                           c.prefsKey = "Last Time";
                                                           c.values = {s("1/2/2024 10:00")};
                                                         })},
      {"launch", command(K::Launch)},
      {"launch \"Level Select\"", command(K::Launch, [](Command& c) { c.scene = "Level Select"; })},
      {"frames 0", command(K::Frames)},
      {"frames 2147483647", command(K::Frames, [](Command& c) { c.frames = INT32_MAX; })},
      {"wait 1.5", command(K::Wait, [](Command& c) { c.number = 1.5; })},
      {"wait 0", command(K::Wait)},
      {"until scene Menu", condition(K::Until, condition(C::Scene, "Menu"))},
      {"until not exists /Canvas/Dialog within 5",
       condition(K::Until, negated(condition(C::Exists, "/Canvas/Dialog")), 5.0)},
      {"until not not active Car within 0.25", condition(K::Until, condition(C::Active, "Car"), 0.25)},
      {"until log \"Loaded\" within 2", condition(K::Until, condition(C::Log, "Loaded"), 2.0)},
      {"expect scene within", condition(K::Expect, condition(C::Scene, "within"))},
      {"expect timescale == 1", condition(K::Expect, condition(C::Timescale, "", Op::Equal, i(1)))},
      {"expect timescale < 0.5", condition(K::Expect, condition(C::Timescale, "", Op::Less, f(0.5)))},
      {"expect prefs Coins >= 100",
       condition(K::Expect, condition(C::Prefs, "Coins", Op::GreaterEqual, i(100)))},
      {"expect prefs Coins != -1", condition(K::Expect, condition(C::Prefs, "Coins", Op::NotEqual, i(-1)))},
      {"expect prefs Sound <= false",
       condition(K::Expect, condition(C::Prefs, "Sound", Op::LessEqual, b(false)))},
      {"expect prefs Name contains \"Bo\"",
       condition(K::Expect, condition(C::Prefs, "Name", Op::Contains, s("Bo")))},
      {"expect prefs Coins > 3000000000",
       condition(K::Expect, condition(C::Prefs, "Coins", Op::Greater, i(3000000000)))},
      {"expect has-prefs Coins", condition(K::Expect, condition(C::HasPrefs, "Coins"))},
      {"expect no-prefs Coins", condition(K::Expect, condition(C::NoPrefs, "Coins"))},
      {"expect active /Canvas/PauseScreen",
       condition(K::Expect, condition(C::Active, "/Canvas/PauseScreen"))},
      {"expect inactive \"Pause Button\"", condition(K::Expect, condition(C::Inactive, "Pause Button"))},
      {"expect missing Dialog", condition(K::Expect, condition(C::Missing, "Dialog"))},
      {"expect text Label != \"Level 1\"",
       condition(K::Expect, condition(C::Text, "Label", Op::NotEqual, s("Level 1")))},
      {"expect no-log \"Error\"", condition(K::Expect, condition(C::NoLog, "Error"))},
      {"expect not opened \"play.google\"",
       condition(K::Expect, negated(condition(C::Opened, "play.google")))},
      {"expect played ring", condition(K::Expect, condition(C::Played, "ring"))},
      {"until played click in Effects at < 0.5 within 3",
       condition(K::Until,
                 [] {
                   // The lambda is called on the spot, because condition() has no parameters for
                   // the two fields set below. The comparison "at < 0.5" goes into the ordinary op
                   // and expected fields.
                   Condition c = condition(C::Played, "click", Op::Less, f(0.5));
                   // The word after "in" must be one of the mixer groups Music, Effects or Master;
                   // "in Sfx" is refused.
                   c.group = "Effects";
                   // Tells a gain comparison apart from a plain "played ring", whose op and
                   // expected value are merely defaults.
                   c.comparesGain = true;
                   return c;
                 }(),
                 3.0)},
      {"call ZOLTApplication.LoadLevel 3",
       command(K::Call,
               [](Command& c) {
                 // Without an "OBJECT:" prefix the object is nullopt rather than an empty string.
                 // An empty name before the colon, as in ":Foo.Bar", is an error.
                 c.target = {std::nullopt, "ZOLTApplication", "LoadLevel"};
                 c.values = {i(3)};
               })},
      {"call \"/Canvas/Pause Screen\":PauseMenu.Resume",
       command(K::Call,
               [](Command& c) {
                 // The quotes cover just the object path, so its space is kept and the colon after
                 // the closing quote separates it from Type.Operation.
                 c.target = {"/Canvas/Pause Screen", "PauseMenu", "Resume"};
               })},
      {"call \"a:b\":Car_2.honk 1 0.5 \"x\" false", command(K::Call,
                                                            [](Command& c) {
                                                              // A colon inside the quotes belongs to the object
                                                              // name; the one after them is the separator. The
                                                              // four arguments cover the four kinds of literal and
                                                              // must keep their written order.
                                                              c.target = {"a:b", "Car_2", "honk"};
                                                              c.values = {i(1), f(0.5), s("x"), b(false)};
                                                            })},
      {"click Play", command(K::Click, [](Command& c) { c.object = "Play"; })},
      {"type NameField \"Bob\"", command(K::Type,
                                         [](Command& c) {
                                           // The row after this one types an empty text, which is
                                           // allowed, unlike an empty object name in "click".
                                           c.object = "NameField";
                                           c.text = "Bob";
                                         })},
      {"type NameField \"\"", command(K::Type, [](Command& c) { c.object = "NameField"; })},
      {"select Music false", command(K::Select,
                                     [](Command& c) {
                                       c.object = "Music";
                                       c.values = {b(false)};
                                     })},
      {"select Quality 2", command(K::Select,
                                   [](Command& c) {
                                     // Select takes a whole number as well as a bool, and the
                                     // literal keeps which of the two was written.
                                     c.object = "Quality";
                                     c.values = {i(2)};
                                   })},
      {"key escape", command(K::Key, [](Command& c) { c.keyName = "escape"; })},
      {"key z", command(K::Key, [](Command& c) { c.keyName = "z"; })},
      {"key 0", command(K::Key, [](Command& c) { c.keyName = "0"; })},
      {"key-down left-alt", command(K::KeyDown, [](Command& c) { c.keyName = "left-alt"; })},
      {"key-up f12", command(K::KeyUp, [](Command& c) { c.keyName = "f12"; })},
      {"key f1", command(K::Key, [](Command& c) { c.keyName = "f1"; })},
      {"pointer 10 20.5", command(K::Pointer,
                                  [](Command& c) {
                                    // Both coordinates are stored as doubles, X first, even when
                                    // one is written as a whole number.
                                    c.numbers = {10.0, 20.5};
                                  })},
      {"pointer-down", command(K::PointerDown)},
      {"pointer-up", command(K::PointerUp)},
      {"mouse -3 4", command(K::Mouse,
                             [](Command& c) {
                               c.numbers = {-3.0, 4.0};
                             })},
      {"scroll -1", command(K::Scroll, [](Command& c) { c.number = -1.0; })},
      {"touch 5 6", command(K::Touch,
                            [](Command& c) {
                              c.numbers = {5.0, 6.0};
                            })},
      {"touch-end", command(K::TouchEnd)},
      {"tilt 0 -1 0.5", command(K::Tilt,
                                [](Command& c) {
                                  c.numbers = {0.0, -1.0, 0.5};
                                })},
      {"drive 1 -0.5", command(K::Drive,
                               [](Command& c) {
                                 // The third drive value may be left out and is then filled in as
                                 // 0, so the list has three entries in both forms. "drive 1 -0.5"
                                 // gives 1, -0.5, 0.
                                 c.numbers = {1.0, -0.5, 0.0};
                               })},
      {"drive 0 -1 1", command(K::Drive,
                               [](Command& c) {
                                 // These values touch both ends of the allowed range -1 to 1; 1.01
                                 // and -1.5 are refused in the table of bad lines.
                                 c.numbers = {0.0, -1.0, 1.0};
                               })},
      {"autopilot on", command(K::Autopilot, [](Command& c) { c.flag = true; })},
      {"autopilot off", command(K::Autopilot)},
      {"ads all ready", command(K::Ads,
                                [](Command& c) {
                                  // The network name is kept as written, "all" included. "ready"
                                  // sets the flag, while "empty" in the next row leaves it at its
                                  // default.
                                  c.network = "all";
                                  c.flag = true;
                                })},
      {"ads unityad empty", command(K::Ads, [](Command& c) { c.network = "unityad"; })},
      {"video finished", command(K::Video)},
      {"video skipped", command(K::Video, [](Command& c) { c.video = VideoOutcome::Skipped; })},
      {"video failed", command(K::Video, [](Command& c) { c.video = VideoOutcome::Failed; })},
      {"clock +25", command(K::ClockForward, [](Command& c) { c.number = 25.0; })},
      {"clock +0.5", command(K::ClockForward, [](Command& c) { c.number = 0.5; })},
      {"clock \"1/2/2024 10:00:00 AM\"",
       command(K::ClockSet, [](Command& c) { c.text = "1/2/2024 10:00:00 AM"; })},
      {"timescale 0", command(K::Timescale)},
      {"timescale 2", command(K::Timescale, [](Command& c) { c.number = 2.0; })},
      {"log-clear", command(K::LogClear)},
      {"dump prefs", command(K::DumpPrefs)},
      {"dump objects", command(K::DumpObjects)},
      {"dump log", command(K::DumpLog)},
      {"screenshot shot.png", command(K::Screenshot, [](Command& c) { c.text = "shot.png"; })},
      {"screenshot \"my shot.png\"", command(K::Screenshot, [](Command& c) { c.text = "my shot.png"; })},
  };
  for (const Case& c : cases) {
    // Each row is parsed as a file of its own, so no row can be affected by a launch in an earlier
    // one.
    const ParseResult result = parse(c.line);
    // A failed ASSERT leaves the test, which protects the call to front() on the commands below.
    // The message is built on failure only, when there is an error to show.
    ASSERT_TRUE(result.ok()) << c.line << ": " << formatError(result.errors.front());
    ASSERT_EQ(result.script.commands.size(), 1U) << c.line;
    Command expected = c.expected;
    expected.line = 1;
    expected.source = c.line;
    EXPECT_EQ(result.script.commands.front(), expected) << c.line;
    // Checks commandWord against the first word of the line. Kinds that share a word must give the
    // same one: ClockForward and ClockSet both give "clock". Without a space, find returns npos
    // and substr yields the whole line.
    EXPECT_EQ(commandWord(expected.kind), c.line.substr(0, c.line.find(' '))) << c.line;
  }
}

TEST(Parser, RejectsBadLinesWithAReason) {
  struct Case {
    // Views are enough here because the table holds string literals, which live as long as the
    // program.
    std::string_view line;
    std::string_view reason;
  };
  // Neighbouring rows often sit on both sides of a limit or test one message from two ends: the
  // two "jump 3" rows check the start and the end of the command list. Some reasons show the
  // parsed number rather than the written one, so 1e300 comes back as 1e+300. The "log" row
  // expects the open quote as its reason, not an unknown command, so broken quoting must be
  // noticed first.
  const Case cases[] = {
      {"jump 3", "unknown command 'jump' (the commands: fresh, server, prefs, launch, frames,"},
      {"jump 3", ", dump, screenshot)"},
      {"\"launch\"", "unknown command '\"launch\"'"},
      {"Launch", "unknown command 'Launch'"},
      {"fresh now", "too many arguments, starting at 'now' (usage: fresh)"},
      {"log-clear all", "too many arguments"},
      {"server", "missing URL (usage: server URL)"},
      {"server ftp://ads.example/", "server needs an http:// or https:// address, got 'ftp://ads.example/'"},
      {"server http://", "http:// or https://"},
      {"prefs Coins", "missing VALUE"},
      {"prefs Coins Bob", "prefs VALUE must be a number, true, false or a \"quoted string\", got 'Bob'"},
      {"prefs Coins 2147483648", "prefs value must fit in a 32-bit int"},
      {"prefs Coins -2147483649", "prefs value must fit in a 32-bit int"},
      {"prefs Coins 99999999999999999999", "prefs value must fit in a 32-bit int"},
      {"prefs Speed 1e39", "prefs value must fit in a 32-bit float"},
      {"prefs Speed 1e999", "number '1e999' is out of range"},
      {"prefs \"\" 1", "prefs needs a non-empty KEY"},
      {"prefs Coins 1 2", "too many arguments"},
      {"launch Menu Garage", "too many arguments"},
      {"frames", "missing N (usage: frames N)"},
      {"frames x", "frames needs a whole number of frames, got 'x'"},
      {"frames 1.5", "frames needs a whole number of frames, got '1.5'"},
      {"frames 1e3", "frames needs a whole number of frames"},
      {"frames \"10\"", "frames needs a whole number of frames"},
      {"frames -1", "frames must not be negative, got '-1'"},
      {"frames 2147483648", "frames must fit in a 32-bit int (at most 2147483647), got '2147483648'"},
      {"frames 99999999999999999999", "frames must fit in a 32-bit int"},
      {"wait soon", "wait needs a number for SECONDS, got 'soon'"},
      {"wait -0.5", "wait SECONDS must not be negative, got '-0.5'"},
      {"wait 1e300", "wait SECONDS must be at most 86400 (a day of game time), got '1e+300'"},
      {"wait 86400.5", "wait SECONDS must be at most 86400"},
      {"until scene Menu within 1e300", "within SECONDS must be at most 86400"},
      {"until", "missing CONDITION (usage: until CONDITION [within SECONDS])"},
      {"until not", "missing CONDITION"},
      {"until scene Menu within", "missing SECONDS"},
      {"until scene Menu within 0", "within SECONDS must be above 0, got '0'"},
      {"until scene Menu within -1", "within SECONDS must be above 0"},
      {"until scene Menu within x", "within needs a number for SECONDS, got 'x'"},
      {"until scene Menu after 5", "too many arguments, starting at 'after'"},
      {"until scene Menu within 5 6", "too many arguments"},
      {"expect scene Menu within 5", "'within' goes only with 'until'"},
      {"expect float == 1", "unknown condition 'float'"},
      {"expect scene", "missing NAME (usage: scene NAME)"},
      {"expect scene Menu Garage", "too many arguments"},
      {"expect timescale 1", "expected an operator (==, !=, <, <=, >, >=, contains) after 'timescale'"},
      {"expect timescale == fast", "timescale compares with a number, got 'fast'"},
      {"expect timescale == \"1\"", "timescale compares with a number"},
      {"expect prefs Coins 5", "expected an operator (==, !=, <, <=, >, >=, contains) after 'prefs Coins'"},
      {"expect prefs Coins", "expected an operator (==, !=, <, <=, >, >=, contains) after 'prefs Coins'"},
      {"expect prefs Coins \"==\" 5", "expected an operator"},
      {"expect prefs Coins => 5", "expected an operator"},
      {"expect prefs Coins ==", "missing VALUE (usage: prefs KEY OP VALUE)"},
      {"expect prefs Coins == many", "prefs VALUE must be a number, true, false or a \"quoted string\""},
      {"expect has-prefs", "missing KEY"},
      {"expect active", "missing OBJECT (usage: active OBJECT)"},
      {"expect active \"\"", "active needs a non-empty OBJECT"},
      {"expect text Label == Play", "text needs \"STRING\" in quotes, got 'Play'"},
      {"expect text Label Play", "after 'text Label'"},
      {"expect log Loaded", "log needs \"TEXT\" in quotes, got 'Loaded'"},
      {"expect opened", "missing \"TEXT\""},
      {"expect played ring in Sfx",
       "played ... in needs a mixer group (Music, Effects or Master), got 'Sfx'"},
      {"expect played ring at == loud", "played ... at compares the gain with a number, got 'loud'"},
      {"expect played", "missing CLIP"},
      {"call", "missing [OBJECT:]Type.Operation"},
      {"call Foo", "call needs [OBJECT:]Type.Operation, got 'Foo'"},
      {"call Foo.Bar.Baz", "call needs [OBJECT:]Type.Operation"},
      {"call Foo.", "call needs [OBJECT:]Type.Operation"},
      {"call /Canvas/Pause.Menu.Resume", "call needs [OBJECT:]Type.Operation"},
      {"call Car:", "call needs [OBJECT:]Type.Operation"},
      {"call :Foo.Bar", "call needs an OBJECT before ':' in ':Foo.Bar'"},
      {"call Foo.Bar baz", "call VALUE must be a number, true, false or a \"quoted string\", got 'baz'"},
      {"click", "missing OBJECT (usage: click OBJECT)"},
      {"click \"\"", "click needs a non-empty OBJECT"},
      {"click Play Now", "too many arguments"},
      {"type Field Bob", "type needs \"TEXT\" in quotes, got 'Bob'"},
      {"select Music", "missing VALUE"},
      {"key", "missing NAME"},
      {"key f13", "unknown key name 'f13'"},
      {"key f0", "unknown key name 'f0'"},
      {"key f01", "unknown key name 'f01'"},
      {"key A", "unknown key name 'A'"},
      {"key enter", "unknown key name 'enter'"},
      {"key \"a\"", "unknown key name '\"a\"'"},
      {"key-down", "missing NAME (usage: key-down NAME)"},
      {"key-up ctrl", "unknown key name 'ctrl'"},
      {"pointer 1", "missing Y (usage: pointer X Y)"},
      {"pointer 1 nan", "pointer needs a number for Y, got 'nan'"},
      {"pointer-down 1", "too many arguments"},
      {"mouse 1 2 3", "too many arguments"},
      {"scroll up", "scroll needs a number for V"},
      {"touch 1", "missing Y"},
      {"touch-end 1 2", "too many arguments"},
      {"tilt 1 2", "missing Z (usage: tilt X Y Z)"},
      {"drive 1", "missing STEER"},
      {"drive 2 0", "drive values must lie in -1..1, got '2'"},
      {"drive 0 -1.5", "drive values must lie in -1..1, got '-1.5'"},
      {"drive 0 0 1.01", "drive values must lie in -1..1"},
      {"drive 0 0 0 0", "too many arguments"},
      {"autopilot yes", "autopilot needs on or off, got 'yes'"},
      {"autopilot", "missing on|off"},
      {"ads unityad", "missing ready|empty"},
      {"ads unityad maybe", "ads needs ready or empty, got 'maybe'"},
      {"video done", "video needs finished, skipped or failed, got 'done'"},
      {"clock", "missing +HOURS or \"DATE-TIME\""},
      {"clock 25", "clock needs +HOURS or a \"DATE-TIME\" in quotes, got '25'"},
      {"clock +", "clock needs a number of hours after '+', got '+'"},
      {"clock +x", "clock needs a number of hours after '+'"},
      {"clock +-1", "clock +HOURS must not be negative, got '+-1'"},
      {"clock \"\"", "clock needs a non-empty \"DATE-TIME\""},
      {"clock +1 +2", "too many arguments"},
      {"timescale", "missing VALUE"},
      {"timescale -1", "timescale VALUE must not be negative, got '-1'"},
      {"timescale 1e999", "number '1e999' is out of range"},
      {"dump all", "dump needs prefs, objects or log, got 'all'"},
      {"dump", "missing prefs|objects|log"},
      {"screenshot", "missing FILE"},
      {"screenshot a.png b.png", "too many arguments"},
      {"screenshot \"my shots/a.png\"", "screenshot name 'my shots/a.png' has a folder part"},
      {"screenshot /tmp/a.png", "has a folder part"},
      {"screenshot ../a.png", "has a folder part"},
      {"screenshot ..", "screenshot name '..' is not a file name"},
      {R"(screenshot C:\shots\a.png)", "has a folder part"},
      {"log \"never closed", "unterminated quoted string"},
      {"type Field \"tab\\t\"", "bad escape '\\t'"},
  };
  for (const Case& c : cases) {
    const ParseResult result = parse(c.line);
    // Exactly one error: a bad line must not be reported again for a later problem in the same
    // line, and front() below needs an element.
    ASSERT_EQ(result.errors.size(), 1U) << c.line;
    EXPECT_EQ(result.errors.front().line, 1U) << c.line;
    EXPECT_NE(result.errors.front().reason.find(c.reason), std::string::npos)
        << c.line << "\n  gave: " << result.errors.front().reason << "\n  want: " << c.reason;
    // A bad line must not leave a half-filled command behind.
    EXPECT_TRUE(result.script.commands.empty()) << c.line;
  }
}

TEST(Parser, FreshAndServerComeBeforeLaunch) {
  // The accepted order: prefs may stand on either side of launch, while fresh and server come
  // before it.
  EXPECT_TRUE(parse("fresh\nserver http://127.0.0.1:1/\nprefs A 1\nlaunch\nprefs B 2\nframes 1\n").ok());

  const ParseResult result = parse("prefs A 1\nlaunch Garage\nfresh\nserver http://127.0.0.1:1/\nframes 1\n");
  const std::vector<ParseError> expected{{3, "'fresh' must come before 'launch'"},
                                         {4, "'server' must come before 'launch'"}};
  // Comparing whole vectors fixes the number of errors, their order and their full wording.
  EXPECT_EQ(result.errors, expected);
  // The valid prefs, launch and frames lines are dropped too, so a script with errors cannot be
  // run in part.
  EXPECT_TRUE(result.script.commands.empty());
}

TEST(Parser, ReportsEveryErrorOfAFileAndRunsNothing) {
  const std::string file =
      "# checks the pause screen\n"
      "fresh\n"
      "\n"
      "launch\n"
      "frames x\n"
      "click Play\n"
      "key f13   # not a key\n"
      "log \"abc\n"
      "fresh\n"
      "expect scene Menu\n";
  const ParseResult result = parse(file);
  // Must be an ASSERT, since the checks below index up to errors[3].
  ASSERT_EQ(result.errors.size(), 4U);
  EXPECT_EQ(formatError(result.errors[0]), "line 5: frames needs a whole number of frames, got 'x'");
  EXPECT_EQ(result.errors[1].line, 7U);
  EXPECT_EQ(result.errors[2].line, 8U);
  // The order error takes its place by line number among the others, although this line is well
  // formed in itself.
  EXPECT_EQ(formatError(result.errors[3]), "line 9: 'fresh' must come before 'launch'");
  EXPECT_TRUE(result.script.commands.empty());
}

TEST(Parser, KeepsLineNumbersAndSourceThroughCommentsAndLineEndings) {
  // Mixes what editors leave behind: a UTF-8 byte order mark, CRLF and LF endings, indentation,
  // and a last line without a newline. Were the mark not skipped, the first line would no longer
  // begin with '#'.
  const ParseResult result = parse(
      "\xEF\xBB\xBF"
      "# header\r\n"
      "\r\n"
      "   launch   Menu  # start here\r\n"
      "\t# indented comment\n"
      "expect log \"a # b\"\n"
      "click Play");
  ASSERT_TRUE(result.ok()) << formatError(result.errors.front());
  ASSERT_EQ(result.script.commands.size(), 3U);
  const Command& launch = result.script.commands[0];
  EXPECT_EQ(launch.line, 3U);
  // The source keeps the indentation, the inner spaces and the trailing comment, but not the
  // carriage return of the CRLF ending.
  EXPECT_EQ(launch.source, "   launch   Menu  # start here");
  EXPECT_EQ(launch.scene, "Menu");
  EXPECT_EQ(result.script.commands[1].line, 5U);
  // A '#' inside quotes is part of the string and starts no comment.
  EXPECT_EQ(result.script.commands[1].condition.subject, "a # b");
  EXPECT_EQ(result.script.commands[2].line, 6U);
  EXPECT_EQ(result.script.commands[2].source, "click Play");
}

// A file of comments and blank lines parses without error, so an empty command list alone does not
// mean failure; callers have to ask ok().
TEST(Parser, EmptyFileIsAnEmptyScript) {
  const ParseResult result = parse("# nothing yet\n\n");
  EXPECT_TRUE(result.ok());
  EXPECT_TRUE(result.script.commands.empty());
}

}  // namespace
}  // namespace ringway::scenario
