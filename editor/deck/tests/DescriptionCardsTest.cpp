/*
 * Tests reading and writing the 00 description group of a deck: a first card holding the structure
 * identifier and a units mark, then key cards and free-text lines. The main table reads each
 * case's cards into a DeckModel through ReadAll and compares the form's control texts with
 * WithDefaults. It then writes the group and checks the exact lines, and reads and writes those
 * lines again to show that the written group is stable. A generated table puts each key's name
 * into each of the five key boxes and checks that the value survives a write and read. Single
 * tests cover write failures, the empty form, identifier cutting, control characters, semicolons
 * in values and appending.
 */
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CardTestSupport.hpp"
#include "editor/deck/DescriptionCards.hpp"
#include "testsupport/CaseName.hpp"

namespace quillon::editor::test {

namespace {

using Lines = std::vector<std::string>;

// The first card, then the 00 text cards of a deck.
struct DescriptionCase {
    const char* name;
    // The first card at index 0, then the 00 cards in the order they are read.
    Lines cards;
    // Only the controls that differ from WithDefaults; an empty list means the defaults as they
    // stand.
    Texts controls;
    // The exact lines WriteDescriptionCards must give, mostly built with Written.
    Lines written;
};

// Reads cards[0] as the first card and every later line as a description card, in order, into one
// deck with one shared warnings collector. The test fails if any warning was collected. An empty
// list throws std::out_of_range from at(0).
void ReadAll(DeckModel& deck, const Lines& cards) {
    // One collector for the whole group, so a warning from any card is seen by the check at the
    // end.
    CollectedWarnings warnings;
    ReadFirstCard(deck, cards.at(0), warnings);
    for (size_t i = 1; i < cards.size(); ++i) ReadDescriptionCard(deck, cards[i], warnings);
    EXPECT_TRUE(warnings.warnings.empty());
}

// Every control of the form after `controls` is applied to the controls of a
// deck whose 00 cards hold nothing: the cases give only what differs.
Texts WithDefaults(const Texts& controls) {
    // The identifier box holds ten characters, padded with blanks: "00B-17" reads as "B-17      ".
    // "ticked" is "True" once a card after the first is read, so the cases that read the first
    // card alone override it to "False".
    Texts all = {{"ticked", "True"},    {"Units", "English"}, {"structureId", "B-17      "},
                 {"projectNumber", ""}, {"subaccount", ""},   {"designer", ""},
                 {"detailer", ""},      {"location", ""},     {"generalDescription", ""}};
    return Changed(all, controls);
}

// The key cards written for empty boxes, English.
Lines Written(const Lines& extra, const std::string& project = "00 Project: ; Subaccount: ;",
              const std::string& designer = "00 Designer: ; Detailer: ;",
              const std::string& location = "00 Location: ;",
              const std::string& units = "00 Units: feet;",
              const std::string& first = "00B-17      ") {
    // Order of a written group: first card, units card, project/subaccount, designer/detailer,
    // location, then the description lines in `extra`. A form with no description lines still
    // writes one empty "00" line, which is why most cases pass {"00"}. Metric cases pass "00
    // Units: metric;" and kMetricFirst.
    Lines lines = {first, units, project, designer, location};
    lines.insert(lines.end(), extra.begin(), extra.end());
    return lines;
}

class DescriptionRead : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(DescriptionRead, FillsTheFormAndWritesTheGroupBack) {
    // Reads the case's cards and checks the form. It then writes the group and checks the lines.
    // Finally it reads those lines into a fresh deck and writes again: the second write must equal
    // the first. Because ReadAll also fails on any warning, the written lines must read back
    // without warnings.
    const DescriptionCase& c = GetParam();
    DeckModel deck;
    ReadAll(deck, c.cards);
    EXPECT_EQ(ControlTexts(deck, Form::Description), WithDefaults(c.controls));
    WrittenCards written = WriteDescriptionCards(deck);
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(written.lines, c.written);

