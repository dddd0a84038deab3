/*
 * Table tests for reading and writing the 06 bent line card, one row at a time and as a group.
 * Each read case builds a card column by column with Card. It then lists the texts every control
 * of row 0 should show, the warnings expected in order, and the card WriteBentLineCard should give
 * back. CheckReadCase also reads that written card again and checks that a second write matches
 * it. Write cases set fields of row 0 directly and compare either the card or the first failure
 * message. B, W and T build the plain card, its written form and its control texts, so each case
 * states only the columns or texts that differ.
 */
#include "CardTestSupport.hpp"
#include "editor/deck/BentLineCards.hpp"
#include "testsupport/CaseName.hpp"

namespace quillon::editor::test {

namespace {

// Columns of the 06 card: distance 3-10 (4 English / 5 metric); 11
// distance type (0-4 = item, 5 read as item 4, 6-7 = items 5-6); 12 skew
// direction; skew degrees 13-14, minutes 15-16, seconds 17-20 (2); 21 skew
// type (digit = item); fractional points 22-28 (4; the count 22-24);
// description 29-38; options 39-42; 43 selected intersection; 44 dead-load
// flag; 45-46 secondary reference; 47-52 the codes the engine reads behind it.
const char* kBadDistance = "Warning: (06) Bent line data, distance type invalid.";
// Warnings are compared word for word and in the order reported, so these texts must match the
// reader's exactly.
const char* kBadSkew = "Warning: (06) Skew direction invalid. Should be L or R";
const char* kBadSkewType = "Warning: (06) Bent line data, skew type invalid.";

// Appends the changes after base. Card writes its texts in order, so a change at a column base
// already set overwrites it: {11, "5"} after {11, "0L"} leaves "5L" in columns 11-12.
std::vector<At> With(std::vector<At> base, const std::vector<At>& changes) {
    base.insert(base.end(), changes.begin(), changes.end());
    return base;
}

// A card with distance type 0, skew "L" and skew type 0, `changes` over it.
std::string B(const std::vector<At>& changes) {
    // Columns 3-10 and 22-52 stay blank unless changed. Blank distance and fractional points read
    // as zero, which is what T expects.
    return Card("06", With({{11, "0L"}, {21, "0"}}, changes));
}

// The card written for it: zero distance, skew and parts; it ends after the
// single blank of an empty secondary reference.
std::string W(const std::vector<At>& changes, size_t length = 45, bool metric = false) {
    // The distance zero fills decimals plus one digits: 5 in English (4 decimals) and 6 in metric
    // (5 decimals). Skew degrees, minutes and seconds come out right-aligned as " 0", " 0" and "
    // 000", column 21 holds the skew type 0, and column 24 holds the zero count of the fractional
    // points while 25-28 stay blank.
    return Card("06",
                With({{3, metric ? "  000000" : "   00000"}, {11, "0L 0 0 0000  0"}}, changes),
                length);
}

// These are the texts of row 0 after reading B({}). Reading a card ticks the form, and the options
// show one '.' per unset flag. The dead-load flag is empty while the other one-column boxes keep
// their blank. Changed swaps in only the texts named.
Texts T(const Texts& changes) {
    Texts texts = {{"ticked", "True"},
                   {"distance", "0"},
                   {"distanceType", "Horiz. Control"},
                   {"skewDirection", "L"},
                   {"skewAngle", "0" + kDeg + " 0' 0.00\""},
                   {"skewType", "Default"},
                   {"fractionalPoints", "0"},
                   {"description", std::string(10, ' ')},
                   {"options", "...."},
                   {"selectedIntersection", " "},
                   {"deadLoadFlag", ""},
                   {"secondaryReference", "  "},
                   {"hiddenCodes", std::string(6, ' ')}};
    return Changed(texts, changes);
}

// Every column from 3 to 47 is punched: distance 12345678, distance type 6, skew R 15 30 4500 with
// type 2, and fractional points "  5" then blanks (read as 5.0000). Then come the description, all
// four options, '*', 'D', secondary reference AB and hidden code B in column 47.
const std::string kFull = Card("06", {{3, "123456786R153045002  5    PIER 2    XXXX*DABB"}});

// The same eight distance digits are read with 4 implied decimals in an English deck and 5 in a
// metric one.
Texts FullTexts(bool metric) {
    return T({{"distance", metric ? "123.45678" : "1234.5678"},  // every digit kept
              {"distanceType", "Normal Offset"},
              {"skewDirection", "R"},
              {"skewAngle", "15" + kDeg + " 30' 45.00\""},
              {"skewType", "Layout Line"},
              {"fractionalPoints", "5"},
              {"description", "PIER 2    "},
              {"options", "XXXX"},
              {"selectedIntersection", "*"},
              {"deadLoadFlag", "D"},
              {"secondaryReference", "AB"},
              {"hiddenCodes", "B     "}});
}

class BentLineRead : public ::testing::TestWithParam<ReadCase> {};

// Both lambdas work on row 0. Each case is read into a fresh deck whose units are set by the
// case's metric flag.
TEST_P(BentLineRead, FillsEveryControlOfTheRowAndWritesTheCardBack) {
    CheckReadCase(
        GetParam(), Form::BentLine,
        [](DeckModel& d, std::string_view card, MessageSink& s) {
            ReadBentLineCard(d, 0, card, s);
        },
        [](const DeckModel& d) { return WriteBentLineCard(d, 0); });
}

// The case fields, in order, are: name, metric deck, card read, control texts, warnings, card
// written, and optionally a card read first with its warnings ignored. Distance type 5 reads as
// item 4 and is written back as 4. Type 8 warns and a letter does not, but both are kept as
// written. Fractional points take 4 implied decimals: "0025000" is 2.5 and writes as "  25000",
// and "   5   " is 0.5 and writes "  05000".
INSTANTIATE_TEST_SUITE_P(
    Table, BentLineRead,
    ::testing::Values(
        ReadCase{"EnglishCardEveryField", false, kFull, FullTexts(false), {}, Card(kFull, {}, 52)},
        ReadCase{"MetricCardEveryField", true, kFull, FullTexts(true), {}, Card(kFull, {}, 52)},
        ReadCase{"BlankFieldsReadAsZeros", false, B({}), T({}), {}, W({})},
        ReadCase{"MetricZeroDistance", true, B({}), T({}), {}, W({}, 45, true)},
        ReadCase{"DistanceTypeFiveIsNormalToRefSavedAsFour",
                 false,
                 B({{11, "5"}}),
                 T({{"distanceType", "Normal to Ref."}}),
                 {},
                 W({{11, "4"}})},
        ReadCase{"DistanceTypeSevenIsSegChordLength",
                 false,
                 B({{11, "7"}}),
                 T({{"distanceType", "Seg. Chord Length"}}),
                 {},
                 W({{11, "7"}})},
        ReadCase{"DistanceTypeEightIsKeptWithItsWarning",
                 false,
                 B({{11, "8"}}),
                 T({{"distanceType", "Distance Type kept '8'"}}),
                 {kBadDistance},
                 W({{11, "8"}})},
        ReadCase{"LetterDistanceTypeIsKept",
                 false,
                 B({{11, "X"}}),
                 T({{"distanceType", "Distance Type kept 'X'"}}),
                 {},
                 W({{11, "X"}})},
        ReadCase{"BlankDistanceAndSkewTypesAreTheFirstItems",
                 false,
                 B({{11, " "}, {21, " "}}),
                 T({}),
                 {},
                 W({})},
        // The direction keeps its character after the warning: "l" and "-"
        // are left to the engine, a blank right.
        ReadCase{"BlankSkewDirectionKeepsItsBlank",
                 false,
                 B({{12, " "}}),
                 T({{"skewDirection", " "}}),
                 {kBadSkew},
                 W({{12, " "}})},
        ReadCase{"LowerCaseLKeepsItsCharacter",
                 false,
                 B({{12, "l"}}),
                 T({{"skewDirection", "l"}}),
                 {kBadSkew},
                 W({{12, "l"}})},
        ReadCase{"MinusKeepsItsCharacter",
                 false,
                 B({{12, "-"}}),
                 T({{"skewDirection", "-"}}),
                 {kBadSkew},
                 W({{12, "-"}})},
        ReadCase{"SkewTypeSixIsKeptWithItsWarning",
                 false,
                 B({{21, "6"}}),
                 T({{"skewType", "Skew Type kept '6'"}}),
                 {kBadSkewType},
                 W({{21, "6"}})},
        ReadCase{"WarningsComeInColumnOrder",
                 false,
                 B({{11, "9x"}, {21, "7"}}),
                 T({{"distanceType", "Distance Type kept '9'"},
                    {"skewDirection", "x"},
                    {"skewType", "Skew Type kept '7'"}}),
                 {kBadDistance, kBadSkew, kBadSkewType},
                 W({{11, "9x"}, {21, "7"}})},
        ReadCase{"FractionalPointsSpacing",
                 false,
                 B({{22, "0025000"}}),
                 T({{"fractionalPoints", "2.5"}}),
                 {},
                 W({{22, "  25000"}})},
        ReadCase{"FractionalPointsBelowOne",
                 false,
                 B({{22, "   5   "}}),
                 T({{"fractionalPoints", "0.5"}}),
                 {},
                 W({{22, "  05000"}})},
        ReadCase{"FractionalPointsPunched",
                 false,
                 B({{22, " 12.5  "}}),
                 T({{"fractionalPoints", "12.5"}}),
                 {},
                 W({{22, " 125000"}})},
        ReadCase{"SecondaryReferenceOfOneLetter",
                 false,
                 B({{45, "A"}}),
                 T({{"secondaryReference", "A "}}),
                 {},
                 W({{45, "A "}}, 46)},
        ReadCase{"CodesBehindTheSecondaryReferenceAreKeptInPlace",
                 false,
                 B({{47, "S"}}),
                 T({{"hiddenCodes", "S     "}}),
                 {},
                 W({{47, "S"}}, 52)},
        ReadCase{"BlankColumnsKeepOptionsButEmptyTheDeadLoadFlag",
                 false,
                 B({}),
                 T({{"options", "XXXX"}}),
                 {},
                 W({{39, "XXXX"}}),
                 B({{39, "XXXX D"}})}),
    testsupport::CaseName());

class BentLineWrite : public ::testing::TestWithParam<WriteCase> {};

// Each case sets row 0 directly, without reading a card. When fails is set, the expected text is
// the first failure's message, which numbers the row from 1.
TEST_P(BentLineWrite, WritesTheRowsTexts) {
    CheckWriteCase(GetParam(), [](const DeckModel& d) { return WriteBentLineCard(d, 0); });
}

// Row 0 of the bent line form, the only row these write cases set and WriteBentLineCard(d, 0)
// writes.
BentLineRow& Row0(DeckModel& d) { return d.bentLine.rows[0]; }

// A row with nothing chosen leaves columns 11 and 21 blank. Empty distance and fractional points
// write blanks rather than the zeros W shows, and the skew direction starts as L. One-column boxes
// take only their first character, and the secondary reference its first two. Fractional points
// hold three whole digits in 22-24, so 1000 fails.
INSTANTIATE_TEST_SUITE_P(
    Table, BentLineWrite,
    ::testing::Values(
        WriteCase{"NothingChosenWritesBlanksInPlace", false,
                  [](DeckModel& d) { Row0(d).description = "P1"; },
                  Card("06", {{12, "L 0 0 000"}, {29, "P1"}}, 45)},
        WriteCase{"ItemsFiveAndSixWriteSixAndSeven", false,
                  [](DeckModel& d) { Row0(d).distanceType.Choose({5}); },
                  Card("06", {{11, "6L 0 0 000"}}, 45)},
        WriteCase{"OneColumnBoxesWriteTheirFirstCharacter", false,
                  [](DeckModel& d) {
                      Row0(d).skewDirection = "Right";
                      Row0(d).selectedIntersection = "**";
                      Row0(d).deadLoadFlag = "DL";
                      Row0(d).secondaryReference = "ABC";
                  },
                  Card("06", {{12, "R 0 0 000"}, {43, "*DAB"}}, 46)},
        WriteCase{"ControlCharactersAreWrittenAsBlanks", false,
                  [](DeckModel& d) { Row0(d).description = "PIER\t2\r"; },
                  Card("06", {{12, "L 0 0 000"}, {29, "PIER 2"}}, 45)},
        WriteCase{"DescriptionIsCutToTen", false,
                  [](DeckModel& d) { Row0(d).description = "ABUTMENT 1 WEST"; },
                  Card("06", {{12, "L 0 0 000"}, {29, "ABUTMENT 1"}}, 45)},
        WriteCase{"WholeFractionalPointsOfOneThousandFail", false,
                  [](DeckModel& d) { Row0(d).fractionalPoints = "1000"; },
                  "Cannot write card 06, bent line row 1: Fractional Points \"1000\" does not fit "
                  "its columns: the largest value they hold is 999.",
                  true},
        // An emptied skew direction would be read back as invalid.
        WriteCase{"EmptySkewDirectionFails", false,
                  [](DeckModel& d) {
                      Row0(d).description = "P1";
                      Row0(d).skewDirection.clear();
                  },
                  "Cannot write card 06, bent line row 1: Skew Direction \"\" is not L or R.",
                  true},
        WriteCase{"FractionalPointsWithAFifthDecimalFail", false,
                  [](DeckModel& d) { Row0(d).fractionalPoints = "2.12345"; },
                  "Cannot write card 06, bent line row 1: Fractional Points \"2.12345\" does not "
                  "fit its columns: they hold 4 decimals.",
                  true},
        WriteCase{"FractionalPointsThatAreNotANumberFail", false,
                  [](DeckModel& d) { Row0(d).fractionalPoints = "five"; },
                  "Cannot write card 06, bent line row 1: Fractional Points \"five\" is not a "
                  "number.",
                  true}),
    testsupport::CaseName());

// WriteBentLineCards writes rows in order and skips any whose description is empty or all blank.
// Row 1 was never given one and row 3 holds ten blanks, so only rows 0 and 2 come out.
TEST(BentLineGroup, RowsWithoutADescriptionAreLeftOut) {
    DeckModel deck;
    deck.bentLine.rows[0].description = "ABUT 1";
    deck.bentLine.rows[2].description = "ABUT 2";
    deck.bentLine.rows[3].description = std::string(10, ' ');
    WrittenCards cards = WriteBentLineCards(deck);
    ASSERT_TRUE(cards.ok());
    EXPECT_EQ(cards.lines,
              (std::vector<std::string>{Card("06", {{12, "L 0 0 000"}, {29, "ABUT 1"}}, 45),
                                        Card("06", {{12, "L 0 0 000"}, {29, "ABUT 2"}}, 45)}));
}

TEST(BentLineRead, DistanceKeepsEveryDigit) {
    DeckModel deck;
    CollectedWarnings warnings;
    // Columns 3-10 get all eight digits, read with 4 implied decimals in this English deck.
    ReadBentLineCard(deck, 0, B({{3, "12345678"}}), warnings);
    EXPECT_EQ(deck.bentLine.rows[0].distance, "1234.5678");  // not 1234.568, saved as 12345680
    EXPECT_EQ(WriteBentLineCard(deck, 0).line, W({{3, "12345678"}}));
}

}  // namespace

}  // namespace quillon::editor::test
