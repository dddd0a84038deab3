/*
 * Checks the 03 cross-slope cards against tables. Each read case takes a card through the reader
 * into a deck of the case's units, compares every control of the cross-section form or of override
 * row 0, and writes the card back. Each write case sets controls by hand and compares the line or
 * the failure's message. The group tests cover WriteCrossSlopeCards, which writes the first card
 * and then the override rows that have a station, and ReadOverrideCard, which grows the rows so
 * that a card read past them still has a row. Expected cards are built with Card, so every column
 * named here is 1-based.
 */
#include "CardTestSupport.hpp"
#include "editor/deck/CrossSlopeCards.hpp"
#include "testsupport/CaseName.hpp"

namespace quillon::editor::test {

namespace {

// Columns of the first 03 card: 3 crown type; cross slope 4-8 (4); super
// rate 9-12 (4); pivot offset 13-20 (4 English / 5 metric); run-out in 21-25
// (2), transition length in 26-30 (2 / 3), percent in 31-35 (2); the same
// out in 36-40, 41-45, 46-50; maximum transition curve length 51-55 (3);
// curve-length flag 56; crown width 57-65 (4 / 5), height 66-70 (3 inches /
// 2 millimetres), left and right crown slopes 71-75, 76-80 (4).
const std::string kFull = Card("03", {{3, "B"},
                                      {4, "00200"},
                                      {9, "0600"},
                                      {13, " -120000"},
                                      {21, " 5000"},
                                      {26, "15000"},
                                      {31, " 6000"},
                                      {36, " 4000"},
                                      {41, "12000"},
                                      {46, " 5000"},
                                      {51, "500  X"},
                                      {57, "   240000"},
                                      {66, " 0750"},
                                      {71, "-0200"},
                                      {76, "00200"}});

// The same card written from a metric deck: a crown height of 7.5 mm needs
// only three digits.
std::string FullMetricWritten() {
    std::string card = kFull;
    // Index 65 is column 66, where the crown height starts. At two metric decimals ' 0750' reads
    // as 7.5. That value is written back as '  750', not ' 0750', so the metric line differs from
    // kFull only here.
    card.replace(65, 5, "  750");
    return card;
}

// The fields whose decimals depend on the units are traced both ways. Pivot offset ' -120000' is
// -12 at four English decimals and -1.2 at five metric ones. Transition length '15000' is 150 at
// two decimals and 15 at three. Crown width '   240000' is 24 or 2.4. The unit-free fields read
// alike: cross slope '00200' at four decimals is 0.02.
Texts FullTexts(bool metric) {
    return {{"ticked", "True"},
            {"crownType", "B"},
            {"nominalCrossSlope", "0.02"},
            {"superelevationRate", "0.06"},
            {"pivotOffset", metric ? "-1.2" : "-12"},
            {"inRunOut", "50"},
            {"inTransitionLength", metric ? "15" : "150"},
            {"inTransitionPercent", "60"},
            {"outRunOut", "40"},
            {"outTransitionLength", metric ? "12" : "120"},
            {"outTransitionPercent", "50"},
            {"maxTransitionCurveLength", "50"},  // 50000 / 10^3: blanks are zeros
            {"curveLengthFlag", "X"},
            {"crownWidth", metric ? "2.4" : "24"},
            {"crownHeight", metric ? "7.5" : "0.75"},
            {"crownLeftSlope", "-0.02"},
            {"crownRightSlope", "0.02"}};
}

// A card of blank numbers but the crown type `crown`, with `maxCurveLength`
// and `flag` in the curve columns.
std::string Blank03(const std::string& crown, const std::string& curve = "      ") {
    // The fields BlankTexts shows as '0' are written as zeros. The ones it shows empty stay blank:
    // superelevation rate in 9-12 and the run-outs, lengths and percents in 21-50. The last entry
    // fills both crown slopes, columns 71-80.
    return Card("03", {{3, crown},
                       {4, "00000"},
                       {13, "   00000"},
                       {51, curve},
                       {57, "    00000"},
                       {66, " 0000"},
                       {71, "0000000000"}});
}

// After reading an all-blank card, a blank field of the kind written back as zeros shows '0', and
// a blank in any other field leaves its box empty.
Texts BlankTexts(const std::string& crown, const std::string& maxCurveLength = "",
                 const std::string& flag = " ") {
    return {{"ticked", "True"},
            {"crownType", crown},
            {"nominalCrossSlope", "0"},
            {"superelevationRate", ""},
            {"pivotOffset", "0"},
            {"inRunOut", ""},
            {"inTransitionLength", ""},
            {"inTransitionPercent", ""},
            {"outRunOut", ""},
            {"outTransitionLength", ""},
            {"outTransitionPercent", ""},
            {"maxTransitionCurveLength", maxCurveLength},
            {"curveLengthFlag", flag},
            {"crownWidth", "0"},
            {"crownHeight", "0"},
            {"crownLeftSlope", "0"},
            {"crownRightSlope", "0"}};
}

class CrossSectionRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CrossSectionRead, FillsEveryControlAndWritesTheCardBack) {
    // The reader and writer are the cross-section card pair. After the checks, CheckReadCase reads
    // the written line into a new deck and writes it again, so each case also proves the round
    // trip.
    CheckReadCase(GetParam(), Form::CrossTrans, ReadCrossSectionCard, WriteCrossSectionCard);
}

// A lower-case 'p' chooses item 'P', which is written upper-case. A card such as Card('03', {{3,
// 'A'}}) ends at column 3, and every column past its end reads as blank. Maximum curve length has
// three decimals with blanks as zeros: '12345' is 12.345, '123  ' is 12.3 and '  0' is 0. These
// are written back as '12345', '123  ' and ' 00  ': the whole part sits right-aligned in 51-52,
// followed only by the decimals it needs. In BlankCrownTypeIsKept the 'B' read first stays chosen,
// but the kept blank is what gets written.
INSTANTIATE_TEST_SUITE_P(
    Table, CrossSectionRead,
    ::testing::Values(
        ReadCase{"EnglishCardEveryField", false, kFull, FullTexts(false), {}, kFull},
        ReadCase{"MetricCardEveryField", true, kFull, FullTexts(true), {}, FullMetricWritten()},
        ReadCase{"LowerCaseLetterChoosesItsItem",
                 false,
                 Card("03", {{3, "p"}}),
                 BlankTexts("P"),
                 {},
                 Blank03("P")},
        ReadCase{"BlankFieldsEmptyTheOptionalBoxes",
                 false,
                 Card("03", {{3, "A"}}),
                 BlankTexts("A"),
                 {},
                 Blank03("A")},
        // Crown types the engine reads that are no item keep their character.
        ReadCase{"BlankCrownTypeIsKept",
                 false,
                 Card("03", {{3, " "}}, 80),
                 BlankTexts("B kept ' '"),
                 {},
                 Blank03(" "),
                 Card("03", {{3, "B"}})},
        ReadCase{"CrownTypeDIsKept",
                 false,
                 Card("03", {{3, "D"}}),
                 BlankTexts("(none) kept 'D'"),
                 {},
                 Blank03("D")},
        ReadCase{"CrownTypeDigitIsKept",
                 false,
                 Card("03", {{3, "3"}}),
                 BlankTexts("(none) kept '3'"),
                 {},
                 Blank03("3")},
        ReadCase{"MaxTransVCHasThreeDecimals",
                 false,
                 Card("03", {{3, "A"}, {51, "12345"}}),
                 BlankTexts("A", "12.345"),
                 {},
                 Blank03("A", "12345 ")},
        ReadCase{"MaxTransVCWrittenWithOneDecimalStays",
                 false,
                 Card("03", {{3, "A"}, {51, "123"}}),
                 BlankTexts("A", "12.3"),
                 {},
                 Blank03("A", "123   ")},
        ReadCase{"MaxTransVCOfZero",
                 false,
                 Card("03", {{3, "A"}, {51, "  0"}}),
                 BlankTexts("A", "0"),
                 {},
                 Blank03("A", " 00   ")},
        ReadCase{"CurveLengthFlagIsKeptInPlace",
                 false,
                 Card("03", {{3, "A"}, {56, "X"}}),
                 BlankTexts("A", "", "X"),
                 {},
                 Blank03("A", "     X")}),
    testsupport::CaseName());

class OverrideRead : public ::testing::TestWithParam<ReadCase> {};

// Columns of an override card: station 3-11 (2 / 3), left slope 12-16 (4),
// right slope 17-21 (4); the line ends after column 21.
TEST_P(OverrideRead, FillsTheRowAndWritesTheCardBack) {
    // The reader and writer are bound to override row 0, so the same row is read, checked and
    // written back.
    CheckReadCase(
        GetParam(), Form::OverrideRow,
        [](DeckModel& d, std::string_view card, MessageSink& s) {
            ReadOverrideCard(d, 0, card, s);
        },
        [](const DeckModel& d) { return WriteOverrideCard(d, 0); });
}

// The station digits are the same on the English and metric cards, but the decimals differ. In
// English, '  1234567' is 12345.67, shown as 123+45.67; in metric it is 1234.567, shown as
// 1+234.567. The metric card is padded to 80 but is written back ending at column 21. A blank
// slope reads as an empty box and is written as blanks, while 0.02 is written as '00200'. A line
// ending at column 16 leaves the right slope empty.
INSTANTIATE_TEST_SUITE_P(
    Table, OverrideRead,
    ::testing::Values(
        ReadCase{"EnglishRow",
                 false,
                 "03  123456700200-0200",
                 {{"station", "123+45.67"}, {"leftSlope", "0.02"}, {"rightSlope", "-0.02"}},
                 {},
                 "03  123456700200-0200"},
        ReadCase{"MetricRow",
                 true,
                 Card("03", {{3, "  1234567"}, {12, "00200"}, {17, "00200"}}, 80),
                 {{"station", "1+234.567"}, {"leftSlope", "0.02"}, {"rightSlope", "0.02"}},
                 {},
                 "03  12345670020000200"},
        ReadCase{"BlankLeftSlopeIsEmpty",
                 false,
                 "03    10000       200",
                 {{"station", "1+00.00"}, {"leftSlope", ""}, {"rightSlope", "0.02"}},
                 {},
                 "03    10000     00200"},
        ReadCase{"BlankRightSlopeIsEmpty",
                 false,
                 "03    10000  200",
                 {{"station", "1+00.00"}, {"leftSlope", "0.02"}, {"rightSlope", ""}},
                 {},
                 "03    1000000200     "}),
    testsupport::CaseName());

class CrossSlopeWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(CrossSlopeWrite, WritesTheControlsTexts) {
    // The line compared is what WriteCrossSectionCard produces, or its failure's message when the
    // case is marked to fail.
    CheckWriteCase(GetParam(), WriteCrossSectionCard);
}

// A new form has no crown type chosen, yet it writes 'A'. Its empty number boxes are written as
// blanks, not the zeros that reading a blank card leaves. Metric crown height keeps two decimals
// (12.5 gives '1250') and English keeps three (0.75 gives '0750'). A metric transition length
// holds three decimals in five columns, so 99.999 is its largest value and 100 fails.
INSTANTIATE_TEST_SUITE_P(
    Table, CrossSlopeWrite,
    ::testing::Values(
        WriteCase{"NewFormIsCrownAAndBlanks", false, [](DeckModel&) {},
                  "03A" + std::string(77, ' ')},
        WriteCase{"MaxTransVCOfFiftyLeavesTheLastColumnsBlank", false,
                  [](DeckModel& d) { d.crossTrans.maxTransitionCurveLength = "50"; },
                  Card("03", {{3, "A"}, {51, "500"}}, 80)},
        WriteCase{"MetricCrownHeightInMillimetres", true,
                  [](DeckModel& d) { d.crossTrans.crownHeight = "12.5"; },
                  Card("03", {{3, "A"}, {66, " 1250"}}, 80)},
        WriteCase{"EnglishCrownHeightInInches", false,
                  [](DeckModel& d) { d.crossTrans.crownHeight = "0.75"; },
                  Card("03", {{3, "A"}, {66, " 0750"}}, 80)},
        WriteCase{"ChosenItemAfterAKeptCrownType", false,
                  [](DeckModel& d) {
                      // Keep sets a kept character without changing the choice. The Choose after
                      // it drops that character, so item 2 is written as 'C' and not as 'D'.
                      d.crossTrans.crownType.Keep('D');
                      d.crossTrans.crownType.Choose({2});
                  },
                  "03C" + std::string(77, ' ')},
        WriteCase{"CrossSlopeThatIsNotANumberFails", false,
                  [](DeckModel& d) { d.crossTrans.nominalCrossSlope = "x"; },
                  "Cannot write card 03: Nominal Cross-Slope \"x\" is not a number.", true},
        WriteCase{"MetricTransitionOfOneHundredMetresFails", true,
                  [](DeckModel& d) { d.crossTrans.inTransitionLength = "100"; },
                  "Cannot write card 03: Transition In Transition Length \"100\" does not fit its "
                  "columns: the largest value they hold is 99.999.",
                  true},
        WriteCase{"MaxTransVCThatIsNotANumberFails", false,
                  [](DeckModel& d) { d.crossTrans.maxTransitionCurveLength = "5O"; },
                  "Cannot write card 03: Transition Vertical curve Maximum Length \"5O\" is not a "
                  "number.",
                  true}),
    testsupport::CaseName());

TEST(CrossSlopeGroup, OverrideRowsWithAStationFollowTheFirstCard) {
    DeckModel deck;
    deck.crossTrans.overrides[0] = {"1+00.00", "0.02", "0.02"};
    deck.crossTrans.overrides[1] = {"", "0.04", "0.04"};  // no station: not written
    deck.crossTrans.overrides[3] = {" ", "", ""};         // a blank station is written
    // Rows 1, 2, 4 and 5 have empty stations and add no line. That leaves three lines: the first
    // card, row 0 with 1+00.00 written as '    10000' in columns 3-11, and row 3, whose blank
    // station makes a 21-column line of blanks.
    WrittenCards cards = WriteCrossSlopeCards(deck);
    ASSERT_TRUE(cards.ok());
    EXPECT_EQ(cards.lines,
              (std::vector<std::string>{"03A" + std::string(77, ' '), "03    100000020000200",
                                        "03" + std::string(19, ' ')}));
}

TEST(CrossSlopeGroup, AFailingRowNamesItself) {
    DeckModel deck;
    deck.crossTrans.overrides[2] = {"2+00", "bad", ""};
    // Row index 2 is reported as override row 3. Rows 0 and 1 have no station, so only the first
    // card stands in lines ahead of the failure.
    WrittenCards cards = WriteCrossSlopeCards(deck);
    ASSERT_FALSE(cards.ok());
    EXPECT_EQ(cards.failures.front().Message(),
              "Cannot write card 03, override row 3: Left Slope \"bad\" is not a number.");
    EXPECT_EQ(cards.lines.size(), 1u);  // the cards before it
}

TEST(CrossSlopeGroup, OverrideCardsBeyondTheRowsAddRows) {
    DeckModel deck;
    CollectedWarnings warnings;
    // The deck starts with six override rows, so reading rows 6 and 7 grows the list to eight.
    // Each card holds station 100.00, which shows as 1+00.00.
    for (int row = 0; row < 8; ++row) ReadOverrideCard(deck, row, "03    10000", warnings);
    EXPECT_EQ(deck.crossTrans.overrides.size(), 8u);
    EXPECT_EQ(deck.crossTrans.overrides[7].station, "1+00.00");
}

}  // namespace

}  // namespace quillon::editor::test
