#include "CardTestSupport.hpp"
#include "editor/deck/RoadApproachCard.hpp"
#include "testsupport/CaseName.hpp"

namespace quillon::editor::test {

namespace {

// Columns of the 08 card: begin and end station of the structure 3-9 and
// 10-16 (no decimals), approach length 17-24 (1 English / 2 metric), seven
// offsets of 8 columns from column 25 (4 / 5).
WrittenCard WrittenOrEmpty(const DeckModel& deck) {
    WrittenCards cards = WriteRoadApproachCard(deck);
    if (!cards.ok()) return {std::string(), cards.failures};
    return {cards.lines.empty() ? std::string() : cards.lines[0], {}};
}

const std::string kFull = Card("08", {{3, "   1234   1334     125  -15000   15000"},
                                      {41, "   00000   00000   00000   00000   00000"}});

Texts FullTexts(bool metric) {
    return {{"ticked", "True"},
            {"beginStructure", metric ? "1+234.0" : "12+34.0"},
            {"endStructure", metric ? "1+334.0" : "13+34.0"},
            {"approachLength", metric ? "1.25" : "12.5"},
            {"offset1", metric ? "-0.15" : "-1.5"},
            {"offset2", metric ? "0.15" : "1.5"},
            {"offset3", "0"},
            {"offset4", "0"},
            {"offset5", "0"},
            {"offset6", "0"},
            {"offset7", "0"}};
}

// The metric card writes its positive offsets with one more digit.
const std::string kFullMetricWritten =
    Card("08", {{3, "   1234   1334     125  -15000  015000"},
                {41, "  000000  000000  000000  000000  000000"}});

// The controls of a blank card, with `changes` applied.
Texts R(const Texts& changes) {
    return Changed({{"ticked", "True"},
                    {"beginStructure", ""},
                    {"endStructure", ""},
                    {"approachLength", "0"},
                    {"offset1", ""},
                    {"offset2", ""},
                    {"offset3", ""},
                    {"offset4", ""},
                    {"offset5", ""},
                    {"offset6", ""},
                    {"offset7", ""}},
                   changes);
}

class RoadApproachRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(RoadApproachRead, FillsEveryBoxAndWritesTheCardBack) {
    CheckReadCase(GetParam(), Form::RoadAppr, ReadRoadApproachCard, WrittenOrEmpty);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RoadApproachRead,
    ::testing::Values(
        ReadCase{"EnglishCardEveryField", false, kFull, FullTexts(false), {}, kFull},
        // The metric converter reads 2 decimals on the length, 5 on the offsets.
        ReadCase{"MetricCardEveryField", true, kFull, FullTexts(true), {}, kFullMetricWritten},
        ReadCase{"PunchedLength",
                 false,
                 Card("08", {{3, "   1234"}, {17, "    12.5"}}),
                 R({{"beginStructure", "12+34.0"}, {"approachLength", "12.5"}}),
                 {},
                 Card("08", {{3, "   1234"}, {17, "     125"}}, 80)},
        // A blank offset is one the engine does not use: it stays blank,
        // never an offset of 0; a punched zero stays zero.
        ReadCase{"BlankOffsetsStayBlank",
                 false,
                 Card("08", {{3, "   2350   2650    4000 -220000       0"}}),
                 R({{"beginStructure", "23+50.0"},
                    {"endStructure", "26+50.0"},
                    {"approachLength", "400"},
                    {"offset1", "-22"},
                    {"offset2", "0"}}),
                 {},
                 Card("08", {{3, "   2350   2650    4000 -220000   00000"}}, 80)},
        // A blank begin station reads as an empty box, and the card is
        // written back all the same: a card read from the deck is kept
        // whether or not its begin station holds text.
        ReadCase{"BlankBeginStationIsWrittenBack",
                 false,
                 Card("08", {{10, "   1334"}}),
                 R({{"endStructure", "13+34.0"}}),
                 {},
                 Card("08", {{10, "   1334      00"}}, 80)}),
    testsupport::CaseName());

class RoadApproachWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(RoadApproachWrite, WritesTheBoxesTexts) { CheckWriteCase(GetParam(), WrittenOrEmpty); }

INSTANTIATE_TEST_SUITE_P(
    Table, RoadApproachWrite,
    ::testing::Values(WriteCase{"NeverFilledWritesNoCard", false, [](DeckModel&) {}, ""},
                      WriteCase{"SevenBlanksWriteNoCard", false,
                                [](DeckModel& d) {
                                    d.roadAppr.beginStructure = "       ";
                                    d.roadAppr.approachLength = "12.5";
                                },
                                ""},
                      WriteCase{"BeginStationZeroWritesTheCardWithBlankBoxes", false,
                                [](DeckModel& d) { d.roadAppr.beginStructure = "0"; },
                                Card("08", {{3, "      0"}}, 80)},
                      WriteCase{"MetricOffsetHasFiveDecimals", true,
                                [](DeckModel& d) {
                                    d.roadAppr.beginStructure = "1+234";
                                    d.roadAppr.offsets[0] = "1.5";
                                },
                                Card("08", {{3, "   1234"}, {25, "  150000"}}, 80)},
                      WriteCase{"LengthThatIsNotANumberFails", false,
                                [](DeckModel& d) {
                                    d.roadAppr.beginStructure = "12+34";
                                    d.roadAppr.approachLength = "12,5";
                                },
                                "Cannot write card 08: Approach Length \"12,5\" is not a number.",
                                true}),
    testsupport::CaseName());

}  // namespace

}  // namespace quillon::editor::test
