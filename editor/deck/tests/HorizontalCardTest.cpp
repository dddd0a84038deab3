#include "CardTestSupport.hpp"
#include "editor/deck/HorizontalCard.hpp"
#include "testsupport/CaseName.hpp"

namespace quillon::editor::test {

namespace {

// Columns of the 01 card: 3 direction; delta degrees 4-6, minutes 7-8,
// seconds 9-12 (2 decimals); PI station 13-23 (4 English / 5 metric);
// degree of curve 24-25, 26-27, 28-31; spirals 32-37 and 38-43 (2 / 3);
// profile offset 44-51 (4 / 5); radius 52-58 (none, point punched when
// written); back and ahead stations 59-69 and 70-80 (4 / 5).
// The controls of a card "01R" that leaves every optional box empty, with
// `changes` applied.
Texts H(const Texts& changes) {
    return Changed({{"ticked", "True"},
                    {"direction", "Right"},
                    {"delta", "0" + kDeg + " 0' 0.00\""},
                    {"piStation", ""},
                    {"degreeOfCurve", "0" + kDeg + " 0' 0.00\""},
                    {"radius", "0"},
                    {"inSpiralLength", ""},
                    {"outSpiralLength", ""},
                    {"profileOffset", "0"},
                    {"backStation", ""},
                    {"aheadStation", ""}},
                   changes);
}

// A zero delta and degree of curve, blank stations and spirals, a zero
// profile offset and radius, with the direction letter given.
std::string Written01(char direction) {
    return Card("01",
                {{3, std::string(1, direction)},
                 {4, "  0 0 000"},
                 {24, " 0 0 000"},
                 {44, "   00000"},
                 {52, "   0.00"}},
                80);
}

const std::string kFullCard = Card("01", {{3, "L"},
                                          {4, "012345678"},
                                          {13, "  123456789"},
                                          {24, " 5301000"},
                                          {32, "  1500"},
                                          {38, "  2050"},
                                          {44, "  -12500"},
                                          {52, " 716.20"},
                                          {59, "   50000000"},
                                          {70, "   51000000"}});

// What the full card shows: the same digits with one more decimal on the
// stations and lengths of a metric deck, and no degree of curve there.
Texts FullTexts(bool metric) {
    return {{"ticked", "True"},
            {"direction", "Left"},
            {"delta", "12" + kDeg + " 34' 56.78\""},
            {"piStation", metric ? "1+234.56789" : "123+45.6789"},  // 123456789 / 10^5, 10^4
            {"degreeOfCurve", metric ? "" : "5" + kDeg + " 30' 10.00\""},
            {"radius", "716.2"},
            {"inSpiralLength", metric ? "1.5" : "15"},
            {"outSpiralLength", metric ? "2.05" : "20.5"},
            {"profileOffset", metric ? "-0.125" : "-1.25"},
            {"backStation", metric ? "0+500.00000" : "50+00.0000"},
            {"aheadStation", metric ? "0+510.00000" : "51+00.0000"}};
}

// The full card written back: the delta's degrees without a leading zero,
// no degree of curve in a metric deck.
std::string FullWritten(bool metric) {
    std::string card = kFullCard;
    card.replace(3, 1, " ");
    if (metric) card.replace(23, 8, std::string(8, ' '));
    return card;
}

class HorizontalRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(HorizontalRead, FillsEveryControlAndWritesTheCardBack) {
    CheckReadCase(GetParam(), Form::Horizontal, ReadHorizontalCard, WriteHorizontalCard);
}

// Values from the digits and the implied decimals of each column.
INSTANTIATE_TEST_SUITE_P(
    Table, HorizontalRead,
    ::testing::Values(
        ReadCase{
            "EnglishCardEveryField", false, kFullCard, FullTexts(false), {}, FullWritten(false)},
        // One more decimal on stations and lengths; the degree of curve is
        // neither read nor written.
        ReadCase{"MetricCardEveryField", true, kFullCard, FullTexts(true), {}, FullWritten(true)},
        ReadCase{"LowerCaseLIsLeft", false, "01l", H({{"direction", "Left"}}), {}, Written01('L')},
        ReadCase{"MinusIsLeftAsForTheEngine",
                 false,
                 "01-",
                 H({{"direction", "Left"}}),
                 {},
                 Written01('L')},
        ReadCase{"LowerCaseRIsRight", false, "01r", H({}), {}, Written01('R')},
        // Only the direction column is looked at: a letter beyond the card's
        // columns chooses nothing, and the card is written back "R".
        ReadCase{"BlankDirectionChoosesNeither",
                 false,
                 Card("01", {{85, "LEFT"}}),
                 H({{"direction", "(none)"}}),
                 {},
                 Written01('R')},
        ReadCase{
            "BlankSpiralsKeepTheirBoxes",
            false,
            "01R",
            H({{"inSpiralLength", "15"}, {"outSpiralLength", "20.5"}}),
            {},
            Card(
                "01",
                {{3, "R"}, {4, "  0 0 000"}, {24, " 0 0 000"}, {32, "  1500  2050   00000   0.00"}},
                80),
            Card("01", {{32, "  1500  2050"}})},
        ReadCase{"RadiusWithoutPointIsWhole",
                 false,
                 Card("01", {{3, "R"}, {52, "  11459"}}),
                 H({{"radius", "11459"}}),
                 {},
                 // Two decimals do not fit seven columns; one does.
                 Card("01", {{3, "R"}, {4, "  0 0 000"}, {24, " 0 0 000"}, {44, "   0000011459.0"}},
                      80)},
        ReadCase{"NegativeStationKeepsItsSign",
                 false,
                 Card("01", {{3, "R"}, {13, "    -500000"}}),
                 H({{"piStation", "-0+50.0000"}}),
                 {},
                 Card("01",
                      {{3, "R"},
                       {4, "  0 0 000"},
                       {13, "    -500000"},
                       {24, " 0 0 000"},
                       {44, "   00000   0.00"}},
                      80)}),
    testsupport::CaseName());

class HorizontalWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(HorizontalWrite, WritesTheControlsTexts) { CheckWriteCase(GetParam(), WriteHorizontalCard); }

INSTANTIATE_TEST_SUITE_P(
    Table, HorizontalWrite,
    ::testing::Values(
        // A form never used: "R", zero angles, blanks for every empty box.
        WriteCase{"NewFormEnglish", false, [](DeckModel&) {},
                  Card("01", {{3, "R"}, {4, "  0 0 000"}, {24, " 0 0 000"}}, 80)},
        WriteCase{"MetricLeavesANoughtDegreeBlank", true,
                  [](DeckModel& d) { d.horizontal.degreeOfCurve = "0\xB0 0' 0.00\""; },
                  Card("01", {{3, "R"}, {4, "  0 0 000"}}, 80)},
        WriteCase{"MetricRefusesADegreeItHasNoColumnsFor", true,
                  [](DeckModel& d) { d.horizontal.degreeOfCurve = "5 30 0"; },
                  "Cannot write card 01: Degree \"5 30 0\" does not fit its columns: the card of "
                  "a metric deck has none for it.",
                  true},
        WriteCase{"RadiusThatLosesADigitFails", false,
                  [](DeckModel& d) { d.horizontal.radius = "11459.16"; },
                  "Cannot write card 01: Radius \"11459.16\" does not fit its columns: the largest "
                  "value they hold is 9999.99.",
                  true},
        WriteCase{"RadiusWithAThirdDecimalFails", false,
                  [](DeckModel& d) { d.horizontal.radius = "12345.678"; },
                  "Cannot write card 01: Radius \"12345.678\" does not fit its columns: they "
                  "hold 2 decimals.",
                  true},
        WriteCase{"RadiusLeavesOutATrailingZeroToFit", false,
                  [](DeckModel& d) { d.horizontal.radius = "11459.1"; },
                  Card("01", {{3, "R"}, {4, "  0 0 000"}, {24, " 0 0 000"}, {52, "11459.1"}}, 80)},
        WriteCase{"RadiusOfSevenHundred", false,
                  [](DeckModel& d) { d.horizontal.radius = "716.2"; },
                  Card("01", {{3, "R"}, {4, "  0 0 000"}, {24, " 0 0 000"}, {52, " 716.20"}}, 80)},
        WriteCase{
            "TypedAngleAndStation", false,
            [](DeckModel& d) {
                d.horizontal.direction = Side::Left;
                d.horizontal.delta = "12 3";  // 12 degrees 3 minutes
                d.horizontal.piStation = "123+04.5";
                d.horizontal.outSpiralLength = " ";
            },
            Card("01", {{3, "L"}, {4, " 12 3 000"}, {13, "  123045000"}, {24, " 0 0 000"}}, 80)},
        WriteCase{"StationWithOneRemainderDigitFails", false,
                  [](DeckModel& d) { d.horizontal.piStation = "123+4.5"; },
                  "Cannot write card 01: PI Station \"123+4.5\" is not a station: a deck in feet "
                  "takes two digits after the \"+\".",
                  true},
        WriteCase{"StationThatIsNotANumberFails", false,
                  [](DeckModel& d) { d.horizontal.piStation = "12+AB"; },
                  "Cannot write card 01: PI Station \"12+AB\" is not a number.", true},
        WriteCase{"SecondsOfOneHundredFail", false,
                  [](DeckModel& d) { d.horizontal.delta = "12 34 100"; },
                  "Cannot write card 01: Combined Delta \"12 34 100\" is not degrees, minutes "
                  "and seconds with blanks between, as the box takes them (\"12 30 15.5\"; "
                  "minutes and seconds below 60, no sign).",
                  true},
        WriteCase{"DegreesTooWideSayHowManyTheColumnsHold", false,
                  [](DeckModel& d) { d.horizontal.delta = "1000 0 0"; },
                  "Cannot write card 01: Combined Delta \"1000 0 0\" does not fit its columns: "
                  "they hold at most 999 degrees.",
                  true},
        WriteCase{"MetricSpiralOfOneHundredMetresFails", true,
                  [](DeckModel& d) { d.horizontal.inSpiralLength = "1000"; },
                  "Cannot write card 01: In Spiral Length \"1000\" does not fit its columns: the "
                  "largest value they hold is 999.999.",
                  true}),
    testsupport::CaseName());

}  // namespace

}  // namespace quillon::editor::test
