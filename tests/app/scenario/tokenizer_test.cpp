/*
 * Checks the two lowest steps of reading a scenario: tokenizeLine cuts a line into tokens or gives
 * an error, and readNumber turns a word into an int or float literal or says why it cannot. Each
 * token carries its unescaped text, its written form and whether it was quoted.
 */
#include "app/scenario/tokenizer.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ringway::scenario {
namespace {

// The parts of a token that the splitting table compares; the written form has its own test.
struct Word {
  std::string text;
  bool quoted;
};

std::vector<Word> words(std::string_view line) {
  const TokenizedLine tokenized = tokenizeLine(line);
  // This function returns a value, so it cannot use an ASSERT macro; an error is recorded here and
  // the tokens are still returned.
  EXPECT_EQ(tokenized.error, "") << line;
  std::vector<Word> result;
  for (const Token& token : tokenized.tokens) {
    result.push_back({token.text, token.quoted});
  }
  return result;
}

TEST(Tokenizer, SplitsWordsQuotesAndComments) {
  struct Case {
    std::string_view line;
    std::vector<Word> expected;
  };
  // A # starts a comment even in the middle of a word, so a#b gives a, but inside quotes it is
  // kept. A quoted part joined to bare text makes one token marked as quoted, and "" makes a token
  // with empty text rather than none. Outside quotes a backslash is an ordinary character.
  const Case cases[] = {
      {"", {}},
      {"   # only a comment \"never closed", {}},
      {"click Play", {{"click", false}, {"Play", false}}},
      {"  a\t\tb  \r", {{"a", false}, {"b", false}}},
      {"type Field \"two words\"", {{"type", false}, {"Field", false}, {"two words", true}}},
      {R"(log "say \"hi\" \\ ok")", {{"log", false}, {R"(say "hi" \ ok)", true}}},
      {"log \"# kept\" # dropped", {{"log", false}, {"# kept", true}}},
      {"prefs a#b 1", {{"prefs", false}, {"a", false}}},
      {"call \"/Canvas/Pause Screen\":Menu.Resume",
       {{"call", false}, {"/Canvas/Pause Screen:Menu.Resume", true}}},
      {"type Field \"\"", {{"type", false}, {"Field", false}, {"", true}}},
      {R"(screenshot C:\shots\a.png)", {{"screenshot", false}, {R"(C:\shots\a.png)", false}}},
  };
  for (const Case& c : cases) {
    const std::vector<Word> got = words(c.line);
    // The sizes must match before the loop indexes both lists.
    ASSERT_EQ(got.size(), c.expected.size()) << c.line;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].text, c.expected[i].text) << c.line;
      EXPECT_EQ(got[i].quoted, c.expected[i].quoted) << c.line;
    }
  }
}

TEST(Tokenizer, KeepsTheWrittenFormForMessages) {
  const TokenizedLine tokenized = tokenizeLine(R"(log "a \"b\"")");
  ASSERT_EQ(tokenized.tokens.size(), 2U);
  EXPECT_EQ(tokenized.tokens[1].raw, R"("a \"b\"")");
}

TEST(Tokenizer, RejectsBrokenQuotes) {
  struct Case {
    std::string_view line;
    std::string_view reason;
  };
  // A backslash at the very end has nothing to escape, so the quote counts as unclosed. In quotes,
  // \s and \n are errors rather than being passed through, so a quoted Windows path needs doubled
  // backslashes.
  const Case cases[] = {
      {"log \"never closed", "unterminated quoted string"},
      {"log \"ends in a backslash\\", "unterminated quoted string"},
      {R"(screenshot "C:\shots\a.png")", "bad escape '\\s'"},
      {R"(log "line\n")", "bad escape '\\n'"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(tokenizeLine(c.line).error.find(c.reason), std::string::npos)
        << c.line << " gave: " << tokenizeLine(c.line).error;
  }
}

TEST(Tokenizer, ReadsNumbersStrictly) {
  using Status = NumberRead::Status;
  struct Case {
    std::string_view text;
    Status status;
    Literal value;
  };
  // The whole word must be a number, so 12abc is refused instead of read as 12. A point or an
  // exponent makes a float, even in "5.". One past INT64_MAX is out of range rather than turned
  // into a float, and 1e-400 is reported rather than rounded to zero.
  const Case cases[] = {
      {"12", Status::Ok, Literal::ofInt(12)},
      {"-3", Status::Ok, Literal::ofInt(-3)},
      {"9223372036854775807", Status::Ok, Literal::ofInt(INT64_MAX)},
      {"-9223372036854775808", Status::Ok, Literal::ofInt(INT64_MIN)},
      {"9223372036854775808", Status::OutOfRange, {}},
      {"0.5", Status::Ok, Literal::ofFloat(0.5)},
      {".5", Status::Ok, Literal::ofFloat(0.5)},
      {"5.", Status::Ok, Literal::ofFloat(5.0)},
      {"2.0", Status::Ok, Literal::ofFloat(2.0)},
      {"1e-6", Status::Ok, Literal::ofFloat(1e-6)},
      {"-2.5E+3", Status::Ok, Literal::ofFloat(-2500.0)},
      {"1e999", Status::OutOfRange, {}},
      {"1e-400", Status::OutOfRange, {}},
      {"", Status::NotANumber, {}},
      {"-", Status::NotANumber, {}},
      {".", Status::NotANumber, {}},
      {"+1", Status::NotANumber, {}},
      {"--1", Status::NotANumber, {}},
      {"1e", Status::NotANumber, {}},
      {"e5", Status::NotANumber, {}},
      {"0x10", Status::NotANumber, {}},
      {"inf", Status::NotANumber, {}},
      {"nan", Status::NotANumber, {}},
      {"1.2.3", Status::NotANumber, {}},
      {"1,5", Status::NotANumber, {}},
      {"12abc", Status::NotANumber, {}},
  };
  for (const Case& c : cases) {
    const NumberRead read = readNumber(c.text);
    EXPECT_EQ(read.status, c.status) << c.text;
    // The value is compared for successful reads only; the other rows leave it at its default.
    if (c.status == Status::Ok) {
      EXPECT_EQ(read.value, c.value) << c.text;
    }
  }
}

}  // namespace
}  // namespace ringway::scenario
