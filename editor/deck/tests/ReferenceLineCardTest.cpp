/*
 * Tests how card 04 is read into the reference-line form's controls and written back from them, as
 * two tables of gtest cases. Each ReadCase holds a deck flag (true for metric), the card text, the
 * control texts expected after reading, the warnings expected, the card expected back from
 * WriteReferenceLineCard and, in some cases, a further card whose values stay in the controls
 * where a column is blank or bad. CheckReadCase checks each case with ReadReferenceLineCard and
 * WriteReferenceLineCard. Each WriteCase changes a DeckModel and expects either a card or, when
 * its last field is true, the error text. The helpers below build the expected texts and cards
 * from a few codes.
 */
#include "CardTestSupport.hpp"
#include "editor/deck/ReferenceLineCard.hpp"
#include "testsupport/CaseName.hpp"

namespace quillon::editor::test {

namespace {

// Columns of the 04 card: reference station 3-13 (4 English / 5 metric);
// 14 station is on (digit = item); 15 skew direction; skew degrees 16-17,
// minutes 18-19, seconds 20-23 (2); 24 skew with respect to (digit = item
// + 1); 25 default bent skew; 26 layout line is (item + 1); 27, 28, 29
// options; 30 reverse layout line (digit = item); 31 option; 32-40 blank;
// transform constants 41-49, 50-58 (4 / 5); limits 59-69, 70-80 (4 / 5).
const std::string kFull = Card("04", {{3, "   12345678"},
                                      {14, "2R30153000312X X1X"},
                                      {41, " 10000000 -5000000"},
                                      {59, "   10000000   90000000"}});

// The texts kFull gives: the digits "12345678" in columns 3-13 read as 12+34.5678 with four
// implied decimals, or 0+123.45678 with five in a metric deck. The transform " 10000000" likewise
// gives 1000 or 100.
Texts FullTexts(bool metric) {
    // Codes of kFull: 14 '2' is item 2; 24 '3' is item 2 since that column holds item + 1; 26 '2'
    // is item 1; 30 '1' is item 1; the X in 27, 29 and 31 ticks those options, and the blank 28
    // leaves suppressListing off.
    return {{"ticked", "True"},
            {"referenceStation", metric ? "0+123.45678" : "12+34.5678"},
            {"stationIsOn", "Ahead Tangent"},
            {"skewSide", "Right"},
            {"skewAngle", "30" + kDeg + " 15' 30.00\""},
            {"skewWithRespectTo", "Back Tangent"},
            {"defaultBentSkew", "Same Skew as Ref. Line"},
            {"layoutLineIs", "Chord"},
            {"breakAtReferenceLine", "True"},
            {"suppressListing", "False"},
            {"patternShiftOffset", "True"},
            {"reverseLayoutLine", "Decr/Reversed"},
            {"xZeroPoints", "True"},
            {"transformX", metric ? "100" : "1000"},
            {"transformY", metric ? "-50" : "-500"},
            {"limitBeginStation", metric ? "0+100.00000" : "10+00.0000"},
            {"limitEndStation", metric ? "0+900.00000" : "90+00.0000"}};
}

// Expected after a blank or an out-of-range digit such as '5' in column 24; the text, with its
// double space, must match exactly.
const char* kSkewWarning =
    "Warning: (04) Reference line data, bad \"Skew is with respect to\" value.  Valid values are 1 "
    "to 4.";
// Drawn by a blank or a '4' in column 26.
const char* kLayoutWarning = "Warning: (04) Reference line data, bad \"Layout line is\" value.";
// Drawn by a digit beyond 3, such as '7', in column 14; a letter there is kept without it.
const char* kStationIsOnWarning =
    "Warning: (04) Reference line data, bad \"Station is on\" value.  Valid values are 0 to 3";
// Drawn by '9' in column 30, but not by '-', which is kept silently.
const char* kReverseWarning =
    "Warning: (04) Reference line data, bad \"Reverse layout line\" value.";

// The controls of a card whose codes are valid ("0", "1", "1", "0") and whose
// other columns are blank, with `changes` applied.
Texts Plain(const Texts& changes) {
    // A blank column 14 reads as 0 and selects item 0; the '1' in 24 and 26 selects item 0 of each
    // list; a blank 25 is Parallel to Ref. Line, as the code '2' is. The transforms read as 0, the
    // stations stay empty.
    Texts texts = {{"ticked", "True"},
                   {"referenceStation", ""},
                   {"stationIsOn", "Horizontal Control"},
                   {"skewSide", "Right"},
                   {"skewAngle", "0" + kDeg + " 0' 0.00\""},
                   {"skewWithRespectTo", "Horizontal Control"},
                   {"defaultBentSkew", "Parallel to Ref. Line"},
                   {"layoutLineIs", "Back Tangent"},
                   {"breakAtReferenceLine", "False"},
                   {"suppressListing", "False"},
                   {"patternShiftOffset", "False"},
                   {"reverseLayoutLine", "Incr/Not"},
                   {"xZeroPoints", "False"},
                   {"transformX", "0"},
                   {"transformY", "0"},
                   {"limitBeginStation", ""},
                   {"limitEndStation", ""}};
    return Changed(texts, changes);
}

// The card written for Plain: the code columns from column 14 given whole.
std::string PlainCard(const std::string& codes) {
    // Written transforms of zero are "00000" right-aligned in nine columns each (41-49, 50-58),
    // and the limit columns stay blank.
    return Card("04", {{14, codes}, {41, "    00000    00000"}}, 80);
}

// Columns 14-31: station is on, skew direction, a zero skew, skew with
// respect to, default bent skew, layout line is, three options, reverse
// layout line and the last option.
std::string Codes(char stationIsOn, char skew, char respTo, char layout, const std::string& options,
                  char reverse, char xZeroPoints) {
    // Builds the 18 characters of columns 14-31: two codes, " 0 0 000" for a zero skew in 16-23,
    // then 24, a '0' always in 25 for default bent skew, 26, the three option columns, 30 and 31.
    return std::string{stationIsOn, skew} + " 0 0 000" + std::string{respTo, '0', layout} +
           options + reverse + xZeroPoints;
}

// A zero station-is-on, a right skew, '1' for skew with respect to and layout line, no options
// ticked, '0' for reverse and a blank last option, giving "0R 0 0 000101   0 ".
const std::string kPlainCodes = Codes('0', 'R', '1', '1', "   ", '0', ' ');

// The read table, one ReadCase per instance.
class ReferenceLineRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReferenceLineRead, FillsEveryControlAndWritesTheCardBack) {
    // Form::RefLine names the form whose controls the read fills and whose texts are compared.
    CheckReadCase(GetParam(), Form::RefLine, ReadReferenceLineCard, WriteReferenceLineCard);
}

// Both every-field cases expect kFull back unchanged, so a metric deck writes the same digits with
// a fifth implied decimal. Kept codes such as 'X', '5' or '-' are written back as they were read.
INSTANTIATE_TEST_SUITE_P(
    Table, ReferenceLineRead,
    ::testing::Values(ReadCase{"EnglishCardEveryField", false, kFull, FullTexts(false), {}, kFull},
                      ReadCase{"MetricCardEveryField", true, kFull, FullTexts(true), {}, kFull},
                      ReadCase{"ValidCodesAndBlanks",
                               false,
                               Card("04", {{24, "1 1"}}),
                               Plain({}),
                               {},
                               PlainCard(kPlainCodes)},
                      // A blank 14 or 30 reads as 0 and selects item 0; a blank 24 or 26
                      // draws its warning and is kept.
                      ReadCase{"BlankCard",
                               false,
                               "04",
                               Plain({{"skewWithRespectTo", "(none) kept ' '"},
                                      {"layoutLineIs", "(none) kept ' '"}}),
                               {kSkewWarning, kLayoutWarning},
                               PlainCard(Codes('0', 'R', ' ', ' ', "   ", '0', ' '))},
                      ReadCase{"StationIsOnSevenKeepsTheEarlierChoice",
                               false,
                               Card("04", {{14, "7"}, {24, "1 1"}}),
                               Plain({{"stationIsOn", "Ahead Tangent kept '7'"}}),
                               {kStationIsOnWarning},
                               PlainCard(Codes('7', 'R', '1', '1', "   ", '0', ' ')),
                               Card("04", {{14, "2"}, {24, "1 1"}})},
                      ReadCase{"LetterInStationIsOnIsKept",
                               false,
                               Card("04", {{14, "X"}, {24, "1 1"}}),
                               Plain({{"stationIsOn", "(none) kept 'X'"}}),
                               {},
                               PlainCard(Codes('X', 'R', '1', '1', "   ", '0', ' '))},
                      ReadCase{"SkewRespToFiveIsKept",
                               false,
                               Card("04", {{24, "5 1"}}),
                               Plain({{"skewWithRespectTo", "(none) kept '5'"}}),
                               {kSkewWarning},
                               PlainCard(Codes('0', 'R', '5', '1', "   ", '0', ' '))},
                      ReadCase{"LayoutLineIsFourIsKept",
                               false,
                               Card("04", {{24, "1 4"}}),
                               Plain({{"layoutLineIs", "(none) kept '4'"}}),
                               {kLayoutWarning},
                               PlainCard(Codes('0', 'R', '1', '4', "   ", '0', ' '))},
                      // "-" reverses the layout line to the engine.
                      ReadCase{"MinusInReverseLayoutLineIsKept",
                               false,
                               Card("04", {{24, "1 1"}, {30, "-"}}),
                               Plain({{"reverseLayoutLine", "(none) kept '-'"}}),
                               {},
                               PlainCard(Codes('0', 'R', '1', '1', "   ", '-', ' '))},
                      ReadCase{"ReverseLayoutLineNineIsKeptWithItsWarning",
                               false,
                               Card("04", {{24, "1 1"}, {30, "9"}}),
                               Plain({{"reverseLayoutLine", "(none) kept '9'"}}),
                               {kReverseWarning},
                               PlainCard(Codes('0', 'R', '1', '1', "   ", '9', ' '))},
                      ReadCase{"LowerCaseLSkewIsLeft",
                               false,
                               Card("04", {{15, "l"}, {24, "1 1"}}),
                               Plain({{"skewSide", "Left"}}),
                               {},
                               PlainCard(Codes('0', 'L', '1', '1', "   ", '0', ' '))},
                      ReadCase{"MinusSkewIsLeftAsForTheEngine",
                               false,
                               Card("04", {{15, "-"}, {24, "1 1"}}),
                               Plain({{"skewSide", "Left"}}),
                               {},
                               PlainCard(Codes('0', 'L', '1', '1', "   ", '0', ' '))},
                      ReadCase{"DefaultSkewTwoIsParallel",
                               false,
                               Card("04", {{24, "121"}}),
                               Plain({}),
                               {},
                               PlainCard(kPlainCodes)},
                      ReadCase{"BlankOptionColumnsKeepTheirChecks",
                               false,
                               Card("04", {{24, "1 1"}}),
                               Plain({{"breakAtReferenceLine", "True"}, {"xZeroPoints", "True"}}),
                               {},
                               PlainCard(Codes('0', 'R', '1', '1', "X  ", '0', 'X')),
                               Card("04", {{24, "1 1X"}, {31, "X"}})}),
    testsupport::CaseName());

// The write table, one WriteCase per instance.
class ReferenceLineWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ReferenceLineWrite, WritesTheControlsTexts) {
    // Only the writer is exercised, starting from the DeckModel each case changes.
    CheckWriteCase(GetParam(), WriteReferenceLineCard);
}

