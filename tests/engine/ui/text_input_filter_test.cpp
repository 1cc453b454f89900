/*
 * Runs raw input through the cleaning function and compares the result with a table of cases, then
 * checks the helpers that count and cut by character. In the table a limit of zero or less means
 * no limit.
 */
#include "engine/ui/text_input_filter.hpp"

#include <gtest/gtest.h>

namespace ringway::testing {
namespace {

struct FilterCase {
  // Used as the GoogleTest case name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  std::string raw;
  int limit;
  std::string expected;
};

class TextInputFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(TextInputFilterTest, DropsControlCharactersAndBadBytesThenCutsAtTheLimit) {
  const FilterCase& c = GetParam();
  EXPECT_EQ(rw::ui::cleanInputText(c.raw, c.limit), c.expected);
}

// In InvalidBytesDropped the lead byte C3 is followed by "z", which cannot continue it, so only C3
// goes and "z" stays. The NUL case passes its length of 5, as a plain literal would end at "ab".
INSTANTIATE_TEST_SUITE_P(
    Cases, TextInputFilterTest,
    ::testing::Values(FilterCase{"Plain", "Ringway", 0, "Ringway"},
                      FilterCase{"CutAtLimit", "Ringway", 4, "Ring"},
                      FilterCase{"ShorterThanLimit", "Ring", 10, "Ring"},
                      FilterCase{"NegativeLimitIsNone", "Ringway", -3, "Ringway"},
                      FilterCase{"NewlinesTabsAndEscape", "a\tb\nc\rd\x1b[2Je\x7f", 0, "abcd[2Je"},
                      FilterCase{"NulInTheMiddle", std::string("ab\0cd", 5), 0, "abcd"},
                      // The limit counts what is kept, not what was dropped.
                      FilterCase{"LimitAfterDropping", "\n\n\nabc", 2, "ab"},
                      // Characters, not bytes: "é" is two bytes, "日" three.
                      FilterCase{"MultiByteNeverSplit", "\xc3\xa9\xe6\x97\xa5x", 2, "\xc3\xa9\xe6\x97\xa5"},
                      FilterCase{"C1ControlDropped", "a\xc2\x85z", 0, "az"},
                      FilterCase{"InvalidBytesDropped", "a\xff\xc3z\xe6\x97", 0, "az"},
                      FilterCase{"OverlongAndSurrogatesDropped", "a\xc0\xafz\xed\xa0\x80!", 0, "az!"},
                      FilterCase{"Empty", "", 3, ""}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

TEST(TextInputFilterTest, CountsAndTakesWholeCharacters) {
  // Five bytes but three characters; the first two of them take three bytes.
  EXPECT_EQ(rw::ui::characterCount("\xc3\xa9t\xc3\xa9"), 3U);
  EXPECT_EQ(rw::ui::firstCharacters("\xc3\xa9t\xc3\xa9", 2), "\xc3\xa9t");
  EXPECT_EQ(rw::ui::firstCharacters("ab", 5), "ab");
}

}  // namespace
}  // namespace ringway::testing
