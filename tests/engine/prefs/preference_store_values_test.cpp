/*
 * Checks which values the store keeps, how it reads them back and what it counts as a change. Most
 * tests write through one store, let it close at the end of a block and read through a second one,
 * so that the result comes from the disk and not from memory. Small builders make the expected
 * values, and a shared comparison treats floats by their bits so that 0.0 and -0.0 stay apart.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/prefs/prefs_test_support.hpp"

namespace ringway::testing {
namespace {

using rw::PrefKind;
using rw::PrefValue;
using ::testing::ElementsAre;

// The builders leave the members of the other kinds at zero or empty, so that whole values can be
// compared without stray content.
PrefValue intValue(std::int32_t v) {
  return {PrefKind::Int, v, 0.0F, {}};
}
PrefValue floatValue(float v) {
  return {PrefKind::Float, 0, v, {}};
}
PrefValue stringValue(std::string v) {
  return {PrefKind::String, 0, 0.0F, std::move(v)};
}

float floatFromBits(std::uint32_t bits) {
  return std::bit_cast<float>(bits);
}

/// Same kind and same value; floats by bit pattern, except that any NaN matches any NaN (SQLite
/// keeps no NaN payload, so only "NaN" itself survives a reopen).
void expectSameValue(const std::optional<PrefValue>& actual, const PrefValue& expected) {
  // The assertions return from this helper alone. This one guards the dereferences below, and the
  // kind check after it makes sure that the right member is compared.
  ASSERT_TRUE(actual.has_value());
  ASSERT_EQ(actual->kind, expected.kind);
  switch (expected.kind) {
    case PrefKind::Int:
      EXPECT_EQ(actual->intValue, expected.intValue);
      break;
    case PrefKind::Float:
      // NaN is not equal to itself, so it needs its own test.
      if (std::isnan(expected.floatValue)) {
        EXPECT_TRUE(std::isnan(actual->floatValue)) << actual->floatValue;
      } else {
        // Comparing with == would accept 0.0 for -0.0.
        EXPECT_EQ(bitsOf(actual->floatValue), bitsOf(expected.floatValue)) << actual->floatValue;
      }
      break;
    case PrefKind::String:
      EXPECT_EQ(actual->stringValue, expected.stringValue);
      break;
  }
}

struct StoredCase {
  std::string key;
  PrefValue value;
};

std::vector<StoredCase> roundTripCases() {
  using Limits = std::numeric_limits<float>;
  // Values where a conversion on the way could go unnoticed: 3.0 must stay a float and "123" a
  // string. 0x807FFFFF has the sign bit and all fraction bits set with a zero exponent, the
  // negative denormal farthest from zero. Strings with a zero byte are built with their length,
  // because a C string would end there. Quotes and SQL in keys and values must be stored as plain
  // text.
  return {
      {"int.zero", intValue(0)},
      {"int.negative", intValue(-42)},
      {"int.min", intValue(std::numeric_limits<std::int32_t>::min())},
      {"int.max", intValue(std::numeric_limits<std::int32_t>::max())},
      {"float.plain", floatValue(0.1F)},
      {"float.negative-zero", floatValue(-0.0F)},
      {"float.smallest-denormal", floatValue(Limits::denorm_min())},
      {"float.negative-denormal", floatValue(floatFromBits(0x807FFFFFU))},
      {"float.max", floatValue(Limits::max())},
      {"float.lowest", floatValue(Limits::lowest())},
      {"float.infinity", floatValue(Limits::infinity())},
      {"float.negative-infinity", floatValue(-Limits::infinity())},
      {"float.nan", floatValue(Limits::quiet_NaN())},
      {"float.integral", floatValue(3.0F)},
      {"string.empty", stringValue("")},
      {"string.non-ascii", stringValue("Grüße, 東京 🏁")},
      {"string.embedded-nul", stringValue(std::string("a\0b", 3))},
      {"string.sql", stringValue("'); DROP TABLE prefs; --")},
      {"string.number-like", stringValue("123")},
      {"", intValue(7)},
      {"key with spaces", intValue(1)},
      {"key'with\"quotes", intValue(2)},
      {"x'); DELETE FROM prefs; --", intValue(3)},
      {"ключ", stringValue("значение")},
      {std::string("nul\0key", 7), intValue(4)},
  };
}

TEST_F(PrefsTest, EveryKindRoundTripsAcrossReopen) {
  const std::vector<StoredCase> cases = roundTripCases();
  {
    auto store = open();
    for (const StoredCase& c : cases) {
      store->set(c.key, c.value);
    }
    store->flush();
    EXPECT_EQ(store->pendingCount(), 0U);
  }
  auto reopened = open();
  for (const StoredCase& c : cases) {
    // The comparison helper reports its own lines on a failure, so the key is added to tell which
    // case it was.
    SCOPED_TRACE("key '" + c.key + "'");
    expectSameValue(reopened->get(c.key), c.value);
  }
  // None of the odd keys or values may count as an unusable row when they are read back.
  EXPECT_EQ(errors() + warnings(), 0U);
}

TEST_F(PrefsTest, TypedSettersRoundTripThroughTypedGetters) {
  {
    auto store = open();
    store->setInt("coins", -17);
    store->setFloat("volume", -0.0F);
    store->setString("name", "Ölçü");
    store->flush();
  }
  auto reopened = open();
  EXPECT_EQ(reopened->getInt("coins"), -17);
  EXPECT_EQ(bitsOf(reopened->getFloat("volume")), bitsOf(-0.0F));
  EXPECT_EQ(reopened->getString("name"), "Ölçü");
}

// Covers a kind that changes after a flush, and one that changes twice between two flushes, where
// the float in the middle must leave no trace.
TEST_F(PrefsTest, KeyRewrittenWithAnotherKindKeepsOnlyTheLastKind) {
  {
    auto store = open();
    store->setInt("switched-later", 5);
    store->setInt("switched-in-frame", 9);
    store->flush();
    store->setString("switched-later", "five");
    store->setFloat("switched-in-frame", 1.5F);
    store->setString("switched-in-frame", "nine");
    // Three writes to two keys leave two waiting.
    EXPECT_EQ(store->pendingCount(), 2U);
    // The int is gone from memory at once, before the flush, so the old kind reads as its default.
    EXPECT_EQ(store->getInt("switched-later"), 0);
    EXPECT_EQ(store->getString("switched-later"), "five");
    store->flush();
  }
  auto reopened = open();
  expectSameValue(reopened->get("switched-later"), stringValue("five"));
  expectSameValue(reopened->get("switched-in-frame"), stringValue("nine"));
}

TEST_F(PrefsTest, MissingAndOtherKindKeysReadAsDefaults) {
  auto store = open();
  store->setInt("int", 12);
  store->setFloat("float", 2.5F);
  store->setString("string", "12");

  EXPECT_FALSE(store->hasKey("missing"));
  EXPECT_FALSE(store->get("missing").has_value());
  EXPECT_EQ(store->getInt("missing"), 0);
  // Compared by bits so that -0.0 would not pass for the default.
  EXPECT_EQ(bitsOf(store->getFloat("missing")), bitsOf(0.0F));
  EXPECT_EQ(store->getString("missing"), "");

  // A getter does not convert between kinds: the string "12" reads as int 0, though the key
  // exists.
  EXPECT_EQ(bitsOf(store->getFloat("int")), bitsOf(0.0F));
  EXPECT_EQ(store->getString("int"), "");
  EXPECT_EQ(store->getInt("float"), 0);
  EXPECT_EQ(store->getString("float"), "");
  EXPECT_EQ(store->getInt("string"), 0);
  EXPECT_EQ(bitsOf(store->getFloat("string")), bitsOf(0.0F));
  EXPECT_TRUE(store->hasKey("string"));
}

TEST_F(PrefsTest, ForEachVisitsKeysInAscendingByteOrderBeforeAndAfterReopen) {
  // Order by unsigned bytes, not by number or language: "10" comes before "9" since '1' is below
  // '9', capitals come before small letters, and "a b" before "ab" because a space is below 'b'.
  // The last key starts with 0xC3, which signed bytes would put near the front.
  const std::vector<std::string> expected = {"", "10", "9", "B", "a", "a b", "ab", "\xC3\xA4"};
  auto collect = [](const rw::PreferenceStore& store) {
    std::vector<std::string> keys;
    store.forEach([&](const std::string& key, const PrefValue&) { keys.push_back(key); });
    return keys;
  };
  {
    auto store = open();
    // Written out of order, so the sorted result can't come from the order of insertion.
    for (const char* key : {"ab", "\xC3\xA4", "9", "a", "", "B", "a b", "10"}) {
      store->setInt(key, 1);
    }
    EXPECT_EQ(collect(*store), expected);
    store->flush();
  }
  // The temporary store lives until the end of this statement, long enough for collect to walk
  // through it.
  EXPECT_EQ(collect(*open()), expected);
}

TEST_F(PrefsTest, ForEachPassesEachKeysValue) {
  auto store = open();
  // The later key is written first, so the check covers the order as well as the pairing of key
  // and value.
  store->setString("b", "x");
  store->setInt("a", 3);
  std::vector<std::pair<std::string, PrefValue>> seen;
  store->forEach([&](const std::string& key, const PrefValue& value) { seen.emplace_back(key, value); });
  EXPECT_THAT(seen, ElementsAre(std::pair<std::string, PrefValue>{"a", intValue(3)},
                                std::pair<std::string, PrefValue>{"b", stringValue("x")}));
}

TEST_F(PrefsTest, PendingCountCountsEachWrittenKeyOnce) {
  auto store = open();
  EXPECT_EQ(store->pendingCount(), 0U);
  store->setInt("a", 1);
  store->setInt("b", 2);
  store->setInt("a", 3);
  store->setString("a", "again");
  // Key "a" was written three times, once with another kind, and still counts once beside "b".
  EXPECT_EQ(store->pendingCount(), 2U);
  store->flush();
  EXPECT_EQ(store->pendingCount(), 0U);
  store->setInt("b", 5);
  EXPECT_EQ(store->pendingCount(), 1U);
}

// Two values written one after the other to the same key, and whether the second has to be saved.
struct RewriteCase {
  const char* name;
  PrefValue first;
  PrefValue second;
  bool isChange;
  friend void PrintTo(const RewriteCase& c, std::ostream* out) { *out << c.name; }
};

class PrefsRewriteTest : public PrefsTest, public ::testing::WithParamInterface<RewriteCase> {};

TEST_P(PrefsRewriteTest, OnlyADifferentValueIsAChange) {
  const RewriteCase& c = GetParam();
  {
    auto store = open();
    store->set("key", c.first);
    // Flushing the first value empties the waiting list, so the count below reflects the second
    // write alone.
    store->flush();
    store->set("key", c.second);
    EXPECT_EQ(store->pendingCount(), c.isChange ? 1U : 0U);
    // Without a change the first value must still be there, in memory now and on disk after the
    // reopen below.
    expectSameValue(store->get("key"), c.isChange ? c.second : c.first);
    store->flush();
  }
  expectSameValue(open()->get("key"), c.isChange ? c.second : c.first);
}

const float QuietNan = std::numeric_limits<float>::quiet_NaN();

// The two zeros are equal under == but differ in their bits, so swapping them is a change. NaN is
// the reverse: unequal to itself, yet writing it again is none. Another kind counts as a change
// even from zero to zero, while members that don't belong to the value's kind are ignored.
INSTANTIATE_TEST_SUITE_P(
    Rewrites, PrefsRewriteTest,
    ::testing::Values(RewriteCase{"SameInt", intValue(7), intValue(7), false},
                      RewriteCase{"OtherInt", intValue(7), intValue(8), true},
                      RewriteCase{"IntViaSetWithStrayMembers", intValue(7),
                                  PrefValue{PrefKind::Int, 7, 3.0F, "x"}, false},
                      RewriteCase{"SameString", stringValue("a"), stringValue("a"), false},
                      RewriteCase{"OtherString", stringValue("a"), stringValue("a "), true},
                      RewriteCase{"SameFloat", floatValue(0.25F), floatValue(0.25F), false},
                      RewriteCase{"ZeroToNegativeZero", floatValue(0.0F), floatValue(-0.0F), true},
                      RewriteCase{"NegativeZeroToZero", floatValue(-0.0F), floatValue(0.0F), true},
                      RewriteCase{"SameNan", floatValue(QuietNan), floatValue(QuietNan), false},
                      RewriteCase{"NanToNumber", floatValue(QuietNan), floatValue(1.0F), true},
                      RewriteCase{"IntZeroToFloatZero", intValue(0), floatValue(0.0F), true},
                      RewriteCase{"EmptyStringToIntZero", stringValue(""), intValue(0), true}),
    [](const ::testing::TestParamInfo<RewriteCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ringway::testing