// A new form writes 'L' in column 15, while a blank card read above writes 'R'. A station text is
// written without its "+" and point, right-aligned in columns 3-13: "12+34.5678" as "12345678",
// "1+234.56789" as "123456789". Degrees and minutes of a skew must be whole, so "30 15.5" fails
// with the error text.
INSTANTIATE_TEST_SUITE_P(
    Table, ReferenceLineWrite,
    ::testing::Values(
        // Nothing selected: blanks in 14 and 30, "0" in 24 and 26.
        WriteCase{"NewForm", false, [](DeckModel&) {}, Card("04", {{15, "L 0 0 000000"}}, 80)},
        WriteCase{"EnglishStationText", false,
                  [](DeckModel& d) { d.refLine.referenceStation = "12+34.5678"; },
                  Card("04", {{3, "   12345678 L 0 0 000000"}}, 80)},
        WriteCase{"MetricStationText", true,
                  [](DeckModel& d) { d.refLine.referenceStation = "1+234.56789"; },
                  Card("04", {{3, "  123456789 L 0 0 000000"}}, 80)},
        WriteCase{"SkewMinutesWithDecimalsFail", false,
                  [](DeckModel& d) { d.refLine.skewAngle = "30 15.5"; },
                  "Cannot write card 04: Skew Angle \"30 15.5\" has decimals in its degrees or "
                  "minutes.",
                  true}),
    testsupport::CaseName());

}  // namespace

}  // namespace quillon::editor::test