    DeckModel again;
    // A fresh deck, so nothing from the first read can leak into the second write.
    ReadAll(again, written.lines);
    EXPECT_EQ(WriteDescriptionCards(again).lines, written.lines)
        << "written, read and written again";
}

// "B-17" from column 3 and "M" in column 80 mark a metric deck. A metric deck is always written
// back this way, with an upper-case M, even when it was read from a lower-case "m" mark.
const std::string kMetricFirst = Card("00", {{3, "B-17"}, {80, "M"}});

// Rules the cases pin down: key names match in any letter case, and only at the start of the text
// or after a ";". After "Key:", one blank is skipped. A value ends at ";" with its blanks kept, or
// at the card's end with trailing blanks dropped. Free-text lines keep everything after "00",
// including a leading blank. The control text joins them with "|", so an empty line shows as "||".
// "Units:" sets the units wherever it stands.
INSTANTIATE_TEST_SUITE_P(
    Table, DescriptionRead,
    ::testing::Values(
        DescriptionCase{
            "FirstCardOnlyTicksNothing", {"00B-17"}, {{"ticked", "False"}}, Written({"00"})},
        DescriptionCase{"ProjectAndSubaccount",
                        {"00B-17", "00 Project: 12345; Subaccount: 7;"},
                        {{"projectNumber", "12345"}, {"subaccount", "7"}},
                        Written({"00"}, "00 Project: 12345; Subaccount: 7;")},
        DescriptionCase{"KeysIgnoreLetterCase",
                        {"00B-17", "00 PROJECT: A1;"},
                        {{"projectNumber", "A1"}},
                        Written({"00"}, "00 Project: A1; Subaccount: ;")},
        DescriptionCase{"ValueWithoutSemicolonLosesItsTrailingBlanks",
                        {"00B-17", Card("00", {{3, " Location: Main St"}}, 80)},
                        {{"location", "Main St"}},
                        Written({"00"}, "00 Project: ; Subaccount: ;", "00 Designer: ; Detailer: ;",
                                "00 Location: Main St;")},
        DescriptionCase{"ValueKeepsItsTrailingBlankBeforeTheSemicolon",
                        {"00B-17", "00 Location: Route 12 over Mill Creek ;"},
                        {{"location", "Route 12 over Mill Creek "}},
                        Written({"00"}, "00 Project: ; Subaccount: ;", "00 Designer: ; Detailer: ;",
                                "00 Location: Route 12 over Mill Creek ;")},
        DescriptionCase{"ValuesKeepTheirBlanksBetweenKeys",
                        {"00B-17", "00 Designer: J. Smith  ; Detailer:  K. Lee ;"},
                        {{"designer", "J. Smith  "}, {"detailer", " K. Lee "}},
                        Written({"00"}, "00 Project: ; Subaccount: ;",
                                "00 Designer: J. Smith  ; Detailer:  K. Lee ;")},
        DescriptionCase{"CharacterAfterTheKeyIsSkippedOnlyWhenBlank",
                        {"00B-17", "00 Project:X;"},
                        {{"projectNumber", "X"}},
                        Written({"00"}, "00 Project: X; Subaccount: ;")},
        DescriptionCase{"OneBlankAfterTheKeyIsSkipped",
                        {"00B-17", "00 Project:  X;"},
                        {{"projectNumber", " X"}},
                        Written({"00"}, "00 Project:  X; Subaccount: ;")},
        DescriptionCase{"SeveralKeysOnOneCard",
                        {"00B-17", "00 Designer: J. Smith; Detailer: K. Lee;"},
                        {{"designer", "J. Smith"}, {"detailer", "K. Lee"}},
                        Written({"00"}, "00 Project: ; Subaccount: ;",
                                "00 Designer: J. Smith; Detailer: K. Lee;")},
        DescriptionCase{"UnitsCardMakesTheDeckMetric",
                        {"00B-17", "00 Units: metric;"},
                        {{"Units", "Metric"}},
                        Written({"00"}, "00 Project: ; Subaccount: ;", "00 Designer: ; Detailer: ;",
                                "00 Location: ;", "00 Units: metric;", kMetricFirst)},
        DescriptionCase{"UnitsFeetAfterAMetricFirstCard",
                        {kMetricFirst, "00 Units: feet;"},
                        {},
                        Written({"00"})},
        DescriptionCase{"UnitsWithoutMetricIsEnglish",
                        {Card("00", {{3, "B-17"}, {80, "m"}}), "00 Units:"},
                        {},
                        Written({"00"})},
        DescriptionCase{"LowerCaseMarkIsMetric",
                        {Card("00", {{3, "B-17"}, {80, "m"}})},
                        {{"ticked", "False"}, {"Units", "Metric"}},
                        Written({"00"}, "00 Project: ; Subaccount: ;", "00 Designer: ; Detailer: ;",
                                "00 Location: ;", "00 Units: metric;", kMetricFirst)},
        DescriptionCase{"FreeTextIsADescriptionLineAsTheFileHoldsIt",
                        {"00B-17", "00 SPAN OVER CREEK", "00", "00  PIERS 2 AND 3"},
                        {{"generalDescription", " SPAN OVER CREEK||  PIERS 2 AND 3"}},
                        Written({"00 SPAN OVER CREEK", "00", "00  PIERS 2 AND 3"})},
        DescriptionCase{"PaddedFreeTextComesBackByteForByte",
                        {"00B-17", Card("00", {{3, " SPAN OVER CREEK"}}, 80)},
                        {{"generalDescription", " SPAN OVER CREEK" + std::string(62, ' ')}},
                        Written({Card("00", {{3, " SPAN OVER CREEK"}}, 80)})},
        DescriptionCase{"LongDescriptionLineIsOneCard",
                        {"00B-17", "00" + std::string(100, 'x')},
                        {{"generalDescription", std::string(100, 'x')}},
                        Written({"00" + std::string(100, 'x')})},
        // A key in free text does not make a key card: the text stays.
        DescriptionCase{"FreeTextHoldingLocationStaysText",
                        {"00B-17", "00 Ring road, Location: bay 4"},
                        {{"generalDescription", " Ring road, Location: bay 4"}},
                        Written({"00 Ring road, Location: bay 4"})},
        // A key counts only at the start of the text or after a ";": another
        // key's name inside a value is part of the value.
        DescriptionCase{
            "LocationNamingDesignerLeavesTheDesignerAlone",
            {"00B-17", "00 Designer: J. Smith; Detailer: ;",
             "00 Location: near Designer: Smith bridge;"},
            {{"designer", "J. Smith"}, {"location", "near Designer: Smith bridge"}},
            Written({"00"}, "00 Project: ; Subaccount: ;", "00 Designer: J. Smith; Detailer: ;",
                    "00 Location: near Designer: Smith bridge;")},
        DescriptionCase{"ValueStartingWithTheNextKeysName",
                        {"00B-17", "00 Designer: Detailer: K. Lee; Detailer: M. Ray;"},
                        {{"designer", "Detailer: K. Lee"}, {"detailer", "M. Ray"}},
                        Written({"00"}, "00 Project: ; Subaccount: ;",
                                "00 Designer: Detailer: K. Lee; Detailer: M. Ray;")},
        DescriptionCase{"ValueHoldingAKeysNameWithoutABlank",
                        {"00B-17", "00 Project: P-subaccount:7; Subaccount: 8;"},
                        {{"projectNumber", "P-subaccount:7"}, {"subaccount", "8"}},
                        Written({"00"}, "00 Project: P-subaccount:7; Subaccount: 8;")},
        // "Units:" sets the units wherever it stands, as the run takes them
        // (the key boxes refuse it); the value still comes back whole.
        DescriptionCase{
            "ValueHoldingUnitsSetsTheUnitsAsTheRunTakesThem",
            {"00B-17", "00 Location: Units: metric span;"},
            {{"Units", "Metric"}, {"location", "Units: metric span"}},
            Written({"00"}, "00 Project: ; Subaccount: ;", "00 Designer: ; Detailer: ;",
                    "00 Location: Units: metric span;", "00 Units: metric;", kMetricFirst)},
        DescriptionCase{
            "KeyAfterASemicolonWithoutABlankOrWithSeveral",
            {"00B-17", "00 Project: A;Subaccount: B;", "00 Designer: C;   Detailer: D;"},
            {{"projectNumber", "A"}, {"subaccount", "B"}, {"designer", "C"}, {"detailer", "D"}},
            Written({"00"}, "00 Project: A; Subaccount: B;", "00 Designer: C; Detailer: D;")},
        DescriptionCase{"KeyNameInAValueThatRunsToTheCardsEnd",
                        {"00B-17", Card("00", {{3, " Project: 12 Subaccount: 7"}}, 80)},
                        {{"projectNumber", "12 Subaccount: 7"}},
                        Written({"00"}, "00 Project: 12 Subaccount: 7; Subaccount: ;")},
        DescriptionCase{"IdentifierKeepsItsBlanks",
                        {" 0  B 17"},
                        {{"ticked", "False"}, {"structureId", "  B 17    "}},
                        Written({"00"}, "00 Project: ; Subaccount: ;", "00 Designer: ; Detailer: ;",
                                "00 Location: ;", "00 Units: feet;", "00  B 17    ")}),
    testsupport::CaseName());

// A value holding a key's name, as it may be typed into one of the five key
// boxes: the name at the start of the value or in its middle, with or without
// a blank after it, in the key's letter case or in lower case, in a deck of
// either units (the value names the other units after the name). The boxes
// refuse "Units:", which sets the units wherever it stands.
struct KeyNameCase {
    std::string name;
    // A pointer to a member of Description, so one case can aim at any of the five boxes.
    std::string Description::*box;
    // The text put into the box. It names the units the deck does not use, so a value taken for a
    // units card would change the units and fail the check at the end.
    std::string value;
    // The deck's units: true for metric, false for English.
    bool metric;
};

// Builds 5 boxes × 5 key names × 3 placements × 2 blank choices × 2 unit systems = 300 cases. For
// example, box Project, key Detailer, InTheMiddleLowerCase, no blank, metric gives the value "near
// detailer:feet span" and the name "Project_Detailer_InTheMiddleLowerCase_NoBlank_Metric".
std::vector<KeyNameCase> KeyNameCases() {
    const std::vector<std::pair<std::string, std::string Description::*>> boxes = {
        {"Project", &Description::projectNumber},
        {"Subaccount", &Description::subaccount},
        {"Designer", &Description::designer},
        {"Detailer", &Description::detailer},
        {"Location", &Description::location}};
    const std::vector<std::string> keys = {"Project", "Subaccount", "Designer", "Detailer",
                                           "Location"};
    std::vector<KeyNameCase> cases;
    for (const auto& [boxName, box] : boxes)
        for (const std::string& key : keys)
            for (const char* placement : {"AtStart", "InTheMiddle", "InTheMiddleLowerCase"})
                for (bool blank : {true, false})
                    for (bool metric : {false, true}) {
                        std::string named = key + ":";
                        // Only the third placement is lowered. "AtStart" and "InTheMiddle" keep
                        // the key's own letter case.
                        if (std::string_view(placement) == "InTheMiddleLowerCase")
                            for (char& c : named) c = static_cast<char>(std::tolower(c));
                        // A metric deck gets "feet" and an English deck gets "metric": always the
                        // opposite of the deck's units.
                        const std::string after =
                            (blank ? " " : "") + std::string(metric ? "feet" : "metric") + " span";
                        const std::string value = std::string_view(placement) == "AtStart"
                                                      ? named + after
                                                      : "near " + named + after;
                        // Each combination of loop values gives a distinct name, which becomes the
                        // test's name.
                        const std::string name = boxName + "_" + key + "_" + placement +
                                                 (blank ? "_Blank_" : "_NoBlank_") +
                                                 (metric ? "Metric" : "English");
                        cases.push_back({name, box, value, metric});
                    }
    return cases;
}

class KeyNameInAValue : public ::testing::TestWithParam<KeyNameCase> {};

// The value is written whole and read back whole; every other box and the
// units stay as they were.
TEST_P(KeyNameInAValue, ComesBackWholeAndLeavesTheOtherBoxes) {
    const KeyNameCase& c = GetParam();
    // Every box gets its own non-empty text, so a value read into the wrong box, or cut and
    // spilled into the next one, changes some control.
    DeckModel deck;
    deck.metric = c.metric;
    deck.ticks.description = true;
    deck.description.structureId = "B-17      ";
    deck.description.projectNumber = "P-1";
    deck.description.subaccount = "S-2";
    deck.description.designer = "J. Smith";
    deck.description.detailer = "K. Lee";
    deck.description.location = "Mill Creek";
    // Overwrites just the box under test through the member pointer.
    deck.description.*c.box = c.value;
    const WrittenCards written = WriteDescriptionCards(deck);
    ASSERT_TRUE(written.ok());
    // A key card writes ": " before a value and ";" after it. The value must appear whole, with
    // this frame, on exactly one written line.
    const std::string whole = " " + c.value + ";";
    EXPECT_EQ(std::count_if(
                  written.lines.begin(), written.lines.end(),
                  [&](const std::string& line) { return line.find(whole) != std::string::npos; }),
              1);

    DeckModel again;
    ReadAll(again, written.lines);
    // Reading back must fill the same box with the same text. The remaining controls, units and
    // tick included, must match the deck that was written, and writing again must give the same
    // lines.
    EXPECT_EQ(again.description.*c.box, c.value);
    EXPECT_EQ(ControlTexts(again, Form::Description), ControlTexts(deck, Form::Description));
    EXPECT_EQ(WriteDescriptionCards(again).lines, written.lines);
}

INSTANTIATE_TEST_SUITE_P(Table, KeyNameInAValue, ::testing::ValuesIn(KeyNameCases()),
                         testsupport::CaseName());

// A free-text card holding the units key is a description line when read;
// saved, it would set the units of the deck's run: it is named, and the
// group is not written.
TEST(DescriptionRead, FreeTextHoldingUnitsStaysTextAndIsNotSavedAgain) {
    DeckModel deck;
    // The units come from the metric first card. The free-text line, whose "units:" follows a
    // comma rather than the start of the text or a ";", stays a description line.
    ReadAll(deck, {kMetricFirst, "00 span 2, units: 3"});
    EXPECT_EQ(ControlTexts(deck, Form::Description),
              WithDefaults({{"Units", "Metric"}, {"generalDescription", " span 2, units: 3"}}));
    const WrittenCards written = WriteDescriptionCards(deck);
    // The "units:" check ignores letter case, and naming the line is the group's only failure.
    // Lines are counted from 1 among the description lines.
    ASSERT_EQ(written.failures.size(), 1u);
    EXPECT_EQ(written.failures[0].Message(),
              "Cannot write card 00, General Description line 1: \" span 2, units: 3\" holds "
              "\"Units:\", which sets the units of the deck's run wherever it stands: reword it.");
}

// Description lines that the reader would take for key cards, or that hold
// the units key, are each named; the others are written.
TEST(DescriptionWrite, LinesReadBackOtherwiseAreEachNamed) {
    DeckModel deck;
    deck.description.structureId = "B-17";
    deck.description.generalDescription = {"SPAN OVER CREEK", "Location: see sheet 2",
                                           "  project: 7",    "LIVE LOAD HL-93; Units: metric tons",
                                           "units metric",    "Ring road, Location: bay 4"};
    const WrittenCards written = WriteDescriptionCards(deck);
    std::vector<std::string> named;
    for (const WriteFailure& failure : written.failures) named.push_back(failure.Message());
    const std::string key =
        "\" begins with a key of the boxes above and would be read back into its box: reword it.";
    EXPECT_EQ(named,
              (Lines{"Cannot write card 00, General Description line 2: \"Location: see "
                     "sheet 2" +
                         key,
                     "Cannot write card 00, General Description line 3: \"  project: 7" + key,
                     "Cannot write card 00, General Description line 4: \"LIVE LOAD "
                     "HL-93; Units: metric tons\" holds \"Units:\", which sets the units "
                     "of the deck's run wherever it stands: reword it."}));
    // Named lines are left out and the rest keep their order. Written lines get "00" with no blank
    // added, unlike the leading blank a read keeps.
    EXPECT_EQ(written.lines,
              Written({"00SPAN OVER CREEK", "00units metric", "00Ring road, Location: bay 4"}));
}

TEST(DescriptionWrite, EmptyFormWritesTheFirstCardKeyCardsAndOneEmptyLine) {
    DeckModel deck;
    // An empty identifier is written as ten blanks after "00", giving a 12-character first card.
    // An English deck gets no column-80 mark, and the one empty "00" description line is written.
    EXPECT_EQ(WriteDescriptionCards(deck).lines,
              (Lines{"00          ", "00 Units: feet;", "00 Project: ; Subaccount: ;",
                     "00 Designer: ; Detailer: ;", "00 Location: ;", "00"}));
}

TEST(DescriptionWrite, LongIdentifierIsCutToTenCharactersMetricMarkStaysInPlace) {
    DeckModel deck;
    deck.metric = true;
    deck.description.structureId = "BRIDGE-0001-A";
    std::string first = WriteDescriptionCards(deck).lines.at(0);
    EXPECT_EQ(first, Card("00", {{3, "BRIDGE-000"}, {80, "M"}}));
    EXPECT_EQ(first.size(), 80u);
}

TEST(DescriptionWrite, TypedLinesAreOneCardEachAndControlCharactersAreBlanks) {
    DeckModel deck;
    // Splits at "\r\n" and "\n". The trailing line break adds no empty line, so there are three
    // lines, and with the five key cards and "tab\there" the group has nine.
    deck.description.generalDescription = SplitTypedLines("one\r\ntwo\nthree\r\n");
    deck.description.generalDescription.push_back("tab\there");
    // The literal is split so that the 7 is not read as part of the \x01 hex escape. The control
    // character is written as a blank, giving "P 7".
    deck.description.projectNumber =
        "P\x01"
        "7";
    Lines lines = WriteDescriptionCards(deck).lines;
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[2], "00 Project: P 7; Subaccount: ;");
    EXPECT_EQ(Lines(lines.begin() + 5, lines.end()),
              (Lines{"00one", "00two", "00three", "00tab here"}));
}

TEST(DescriptionWrite, KeyValuesAreWrittenWholeAndASemicolonCutsThemOnReading) {
    DeckModel deck;
    // The writer does not reject a ";" inside a key value. Reading stops the value at the first
    // ";", so "A;B" comes back as "A".
    deck.description.projectNumber = "A;B";
    Lines lines = WriteDescriptionCards(deck).lines;
    EXPECT_EQ(lines.at(2), "00 Project: A;B; Subaccount: ;");
    DeckModel again;
    ReadAll(again, lines);
    EXPECT_EQ(again.description.projectNumber, "A");
}

TEST(DescriptionRead, DescriptionLinesAreAppendedToWhatTheFormHolds) {
    DeckModel deck;
    // A form that already holds lines keeps them: a read card adds its text, with its leading
    // blank, after them.
    deck.description.generalDescription = {"EARLIER"};
    CollectedWarnings warnings;
    ReadDescriptionCard(deck, "00 LATER", warnings);
    EXPECT_EQ(deck.description.generalDescription, (Lines{"EARLIER", " LATER"}));
}

}  // namespace

}  // namespace quillon::editor::test
