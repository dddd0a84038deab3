#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "fixedform/FieldReader.hpp"
#include "testsupport/CaseName.hpp"

namespace ff = quillon::fixedform;

namespace {

struct RealCase {
    const char* name;
    const char* field;
    int decimals;
    ff::Blanks blanks;
    int scale;
    double expected;
};

class ReadFwdTable : public ::testing::TestWithParam<RealCase> {};

TEST_P(ReadFwdTable, ReadsTheValueWorkedOutByHand) {
    const RealCase& c = GetParam();
    auto read = ff::ReadFwd(c.field, c.decimals, c.blanks, c.scale);
    ASSERT_TRUE(read.ok()) << c.field;
    EXPECT_DOUBLE_EQ(read.value, c.expected) << "'" << c.field << "'";
}

constexpr auto Z = ff::Blanks::AsZeros;
constexpr auto N = ff::Blanks::Ignored;

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadFwdTable,
    ::testing::Values(
        // implied decimals: the last d digits are decimals
        RealCase{"ImpliedDecimals", "  123456", 2, Z, 0, 1234.56},
        RealCase{"NegativeImpliedDecimals", "     -12", 2, Z, 0, -0.12},
        // a punched point overrides the implied decimals
        RealCase{"PunchedPointOverridesDecimals", "  12.5  ", 2, N, 0, 12.5},
        RealCase{"PunchedPointOverridesFourDecimals", "   1.5", 4, Z, 0, 1.5},
        // blanks after the first digit are zeros, or are dropped
        RealCase{"TrailingBlanksAreZeros", "  12  ", 2, Z, 0, 12.0},  // "1200" with two decimals
        RealCase{"TrailingBlanksDropped", "  12  ", 2, N, 0, 0.12},   // "12"
        RealCase{"InnerBlankIsZero", " 1 2", 0, Z, 0, 102.0},
        RealCase{"InnerBlankDropped", " 1 2", 0, N, 0, 12.0},
        RealCase{"BlanksAfterPointAreZeros", "  12.5  ", 2, Z, 0, 12.5},  // "12.500"
        // a blank field is zero under both rules
        RealCase{"BlankIsZeroUnderBlanksAsZeros", "      ", 3, Z, 0, 0.0},
        RealCase{"BlankIsZeroUnderBlanksIgnored", "      ", 3, N, 0, 0.0},
        RealCase{"EmptyIsZero", "", 3, Z, 0, 0.0},
        // exponents, E or D, with implied decimals on the mantissa
        RealCase{"EExponent", "1.5E2", 0, N, 0, 150.0},
        RealCase{"DExponentWithImpliedDecimal", "15D-1", 1, N, 0, 0.15},  // 1.5 x 10^-1
        RealCase{"SignedLowerCaseExponent", "+2.5e+1", 3, N, 0, 25.0},
        // kP: a percent read as a fraction unless an exponent is given
        RealCase{"ScaledPercentIsFraction", "  250", 2, Z, 2, 0.025},  // 2.50 % -> 0.025
        RealCase{"NegativeScaledPercent", " -2.5", 2, Z, 2, -0.025},
        RealCase{"ExponentCancelsScale", "2.5E0", 2, N, 2, 2.5}),
    quillon::testsupport::CaseName());

TEST(ReadFwd, RejectsTextsThatAreNotNumbers) {
    for (const char* field : {"  1A", "1.2.3", "12-", "E5", "1E", "1E+", "--1", "1,5", "0x10"}) {
        auto read = ff::ReadFwd(field, 2, ff::Blanks::Ignored);
        EXPECT_EQ(read.status, ff::FieldStatus::NotANumber) << field;
        EXPECT_EQ(read.value, 0.0);
    }
}

TEST(ReadFwd, ExponentThatOverflowsIsAFailureNotInfinity) {
    auto read = ff::ReadFwd("9E999", 0, ff::Blanks::Ignored);
    EXPECT_FALSE(read.ok());
    // Many digits before the point overflow too, whatever the exponent says.
    EXPECT_FALSE(ff::ReadFwd(std::string(400, '9') + "E-50", 0, ff::Blanks::Ignored).ok());
}

