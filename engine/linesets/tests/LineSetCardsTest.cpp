// The 04-07 cards read into the line set's tables: every field and code, the
// skew of degrees, minutes and seconds, the fractional-point kinds, the
// dead-load markers and the cards beyond the limits of the tables.
#include <gtest/gtest.h>

#include "LineSetTestSupport.hpp"
#include "engine/linesets/LineSetCardFields.hpp"
#include "engine/problem/tests/EngineTestSupport.hpp"
#include "testsupport/CaseName.hpp"

namespace quillon::engine {
namespace {

using linesettest::Card;
using linesettest::CurvedAlignment;
using linesettest::Degrees;
using linesettest::LineSetRun;
using linesettest::NoSteps;
using linesettest::ReferenceCard;
using linesettest::StraightAlignment;

// A girder line whose column 3 "0" reads as a line parallel to the control and whose column 12 "4"
// reads as an initial offset normal from the control. It is reused as the one girder line in decks
// that test other cards.
const std::string kGirder = Card({{1, "05"}, {3, "0"}, {12, "4"}, {30, "GIRDER"}});
// A bent line at distance 50. with its code columns left blank. It is reused wherever a deck needs
// one bent line before its 07 cards.
const std::string kBent = Card({{1, "06"}, {3, "50."}, {29, "PIER"}});

// Columns 24, 25 and 26 hold "1", "2" and "1", which read as a skew from the control, a default
// bent skew parallel on the control and a back-tangent layout line. Column 30's "4" reverses both
// the stationing and the X axis. The five letters in 27-29 and 31-32 each set their option flag.
TEST(ReferenceLineCard, EveryFieldAsRead) {
    // L 30 15 30.00 is -(30 + (15 + 30/60)/60) = -30.258333 degrees.
    LineSetRun run(CurvedAlignment(), {Card({{1, "04"},
                                             {3, "1234.5678"},
                                             {14, "0"},
                                             {15, "L"},
                                             {16, "30"},
                                             {18, "15"},
                                             {20, "3000"},
                                             {24, "1"},
                                             {25, "2"},
                                             {26, "1"},
                                             {27, "X"},
                                             {28, "Y"},
                                             {29, "Z"},
                                             {30, "4"},
                                             {31, "A"},
                                             {32, "B"},
                                             {41, "100.5"},
                                             {50, "-20.25"}}),
                                       kGirder, kBent});
    // ASSERT rather than EXPECT, so that a failed run stops the test before the checks read a line
    // set that was never filled.
    ASSERT_TRUE(run.Run(NoSteps()));
    const ReferenceLine& r = run.LineSet().reference;
    // A station punched with its own decimal point is taken as punched; only point-less fields get
    // implied decimals.
    EXPECT_DOUBLE_EQ(r.cardStation, 1234.5678);
    // Worked: 30 seconds is 0.5 minute, 15.5 minutes is 0.258333 degree, and the "L" in column 15
    // negates the total. The tolerance absorbs the binary rounding of the repeated divisions.
    EXPECT_NEAR(Degrees(r.skew), -30.258333333333333, 1e-12);
    EXPECT_EQ(r.skewRespTo, SkewType::FromControl);
    // The default bent skew code is kept on the reference line's options and is also carried to
    // the line set itself, so both are checked.
    EXPECT_EQ(r.options.defaultBentSkew, DefaultBentSkew::ParallelOnControl);
    EXPECT_EQ(run.LineSet().defaultBentSkew, DefaultBentSkew::ParallelOnControl);
    EXPECT_EQ(r.layoutLineIs, LayoutLineIs::BackTangent);
    EXPECT_TRUE(r.options.breaksSegmentedLines);
    EXPECT_TRUE(r.options.suppressed);
    EXPECT_TRUE(r.options.patternShiftOffset);
    EXPECT_TRUE(r.xZeroPoints);
    EXPECT_TRUE(r.spareFlag);
    EXPECT_DOUBLE_EQ(r.transX, 100.5);
    EXPECT_DOUBLE_EQ(r.transY, -20.25);
    EXPECT_TRUE(r.decreasing);
    // The reversed X axis shows as -1 in the first component of the sign pair; the second stays 0.
    EXPECT_EQ(r.axisSign, Pair(-1.0, 0.0));
    // A card with every field filled and valid raises no fatal flag.
    EXPECT_FALSE(run.run.state.fatalFlag);
}

// The same fields as above, punched without decimal points, so each takes its implied decimals
// from its position.
TEST(ReferenceLineCard, ImpliedDecimalsOfStationSkewAndTransform) {
    // "   12345678" is 1234.5678; "1" "2" "345" in 16-23 is 1 degree 2
    // minutes 3.45 seconds; "12345" in 45-49 is 1.2345.
    LineSetRun run(CurvedAlignment(), {Card({{1, "04"},
                                             {3, "   12345678"},
                                             {16, " 1"},
                                             {18, " 2"},
                                             {20, " 345"},
                                             {24, "1"},
                                             {26, "1"},
                                             {45, "12345"}}),
                                       kGirder, kBent});
    // The run must succeed before the table values can be compared.
    ASSERT_TRUE(run.Run(NoSteps()));
    const ReferenceLine& r = run.LineSet().reference;
    // Eight digits with no point give four implied decimals: 12345678 becomes 1234.5678.
    EXPECT_DOUBLE_EQ(r.cardStation, 1234.5678);
    // Worked: 3.45 seconds is 0.0575 minute, 2.0575 minutes is 0.0342917 degree, so the skew is
    // 1.0342917 degrees. It is positive because column 15 has no "L".
    EXPECT_NEAR(Degrees(r.skew), 1.0 + (2.0 + 3.45 / 60.0) / 60.0, 1e-12);
    // The digits end at column 49 and take four implied decimals, so "12345" is 1.2345.
    EXPECT_DOUBLE_EQ(r.transX, 1.2345);
    // Columns 27-32 left blank set nothing.
    EXPECT_FALSE(r.options.breaksSegmentedLines);
    EXPECT_FALSE(r.options.suppressed);
    EXPECT_FALSE(r.options.patternShiftOffset);
    EXPECT_FALSE(r.xZeroPoints);
    EXPECT_FALSE(r.spareFlag);
}

// One code in column 30 of the reference card, with the stationing direction and X axis sign it
// must produce.
struct ReversedCase {
    const char* name;
    const char* column30;
    bool decreasing;
    double axis;
};

// Parameterised fixture over the column 30 cases listed below.
class ReversedLayoutLine : public ::testing::TestWithParam<ReversedCase> {};

// Blank, "0" and letters leave the layout line as it is; "2" reverses its
// stationing alone, "3" its X axis alone, any other digit or character
// ("-", ":") both.
TEST_P(ReversedLayoutLine, DecreasingFlagAndAxisSign) {
    const ReversedCase& c = GetParam();
    // Every case uses the same reference card except for column 30. A girder line and a bent line
    // complete the set.
    LineSetRun run(CurvedAlignment(),
                   {ReferenceCard("1200.", "0", "1", "1", {{30, c.column30}}), kGirder, kBent});
    ASSERT_TRUE(run.Run(NoSteps()));
    const ReferenceLine& r = run.LineSet().reference;
    // The stationing reversal and the axis sign are independent results of the one column, so each
    // is checked apart.
    EXPECT_EQ(r.decreasing, c.decreasing);
    // Only the X component of the sign pair can change; the Y component stays 0 for every code.
    EXPECT_EQ(r.axisSign, Pair(c.axis, 0.0));
}

// CaseName is passed as gtest's name generator, so each case is reported under its name field
// rather than a bare index.
INSTANTIATE_TEST_SUITE_P(Codes, ReversedLayoutLine,
                         ::testing::Values(ReversedCase{"Blank", " ", false, 1.0},
                                           ReversedCase{"Zero", "0", false, 1.0},
                                           ReversedCase{"One", "1", true, -1.0},
                                           ReversedCase{"Two", "2", true, 1.0},
                                           ReversedCase{"Three", "3", false, -1.0},
                                           ReversedCase{"Nine", "9", true, -1.0},
                                           ReversedCase{"Letter", "C", false, 1.0},
                                           ReversedCase{"LowerCaseLetter", "c", false, 1.0},
                                           ReversedCase{"Minus", "-", true, -1.0},
                                           ReversedCase{"Colon", ":", true, -1.0}),
                         quillon::testsupport::CaseName());

// Line one is type 0 with an offset type 4 initial offset and a type 0 terminal offset. Line two
// is type 4 with "30000" right-justified in its offset field and no decimal point.
TEST(GirderLineCard, EveryFieldAndTheEightCodes) {
    // Crown type A, so that the type 4 line is allowed.
    LineSetRun run({linesettest::kCurveCard, linesettest::kVerticalCard,
                    Card({{1, "03"}, {3, "A"}, {4, ".02"}})},
                   {ReferenceCard("1200.", "0", "1", "1"),
                    Card({{1, "05"},
                          {3, "0"},
                          {4, "-12.5"},
                          {12, "4"},
                          {21, "0"},
                          {22, "-10.5"},
                          {30, "GIRDER G1 "},
                          {40, "EXT LEFT"},
                          {50, "0"},
                          {52, "E"},
                          {53, "e"},
                          {54, "I"},
                          {55, "0"},
                          {57, "x"}}),
                    Card({{1, "05"}, {3, "4"}, {4, "   30000"}, {12, "4"}, {22, "12.5"}}), kBent});
    ASSERT_TRUE(run.Run(NoSteps()));
    const GirderLineTable& g = run.LineSet().girders;
    // The girder table holds only punched lines, so its size and Count agree. Compare the bent
    // table, whose Count includes the reference line in slot 1.
    ASSERT_EQ(g.lines.size(), 2u);
    EXPECT_EQ(g.Count(), 2);
    // Lines are numbered from 1 in the order of the cards.
    const GirderLine& one = g.Line(1);
    EXPECT_EQ(one.lineType, GirderLineType::ParallelToControl);
    EXPECT_DOUBLE_EQ(one.initialOffset, -12.5);
    EXPECT_EQ(one.initialOffsetType, OffsetType::NormalFromControl);
    // For this type 0 line the shift is punched in inches and stored in feet: -10.5 / 12 = -0.875.
    EXPECT_DOUBLE_EQ(one.elevationShift, -10.5 / 12.0);  // inches to feet
    EXPECT_EQ(one.description[0], "GIRDER G1 ");
    // The second description field is padded with blanks to ten characters, as the first already
    // is.
    EXPECT_EQ(one.description[1], "EXT LEFT  ");
    EXPECT_TRUE(one.baseLine);  // a "0" punch counts as set
    EXPECT_FALSE(one.chordOfLayout);
    EXPECT_EQ(one.exteriorDesignation, CodePunchOf('E'));
    // A lower-case letter reads as the upper-case code.
    EXPECT_EQ(one.xTypeRequest, CodePunchOf('E'));  // "e"
    // No column of this card reads as an X point request, so it stays 0.
    EXPECT_EQ(one.xPointRequest, 0);
    EXPECT_EQ(one.deadLoadLetter, CodePunchOf('I'));
    EXPECT_TRUE(one.camberDiagram);    // "0"
    EXPECT_TRUE(one.suppressListing);  // "x"
    EXPECT_FALSE(one.constantOffset);
    const GirderLine& two = g.Line(2);
    // The field's four implied decimals turn 30000 into 3.0000.
    EXPECT_DOUBLE_EQ(two.initialOffset, 3.0);    // "30000" with four implied decimals
    EXPECT_DOUBLE_EQ(two.elevationShift, 12.5);  // a type 4 line keeps it as punched
    // The table records which line types were read. A type 4 line sets this flag; no type 1 or 3
    // line is present, so the other two stay false.
    EXPECT_TRUE(g.offsetVariesWithSuperRead);
    EXPECT_FALSE(g.segmentedRead);
    EXPECT_FALSE(g.flaredRead);
}

// Column 11 "0" puts the distance on the control, and column 21 "1" measures the skew from it.
// Columns 13-20 hold 10 degrees, 30 minutes and "1500" seconds (15.00 with two implied decimals).
// Column 22's " 5" asks for five equal parts. An 07 card ends the set.
TEST(BentLineCard, EveryFieldAndTheSkew) {
    LineSetRun run(CurvedAlignment(), {ReferenceCard("1200.", "0", "1", "1"), kGirder,
                                       Card({{1, "06"},
                                             {3, "   90.25"},
                                             {11, "0"},
                                             {12, "L"},
                                             {13, "10"},
                                             {15, "30"},
                                             {17, "1500"},
                                             {21, "1"},
                                             {22, "  5"},
                                             {29, "*CL PIER 2"},
                                             {39, "X X "},
                                             {43, "AB"}}),
                                       Card({{1, "07"}, {3, "EA"}})});
    // The run must succeed before the bent table is read.
    ASSERT_TRUE(run.Run(NoSteps()));
    const BentLineTable& b = run.LineSet().bents;
    // Count is 2: slot 1 holds the reference line (checked at the end) and slot 2 the one punched
    // bent line.
    ASSERT_EQ(b.Count(), 2);
    const BentLine& bent = b.Slot(2);
    EXPECT_DOUBLE_EQ(bent.distance, 90.25);
    EXPECT_EQ(bent.distanceType, DistanceType::OnControl);
    EXPECT_EQ(bent.skewType, SkewType::FromControl);
    // Worked: 15 seconds is 0.25 minute, 30.25 minutes is 0.504167 degree, and the "L" in column
    // 12 negates the 10.504167 degrees.
    EXPECT_NEAR(Degrees(bent.skew), -(10.0 + (30.0 + 15.0 / 60.0) / 60.0), 1e-12);
    EXPECT_EQ(bent.designation.description, " CL PIER 2");  // the leading "*" becomes a blank
    // Of "X X " in columns 39-42, the punches in 39 and 41 set the girder-line break and the chord
    // layout line; the blanks in 40 and 42 leave the other two options unset.
    EXPECT_TRUE(bent.options.breakGirderLines);
    EXPECT_FALSE(bent.options.flaredGirderOffsets);
    EXPECT_TRUE(bent.options.chordLayoutLine);
    EXPECT_FALSE(bent.options.suppressListing);
    // Column 43's "A" selects the girder lines with the same character. Column 44's "B" is the
    // dead-load letter.
    EXPECT_EQ(bent.designation.selection,
              (GirderSelection{SelectionKind::SameCharacterLines, CodePunchOf('A')}));
    EXPECT_EQ(bent.designation.deadLoadLetter, CodePunchOf('B'));
    // Columns 45 and 46 are blank, so the bent neither defines a letter nor hangs on one.
    EXPECT_FALSE(bent.designation.definesLetter);
    EXPECT_FALSE(bent.hangsOn.punched);
    EXPECT_FALSE(bent.hangsOn.letter);
    EXPECT_EQ(bent.designation.bentTypeCode, BentTypeCode::None);
    EXPECT_EQ(bent.designation.fractionalPointKind, FractionalPointKind::EqualParts);
    EXPECT_TRUE(bent.noBreak);  // column 39 punched, but column 43 selects an intersection
    EXPECT_EQ(b.Slot(1).designation.description, kReferenceLineName);
}

// Columns 43-47 read into their codes as the card is read: the girder
// selection (blank every line, "*" none), the dead-load, defining and
// hanging letters (a "0" in column 46 hangs on no letter, yet it is
// punched) and the bent type.
TEST(BentLineCard, EachCodeColumnReadsAsItsCode) {
    // Each case holds the five characters of columns 43-47, in order: girder selection, dead-load
    // letter, defining letter, hanging letter and bent type. Beside them stand the codes each
    // character must read as.
    const struct {
        const char* columns43to47;
        GirderSelection selection;
        CodePunch deadLoad;
        CodePunch defines;
        bool hangs;
        CodePunch hangsOn;
        BentTypeCode type;
    } cases[] = {
        {"     ", {SelectionKind::AllGirderLines, {}}, {}, {}, false, {}, BentTypeCode::None},
        {"*BE0b",
         {SelectionKind::NoGirderLine, {}},
         CodePunchOf('B'),
         CodePunchOf('E'),
         true,
         {},
         BentTypeCode::B},
        {"0 aAs",
         {SelectionKind::OtherCharacterLines, {}},
         {},
         CodePunchOf('A'),
         true,
         CodePunchOf('A'),
         BentTypeCode::S},
        {"a1 1S",
         {SelectionKind::SameCharacterLines, CodePunchOf('A')},
         CodePunchOf('1'),
         {},
         true,
         CodePunchOf('1'),
         BentTypeCode::S},
        {"1zZ X",
         {SelectionKind::SameCharacterLines, CodePunchOf('1')},
         CodePunchOf('Z'),
         CodePunchOf('Z'),
         false,
         {},
         BentTypeCode::None},
        {"-#/[b",
         {SelectionKind::SameCharacterLines, CodePunchOf('-')},
         CodePunchOf('*'),
         CodePunchOf('['),
         true,
         CodePunchOf('#'),
         BentTypeCode::B},
    };
    // SCOPED_TRACE tags any failure with the five columns of its case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.columns43to47);
        // The bent card is read on its own, outside a run, so the codes are checked exactly as the
        // reader leaves them.
        BentLine bent;
        // None of these punches makes the read fail; each is taken into a code, whatever it is.
        EXPECT_FALSE(ReadBentLineCard(Card({{1, "06"}, {43, c.columns43to47}}), bent).failed);
        EXPECT_EQ(bent.designation.selection, c.selection);
        EXPECT_EQ(bent.designation.deadLoadLetter, c.deadLoad);
        EXPECT_EQ(bent.designation.definesLetter, c.defines);
        EXPECT_EQ(bent.hangsOn.punched, c.hangs);
        EXPECT_EQ(bent.hangsOn.letter, c.hangsOn);
        // The read leaves the hanging placement Waiting in every case, punched or not.
        EXPECT_EQ(bent.hangsOn.placement, HangingPlacement::Waiting);
        EXPECT_EQ(bent.designation.bentTypeCode, c.type);
    }
}

// Columns 22-28 of a bent card, with the fractional point kind and value they must read as.
struct FractionCase {
    const char* name;
    const char* columns22to28;
    FractionalPointKind kind;
    double value;
};

// Parameterised fixture over the fractional point cases below.
class FractionalPoints : public ::testing::TestWithParam<FractionCase> {};

TEST_P(FractionalPoints, KindAndValue) {
    const FractionCase& c = GetParam();
    // Only columns 22-28 of the bent card vary. The reference line and one girder line complete
    // the set.
    LineSetRun run(CurvedAlignment(), {ReferenceCard("1200.", "0", "1", "1"), kGirder,
                                       Card({{1, "06"}, {3, "50."}, {22, c.columns22to28}})});
    ASSERT_TRUE(run.Run(NoSteps()));
    const BentLine& bent = run.LineSet().bents.Slot(2);
    // The kind and the value are checked together: a negative spacing is told apart by its kind,
    // while the value is stored without its sign.
    EXPECT_EQ(bent.designation.fractionalPointKind, c.kind);
    EXPECT_DOUBLE_EQ(bent.designation.fractionalPoints, c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FractionalPoints,
    ::testing::Values(
        FractionCase{"FiveParts", "  5    ", FractionalPointKind::EqualParts, 5.0},
        FractionCase{"OneParts", "  1    ", FractionalPointKind::Single, 1.0},
        FractionCase{"SpacingWithDecimals", "  25000", FractionalPointKind::SpacingFromBent, 2.5},
        FractionCase{"NegativeSpacing", " -25000", FractionalPointKind::SpacingFromNextBent, 2.5},
        FractionCase{"Zeros", "0000000", FractionalPointKind::None, 0.0},
        FractionCase{"Blank", "       ", FractionalPointKind::None, 0.0}),
    quillon::testsupport::CaseName());

// All fields are right-justified six-character punches with three implied decimals. So "   473" is
// 0.473 and "  1200" is 1.200.
TEST(DeadLoadCard, MarkersAndUnits) {
    // Initial card in inches: tenth point 0 punched "0" is not given, 1 is
    // 0.473 in = 0.473/12 ft, 2 is blank (not given), 5 a punched zero (given,
    // 0.0). A continuation card follows whose tenth point 0 punched "0" is
    // given. The set's last tenth point 10, a zero, is not given. Then a set
    // in feet ("F").
    auto card = [](const char* label, const std::vector<std::pair<int, std::string>>& values) {
        // The card is padded to its full 80 columns first, so the replaced fields always land
        // inside it.
        std::string c = Card({{1, "07"}, {3, label}});
        c.resize(80, ' ');
        for (const auto& [k, text] : values)
            c.replace(static_cast<size_t>(14 + 6 * k), text.size(), text);  // columns 15 + 6k on
        return c;
    };
    std::vector<std::pair<int, std::string>> ones;
    // Eleven fields of 0.100 for the set in feet, one for each tenth point 0-10.
    for (int k = 0; k <= 10; ++k) ones.push_back({k, "   100"});
    LineSetRun run(CurvedAlignment(),
                   {ReferenceCard("1200.", "0", "1", "1"), kGirder, kBent,
                    card("EA", {{0, "     0"},
                                {1, "   473"},
                                {3, "  1200"},
                                {4, "   120"},
                                {5, "     0"},
                                {6, "   240"},
                                {7, "   360"},
                                {8, "   480"},
                                {9, "   600"},
                                {10, "   720"}}),
                    card("E ", {{0, "     0"}, {1, "  1200"}, {10, "     0"}}), card("IBF", ones)});
    ASSERT_TRUE(run.Run(NoSteps()));
    const auto& records = run.LineSet().deadLoad.records;
    // One record is kept per card: the initial card, its continuation and the second set's initial
    // card.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].label, (DeadLoadLabel{'E', 'A'}));
    // The initial card holds the count of cards in its set (itself and one continuation). A
    // continuation's own count is 0.
    EXPECT_EQ(records[0].cardCount, 2);
    EXPECT_EQ(records[0].deflections[0], std::nullopt);
    EXPECT_DOUBLE_EQ(records[0].deflections[1].value(), 0.473 / 12.0);
    EXPECT_EQ(records[0].deflections[2], std::nullopt);
    // Worked: "  1200" is 1.200 in, and 1.2 / 12 = 0.1 ft.
    EXPECT_DOUBLE_EQ(records[0].deflections[3].value(), 0.1);  // 1.2 in
    // A punched zero away from the set's first and last points is kept as a given 0.0.
    EXPECT_EQ(records[0].deflections[5], 0.0);
    // Worked: "   720" is 0.720 in, and 0.72 / 12 = 0.06 ft.
    EXPECT_DOUBLE_EQ(records[0].deflections[10].value(), 0.06);  // 0.72 in
    EXPECT_EQ(records[1].label, (DeadLoadLabel{'E', ' '}));      // continues the set
    EXPECT_EQ(records[1].cardCount, 0);
    EXPECT_EQ(records[1].deflections[0], 0.0);  // not the set's initial card
    // The continuation takes the inch unit of its set: "  1200" again becomes 0.1 ft.
    EXPECT_DOUBLE_EQ(records[1].deflections[1].value(), 0.1);
    EXPECT_EQ(records[1].deflections[2], std::nullopt);   // blank
    EXPECT_EQ(records[1].deflections[10], std::nullopt);  // a zero ends the set
    EXPECT_EQ(records[2].label, (DeadLoadLabel{'I', 'B'}));
    EXPECT_EQ(records[2].cardCount, 1);
    // With "F" in column 5 the 0.100 is stored as punched, without division.
    EXPECT_DOUBLE_EQ(records[2].deflections[4].value(), 0.1);  // feet as punched
    EXPECT_DOUBLE_EQ(records[2].deflections[10].value(), 0.1);
    // Neither the markers nor the continuation card raise a fatal flag.
    EXPECT_FALSE(run.run.state.fatalFlag);
}

// A deflection larger than 9000 ft as read is not given: 9500 inches is
// 791.67 ft and given, 9500 ft and 9001 ft are not, 9000 ft is.
TEST(DeadLoadCard, ADeflectionAbove9000FeetIsNotGiven) {
    auto card = [](const char* label, const char* first, const char* second) {
        // The two values land at tenth points 1 and 2 (columns 21 and 27). Their explicit decimal
        // points make them read as punched.
        std::string c = Card({{1, "07"}, {3, label}, {21, first}, {27, second}});
        c.resize(80, ' ');
        return c;
    };
    LineSetRun run(
        CurvedAlignment(),
        {ReferenceCard("1200.", "0", "1", "1"), kGirder, kBent, card("EA", "9500.0", "9001.0"),
         card("IAF", "9500.0", "9000.0"), card("IBF", "9001.0", "-9500.")});
    ASSERT_TRUE(run.Run(NoSteps()));
    const auto& records = run.LineSet().deadLoad.records;
    ASSERT_EQ(records.size(), 3u);
    // The limit applies to the value in feet, so 9500 in (791.67 ft) and 9001 in (750.08 ft) are
    // both kept.
    EXPECT_DOUBLE_EQ(records[0].deflections[1].value(), 9500.0 / 12.0);
    EXPECT_DOUBLE_EQ(records[0].deflections[2].value(), 9001.0 / 12.0);
    EXPECT_EQ(records[1].deflections[1], std::nullopt);
    // 9000 ft is exactly at the limit and is kept, so only values strictly above it are refused.
    EXPECT_EQ(records[1].deflections[2], 9000.0);
    EXPECT_EQ(records[2].deflections[1], std::nullopt);
    // The limit bounds only from above: -9500 ft is kept.
    EXPECT_EQ(records[2].deflections[2], -9500.0);
}

// The label's girder and bent line codes as punched (a card with a bent
// line code, "0" too, starts a set), and the unit of the deflections: feet
// for "F" or "f", inches for anything else.
TEST(DeadLoadCard, LabelCodesAndTheUnitOfTheDeflections) {
    // Columns 3-6 of an 07 card, with the label, the set-start flag and the unit they must read
    // as.
    const struct {
        const char* columns3to6;
        DeadLoadLabel label;
        bool startsSet;
        DeflectionUnit units;
    } cases[] = {
        {"EA  ", {'E', 'A'}, true, DeflectionUnit::Inches},
        {"IBF ", {'I', 'B'}, true, DeflectionUnit::Feet},
        {" 0f*", {' ', '0'}, true, DeflectionUnit::Feet},
        {"E M ", {'E', ' '}, false, DeflectionUnit::Inches},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.columns3to6);
        DeadLoadFields fields;
        EXPECT_FALSE(ReadDeadLoadFields(Card({{1, "07"}, {3, c.columns3to6}}), fields).failed);
        EXPECT_EQ(fields.label, c.label);
        EXPECT_EQ(fields.label.StartsSet(), c.startsSet);
        EXPECT_EQ(fields.units, c.units);
    }
}

// A run of 07 card labels, the column and text of the box's outcome line, and how many dead-load
// records survive.
struct DroppedCase {
    const char* name;
    std::vector<std::string> labels;  // columns 3-4 of the 07 cards
    int column;                       // of the last box line
    const char* last;
    size_t kept;
};

class ImproperDeadLoad : public ::testing::TestWithParam<DroppedCase> {};

// The box: "IMPROPER USE ..." at 40, "INITIAL CARD ..." at 42, "MUST NOT ..."
// at 50, then the outcome, each at 31 + (65 - its length) / 2.
TEST_P(ImproperDeadLoad, BoxAndWhatIsKept) {
    // Each 07 card carries a single deflection at tenth point 0, so every card is a valid record
    // once its set has started.
    const DroppedCase& c = GetParam();
    std::vector<std::string> deck{ReferenceCard("1200.", "0", "1", "1"), kGirder, kBent};
    for (const std::string& label : c.labels)
        deck.push_back(Card({{1, "07"}, {3, label}, {15, "   100"}}));
    LineSetRun run(CurvedAlignment(), deck);
    ASSERT_TRUE(run.Run(NoSteps()));
    // The box's first line is compared with lines[0], so From yields the listing starting at the
    // line that holds the text.
    const auto lines = run.From("IMPROPER USE");
    ASSERT_GE(lines.size(), 5u);
    const auto all = run.Lines();
    const int at = run.IndexOf("IMPROPER USE");
    // The box is preceded by a blank line and then an empty box line.
    EXPECT_EQ(all[static_cast<size_t>(at - 2)], "");
    EXPECT_EQ(all[static_cast<size_t>(at - 1)], ErrorBoxLine());
    // Worked for the centring rule: the text is 47 characters, (65 - 47) / 2 = 9, and 31 + 9 = 40.
    EXPECT_EQ(lines[0], ErrorBoxLine({{40, "IMPROPER USE OF DEAD LOAD DEFLECTION DATA CARDS"}}));
    EXPECT_EQ(lines[1], ErrorBoxLine({{42, "INITIAL CARD (FOR EACH SET OF DEFLECTIONS)"}}));
    EXPECT_EQ(lines[2], ErrorBoxLine({{50, "MUST NOT BE BLANK IN COL 4"}}));
    // Worked: "FIRST 07 CARD IGNORED" has 21 characters, giving 31 + 22 = 53. "FIRST  2 07 CARDS
    // IGNORED" has 25, giving 31 + 20 = 51.
    EXPECT_EQ(lines[3], ErrorBoxLine({{c.column, c.last}}));
    EXPECT_EQ(lines[4], ErrorBoxLine());
    // Continuation cards that come before the first initial card are dropped. Whatever follows
    // that initial card is kept.
    EXPECT_EQ(run.LineSet().deadLoad.records.size(), c.kept);
    if (c.kept > 0) {
        // When anything survives, the first record is the "EA" initial card, so dropping happens
        // only at the front of the deck.
        EXPECT_EQ(run.LineSet().deadLoad.records[0].label, (DeadLoadLabel{'E', 'A'}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImproperDeadLoad,
    ::testing::Values(DroppedCase{"OneBefore", {"E ", "EA", "E "}, 53, "FIRST 07 CARD IGNORED", 2},
                      DroppedCase{
                          "TwoBefore", {"E ", "E ", "EA"}, 51, "FIRST  2 07 CARDS IGNORED", 1},
                      DroppedCase{"NoInitialCard", {"E ", "E "}, 53, "ALL 07 CARDS IGNORED", 0}),
    quillon::testsupport::CaseName());

// The girder table stores at most 99 lines.
TEST(LineSetCards, NinetyNineGirderLinesAreStoredAndTheHundredthIgnored) {
    std::vector<std::string> deck{ReferenceCard("1200.", "0", "1", "1")};
    // 101 girder cards: 99 fit in the table, so two are ignored.
    for (int i = 0; i < 101; ++i) deck.push_back(kGirder);
    deck.push_back(kBent);
    LineSetRun run(CurvedAlignment(), deck);
    ASSERT_TRUE(run.Run(NoSteps()));
    EXPECT_EQ(run.LineSet().girders.lines.size(), 99u);
    EXPECT_EQ(run.run.state.ignored.count, 2);
    // The table filling up does not stop reading: the bent card after the ignored girder cards is
    // still read.
    EXPECT_EQ(run.LineSet().bents.Count(), 2);  // reading went on with the 06 card
}

// The bent table has room for the reference slot and 80 bent lines.
TEST(LineSetCards, EightyBentLinesAreStoredAndTheEightyFirstIgnored) {
    std::vector<std::string> deck{ReferenceCard("1200.", "0", "1", "1"), kGirder};
    // 81 bent cards: the last one is ignored, and the 07 card after it still gets read.
    for (int i = 0; i < 81; ++i) deck.push_back(kBent);
    deck.push_back(Card({{1, "07"}, {3, "EA"}}));
    LineSetRun run(CurvedAlignment(), deck);
    ASSERT_TRUE(run.Run(NoSteps()));
    EXPECT_EQ(run.LineSet().bents.Count(), 81);  // slot 1 and 80 bent lines
    EXPECT_EQ(run.run.state.ignored.count, 1);
    EXPECT_EQ(run.LineSet().deadLoad.records.size(), 1u);
}

// The dead-load table stores at most 200 cards; the card beyond that is ignored.
TEST(LineSetCards, TwoHundredDeadLoadCardsAreStoredAndTheTwoHundredFirstIgnored) {
    std::vector<std::string> deck{ReferenceCard("1200.", "0", "1", "1"), kGirder, kBent};
    for (int i = 0; i < 201; ++i) deck.push_back(Card({{1, "07"}, {3, "EA"}, {15, "   100"}}));
    LineSetRun run(CurvedAlignment(), deck);
    ASSERT_TRUE(run.Run(NoSteps()));
    EXPECT_EQ(run.LineSet().deadLoad.records.size(), 200u);
    EXPECT_EQ(run.run.state.ignored.count, 1);
}

// The whole deck is run end to end, from the 00 card through the alignment and line set cards, so
// the status and listing of a complete run can be checked.
TEST(LineSetCards, CardsBeyondTheTablesEndTheRunWithStatusFour) {
    // 100 girder lines, 81 bent lines and 201 dead-load cards: three ignored
    // lines, listed at the end of the run, and no clean end.
    std::string deck = "00BRIDGE 1\n" + linesettest::kCurveCard + "\n" +
                       linesettest::kVerticalCard + "\n" + linesettest::kCrossSlopeCard + "\n" +
                       ReferenceCard("1200.", "0", "1", "1") + "\n";
    // 100 girder, 81 bent and 201 dead-load cards each overflow their table by exactly one card.
    for (int i = 0; i < 100; ++i) deck += kGirder + "\n";
    for (int i = 0; i < 81; ++i) deck += kBent + "\n";
    for (int i = 0; i < 201; ++i) deck += Card({{1, "07"}, {3, "EA"}, {15, "   100"}}) + "\n";
    // RunOnDeck returns the status, the listing and the console text of the run.
    const auto result = testing::RunOnDeck(deck);
    // Ignored cards give the run status 4 rather than a clean end.
    EXPECT_EQ(result.status, 4);
    EXPECT_NE(result.listing.find("THE FOLLOWING INPUT LINES WERE IGNORED:"), std::string::npos);
    // Each ignored card is listed after 30 blanks, padded to 80 columns. The girder card is the
    // first of them.
    EXPECT_NE(result.listing.find(std::string(30, ' ') + fixedform::PadRight(kGirder, 80)),
              std::string::npos);
    // The ignored cards are reported only in the listing; nothing goes to the console.
    EXPECT_EQ(result.console, "");
}

// The three bent cards have distance codes 2, 3 and 0 in column 11 and skew codes 1, 4 and 2 in
// column 21. Each skew is 10 degrees, punched in column 13.
TEST(LineSetCards, StraightControlTurnsTangentDistancesAndSkewsToItsOwn) {
    // On a straight control a bent line on the back or ahead tangent stands on
    // the control, and a skew from the control becomes one from the back
    // tangent (the same direction there).
    LineSetRun run(StraightAlignment(),
                   {ReferenceCard("1200.", "0", "1", "1"), kGirder,
                    Card({{1, "06"}, {3, "50."}, {11, "2"}, {13, "10"}, {21, "1"}}),
                    Card({{1, "06"}, {3, "80."}, {11, "3"}, {13, "10"}, {21, "4"}}),
                    Card({{1, "06"}, {3, "90."}, {11, "0"}, {13, "10"}, {21, "2"}})});
    ASSERT_TRUE(run.Run(NoSteps()));
    const BentLineTable& b = run.LineSet().bents;
    // Bent code 2 (back tangent) is turned into the control.
    EXPECT_EQ(b.Slot(2).distanceType, DistanceType::OnControl);
    // Bent code 3 (ahead tangent) is turned into the control as well.
    EXPECT_EQ(b.Slot(3).distanceType, DistanceType::OnControl);
    // Skew code 1, from the control, is turned into a skew from the back tangent.
    EXPECT_EQ(b.Slot(2).skewType, SkewType::FromBackTangent);
    EXPECT_EQ(b.Slot(3).skewType, SkewType::FromBackTangent);
    // Skew codes 4 (ahead tangent) and 2 (layout line) end as from the back tangent too.
    EXPECT_EQ(b.Slot(4).skewType,
              SkewType::FromBackTangent);  // from the layout line, itself a tangent
    // The line set's default bent skew comes out as ParallelToReference on this straight-control
    // run.
    EXPECT_EQ(run.LineSet().defaultBentSkew, DefaultBentSkew::ParallelToReference);
}

// Each code column's digit becomes its type once, as the card is read; a
// digit with no meaning there reads as OutOfRange for the checks to refuse.
TEST(CardCodes, EachDigitOfTheCodeColumnsReadsAsItsType) {
    using LT = GirderLineType;
    using OT = OffsetType;
    using DT = DistanceType;
    using ST = SkewType;
    // The tables below are indexed by the punched digit 0-9. Line types are valid for 0-4 only.
    const LT lineTypes[] = {LT::ParallelToControl,
                            LT::Segmented,
                            LT::ParallelToLayout,
                            LT::Flared,
                            LT::OffsetVariesWithSuper,
                            LT::OutOfRange,
                            LT::OutOfRange,
                            LT::OutOfRange,
                            LT::OutOfRange,
                            LT::OutOfRange};
    // This one table serves both the initial offset type in column 12 and the terminal one in
    // column 21. Digit 8 is the only valid code above 5.
    const OT offsetTypes[] = {OT::None,
                              OT::BentFromLayoutLine,
                              OT::NormalFromLayoutLine,
                              OT::BentFromControl,
                              OT::NormalFromControl,
                              OT::NormalFromBase,
                              OT::OutOfRange,
                              OT::OutOfRange,
                              OT::Type4Terminal,
                              OT::OutOfRange};
    // Bent distance codes 0-7 are all read as types, 5 included as Reserved. Only 8 and 9 fall
    // outside.
    const DT distanceTypes[] = {DT::OnControl,      DT::OnLayoutLine,       DT::OnBackTangent,
                                DT::OnAheadTangent, DT::NormalToReference,  DT::Reserved,
                                DT::NormalOffset,   DT::SegmentChordLength, DT::OutOfRange,
                                DT::OutOfRange};
    // Skew codes 0-4. The same table serves the bent card's column 21 and the reference card's
    // column 24.
    const ST skewTypes[] = {ST::Default,         ST::FromControl,      ST::FromLayoutLine,
                            ST::FromBackTangent, ST::FromAheadTangent, ST::OutOfRange,
                            ST::OutOfRange,      ST::OutOfRange,       ST::OutOfRange,
                            ST::OutOfRange};
    // Reference card column 14: only 0-3 name a station line.
    const StationOn stations[] = {StationOn::Control,      StationOn::BackTangent,
                                  StationOn::AheadTangent, StationOn::SameReferenceLine,
                                  StationOn::OutOfRange,   StationOn::OutOfRange,
                                  StationOn::OutOfRange,   StationOn::OutOfRange,
                                  StationOn::OutOfRange,   StationOn::OutOfRange};
    // Reference card column 25: only 0-2 name a default bent skew.
    const DefaultBentSkew defaultSkews[] = {
        DefaultBentSkew::ParallelToReference, DefaultBentSkew::SameAsReference,
        DefaultBentSkew::ParallelOnControl,   DefaultBentSkew::OutOfRange,
        DefaultBentSkew::OutOfRange,          DefaultBentSkew::OutOfRange,
        DefaultBentSkew::OutOfRange,          DefaultBentSkew::OutOfRange,
        DefaultBentSkew::OutOfRange,          DefaultBentSkew::OutOfRange};
    // Reference card column 26: 0 is out of range, just like 4-9; only 1-3 name a layout line.
    const LayoutLineIs layouts[] = {LayoutLineIs::OutOfRange, LayoutLineIs::BackTangent,
                                    LayoutLineIs::Chord,      LayoutLineIs::AheadTangent,
                                    LayoutLineIs::OutOfRange, LayoutLineIs::OutOfRange,
                                    LayoutLineIs::OutOfRange, LayoutLineIs::OutOfRange,
                                    LayoutLineIs::OutOfRange, LayoutLineIs::OutOfRange};
    for (int digit = 0; digit <= 9; ++digit) {
        const std::string d = std::to_string(digit);
        const auto at = static_cast<size_t>(digit);
        GirderLine line;
        // The same digit goes in columns 3, 12 and 21, so one girder card covers the line type and
        // both offset types for that digit.
        EXPECT_FALSE(ReadGirderLineCard(Card({{1, "05"}, {3, d}, {12, d}, {21, d}}), line).failed);
        EXPECT_EQ(line.lineType, lineTypes[at]) << digit;
        EXPECT_EQ(line.initialOffsetType, offsetTypes[at]) << digit;
        EXPECT_EQ(line.terminalOffsetType, offsetTypes[at]) << digit;
        BentLine bent;
        // Columns 11 and 21 of the bent card take the digit, for its distance type and skew type.
        EXPECT_FALSE(ReadBentLineCard(Card({{1, "06"}, {11, d}, {21, d}}), bent).failed);
        EXPECT_EQ(bent.distanceType, distanceTypes[at]) << digit;
        EXPECT_EQ(bent.skewType, skewTypes[at]) << digit;
        // One reference card carries the digit in columns 14 and 24-26. It is read twice below, as
        // a reference line and as reuse fields.
        const std::string referenceCard = Card({{1, "04"}, {14, d}, {24, d}, {25, d}, {26, d}});
        ReferenceLine reference;
        EXPECT_FALSE(ReadReferenceLineCard(referenceCard, reference).failed);
        EXPECT_EQ(reference.staOn, stations[at]) << digit;
        EXPECT_EQ(reference.skewRespTo, skewTypes[at]) << digit;
        EXPECT_EQ(reference.options.defaultBentSkew, defaultSkews[at]) << digit;
        EXPECT_EQ(reference.layoutLineIs, layouts[at]) << digit;
        ReuseFields reuse;
        // The reuse reading of the same card must give the same station and default bent skew
        // codes as the reference reading.
        EXPECT_FALSE(ReadReuseFields(referenceCard, reuse).failed);
        EXPECT_EQ(reuse.staOn, stations[at]) << digit;
        EXPECT_EQ(reuse.options.defaultBentSkew, defaultSkews[at]) << digit;
    }
}

}  // namespace
}  // namespace quillon::engine
