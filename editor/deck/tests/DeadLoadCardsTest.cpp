#include "CardTestSupport.hpp"
#include "editor/deck/DeadLoadCards.hpp"
#include "testsupport/CaseName.hpp"

namespace quillon::editor::test {

namespace {

// Columns of the 07 card: 3 girder code, 4 bent line code, 5 unit letter,
// 6 a label character the engine keeps, 7-14 blank, deflection k in columns
// 15 + 6k to 20 + 6k: 3 decimals in an English deck; in a metric deck 4 when
// the unit letter is "M" (metres), else 2 (millimetres).
Texts T(const Texts& changes) {
    Texts texts = {{"ticked", "True"},
                   {"girderCode", "A"},
                   {"bentLineCode", "1"},
                   {"deflectionUnits", " "},
                   {"hiddenCode", " "}};
    // Eleven deflection boxes, tenth points 0 to 10, each empty when its columns are blank. Box k
    // = 10 starts at column 15 + 60 = 75.
    for (int k = 0; k < 11; ++k) texts.emplace_back("deflection" + std::to_string(k), "");
    return Changed(texts, changes);
}

std::string D(const std::string& units, const std::vector<At>& deflections) {
    // `units` fills column 5, and also column 6 when it has two characters, as in ' X' (blank unit
    // letter, label X).
    std::vector<At> texts = {{3, "A1" + units}};
    texts.insert(texts.end(), deflections.begin(), deflections.end());
    return Card("07", texts, 80);
}

class DeadLoadRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(DeadLoadRead, FillsEveryBoxOfTheRowAndWritesTheCardBack) {
    CheckReadCase(
        GetParam(), Form::DeadLoad,
        [](DeckModel& d, std::string_view card, MessageSink& s) {
            ReadDeadLoadCard(d, 0, card, s);
        },
        [](const DeckModel& d) { return WriteDeadLoadCard(d, 0); });
}

// English deflections have three decimals: '000500' is 0.5 and '-00250' is -0.25. Blank columns
// 27-32 leave deflection 2 empty. Values are written back right-aligned as '  0500' and '  -250'.
// In metric, '000123' is 0.0123 under 'M' but 1.23 under 'm' or a blank; in an English deck 'M'
// changes nothing. In the last case the card read first sets a unit letter and two deflections,
// and the short '07A1' read after it empties them all again.
INSTANTIATE_TEST_SUITE_P(
    Table, DeadLoadRead,
    ::testing::Values(ReadCase{"EnglishDeflections",
                               false,
                               D("F", {{15, "000500-00250      000000"}, {75, "001250"}}),
                               T({{"deflectionUnits", "F"},
                                  {"deflection0", "0.5"},
                                  {"deflection1", "-0.25"},
                                  {"deflection3", "0"},
                                  {"deflection10", "1.25"}}),
                               {},
                               D("F", {{15, "  0500  -250        0000"}, {75, "  1250"}})},
                      ReadCase{"MetricCapitalMIsMetres",
                               true,
                               D("M", {{15, "000123"}}),
                               T({{"deflectionUnits", "M"}, {"deflection0", "0.0123"}}),
                               {},
                               D("M", {{15, " 00123"}})},
                      ReadCase{"MetricLowerCaseMIsMillimetres",
                               true,
                               D("m", {{15, "000123"}}),
                               T({{"deflectionUnits", "m"}, {"deflection0", "1.23"}}),
                               {},
                               D("m", {{15, "   123"}})},
                      ReadCase{"MetricBlankLetterIsMillimetres",
                               true,
                               D(" ", {{15, "000123"}}),
                               T({{"deflection0", "1.23"}}),
                               {},
                               D(" ", {{15, "   123"}})},
                      ReadCase{"EnglishUnitLetterLeavesThreeDecimals",
                               false,
                               D("M", {{15, "000123"}}),
                               T({{"deflectionUnits", "M"}, {"deflection0", "0.123"}}),
                               {},
                               D("M", {{15, "  0123"}})},
                      ReadCase{"LabelCharacterIsKeptInPlace",
                               false,
                               D(" X", {}),
                               T({{"hiddenCode", "X"}}),
                               {},
                               D(" X", {})},
                      ReadCase{"ReadingSetsAllFourteenBoxes",
                               false,
                               "07A1",
                               T({}),
                               {},
                               D(" ", {}),
                               D("F", {{15, "000500"}, {75, "000500"}})}),
    testsupport::CaseName());

class DeadLoadWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(DeadLoadWrite, WritesTheRowsTexts) {
    CheckWriteCase(GetParam(), [](const DeckModel& d) { return WriteDeadLoadCard(d, 0); });
}

// In a metric deck the unit letter 'M' gives four decimals, so 1.23 is written as 12300 in columns
// 15-20. Any box left empty, such as the bent line code, is written as blanks.
INSTANTIATE_TEST_SUITE_P(
    Table, DeadLoadWrite,
    ::testing::Values(
        WriteCase{"RowWithOnlyAGirderCode", false,
                  [](DeckModel& d) { d.deadLoad.rows[0].girderCode = "A"; },
                  Card("07", {{3, "A"}}, 80)},
        WriteCase{"ChangedUnitLetterWritesTheNumbersAtTheNewScale", true,
                  [](DeckModel& d) {
                      d.deadLoad.rows[0].deflectionUnits = "M";
                      d.deadLoad.rows[0].deflections[0] = "1.23";
                  },
                  Card("07", {{5, "M"}, {15, " 12300"}}, 80)},
        WriteCase{"DeflectionThatIsNotANumberFails", false,
                  [](DeckModel& d) { d.deadLoad.rows[0].deflections[4] = "1/2"; },
                  "Cannot write card 07, dead load row 1: Deflection at tenth point 4 \"1/2\" is "
                  "not a number.",
                  true}),
    testsupport::CaseName());

// An empty row (Insert Row leaves one) is skipped; it does not end the
// group, so no row below it is lost.
TEST(DeadLoadGroup, AnEmptyRowIsSkippedAndTheRowsAfterItAreWritten) {
    DeckModel deck;
    deck.deadLoad.rows[0].girderCode = "A";
    deck.deadLoad.rows[2].girderCode = "C";
    // Rows 1 and 3 to 19 hold nothing and add no line, so row 2's card follows row 0's directly.
    WrittenCards cards = WriteDeadLoadCards(deck);
    ASSERT_TRUE(cards.ok());
    EXPECT_EQ(cards.lines,
              (std::vector<std::string>{Card("07", {{3, "A"}}, 80), Card("07", {{3, "C"}}, 80)}));
}

TEST(DeadLoadGroup, ARowOfBlanksIsNotEmpty) {
    DeckModel deck;
    // Only the bent line code is set, and only to a blank, yet the row counts as filled and gives
    // one card.
    deck.deadLoad.rows[0].bentLineCode = " ";
    EXPECT_EQ(WriteDeadLoadCards(deck).lines.size(), 1u);
}

}  // namespace

}  // namespace quillon::editor::test
