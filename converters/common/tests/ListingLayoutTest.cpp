/*
 * Tests two things: how ReadListedNumber reads the ELEVATION field of a listing row, and how
 * CannotBeRead words a refusal. Each row is built with PlacedText from (column, text) pairs, so a
 * case states exactly which columns its text fills. The parameterized suite runs one case per
 * ListedCase, named by CaseName. Each case checks the state the reader reports, and the value as
 * well when the state is Read.
 */
#include <gtest/gtest.h>

#include <string>

#include "converters/common/ListingLayout.hpp"
#include "converters/common/tests/PlacedText.hpp"
#include "testsupport/CaseName.hpp"

namespace listing = quillon::converters::listing;
using State = listing::ListedNumber::State;

namespace {

// One parameter. name becomes the test's name, and value is compared only when state is Read.
struct ListedCase {
    std::string name;
    std::string elevation;  // the text placed from column 41 (ELEVATION, F10.4 in 41-50)
    State state;
    double value;
};

class ListedElevation : public ::testing::TestWithParam<ListedCase> {};

TEST_P(ListedElevation, IsReadOnlyAsTheEngineWritesIt) {
    const ListedCase& c = GetParam();
    // The "X" at column 60 lies past the field's last column, 50. The field is therefore read from
    // inside a longer row, not from a line that ends with it.
    const std::string row =
        quillon::converters::testing::PlacedText({{2, "CL ABUT 1"}, {41, c.elevation}, {60, "X"}});
    const listing::ListedNumber number = listing::ReadListedNumber(row, listing::kElevation);
    EXPECT_EQ(number.state, c.state);
    // Blank and Unreadable results leave value unchecked, so a reader may put anything there.
    if (c.state == State::Read) {
        EXPECT_DOUBLE_EQ(number.value, c.value);
    }
}

// Only a right-justified F10.4 with exactly four decimals in columns 41-50 reads as a number, and
// the zero before the point may be missing. For example, " 628.5003 " holds the same digits as the
// first case but ends one column early, so it is Unreadable. Ten blanks give Blank, not zero.
INSTANTIATE_TEST_SUITE_P(
    Fields, ListedElevation,
    ::testing::Values(ListedCase{"RightJustifiedFourDecimals", "  628.5003", State::Read, 628.5003},
                      ListedCase{"Negative", " -628.5003", State::Read, -628.5003},
                      ListedCase{"FillsTheField", "12345.6789", State::Read, 12345.6789},
                      ListedCase{"BelowOneWithoutItsZero", "     .5000", State::Read, 0.5},
                      ListedCase{"Blank", "          ", State::Blank, 0},
                      ListedCase{"OneColumnShort", " 628.5003 ", State::Unreadable, 0},
                      ListedCase{"CutToOneDecimal", "     628.5", State::Unreadable, 0},
                      ListedCase{"FiveDecimals", " 628.50031", State::Unreadable, 0},
                      ListedCase{"NoPoint", "   6285003", State::Unreadable, 0},
                      ListedCase{"LetterInside", "  628.X003", State::Unreadable, 0},
                      ListedCase{"SecondPoint", " 6.28.5003", State::Unreadable, 0},
                      ListedCase{"Asterisks", "**********", State::Unreadable, 0}),
    quillon::testsupport::CaseName());

// The message joins the field's name with the row's trimmed point name and station. For example, "
// F-4" at column 2 gives "F-4", and "   23+89.4772" at column 15 gives "23+89.4772". The article
// is "an" before ELEVATION and X and "a" before Y and GIRDER LNTH.
TEST(CannotBeRead, NamesTheFieldAndTheRow) {
    const std::string row = quillon::converters::testing::PlacedText(
        {{2, "    F-4"}, {15, "   23+89.4772"}, {41, "  628.X003"}});
    EXPECT_EQ(listing::CannotBeRead(listing::kElevation, row),
              "has an ELEVATION that cannot be read at F-4 at 23+89.4772");
    EXPECT_EQ(listing::CannotBeRead(listing::kX, row),
              "has an X that cannot be read at F-4 at 23+89.4772");
    EXPECT_EQ(listing::CannotBeRead(listing::kY, row),
              "has a Y that cannot be read at F-4 at 23+89.4772");
    EXPECT_EQ(listing::CannotBeRead(listing::kGirderLength, row),
              "has a GIRDER LNTH that cannot be read at F-4 at 23+89.4772");
}

}  // namespace