TEST(ReadFwd, ValueTooSmallForADoubleIsZero) {
    for (const char* field : {"1E-400", "-1E-400", "0.0001E-320", "00001E-999"}) {
        auto read = ff::ReadFwd(field, 0, ff::Blanks::Ignored);
        ASSERT_TRUE(read.ok()) << field;
        EXPECT_EQ(read.value, 0.0) << field;
        EXPECT_EQ(std::signbit(read.value), field[0] == '-') << field;
    }
    // The smallest subnormal still reads as itself.
    EXPECT_EQ(ff::ReadFwd("4.9406564584124654E-324", 0, ff::Blanks::Ignored).value,
              std::numeric_limits<double>::denorm_min());
}

// A field of digits, blanks and a point is read straight to its double; the
// double must be the one std::from_chars rounds the field's decimal text to
// (digits with the blanks resolved, times 10 to the power the point or the
// implied decimals and the scale give), for every size of mantissa, on both
// sides of 2^53 and of 10^22, and with both blank rules.
TEST(ReadFwd, RoundsPlainFieldsAsTheirDecimalTextRounds) {
    std::mt19937_64 random(48);
    for (int n = 0; n < 200000; ++n) {
        const int length = std::uniform_int_distribution<int>(1, 24)(random);
        std::string field;
        for (int i = 0; i < length; ++i) {
            const int pick = std::uniform_int_distribution<int>(0, 13)(random);
            field.push_back(pick < 10 ? static_cast<char>('0' + pick) : pick < 12 ? ' ' : '9');
        }
        const bool point = n % 3 != 0;
        if (point) field[std::uniform_int_distribution<size_t>(0, field.size() - 1)(random)] = '.';
        const bool negative = n % 4 == 0;
        if (negative) field.insert(0, "-");
        const ff::Blanks blanks = n % 2 == 0 ? ff::Blanks::AsZeros : ff::Blanks::Ignored;
        const int decimals = std::uniform_int_distribution<int>(0, 6)(random);
        const int scale = n % 5 == 0 ? 2 : 0;
        // The decimal text, built by hand.
        std::string digits;
        long beforePoint = -1;
        bool started = false;
        for (char c : field) {
            if (c == ' ' && !started) continue;
            if (c != ' ') started = true;
            if (c == '-') continue;
            if (c == '.')
                beforePoint = static_cast<long>(digits.size());
            else if (c != ' ')
                digits.push_back(c);
            else if (blanks == ff::Blanks::AsZeros)
                digits.push_back('0');
        }
        const ff::FieldValue<double> read = ff::ReadFwd(field, decimals, blanks, scale);
        ASSERT_TRUE(read.ok()) << "'" << field << "'";
        if (digits.empty()) {
            EXPECT_EQ(read.value, 0.0) << "'" << field << "'";
            continue;
        }
        const long power =
            (beforePoint >= 0 ? beforePoint - static_cast<long>(digits.size()) : -decimals) - scale;
        const std::string text = (negative ? "-" : "") + digits + "e" + std::to_string(power);
        double expected = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        ASSERT_EQ(read.value, expected) << "'" << field << "' read as " << text;
        ASSERT_EQ(std::signbit(read.value), std::signbit(expected)) << "'" << field << "'";
    }
    EXPECT_EQ(ff::ReadFwd("9007199254740993", 0).value, 9007199254740992.0);  // 2^53 + 1, to even
    EXPECT_EQ(ff::ReadFwd("  -0.000", 3).value, 0.0);
    EXPECT_TRUE(std::signbit(ff::ReadFwd("  -0.000", 3).value));
}

