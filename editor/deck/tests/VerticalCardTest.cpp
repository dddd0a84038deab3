/*
 * Tests reading and writing the 02 vertical curve card. One table of read cases turns a card into
 * the form's control texts and expects a given card to be written back. Another table of write
 * cases edits a default deck model and checks the written line or the failure message. Each read
 * row runs ReadVerticalCard and then WriteVerticalCard, so every row checks both directions. A
 * case's metric flag selects the implied decimals listed below.
 */
#include "CardTestSupport.hpp"
#include "editor/deck/VerticalCard.hpp"
#include "testsupport/CaseName.hpp"

namespace quillon::editor::test {

namespace {

// Columns of the 02 card: grade in 3-11 (6 decimals, percent); PI 1 from
// column 12 and PI 2 from column 42: curve length before (6 columns, 2
// English / 3 metric), station (9, 2 / 3), elevation (9, 4 / 5), curve
// length after (6, 2 / 3); grade out 72-80 (6).
const std::string kFull = Card("02", {{3, "  2500000"},
                                      {12, "  5000"},
                                      {18, "  1234567"},
                                      {27, " 12345678"},
                                      {36, "  5000"},
                                      {42, " 10000"},
                                      {48, "  2000000"},
                                      {57, " 12000000"},
                                      {66, " 10000"},
                                      {72, " -1500000"}});

// Blank grades are not given and stay blank.
const std::string kZeros = Card(
    "02",
    {{12, "   000"}, {27, "    00000"}, {36, "   000   000"}, {57, "    00000"}, {66, "   000"}},
    80);

// The controls of a blank card, with `changes` applied.
Texts V(const Texts& changes) {
    // Length and elevation boxes show "0" for a blank field, while stations and grades show
    // nothing. That is why kZeros holds zeros only in the length and elevation columns.
    return Changed({{"ticked", "True"},
                    {"gradeIn", ""},
                    {"inLength1", "0"},
                    {"piStation1", ""},
                    {"piElevation1", "0"},
                    {"outLength1", "0"},
                    {"inLength2", "0"},
                    {"piStation2", ""},
                    {"piElevation2", "0"},
                    {"outLength2", "0"},
                    {"gradeOut", ""}},
                   changes);
}

// A ReadCase gives the case name, the metric flag, the card read, the expected control texts and,
// last, the card expected back.
class VerticalRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(VerticalRead, FillsEveryControlAndWritesTheCardBack) {
    CheckReadCase(GetParam(), Form::Vertical, ReadVerticalCard, WriteVerticalCard);
}

// Tracing kFull in English: grade "  2500000" with 6 implied decimals is 2.500000, shown as "2.5".
// Station "  1234567" with 2 decimals is 12345.67, shown as "123+45.67". Metric reads the same
// station with 3 decimals as 1234.567, shown as "1+234.567". It reads elevation " 12345678" with 5
// decimals as 123.45678.
INSTANTIATE_TEST_SUITE_P(
    Table, VerticalRead,
    ::testing::Values(
        ReadCase{"EnglishCardEveryField",
                 false,
                 kFull,
                 {{"ticked", "True"},
                  {"gradeIn", "2.5"},
                  {"inLength1", "50"},
                  {"piStation1", "123+45.67"},
                  {"piElevation1", "1234.5678"},
                  {"outLength1", "50"},
                  {"inLength2", "100"},
                  {"piStation2", "200+00.00"},
                  {"piElevation2", "1200"},
                  {"outLength2", "100"},
                  {"gradeOut", "-1.5"}},
                 {},
                 kFull},
        // Lengths, stations and elevations carry one more decimal; grades not.
        ReadCase{"MetricCardEveryField",
                 true,
                 kFull,
                 {{"ticked", "True"},
                  {"gradeIn", "2.5"},
                  {"inLength1", "5"},
                  {"piStation1", "1+234.567"},
                  {"piElevation1", "123.45678"},
                  {"outLength1", "5"},
                  {"inLength2", "10"},
                  {"piStation2", "2+000.000"},
                  {"piElevation2", "120"},
                  {"outLength2", "10"},
                  {"gradeOut", "-1.5"}},
                 {},
                 kFull},
        // Blank numbers show "0" and come back as zeros; blank stations and
        // grades stay empty (a grade not given is never saved as zero); the
        // card type is not looked at.
        ReadCase{"BlankCardOfAnotherType", false, "03", V({}), {}, kZeros},
        ReadCase{"PunchedPointsAreHonoured",
                 false,
                 Card("02", {{3, "     2.5"}, {18, " 12345.6"}, {27, " 1234.5"}}),
                 V({{"gradeIn", "2.5"}, {"piStation1", "123+45.60"}, {"piElevation1", "1234.5"}}),
                 {},
                 Card("02",
                      {{3, "  2500000"},
                       {12, "   000"},
                       {18, "  1234560"},
                       {27, " 12345000"},
                       {36, "   000   000"},
                       {57, "    00000"},
                       {66, "   000"}},
                      80)}),
    testsupport::CaseName());

// A write case edits a default deck model and expects the exact written line, or the failure
// message when writing fails.
class VerticalWrite : public ::testing::TestWithParam<WriteCase> {};

// A never-filled form writes only the card type and 78 blanks, since its boxes are empty. A read
// blank card is different: its "0" boxes write zeros.
TEST_P(VerticalWrite, WritesTheControlsTexts) { CheckWriteCase(GetParam(), WriteVerticalCard); }

// For the metric elevation, "123.45678" with 5 implied decimals becomes 12345678, right-justified
// in the nine columns from 27. A text that does not parse fails with a message naming the card,
// the field's label and the text.
INSTANTIATE_TEST_SUITE_P(
    Table, VerticalWrite,
    ::testing::Values(
        WriteCase{"NewFormIsTheTypeAndBlanks", false, [](DeckModel&) {},
                  "02" + std::string(78, ' ')},
        WriteCase{"MetricElevationHasFiveDecimals", true,
                  [](DeckModel& d) { d.vertical.piElevation1 = "123.45678"; },
                  Card("02", {{27, " 12345678"}}, 80)},
        WriteCase{"ElevationThatIsNotANumberFails", false,
                  [](DeckModel& d) { d.vertical.piElevation1 = "abc"; },
                  "Cannot write card 02: PI Elevation (Vertical Curve #1) \"abc\" is not a number.",
                  true}),
    testsupport::CaseName());

}  // namespace

}  // namespace quillon::editor::test
