/*
 * Tests the number text helpers: reading a decimal or whole number from an entire text, and
 * writing a value with a set count of decimals, either at its natural width or right-justified in
 * a given column count. Each parameterized case pairs an input with its exact expected output and
 * is named from its name field. The widening checks compare against the fixedform writer, so the
 * converter's column counts must keep matching that writer's.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "converters/common/NumberText.hpp"
#include "fixedform/RecordWriter.hpp"
#include "testsupport/CaseName.hpp"

namespace qc = quillon::converters;
namespace ff = quillon::fixedform;

namespace {

// An empty decimal or whole means that reader must reject the text. Both readers get the same
// text.
struct NumberCase {
    std::string name;
    std::string text;
    std::optional<double> decimal;
    std::optional<int> whole;
};

class NumberText : public ::testing::TestWithParam<NumberCase> {};

// Each reader must accept or reject the entire text. A stray letter, comma or inner blank makes
// the whole read fail rather than being skipped.
TEST_P(NumberText, ReadsTheWholeTextOrNothing) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(qc::ReadDecimalText(c.text), c.decimal);
    EXPECT_EQ(qc::ReadWholeText(c.text), c.whole);
}

// Blanks around a number are allowed but a tab is not. The whole reader refuses any decimal point
// or exponent even when the value is integral, so "1.5E3" gives only a decimal.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumberText,
    ::testing::Values(NumberCase{"Whole", "1000", 1000.0, 1000},
                      NumberCase{"SignedWhole", "-42", -42.0, -42},
                      NumberCase{"PlusSign", "+7", 7.0, 7},
                      NumberCase{"Decimal", "56.78", 56.78, std::nullopt},
                      NumberCase{"LeadingPoint", "-.5", -0.5, std::nullopt},
                      NumberCase{"Exponent", "1.5E3", 1500.0, std::nullopt},
                      NumberCase{"DExponent", "25d-1", 2.5, std::nullopt},
                      NumberCase{"BlanksAround", "  12 ", 12.0, 12},
                      NumberCase{"LetterOForZero", "1O00", std::nullopt, std::nullopt},
                      NumberCase{"BlankInside", "1 000", std::nullopt, std::nullopt},
                      NumberCase{"SignAlone", "-", std::nullopt, std::nullopt},
                      NumberCase{"PointAlone", ".", std::nullopt, std::nullopt},
                      NumberCase{"Empty", "", std::nullopt, std::nullopt},
                      NumberCase{"Blank", "   ", std::nullopt, std::nullopt},
                      NumberCase{"TooLargeForADouble", "1E999", std::nullopt, std::nullopt},
                      NumberCase{"TooLargeForAnInt", "99999999999", 99999999999.0, std::nullopt},
                      NumberCase{"Comma", "1,5", std::nullopt, std::nullopt},
                      NumberCase{"Tab", "\t5", std::nullopt, std::nullopt}),
    quillon::testsupport::CaseName());

struct FormatCase {
    std::string name;
    double value;
    int decimals;
    std::string text;
};

class DecimalForm : public ::testing::TestWithParam<FormatCase> {};

// The expected texts carry no padding, so the result is exactly as wide as the value needs.
TEST_P(DecimalForm, TakesAsManyColumnsAsTheValueNeeds) {
    EXPECT_EQ(qc::FormatDecimal(GetParam().value, GetParam().decimals), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, DecimalForm,
    ::testing::Values(FormatCase{"SixDecimals", 1000.0, 6, "1000.000000"},
                      FormatCase{"Negative", -1234.5678, 4, "-1234.5678"},
                      FormatCase{"BelowOne", 0.25, 4, "0.2500"},
                      // 1/128 = 0.0078125 exactly: half away from zero, not to even.
                      FormatCase{"ExactHalfRoundsAwayFromZero", 0.0078125, 6, "0.007813"},
                      FormatCase{"NegativeZeroHasNoSign", -0.0000001, 6, "0.000000"},
                      FormatCase{"Wide", 1e20, 2, "100000000000000000000.00"},
                      FormatCase{"Infinity", -HUGE_VAL, 3, "-inf"}),
    quillon::testsupport::CaseName());

TEST(DecimalFormIn, IsRightJustifiedAndWidensWhereTheValueNeedsMore) {
    EXPECT_EQ(qc::FormatDecimalIn(3.5, 12, 4), "      3.5000");
    // Rounding to four decimals carries into a new digit, so with the sign the text needs 13
    // columns, one more than asked.
    EXPECT_EQ(qc::FormatDecimalIn(-999999.99999, 12, 4), "-1000000.0000");  // 13 columns
    EXPECT_EQ(qc::FormatDecimalIn(13000001.15361, 12, 4), "13000001.1536");
    EXPECT_EQ(qc::FormatDecimalIn(125.5, 7, 4), "125.5000");
    // The value rounds to zero, so no minus sign is written and "0.0000" fills the 7 columns with
    // one leading blank.
    EXPECT_EQ(qc::FormatDecimalIn(-0.00001, 7, 4), " 0.0000");
}

// Written straight into a text, a value takes the columns of the "%w.df"
// form: Fw.d in max(w, FwdWidth) columns, at every width around the edge
// where one more digit, a sign or a leading zero needs a column more.
TEST(DecimalFormIn, AppendedTakesTheColumnsThePrintfFormTakes) {
    // Zeros of both signs, and values such as 0.99995 that round across a digit boundary at four
    // or five decimals.
    std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 0.99995, -0.00004, 0.00005, 1.0};
    // For each power of ten up to 1e17, values just below, at and above it, in both signs, hit the
    // edge where one more integer digit appears.
    for (double power = 1.0; power <= 1e17; power *= 10.0)
        for (double v : {power - 1.0, power - 0.5, power - 0.00005, power - 0.00004,
                         power - 1.00005, power, power + 0.25})
            values.insert(values.end(), {v, -v});
    for (double value : values)
        for (int decimals = 0; decimals <= 5; ++decimals)
            for (int width = 0; width <= 34; ++width) {
                // The width is never below what the value needs, so the expected text widens
                // exactly as the converter's output must.
                const std::string expected =
                    ff::FormatF(value, std::max(width, ff::FwdWidth(value, decimals)), decimals);
                // The leading bar checks that appending keeps existing text and puts nothing
                // before the value.
                std::string out = "|";
                qc::AppendDecimalIn(out, value, width, decimals);
                EXPECT_EQ(out, "|" + expected) << value << " " << width << "." << decimals;
                // The width query must predict the appended length for every value, width and
                // decimal count.
                EXPECT_EQ(qc::DecimalWidthIn(value, width, decimals),
                          static_cast<int>(expected.size()))
                    << value << " " << width << "." << decimals;
            }
}

TEST(WholeFormIn, IsRightJustifiedAndWidensWhereTheValueNeedsMore) {
    EXPECT_EQ(qc::FormatWholeIn(7, 3), "  7");
    EXPECT_EQ(qc::FormatWholeIn(999, 3), "999");
    // 1000 needs four columns, so the text grows past the given three rather than losing a digit.
    EXPECT_EQ(qc::FormatWholeIn(1000, 3), "1000");
    EXPECT_EQ(qc::FormatWholeIn(-12, 2), "-12");
}

}  // namespace
