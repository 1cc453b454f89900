/*
 * Checks how scenario values compare, print and read back. compare() takes the value found, an
 * operator and the value written in the script. describe() gives the form a script would use,
 * which the parser must turn back into the same literal, while text() gives the bare characters
 * used when strings are compared.
 */
#include "app/scenario/script.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "app/scenario/parser.hpp"

namespace ringway::scenario {
namespace {

// These short makers keep each row of the tables below readable; the kind matters, since i(2) and
// f(2.0) take different paths.
Literal i(std::int64_t v) {
  return Literal::ofInt(v);
}
Literal f(double v) {
  return Literal::ofFloat(v);
}
Literal s(std::string v) {
  return Literal::ofString(std::move(v));
}
Literal b(bool v) {
  return Literal::ofBool(v);
}

TEST(Compare, NumbersByValueStringsAsText) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    Literal actual;
    Op op;
    Literal expected;
    bool holds;
  };
  // The large values catch a comparison that simply converts the int to double: 9007199254740993
  // would round to 9007199254740992 and INT64_MAX would round up to 2^63, making unequal values
  // equal. Against a string, a number becomes its text, so "10" is not greater than 9 because '1'
  // sorts before '9'.
  const Case cases[] = {
      {i(3), Op::Equal, i(3), true},
      {i(3), Op::Less, i(4), true},
      {i(3), Op::GreaterEqual, i(4), false},
      // An int and a float compare by value, exactly even past 2^53.
      {i(1), Op::Equal, f(1.0), true},
      {f(2.5), Op::Greater, i(2), true},
      {i(-2), Op::Greater, f(-2.5), true},
      {i(9007199254740993), Op::Equal, f(9007199254740992.0), false},
      {i(9007199254740993), Op::Greater, f(9007199254740992.0), true},
      {i(INT64_MAX), Op::Less, f(9223372036854775808.0), true},
      {f(0.1), Op::LessEqual, f(0.1), true},
      // Strings order byte by byte.
      {s("abc"), Op::Less, s("abd"), true},
      {s("abc"), Op::NotEqual, s("abc"), false},
      {s("B"), Op::Less, s("a"), true},
      // A string against a number compares the texts.
      {s("12"), Op::Equal, i(12), true},
      {s("2"), Op::Equal, f(2.0), true},
      {s("0.5"), Op::Equal, f(0.5), true},
      {s("10"), Op::Greater, i(9), false},
      {s("x"), Op::NotEqual, i(0), true},
      // contains works on texts, whatever the kinds.
      {s("Level 10"), Op::Contains, s("10"), true},
      {s("Level 10"), Op::Contains, i(10), true},
      {i(3124), Op::Contains, i(12), true},
      {s("abc"), Op::Contains, s("abd"), false},
      {s("anything"), Op::Contains, s(""), true},
      // Bools are the ints 0 and 1 against numbers, their words against strings.
      {i(1), Op::Equal, b(true), true},
      {i(0), Op::Equal, b(false), true},
      {i(2), Op::Equal, b(true), false},
      {b(true), Op::Equal, b(true), true},
      {s("true"), Op::Equal, b(true), true},
      // A NaN from the engine is only ever unequal.
      {f(nan), Op::Equal, f(nan), false},
      {f(nan), Op::NotEqual, i(1), true},
      {f(nan), Op::Less, i(1), false},
      {i(1), Op::GreaterEqual, f(nan), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(compare(c.actual, c.op, c.expected), c.holds)
        << c.actual.describe() << " " << opSymbol(c.op) << " " << c.expected.describe();
  }
}

// A whole float keeps its ".0" in describe(), because "2" would read back as an int. text() drops
// it, which lets the string "2" equal the float 2.0.
TEST(Literal, DescribesAsAScenarioWouldWriteIt) {
  struct Case {
    Literal literal;
    std::string_view described;
    std::string_view text;
  };
  const Case cases[] = {
      {i(-12), "-12", "-12"},      {f(2.0), "2.0", "2"},
      {f(0.5), "0.5", "0.5"},      {f(1e-6), "1e-06", "1e-06"},
      {f(1e21), "1e+21", "1e+21"}, {s(R"(say "hi" \ ok)"), R"("say \"hi\" \\ ok")", R"(say "hi" \ ok)"},
      {s(""), R"("")", ""},        {b(false), "false", "false"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.literal.describe(), c.described);
    EXPECT_EQ(c.literal.text(), c.text);
    // What describe() prints reads back as the same literal.
    const ParseResult parsed = parse("select Slider " + c.literal.describe());
    // The assertion stops the test before the next line takes the first command of a script that
    // did not parse.
    ASSERT_TRUE(parsed.ok()) << formatError(parsed.errors.front());
    EXPECT_EQ(parsed.script.commands.front().values.front(), c.literal) << c.described;
  }
}

TEST(Literal, StoredFloatEqualsTheLiteralThatWroteIt) {
  // Widening 0.1F gives about 0.10000000149, not the double nearest to 0.1. ofStoredFloat has to
  // undo that difference, or a preference saved as a float would not equal the number in the
  // script.
  EXPECT_FALSE(compare(f(static_cast<double>(0.1F)), Op::Equal, f(0.1)));
  EXPECT_TRUE(compare(Literal::ofStoredFloat(0.1F), Op::Equal, f(0.1)));
  EXPECT_TRUE(compare(Literal::ofStoredFloat(1e-6F), Op::Equal, f(1e-6)));
  // Infinity has no spelling that the number reader accepts, so it must come through as it is.
  // std::get also throws if the literal is not held as a double.
  EXPECT_TRUE(
      std::isinf(std::get<double>(Literal::ofStoredFloat(std::numeric_limits<float>::infinity()).value)));
}

}  // namespace
}  // namespace ringway::scenario
