// Reading whole deck files: which step takes which card, the rows the forms
// grow to, the counters, the ticks, the units of the run and the one warning
// for the cards that are not kept; failures that leave the model alone.
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "CardTestSupport.hpp"
#include "DeckFileTestSupport.hpp"
#include "editor/deck/DeckReader.hpp"
#include "editor/deck/DeckWriter.hpp"
#include "testsupport/CaseName.hpp"
#include "testsupport/SystemText.hpp"

namespace quillon::editor::test {

namespace {

// Cards of the sample bridge (samples/bridge.dat); the texts their fields
// show are worked from the deck columns by hand below.
const std::string kFirst = "00BR 47-0317";
// A description card: the general description is its columns from 3 on, with the leading blank
// kept, as the ShortFirstCardIsEnglish case shows (" SPAN OVER CREEK").
const std::string kText = "00 SPAN OVER CREEK";
// Column 3 "R"; PI station 13-23 "   25000000" with 4 decimals: 25+00.0000.
const std::string k01 = "01R 28300000   25000000 4000000 20000 20000";
// Grade in 3-11 "  3000000" with 6 decimals: 3.
const std::string k02 =
    "02  3000000 30000   245000  6325000 30000 20000   320000  6156250 20000  1000000";
// Crown "C"; cross slope 4-8 "  200" with 4 decimals: 0.02.
const std::string k03 = "03C  2000600";
// Station 3-11 "   308000" with 2 decimals: 30+80.00; slopes -0.02 and -0.03.
const std::string kOverride = "03   308000 -200 -300";
// Reference station 3-13 "   23500000" with 4 decimals: 23+50.0000.
const std::string k04 =
    "04   235000000R10000000111                                   19000000   31000000";
// Begin station 3-9 "   2350" with no decimals.
const std::string k08 = "08   2350   2650    4000 -220000 -120000       0  120000  220000";
// A 99 card. The reader passes over it wherever it stands and counts it into a single
// NotKept("99", ...) warning, which names the line of the first one.
const std::string kComment = "99 line set 1: reference line, girders, bents, dead load";

// A girder line of type 0 measured normal to the horizontal control.
std::string Girder(const std::string& description) {
    // Column 3 holds line type 0, column 12 the initial offset type 4 and column 30 on the
    // description. The reader shows the description padded to 20 columns and shows type 4 as
    // "Norm. from HCL" (see TwentyFiveGirderLines).
    return Card("05", {{3, "0"}, {12, "4"}, {30, description}});
}
// A bent line at distance 0 with its skew direction given.
std::string Bent(const std::string& description) {
    // Columns 3-10 hold distance 0, column 11 distance type 0 and column 12 the skew direction L.
    // The description starts at column 29 and is shown padded to 10 columns.
    return Card("06", {{3, "       0"}, {11, "0"}, {12, "L"}, {29, description}});
}
// Dead-load deflections of girder `girder` in the span of bent `bent`.
std::string DeadLoadCard(const std::string& girder, const std::string& bent) {
    // One-letter codes put the girder code in column 3 and the bent code in column 4. The
    // deflections follow from column 15 in 6-column fields with 3 implied decimals: "     0" is 0
    // and "   473" is deflection1, 0.473.
    return Card("07", {{3, girder + bent}, {15, "     0   473   886"}});
}

// The cases append text after Deck(...) to make a last line with no line end
// (LastLineIsAnOverride), so each line Deck writes is ended.
std::string Deck(const std::vector<std::string>& lines) { return LinesText(lines); }

// resize pads a shorter text with blanks and cuts a longer one to `width`. Form controls show a
// text field at its full column width.
std::string Padded(const std::string& text, size_t width) {
    std::string padded = text;
    padded.resize(width, ' ');
    return padded;
}

std::string NotKept(const std::string& type, int count, int line) {
    const std::string why =
        " (the editor holds one line set of one problem, and no comment cards); a saved deck "
        "leaves ";
    // Only a count of exactly 1 takes the singular wording ("card is", "it out"). Every other
    // count, 0 included, takes the plural.
    if (count == 1)
        return "Warning: (" + type + ") 1 card is not kept, at line " + std::to_string(line) + why +
               "it out.";
    return "Warning: (" + type + ") " + std::to_string(count) +
           " cards are not kept, the first at line " + std::to_string(line) + why + "them out.";
}

// A control of a form (of a row, for a row form) and the text it shows.
struct Filled {
    // The form whose control texts ControlTexts returns.
    Form form;
    // Row index within a row form. The single-record forms use 0.
    int row;
    // Control name as ControlTexts reports it. Shown fails the case if no control has this name.
    std::string control;
    // The exact text the control shows, blanks included.
    std::string text;
};

// One deck file and the whole model state expected after reading it.
struct ReaderCase {
    // Used by PrintTo and CaseName, so a failing case is reported by this name.
    const char* name;
    std::string deck;             // the file's bytes
    std::string ticks;            // Data Entry items 00 to 08 in order: "x" ticked, "." not
    // Rows a form holds are not the rows in use. They stay at kDesignRows unless the deck needs
    // more; the counters below tell how many rows the deck filled.
    std::array<size_t, 4> rows;   // override, girder-line, bent-line and dead-load rows held
    std::array<int, 3> counters;  // GirderLineCount, BentLineCount, DeadLoadCount
    std::vector<Filled> filled;
    std::vector<std::string> warnings;
};

// Lets gtest print a parameter by its name instead of dumping the deck bytes.
void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }

// Yields one character per tick, in the order of the ticks strings of the cases. Example:
// ".xx......" means only horizontal and vertical are ticked.
std::string Ticks(const DataEntryTicks& t) {
    std::string text;
    for (bool tick : {t.description, t.horizontal, t.vertical, t.crossTrans, t.refLine,
                      t.girderLine, t.bentLine, t.deadLoad, t.roadAppr})
        text += tick ? 'x' : '.';
    return text;
}

// Looks the control up by name among the texts of the form and row. If it is missing, ADD_FAILURE
// fails the test without stopping it, and the empty return lets the remaining checks still run.
std::string Shown(const DeckModel& deck, const Filled& filled) {
    for (const auto& [control, text] : ControlTexts(deck, filled.form, filled.row))
        if (control == filled.control) return text;
    ADD_FAILURE() << "no control " << filled.control;
    return {};
}

// Dead-load codes: the cards generated below take their girder and bent codes from here.
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Calls `card` with 0 to count-1 in that order, so generated cards follow the file's line order.
std::vector<std::string> Many(std::size_t count,
                              const std::function<std::string(std::size_t)>& card) {
    std::vector<std::string> cards;
    for (std::size_t i = 0; i < count; ++i) cards.push_back(card(i));
    return cards;
}

// Concatenates the parts in order into one list of deck lines.
std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> lines;
    for (const auto& part : parts) lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

// Rows a fresh model holds: 6 override rows, then 20 each of girder lines, bent lines and dead
// loads. Reading grows a form only past these sizes; 25 girder cards give {6, 25, 20, 20}.
const std::array<size_t, 4> kDesignRows = {6, 20, 20, 20};

// Table-driven: each ReaderCase is written to a file, read into an empty model and compared in
// full.
class DeckReaderSteps : public ::testing::TestWithParam<ReaderCase> {
protected:
    // Temporary folder of each test, so every case writes its own deck.dat.
    TempFolder folder_;
};

TEST_P(DeckReaderSteps, FillsTheFormsFromTheCardsOfEachStep) {
    const ReaderCase& c = GetParam();
    const auto path = folder_.path() / "deck.dat";
    // The deck goes to disk as raw bytes, so CR, CRLF and a missing last line end reach the reader
    // unchanged.
    WriteFile(path, c.deck);
    // A fresh model, so every tick, row and counter checked comes from this deck alone.
    DeckModel deck;
    CollectedWarnings warnings;
    DeckFileResult result = ReadInputFile(path, deck, warnings);
    // Stops here on a failed read, since the checks below would then only see an untouched model.
    ASSERT_TRUE(result.ok) << result.reason;

    EXPECT_EQ(Ticks(deck.ticks), c.ticks);
    // rows[0..3] and counters[0..2] are checked in the order the ReaderCase fields document.
    EXPECT_EQ(deck.crossTrans.overrides.size(), c.rows[0]);
    EXPECT_EQ(deck.girderLine.rows.size(), c.rows[1]);
    EXPECT_EQ(deck.bentLine.rows.size(), c.rows[2]);
    EXPECT_EQ(deck.deadLoad.rows.size(), c.rows[3]);
    EXPECT_EQ(deck.girderLineCount, c.counters[0]);
    EXPECT_EQ(deck.bentLineCount, c.counters[1]);
    EXPECT_EQ(deck.deadLoadCount, c.counters[2]);
    // Only the listed controls are checked. Any other control may show anything.
    for (const Filled& filled : c.filled)
        EXPECT_EQ(Shown(deck, filled), filled.text) << filled.control << " of row " << filled.row;
    // Compares the full list, so an extra, missing or reworded warning fails the case, as does a
    // change of order.
    EXPECT_EQ(warnings.warnings, c.warnings);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DeckReaderSteps,
    ::testing::Values(
        ReaderCase{
            "EmptyFile",
            "",
            ".........",
            kDesignRows,
            {0, 0, 0},
            {{Form::Description, 0, "structureId", ""}, {Form::Description, 0, "Units", "English"}},
            {}},
        ReaderCase{"OneLine",
                   Deck({kFirst}),
                   ".........",
                   kDesignRows,
                   {0, 0, 0},
                   {{Form::Description, 0, "structureId", "BR 47-0317"},
                    {Form::Description, 0, "Units", "English"},
                    {Form::Description, 0, "generalDescription", ""}},
                   {}},
        // Column 80 of a short card reads as a blank: English.
        ReaderCase{"ShortFirstCardIsEnglish",
                   Deck({"00AB", kText}),
                   "x........",
                   kDesignRows,
                   {0, 0, 0},
                   {{Form::Description, 0, "structureId", Padded("AB", 10)},
                    {Form::Description, 0, "Units", "English"},
                    {Form::Description, 0, "generalDescription", " SPAN OVER CREEK"}},
                   {}},
        // "m" marks a metric deck like "M"; the 01 card then has 5 decimals
        // on its PI station (13-23 "  125000000": 1250.00000 m = 1+250.00000).
        ReaderCase{"LowerCaseMInColumn80IsMetric",
                   Deck({Card("00", {{3, "M-1"}, {80, "m"}}), "01R 30153000  125000000"}),
                   ".x.......",
                   kDesignRows,
                   {0, 0, 0},
                   {{Form::Description, 0, "structureId", Padded("M-1", 10)},
                    {Form::Description, 0, "Units", "Metric"},
                    {Form::Horizontal, 0, "piStation", "1+250.00000"}},
                   {}},
        // A units card alone marks the run metric, and a marked deck stays
        // metric whatever its units card says: the converter's rule.
        ReaderCase{"UnitsCardAloneMakesTheDeckMetric",
                   Deck({"00M-2", "00 Units: metric;", "01R 30153000  125000000"}),
                   "xx.......",
                   kDesignRows,
                   {0, 0, 0},
                   {{Form::Description, 0, "Units", "Metric"},
                    {Form::Horizontal, 0, "piStation", "1+250.00000"}},
                   {}},
        ReaderCase{"MetricMarkHoldsAgainstAUnitsCardInFeet",
                   Deck({Card("00", {{3, "M-3"}, {80, "M"}}), "00 Units: feet;",
                         "01R 30153000  125000000"}),
                   "xx.......",
                   kDesignRows,
                   {0, 0, 0},
                   {{Form::Description, 0, "Units", "Metric"},
                    {Form::Description, 0, "generalDescription", ""},
                    {Form::Horizontal, 0, "piStation", "1+250.00000"}},
                   {}},
        ReaderCase{"NoDescriptionCards",
                   Deck({kFirst, k01, k02}),
                   ".xx......",
                   kDesignRows,
                   {0, 0, 0},
                   {{Form::Horizontal, 0, "direction", "Right"},
                    {Form::Horizontal, 0, "piStation", "25+00.0000"},
                    {Form::Vertical, 0, "gradeIn", "3"}},
                   {}},
        // Without a 00 card the first line is no structure identifier: it is
        // offered to the next steps.
        ReaderCase{"NoFirstCard",
                   Deck({k01, k02}),
                   ".xx......",
                   kDesignRows,
                   {0, 0, 0},
                   {{Form::Description, 0, "structureId", ""},
                    {Form::Horizontal, 0, "piStation", "25+00.0000"},
                    {Form::Vertical, 0, "gradeIn", "3"}},
                   {}},
        ReaderCase{"NoHorizontalCard",
                   Deck({kFirst, kText, k02, k03}),
                   "x.xx.....",
                   kDesignRows,
                   {0, 0, 0},
                   {{Form::Horizontal, 0, "piStation", ""},
                    {Form::Vertical, 0, "gradeIn", "3"},
                    {Form::CrossTrans, 0, "crownType", "C"}},
                   {}},
        // The 03 card is no 02 card: nothing is read shifted.
        ReaderCase{"NoVerticalCard",
                   Deck({kFirst, k01, k03, kOverride, k04}),
                   ".x.xx....",
                   kDesignRows,
                   {0, 0, 0},
                   {{Form::Vertical, 0, "gradeIn", ""},
                    {Form::CrossTrans, 0, "crownType", "C"},
                    {Form::CrossTrans, 0, "nominalCrossSlope", "0.02"},
                    {Form::OverrideRow, 0, "station", "30+80.00"},
                    {Form::RefLine, 0, "referenceStation", "23+50.0000"}},
                   {}},
        ReaderCase{"CommentLineIsSkipped",
                   Deck({kFirst, kComment, k01}),
                   ".x.......",
                   kDesignRows,
                   {0, 0, 0},
                   {{Form::Horizontal, 0, "piStation", "25+00.0000"}},
                   {NotKept("99", 1, 2)}},
        ReaderCase{"CommentLinesAmongRowsAreSkipped",
                   Deck({kFirst, k04, Girder("G1"), kComment, Girder("G2"), kComment}),
                   "....xx...",
                   kDesignRows,
                   {2, 0, 0},
                   {{Form::GirderLine, 1, "description", Padded("G2", 20)}},
                   {NotKept("99", 2, 4)}},
        ReaderCase{"TrailingBlankLines",
                   Deck({kFirst, k01, "", "   ", ""}),
                   ".x.......",
                   kDesignRows,
                   {0, 0, 0},
                   {{Form::Horizontal, 0, "piStation", "25+00.0000"}},
                   {}},
        ReaderCase{"BlankLineBetweenRows",
                   Deck({kFirst, k04, Girder("G1"), "", Girder("G2")}),
                   "....xx...",
                   kDesignRows,
                   {2, 0, 0},
                   {{Form::GirderLine, 1, "description", Padded("G2", 20)}},
                   {}},
        // The last line has no line end.
        ReaderCase{"LastLineIsAnOverride",
                   Deck({kFirst, k01, k02, k03, kOverride}) + kOverride,
                   ".xxx.....",
                   kDesignRows,
                   {0, 0, 0},
                   {{Form::OverrideRow, 0, "station", "30+80.00"},
                    {Form::OverrideRow, 1, "station", "30+80.00"},
                    {Form::OverrideRow, 1, "leftSlope", "-0.02"},
                    {Form::OverrideRow, 1, "rightSlope", "-0.03"},
                    {Form::OverrideRow, 2, "station", ""}},
                   {}},
        ReaderCase{"CrLfAndLoneCrEndLines",
                   kFirst + "\r\n" + k01 + "\r" + k02 + "\r\n",
                   ".xx......",
                   kDesignRows,
                   {0, 0, 0},
                   {{Form::Description, 0, "structureId", "BR 47-0317"},
                    {Form::Horizontal, 0, "piStation", "25+00.0000"},
                    {Form::Vertical, 0, "gradeIn", "3"}},
                   {}},
        ReaderCase{"SecondLineSetIsNotKept",
                   Deck({kFirst, k04, Girder("G1"), Bent("ABUT 1"), DeadLoadCard("E", "A"), k04,
                         Girder("G9"), Bent("ABUT 9"), DeadLoadCard("E", "Z"), k08}),
                   "....xxxx.",
                   kDesignRows,
                   {1, 1, 1},
                   {{Form::GirderLine, 0, "description", Padded("G1", 20)},
                    {Form::GirderLine, 1, "description", ""},
                    {Form::BentLine, 0, "description", Padded("ABUT 1", 10)},
                    {Form::DeadLoad, 0, "bentLineCode", "A"},
                    {Form::RoadAppr, 0, "beginStructure", ""}},
                   {NotKept("04", 5, 6)}},
        ReaderCase{"SecondRoadApproachCardIsNotKept",
                   Deck({kFirst, k04, k08, k08}),
                   "....x...x",
                   kDesignRows,
                   {0, 0, 0},
                   {{Form::RoadAppr, 0, "beginStructure", "23+50.0"}},
                   {NotKept("08", 1, 4)}},
        // A file that is no deck: the card type of its first line names its
        // control characters by their codes, so that the warning reads.
        ReaderCase{"ControlCharactersOfAFileThatIsNoDeckAreNamedByTheirCodes",
                   Deck({std::string("\x05\x00"
                                     "ELF",
                                     5),
                         "\x7F\xB0 more"}),
                   ".........",
                   kDesignRows,
                   {0, 0, 0},
                   {},
                   {NotKept("<05><00>", 2, 1)}},
        ReaderCase{"CardOutOfOrderEndsTheDeck",
                   Deck({kFirst, k04, Bent("ABUT 1"), Girder("G1"), DeadLoadCard("E", "A")}),
                   "....x.x..",
                   kDesignRows,
                   {0, 1, 0},
                   {{Form::BentLine, 0, "description", Padded("ABUT 1", 10)},
                    {Form::GirderLine, 0, "description", ""}},
                   {NotKept("05", 2, 4)}},
        // The design rows hold 20 girder lines; rows 20-24 are added.
        ReaderCase{"TwentyFiveGirderLines",
                   Deck(Joined(
                       {{kFirst, k04},
                        Many(25, [](std::size_t i) { return Girder("G" + std::to_string(i + 1)); }),
                        {k08}})),
                   "....xx..x",
                   {6, 25, 20, 20},
                   {25, 0, 0},
                   {{Form::GirderLine, 0, "description", Padded("G1", 20)},
                    {Form::GirderLine, 19, "description", Padded("G20", 20)},
                    {Form::GirderLine, 20, "description", Padded("G21", 20)},
                    {Form::GirderLine, 24, "description", Padded("G25", 20)},
                    {Form::GirderLine, 24, "initialOffsetType", "Norm. from HCL"},
                    {Form::RoadAppr, 0, "beginStructure", "23+50.0"}},
                   {}},
        ReaderCase{"OneHundredThirtyDeadLoadRows",
                   Deck(Joined({{kFirst, k04, Bent("ABUT 1")},
                                Many(130,
                                     [](std::size_t i) {
                                         // i % 26 cycles the girder code through A-Z, and i / 26
                                         // moves the bent code one letter per 26 cards. For i =
                                         // 129 that is 'Z' (129 % 26 = 25) and 'E' (129 / 26 = 4),
                                         // which are the codes checked on row 129; i / 26 never
                                         // passes 4.
                                         return DeadLoadCard(std::string(1, kLetters[i % 26]),
                                                             std::string(1, kLetters[i / 26]));
                                     })})),
                   "....x.xx.",
                   {6, 20, 20, 130},
                   {0, 1, 130},
                   {{Form::DeadLoad, 0, "girderCode", "A"},
                    {Form::DeadLoad, 129, "girderCode", "Z"},
                    {Form::DeadLoad, 129, "bentLineCode", "E"},
                    {Form::DeadLoad, 129, "deflection1", "0.473"}},
                   {}}),
    testsupport::CaseName());

// Tests that read real files into one model more than once.
class DeckReaderFiles : public ::testing::Test {
protected:
    // Temporary folder for the files these tests write and for the paths that are missing.
    TempFolder folder_;
};

// The model as a deck, to compare one model with another.
std::string Saved(const DeckModel& deck) { return LinesText(SavedLines(deck)); }

TEST_F(DeckReaderFiles, AnUnreadableDeckLeavesTheModelAsItWas) {
    DeckModel deck;
    CollectedWarnings warnings;
    // Fills the model from the sample so that a failed read has state it could disturb.
    ASSERT_TRUE(ReadInputFile(SourceFile("samples/bridge.dat"), deck, warnings).ok);
    // currentRow is not in the saved text, so it is set to a non-default value and checked on its
    // own afterwards.
    deck.girderLine.currentRow = 3;
    // The saved text stands for the whole model when compared.
    const std::string before = Saved(deck);

    // A path that does not exist. The reason is the system's text for ENOENT.
    DeckFileResult missing = ReadInputFile(folder_.path() / "missing.dat", deck, warnings);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.reason, testsupport::SystemText(ENOENT));
    // A folder given as the deck. The reason is the system's text for EISDIR.
    DeckFileResult folder = ReadInputFile(folder_.path(), deck, warnings);
    EXPECT_FALSE(folder.ok);
    EXPECT_EQ(folder.reason, testsupport::SystemText(EISDIR));

