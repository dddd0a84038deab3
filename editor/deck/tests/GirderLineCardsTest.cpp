/*
 * Tests reading and writing 05 girder-line cards, one card per girder-line row. Helpers build each
 * case's data: G builds an input card of line type 0 with initial offset type 1, W builds the
 * 57-column card expected back, and T gives the row's controls as read from G({}). The read table
 * checks, through CheckReadCase, the controls, the warnings and the card written back. The write
 * table sets a row up and expects either a card or a named failure. Group tests check which rows
 * are written and what reading a card past the last row does.
 */
#include "CardTestSupport.hpp"
#include "editor/deck/GirderLineCards.hpp"
#include "editor/deck/GirderLineType.hpp"
#include "testsupport/CaseName.hpp"

namespace quillon::editor::test {

namespace {

// Columns of the 05 card: 3 line type (digit = item); initial offset 4-11
// (4 English / 5 metric); 12 initial offset type (1-4 = item + 1, 5
// segmented); terminal offset 13-20; 21 terminal offset type; elevation
// shift 22-29 (4 English; metric 5 on an "Offset Varies" line, else 3);
// description 30-49; options 50, 51, 55, 56, 57; 52-53 the two-column field;
// 54 the dead-load character. The line ends after column 57.
const std::string kLol = "Bent from LOL/Norm. from LOL/Bent from HCL/Norm. from HCL";
// Initial offset type items shown for an "Offset Varies" line. Other line types show kLol, and a
// segmented line shows kSegmented.
const std::string kVaries =
    "Fr HC at Nom. CS/Fr HC at Level CS/Fr Pivot at Nom. CS/Fr Pivot at Level CS";
const std::string kSegmented = "Normal from base///";
// The 20-column description field (columns 30-49) read from a blank card.
const std::string kNoDescription(20, ' ');

// Exact warning texts. When several are raised, they come in column order: line type, initial
// type, terminal type.
const char* kBadLineType = "Warning: (05) Girder line data, bad line type.";
const char* kBadInitial = "Warning: (05) Girder line data, initial offset type invalid.";
const char* kBadTerminal = "Warning: (05) Girder line data, terminal offset type invalid.";

// Appends `changes` after `base`. G and W rely on Card placing later entries over earlier ones, so
// a change at column 3 or 12 replaces the default there.
std::vector<At> With(std::vector<At> base, const std::vector<At>& changes) {
    base.insert(base.end(), changes.begin(), changes.end());
    return base;
}

// A card of line type 0 with initial offset type 1, `changes` placed over it.
std::string G(const std::vector<At>& changes) {
    return Card("05", With({{3, "0"}, {12, "1"}}, changes));
}

// The card written for it: zero offsets and shift (one more digit on the
// metric offsets, one less on a metric shift in millimetres), blanks elsewhere.
std::string W(const std::vector<At>& changes, bool metric = false) {
    // English offsets and shift carry four implied decimals in eight columns. Metric offsets carry
    // five, so "  000000" has one more digit. A metric shift outside an "Offset Varies" line
    // carries three, so "    0000" has one less.
    std::vector<At> zeros = {
        {3, "0"}, {4, "   00000"}, {12, "1"}, {13, "   00000"}, {22, "   00000"}};
    if (metric) zeros = {{3, "0"}, {4, "  000000"}, {12, "1"}, {13, "  000000"}, {22, "    0000"}};
    // Length 57: the card ends after the last option column.
    return Card("05", With(zeros, changes), 57);
}

// The controls of G({}), with `changes` applied.
Texts T(const Texts& changes) {
    // Terminal type: G leaves column 21 blank, and on a line that is not flared the blank is kept
    // without a warning, with the terminal box disabled. Options: a fresh row shows "....." for
    // blank option columns.
    Texts texts = {{"ticked", "True"},
                   {"lineType", "Parallel to Horiz."},
                   {"initialOffset", "0"},
                   {"initialOffsetType", "Bent from LOL"},
                   {"initialOffsetTypeItems", kLol},
                   {"terminalOffset", "0"},
                   {"terminalOffsetType", "Offset Type kept ' '"},  // not flared: kept as it stands
                   {"terminalEnabled", "False"},
                   {"elevationShift", "0"},
                   {"description", kNoDescription},
                   {"options", "....."},
                   {"xTypeFractionalPoints", "  "},
                   {"deadLoadCode", ""}};
    return Changed(texts, changes);
}

// Worked read: column 3 "3" is a flared line. "  125000" is 12.5 with four decimals. Column 12 "2"
// is item 1, "Norm. from LOL". "  150000" is 15. Column 21 "2" is the terminal type. "   12345" is
// a shift of 1.2345. "GIRDER A" is the description. "XXABDXXX" fills columns 50-57, giving options
// "XXXXX", two-column field "AB" and dead load "D".
const std::string kFlared =
    Card("05", {{3, "3  1250002  1500002   12345GIRDER A"}, {50, "XXABDXXX"}});

class GirderLineRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(GirderLineRead, FillsEveryControlOfTheRowAndWritesTheCardBack) {
    // Reads into row 0 and writes row 0 back. Each ReadCase gives: name, metric flag, card,
    // controls, warnings, expected card, and optionally a card read first into the same row.
    CheckReadCase(
        GetParam(), Form::GirderLine,
        [](DeckModel& d, std::string_view card, MessageSink& s) {
            ReadGirderLineCard(d, 0, card, s);
        },
        [](const DeckModel& d) { return WriteGirderLineCard(d, 0); });
}

// Line types: 0 Parallel to Horiz., 1 Segmented, 2 Parallel to Layout, 3 Flared, 4 Offset Varies.
// An unknown code is kept and written back as read, shown after the choice the row already had
// ("kept '7'"). Codes 7 and 8 warn, while a letter does not. Metric "Offset Varies" shifts use
// five decimals ("   12345" is 0.12345, written "  012345"); other metric shifts use three ("
// 12345" is 12.345).
INSTANTIATE_TEST_SUITE_P(
    Table, GirderLineRead,
    ::testing::Values(ReadCase{"FlaredLineEveryField",
                               false,
                               kFlared,
                               T({{"lineType", "Flared Girder Line"},
                                  {"initialOffset", "12.5"},
                                  {"initialOffsetType", "Norm. from LOL"},
                                  {"terminalOffset", "15"},
                                  {"terminalOffsetType", "Norm. from LOL"},
                                  {"terminalEnabled", "True"},
                                  {"elevationShift", "1.2345"},
                                  {"description", "GIRDER A            "},
                                  {"options", "XXXXX"},
                                  {"xTypeFractionalPoints", "AB"},
                                  {"deadLoadCode", "D"}}),
                               {},
                               kFlared},
                      // The engine takes 8 in the terminal offset type of this line: it is
                      // kept; the elevation shift is in metres.
                      ReadCase{"MetricOffsetVariesLine",
                               true,
                               G({{3, "4  125000"}, {21, "8   12345"}}),
                               T({{"lineType", "Offset Varies"},
                                  {"initialOffset", "1.25"},
                                  {"initialOffsetType", "Fr HC at Nom. CS"},
                                  {"initialOffsetTypeItems", kVaries},
                                  {"terminalOffsetType", "Offset Type kept '8'"},
                                  {"elevationShift", "0.12345"}}),
                               {},
                               W({{3, "4  125000"}, {21, "8  012345"}}, true)},
                      ReadCase{"MetricElevationShiftInMillimetres",
                               true,
                               G({{22, "   12345"}}),
                               T({{"elevationShift", "12.345"}}),
                               {},
                               W({{22, "   12345"}}, true)},
                      ReadCase{"SegmentedLine",
                               false,
                               G({{3, "1"}, {12, "5"}}),
                               T({{"lineType", "Segmented"},
                                  {"initialOffsetType", "Normal from base"},
                                  {"initialOffsetTypeItems", kSegmented}}),
                               {},
                               W({{3, "1"}, {12, "5"}})},
                      ReadCase{
                          "BlankLineTypeIsParallelToHoriz", false, G({{3, " "}}), T({}), {}, W({})},
                      ReadCase{"LineTypeSevenKeepsTheEarlierChoice",
                               false,
                               G({{3, "7"}}),
                               T({{"lineType", "Parallel to Layout kept '7'"}}),
                               {kBadLineType},
                               W({{3, "7"}}),
                               G({{3, "2"}})},
                      ReadCase{"LetterLineTypeIsKept",
                               false,
                               G({{3, "A"}}),
                               T({{"lineType", "Line Type kept 'A'"}, {"terminalEnabled", "True"}}),
                               {},
                               W({{3, "A"}})},
                      ReadCase{"BlankInitialOffsetTypeIsKeptWithItsWarning",
                               false,
                               G({{12, " "}}),
                               T({{"initialOffsetType", "Offset Type kept ' '"}}),
                               {kBadInitial},
                               W({{12, " "}})},
                      ReadCase{"InitialOffsetTypeSixIsKeptWithItsWarning",
                               false,
                               G({{12, "6"}}),
                               T({{"initialOffsetType", "Offset Type kept '6'"}}),
                               {kBadInitial},
                               W({{12, "6"}})},
                      ReadCase{"InitialTypeFiveOfALineNotSegmentedIsWrittenBackAsFive",
                               false,
                               G({{12, "5"}}),
                               T({{"initialOffsetType", "Offset Type kept '5'"}}),
                               {},
                               W({{12, "5"}})},
                      ReadCase{"FlaredTerminalTypeFiveIsKeptWithoutAWarning",
                               false,
                               G({{3, "3"}, {21, "5"}}),
                               T({{"lineType", "Flared Girder Line"},
                                  {"terminalOffsetType", "Offset Type kept '5'"},
                                  {"terminalEnabled", "True"}}),
                               {},
                               W({{3, "3"}, {21, "5"}})},
                      ReadCase{"FlaredBlankTerminalTypeIsKeptWithItsWarning",
                               false,
                               G({{3, "3"}}),
                               T({{"lineType", "Flared Girder Line"},
                                  {"terminalOffsetType", "Offset Type kept ' '"},
                                  {"terminalEnabled", "True"}}),
                               {kBadTerminal},
                               W({{3, "3"}, {21, " "}})},
                      ReadCase{"TerminalTypeOfALineNotFlaredIsKeptInPlace",
                               false,
                               G({{21, "3"}}),
                               T({{"terminalOffsetType", "Offset Type kept '3'"}}),
                               {},
                               W({{21, "3"}})},
                      // A line type out of range leaves the row flared; the later codes
                      // are still read, each with its warning.
                      ReadCase{"WarningsComeInColumnOrder",
                               false,
                               G({{3, "8"}, {12, "0"}, {21, "9"}}),
                               T({{"lineType", "Flared Girder Line kept '8'"},
                                  {"initialOffsetType", "Bent from LOL kept '0'"},
                                  {"terminalOffsetType", "Offset Type kept '9'"},
                                  {"terminalEnabled", "True"}}),
                               {kBadLineType, kBadInitial, kBadTerminal},
                               W({{3, "8"}, {12, "0"}, {21, "9"}}),
                               G({{3, "3"}})},
                      ReadCase{"BlankColumnsKeepOptionsButEmptyTheDeadLoadCharacter",
                               false,
                               G({}),
                               T({{"options", "XXXXX"}}),
                               {},
                               W({{50, "XX"}, {55, "XXX"}}),
                               G({{50, "XX  DXXX"}})},
                      ReadCase{"TwoColumnFieldAsItStands",
                               false,
                               G({{52, "B"}}),
                               T({{"xTypeFractionalPoints", "B "}}),
                               {},
                               W({{52, "B"}})}),
    testsupport::CaseName());

class GirderLineWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(GirderLineWrite, WritesTheRowsTexts) {
    // Builds the card from row 0 only.
    CheckWriteCase(GetParam(), [](const DeckModel& d) { return WriteGirderLineCard(d, 0); });
}

// Row 0 of the girder-line form, by reference, so the setups change the deck itself.
GirderLineRow& Row0(DeckModel& d) { return d.girderLine.rows[0]; }

// Each WriteCase gives: name, metric flag, setup, the expected card or failure message, and true
// when a failure is expected. Offset item i is written as code i+1. A segmented line always writes
// 5, and a line that is not flared writes no terminal type. Empty offset and shift texts leave
// their columns blank, while text read from a card, such as "0", is written as zeros.
INSTANTIATE_TEST_SUITE_P(
    Table, GirderLineWrite,
    ::testing::Values(
        // An initial offset type of 0 would be read back as invalid.
        WriteCase{"NoOffsetTypeChosenIsNotWritten", false,
                  [](DeckModel& d) { Row0(d).description = "G1"; },
                  "Cannot write card 05, girder line row 1: Initial Offset Type has no item "
                  "chosen.",
                  true},
        WriteCase{"NoLineTypeChosenWritesABlankLineType", false,
                  [](DeckModel& d) {
                      Row0(d).description = "G1";
                      Row0(d).initialOffsetType.Choose({1});
                  },
                  Card("05", {{12, "2"}, {30, "G1"}}, 57)},
        WriteCase{"LongDescriptionIsCutToTwenty", false,
                  [](DeckModel& d) {
                      Row0(d).description = "ABCDEFGHIJKLMNOPQRSTUVWXY";
                      Row0(d).initialOffsetType.Choose({0});
                  },
                  Card("05", {{12, "1"}, {30, "ABCDEFGHIJKLMNOPQRST"}}, 57)},
        WriteCase{"SegmentedWritesOffsetTypeFiveWhateverItemIsChosen", false,
                  [](DeckModel& d) {
                      ChooseLineType(Row0(d), GirderLine::kSegmented);
                      Row0(d).initialOffsetType.Choose({2});
                  },
                  Card("05", {{3, "1"}, {12, "5"}}, 57)},
        // A terminal offset type of 0 would be read back as invalid.
        WriteCase{"FlaredWithoutATerminalChoiceIsNotWritten", false,
                  [](DeckModel& d) {
                      ChooseLineType(Row0(d), GirderLine::kFlaredGirderLine);
                      Row0(d).initialOffsetType.Choose({0});
                  },
                  "Cannot write card 05, girder line row 1: Terminal Offset Type has no item "
                  "chosen.",
                  true},
        WriteCase{"LineNotFlaredWritesNoTerminalTypeEvenWithAChoice", false,
                  [](DeckModel& d) {
                      ChooseLineType(Row0(d), GirderLine::kParallelToLayout);
                      Row0(d).initialOffsetType.Choose({0});
                      Row0(d).terminalOffsetType.Choose({1});
                  },
                  Card("05", {{3, "2"}, {12, "1"}}, 57)},
        WriteCase{"ChoosingTheLineTypeDropsTheKeptCodes", false,
                  [](DeckModel& d) {
                      CollectedWarnings warnings;
                      // Kept codes from the card: line type 4, a blank initial type and a terminal
                      // 8. Choosing a line type drops them, so the written card has no terminal
                      // code and column 12 holds the chosen item's code, 3.
                      ReadGirderLineCard(d, 0, G({{3, "4"}, {12, " "}, {21, "8"}}), warnings);
                      ChooseLineType(Row0(d), GirderLine::kOffsetVaries);
                      Row0(d).initialOffsetType.Choose({2});
                  },
                  W({{3, "4"}, {12, "3"}})},
        // The kept blank offset type goes with the choice of a line type: the
        // row then needs an offset type chosen.
        WriteCase{"ChoosingTheLineTypeLeavesNoKeptOffsetType", false,
                  [](DeckModel& d) {
                      CollectedWarnings warnings;
                      ReadGirderLineCard(d, 0, G({{3, "4"}, {12, " "}}), warnings);
                      ChooseLineType(Row0(d), GirderLine::kOffsetVaries);
                  },
                  "Cannot write card 05, girder line row 1: Initial Offset Type has no item "
                  "chosen.",
                  true},
        WriteCase{"ElevationShiftThatIsNotANumberFails", false,
                  [](DeckModel& d) {
                      Row0(d).initialOffsetType.Choose({0});
                      Row0(d).elevationShift = "abc";
                  },
                  "Cannot write card 05, girder line row 1: Elevation Shift \"abc\" is not a "
                  "number.",
                  true}),
    testsupport::CaseName());

TEST(GirderLineGroup, RowsWithoutADescriptionAreLeftOut) {
    DeckModel deck;
    // Every row gets an offset type, so only the description decides which rows are written.
    for (GirderLineRow& row : deck.girderLine.rows) row.initialOffsetType.Choose({0});
    deck.girderLine.rows[0].description = "G1";
    deck.girderLine.rows[1].description = "";
    deck.girderLine.rows[2].description = "G3";
    // A description of all blanks counts as none. Row 3 is left out even though it holds an offset
    // of 5.
    deck.girderLine.rows[3].description = kNoDescription;
    deck.girderLine.rows[3].initialOffset = "5";
    WrittenCards cards = WriteGirderLineCards(deck);
    ASSERT_TRUE(cards.ok());
    EXPECT_EQ(cards.lines, (std::vector<std::string>{Card("05", {{12, "1"}, {30, "G1"}}, 57),
                                                     Card("05", {{12, "1"}, {30, "G3"}}, 57)}));
}

TEST(GirderLineGroup, ACardBeyondTheRowsAddsRowsAndLeavesTheOthersAlone) {
    DeckModel deck;
    deck.girderLine.rows[3].description = "KEEP";
    CollectedWarnings warnings;
    // Reading into index 24 grows the list to 25 rows. Rows added on the way, such as row 23, have
    // no line type chosen, and earlier rows such as row 3 are not touched.
    ReadGirderLineCard(deck, 24, kFlared, warnings);
    ASSERT_EQ(deck.girderLine.rows.size(), 25u);
    EXPECT_EQ(deck.girderLine.rows[24].initialOffset, "12.5");
    EXPECT_EQ(deck.girderLine.rows[3].description, "KEEP");
    EXPECT_FALSE(deck.girderLine.rows[23].lineType.chosen.has_value());
}

}  // namespace

}  // namespace quillon::editor::test