TEST(ReadIw, IntegersWithBothBlankRules) {
    EXPECT_EQ(ff::ReadIw(" 4", ff::Blanks::Ignored).value, 4);
    EXPECT_EQ(ff::ReadIw("4 ", ff::Blanks::Ignored).value, 4);
    EXPECT_EQ(ff::ReadIw("4 ", ff::Blanks::AsZeros).value, 40);
    EXPECT_EQ(ff::ReadIw("  ", ff::Blanks::Ignored).value, 0);
    EXPECT_EQ(ff::ReadIw(" -7", ff::Blanks::AsZeros).value, -7);
    EXPECT_EQ(ff::ReadIw("A1").status, ff::FieldStatus::NotANumber);
    EXPECT_EQ(ff::ReadIw("1.").status, ff::FieldStatus::NotANumber);
    EXPECT_EQ(ff::ReadIw("99999999999").status, ff::FieldStatus::OutOfRange);
    EXPECT_EQ(ff::ReadIw("2147483647").value, 2147483647);
    EXPECT_EQ(ff::ReadIw("-2147483648").value, -2147483647 - 1);
    EXPECT_EQ(ff::ReadIw("2147483648").status, ff::FieldStatus::OutOfRange);
    EXPECT_EQ(ff::ReadIw("-00000000000000000000000012").value, -12);  // leading zeros beyond 18
    EXPECT_EQ(ff::ReadIw("9999999999999999999999").status, ff::FieldStatus::OutOfRange);
    EXPECT_EQ(ff::ReadIw("+").value, 0);  // a sign alone reads as zero
}

TEST(Columns, ShortCardsArePaddedWithBlanksAndReadAsZeros) {
    std::string card = "01   12";  // 7 columns
    EXPECT_EQ(ff::Columns(card, 6, 5), "12   ");
    EXPECT_EQ(ff::Columns(card, 20, 3), "   ");
    // columns 6-9 of a card that ends in column 7: "12" then padding zeros
    EXPECT_EQ(ff::ReadInteger(card, 6, 4, ff::Blanks::AsZeros).value, 1200);
    EXPECT_EQ(ff::ReadInteger(card, 6, 4, ff::Blanks::Ignored).value, 12);
    EXPECT_DOUBLE_EQ(ff::ReadReal(card, 4, 4, 2).value, 0.12);  // "  12": leading blanks dropped
}

// The view form gives the text Columns gives, from the card itself where it
// holds the whole field (no copy) and from the caller's room where not.
TEST(Columns, TheViewFormGivesTheSameTextAndPointsIntoTheCardWhereItCan) {
    const std::string card = "01   12";  // 7 columns
    struct Case {
        int first, width;
    };
    for (const Case c : {Case{1, 7}, Case{6, 2}, Case{6, 5}, Case{20, 3}, Case{0, 3}, Case{2, 0}}) {
        char room[8];
        const std::string_view view = ff::ColumnsView(card, c.first, c.width, room);
        EXPECT_EQ(view, ff::Columns(card, c.first, c.width)) << c.first << "," << c.width;
        if (c.first >= 1 && c.first + c.width - 1 <= 7 && c.width > 0) {
            EXPECT_EQ(view.data(), card.data() + c.first - 1);
        }
    }
}

// ColumnsAre answers what comparing the text of Columns answers.
TEST(Columns, ColumnsAreComparesAsTheTextOfColumns) {
    const std::string card = "01   12";
    struct Case {
        int first;
        std::string text;
    };
    const Case cases[] = {{1, "01"}, {1, "02"}, {6, "12"},   {6, "12  "},  {6, "12 x"},
                          {7, "2 "}, {8, "  "}, {8, " x"},   {20, ""},     {20, "   "},
                          {0, ""},   {0, " "},  {3, "   1"}, {3, "   12"}, {2, "1   12 "}};
    for (const Case& c : cases)
        EXPECT_EQ(ff::ColumnsAre(card, c.first, c.text),
                  ff::Columns(card, c.first, static_cast<int>(c.text.size())) == c.text)
            << c.first << " '" << c.text << "'";
}

TEST(Columns, OnlyBlanksOrNothingIsBlank) {
    EXPECT_TRUE(ff::IsBlank("   "));
    EXPECT_TRUE(ff::IsBlank(""));
    EXPECT_FALSE(ff::IsBlank("  x"));
}

}  // namespace