    // Both failures leave every saved field, the current row and the ticks as the sample read set
    // them.
    EXPECT_EQ(Saved(deck), before);
    EXPECT_EQ(deck.girderLine.currentRow, 3);
    EXPECT_TRUE(deck.ticks.roadAppr);
}

// Everything the first deck left (extra rows, ticks, the 08 card, the
// description lines, the units, the current rows) is gone once the second is
// read: the two are saved alike.
TEST_F(DeckReaderFiles, ASecondDeckIsReadIntoAResetModel) {
    const auto first = folder_.path() / "a.dat";
    // First deck: metric, with a description card and 22 girder lines, which grow that form past
    // 20. It also has a bent, a dead load and an 08 card, so it leaves much for the second read to
    // clear.
    WriteFile(first,
              Deck(Joined({{Card("00", {{3, "A"}, {80, "M"}}), kText, k01, k03, k04},
                           Many(22, [](std::size_t i) { return Girder("A" + std::to_string(i)); }),
                           {Bent("ABUT A"), DeadLoadCard("E", "A"), k08}})));
    const auto second = folder_.path() / "b.dat";
    // Second deck: an English first card, vertical, reference line and one girder line. It has no
    // description card and no 08 card.
    WriteFile(second, Deck({"00B", k02, k04, Girder("B1")}));

    DeckModel both;
    CollectedWarnings warnings;
    ASSERT_TRUE(ReadInputFile(first, both, warnings).ok);
    // A current row set between the reads; reading the second deck must put it back to 0.
    both.deadLoad.currentRow = 2;
    ASSERT_TRUE(ReadInputFile(second, both, warnings).ok);
    DeckModel fresh;
    // The same second deck read into a model never used before: the reference for what `both`
    // should hold.
    ASSERT_TRUE(ReadInputFile(second, fresh, warnings).ok);

    ASSERT_TRUE(WriteInputFile(folder_.path() / "both.dat", both, warnings).ok);
    ASSERT_TRUE(WriteInputFile(folder_.path() / "fresh.dat", fresh, warnings).ok);
    // Both saves are byte for byte alike, so nothing of the first deck survives in any saved
    // field.
    EXPECT_EQ(ReadFile(folder_.path() / "both.dat"), ReadFile(folder_.path() / "fresh.dat"));
    // Only vertical, reference line and girder line are ticked. The description and road approach
    // ticks left by the first deck are cleared.
    EXPECT_EQ(Ticks(both.ticks), "..x.xx...");
    // The 22 girder rows of the first deck go back to the 20 of a fresh model.
    EXPECT_EQ(both.girderLine.rows.size(), 20u);
    // The metric mark of the first deck does not carry over.
    EXPECT_FALSE(both.metric);
    EXPECT_EQ(both.deadLoad.currentRow, 0);
    // `warnings` gathered all three reads, so none of them warned.
    EXPECT_TRUE(warnings.warnings.empty());
}

}  // namespace

}  // namespace quillon::editor::test
