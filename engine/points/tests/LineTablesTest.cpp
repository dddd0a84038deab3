// The line tables column by column in both builds: the bent-line table's
// heading and group titles with their groups per page, the longitudinal
// titles with their shift, base-chord and type 4 texts, the two row layouts,
// the point labels and the page breaks of the rows. Expected texts stand at
// the columns of the tables' layout; numbers are worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/deadload/tests/DeadLoadTestSupport.hpp"
#include "engine/points/LineTables.hpp"
#include "engine/points/Type4PointOffset.hpp"
#include "engine/run/tests/RunTestSupport.hpp"
#include "testsupport/CaseName.hpp"

namespace quillon::engine {
namespace {

using testing::Card;
using testing::ListingRun;

// Four lines of the bent-line table heading: a blank, then three cards with each text placed at
// the 1-based column given beside it. Together with one group title this makes the 8 lines the
// heading test counts.
const std::vector<std::string> kTableHeading = {
    "",
    Card({{1, "  BENT LINE  :"},
          {27, "INTERSECTION POINT"},
          {61, ":    FROM LAYOUT LINE   :  BENT LINE"},
          {111, ": GIRDER LINE   ROADWAY"}}),
    Card({{1, " DESCRIPTION :"},
          {61, ":   OFFSET     ORDINATE"},
          {85, ": LENGTH FROM     SKEW    : LENGTH FROM   CROSS-"}}),
    Card({{14, ":    STATION       OFFSET   ELEVATION"},
          {61, ":      X          Y     :    Y-AXIS     D  M  S"},
          {111, ":  REF LINE       SLOPE"}}),
};

// Four lines per group title: two blanks, the title card, and a blank. The name is given with its
// start column so that it ends at column 25: "* HORIZONTAL CONTROL" is 20 characters from column
// 6. The fixed "  LINE *        AT FINISHED GRADE" then follows from column 26.
std::vector<std::string> GroupTitle(const std::string& name, int nameColumn) {
    return {"", "", Card({{nameColumn, name}, {26, "  LINE *        AT FINISHED GRADE"}}), ""};
}

// The column header written after every longitudinal title: a blank line, the column names, and
// another blank line.
const std::vector<std::string> kLongitudinalHeader = {
    "",
    Card({{1, " BENT LINE"},
          {19, "STATION"},
          {33, "OFFSET   ELEVATION  ELEV+DL"},
          {68, "X"},
          {79, "Y"},
          {88, "BENT LNTH"},
          {103, "SKEW"},
          {113, "GIRDER LNTH   CRS-SLP"}}),
    "",
};

// Concatenates the line lists in the order given, so expected output can be written as heading
// plus title blocks.
std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// On a fresh page of 50 lines, the heading writes its 4 lines and the control group's 4-line
// title. That leaves 50 - 8 = 42 lines.
TEST(BentLineTable, HeadingAndControlGroupTitleColumnByColumn) {
    ListingRun r;
    LineTableState tables;
    WriteBentLineTableHeading(r.run.listing, tables, 5);
    EXPECT_EQ(r.Body(), Joined({kTableHeading, GroupTitle("* HORIZONTAL CONTROL", 6)}));
    EXPECT_EQ(r.run.listing.LinesLeft(), 50 - 8);
}

// Each further title adds 4 lines, so three titles give 8 + 12 lines. Each title card is the third
// line of its block: indexes 8 + 2 = 10, then 14 and 18. Each name is shifted so that it still
// ends at column 25.
TEST(BentLineTable, FurtherGroupTitlesName) {
    ListingRun r;
    LineTableState tables;
    WriteBentLineTableHeading(r.run.listing, tables, 5);
    WriteBentLineGroupTitle(r.run.listing, tables, BentLineGroup::LayoutLine);
    WriteBentLineGroupTitle(r.run.listing, tables, BentLineGroup::BackTangent);
    WriteBentLineGroupTitle(r.run.listing, tables, BentLineGroup::AheadTangent);
    const std::vector<std::string> body = r.Body();
    ASSERT_EQ(body.size(), 8u + 12u);
    EXPECT_EQ(body[10], Card({{18, "* LAYOUT  LINE *        AT FINISHED GRADE"}}));
    EXPECT_EQ(body[14], Card({{11, "* BACK  TANGENT  LINE *        AT FINISHED GRADE"}}));
    EXPECT_EQ(body[18], Card({{10, "* AHEAD  TANGENT  LINE *        AT FINISHED GRADE"}}));
}

// One page-fit case. The heading call is given slots + 1, and the expected groups per page is
// worked from slots.
struct GroupsCase {
    const char* name;
    int slots;
    // Worked: 1 slot gives 46 / 6 = 7; 18 gives 46 / 23 = 2; 19 gives 46 / 24 = 1; 81 gives 46 /
    // 86 = 0, raised to 1.
    int groupsPerPage;  // 46 div (slots + 5), at least 1
};

class GroupsPerPage : public ::testing::TestWithParam<GroupsCase> {};

// Fills the first page with exactly groupsPerPage groups, then checks that one more title turns
// the page and repeats the table heading.
TEST_P(GroupsPerPage, FollowFromTheRowsOfAGroup) {
    const GroupsCase& c = GetParam();
    ListingRun r;
    LineTableState tables;
    WriteBentLineTableHeading(r.run.listing, tables, c.slots + 1);
    EXPECT_EQ(tables.groupsPerPage, c.groupsPerPage);
    // The first page holds the control group and groupsPerPage - 1 more; the
    // next title starts page 2 with the table heading.
    for (int g = 1; g < c.groupsPerPage; ++g)
        WriteBentLineGroupTitle(r.run.listing, tables, BentLineGroup::LayoutLine);
    // The control group plus groupsPerPage - 1 layout-line titles still fit on one page.
    EXPECT_EQ(r.Pages(), 1);
    // This title is one group past the page's share, so it must open page 2.
    WriteBentLineGroupTitle(r.run.listing, tables, BentLineGroup::AheadTangent);
    EXPECT_EQ(r.Pages(), 2);
    const std::vector<std::string> body = r.Body();
    // The last 8 lines are the repeated 4-line heading and the 4-line title. The title's name is
    // padded to 20 characters from column 6, so the card reads the same as one started at column
    // 10.
    const std::vector<std::string> tail(body.end() - 8, body.end());
    EXPECT_EQ(tail, Joined({kTableHeading, GroupTitle("    * AHEAD  TANGENT", 6)}));
}

// The 18- and 19-slot cases sit on either side of the drop from two groups per page to one. The
// 81-slot case checks the floor of 1 when the division gives 0.
INSTANTIATE_TEST_SUITE_P(Slots, GroupsPerPage,
                         ::testing::Values(GroupsCase{"OneSlot", 1, 7},
                                           GroupsCase{"EighteenSlots", 18, 2},
                                           GroupsCase{"NineteenSlots", 19, 1},
                                           GroupsCase{"EightyOneSlots", 81, 1}),
                         testsupport::CaseName());

// With 50 lines per page, a break comes before row 43 and again before row 86, 43 rows later. Rows
// 42 and 44 do not break.
TEST(BentLineTable, ControlGroupContinuesBeforeRow43) {
    EXPECT_FALSE(ControlGroupBreaksBefore(42, 50));
    EXPECT_TRUE(ControlGroupBreaksBefore(43, 50));
    EXPECT_FALSE(ControlGroupBreaksBefore(44, 50));
    EXPECT_TRUE(ControlGroupBreaksBefore(86, 50));
    // Its continuation title: the control's name, "(CONT)" in 31-36, AT.
    ListingRun r;
    LineTableState tables;
    // In both tests that call it, the continuation title opens a new page. There it writes a blank
    // line and the title, then the three lines of the longitudinal header, which makes the 5-line
    // tail.
    WriteBentLineTableHeading(r.run.listing, tables, 44);
    WriteContinuationTitle(r.run.listing, tables);
    EXPECT_EQ(r.Pages(), 2);
    const std::vector<std::string> body = r.Body();
    const std::vector<std::string> tail(body.end() - 5, body.end());
    EXPECT_EQ(
        tail,
        Joined(
            {{"", Card({{9, "* HORIZONTAL CONTROL"}, {31, "(CONT)"}, {117, "AT FINISHED GRADE"}})},
             kLongitudinalHeader}));
}

// Builds a girder line with only its type, its elevation shift and a two-part description set. The
// two 10-character halves print as one name from column 9.
GirderLine Girder(GirderLineType lineType, double shift) {
    GirderLine line;
    line.lineType = lineType;
    line.elevationShift = shift;
    line.description = {"GIRDER G3 ", "INTERIOR  "};
    return line;
}

// The title line of a girder line, after a line set's heading.
std::string TitleOf(GirderLine line, EngineVariant variant = EngineVariant::English,
                    const Type4Values& type4 = {}) {
    // A fresh listing per call, so that body[1] is this title's card and not one from an earlier
    // call.
    ListingRun r(variant);
    LineTableState tables;
    WriteLongitudinalTitle(r.run, tables, line, type4);
    const std::vector<std::string> body = r.Body();
    // The title writes 5 lines: a blank, the title card, then the 3 header lines checked next.
    EXPECT_EQ(body.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(body.begin() + 2, body.end()), kLongitudinalHeader);
    // Returns an empty string on short output, so that a failure shows as a mismatch rather than
    // an out-of-range read.
    return body.size() > 1 ? body[1] : std::string();
}

// A negative shift prints its magnitude followed by BELOW. The English build shows feet to six
// decimals, and the Metric build shows millimetres to two decimals, both from column 99.
TEST(LongitudinalTitle, ShiftBelowInBothBuilds) {
    // -10.5 inches = -0.875 ft: 0.875 ft is 0.26670053 m, 266.70 mm.
    EXPECT_EQ(TitleOf(Girder(GirderLineType::ParallelToControl, -0.875)),
              Card({{9, "GIRDER G3 INTERIOR"},
                    {42, "PARALLEL TO HORIZONTAL CONTROL"},
                    {99, " 0.875000 FEET BELOW FINISHED GRADE"}}));
    // Same line in the Metric build: only the shift text changes, while the name and the type text
    // stay put.
    EXPECT_EQ(TitleOf(Girder(GirderLineType::ParallelToControl, -0.875), EngineVariant::Metric),
              Card({{9, "GIRDER G3 INTERIOR"},
                    {42, "PARALLEL TO HORIZONTAL CONTROL"},
                    {99, "   266.70   mm BELOW FINISHED GRADE"}}));
}

// A shift of magnitude under 0.000008 ft counts as none and prints "AT FINISHED GRADE" at column
// 117. The type text starts at 47 for layout-parallel and flared lines, against 42 for lines
// parallel to the control.
TEST(LongitudinalTitle, ShiftBelowEightMillionthsIsAt) {
    EXPECT_EQ(TitleOf(Girder(GirderLineType::ParallelToLayout, 0.0000079)),
              Card({{9, "GIRDER G3 INTERIOR"},
                    {47, "PARALLEL TO LAYOUT LINE"},
                    {117, "AT FINISHED GRADE"}}));
    // Exactly 0.000008 ft is a shift: 0.0024 mm prints 0.00 ABOVE.
    EXPECT_EQ(TitleOf(Girder(GirderLineType::Flared, 0.000008), EngineVariant::Metric),
              Card({{9, "GIRDER G3 INTERIOR"},
                    {47, "FLARED GIRDER LINE"},
                    {99, "     0.00   mm ABOVE FINISHED GRADE"}}));
    // The English build keeps six decimals, so the same 0.000008 ft shift is still visible there.
    EXPECT_EQ(TitleOf(Girder(GirderLineType::Flared, 0.000008)),
              Card({{9, "GIRDER G3 INTERIOR"},
                    {47, "FLARED GIRDER LINE"},
                    {99, " 0.000008 FEET ABOVE FINISHED GRADE"}}));
}

// A segmented line adds its initial offset as a base-chord text from column 62. With a zero shift,
// the title still ends with "AT FINISHED GRADE".
TEST(LongitudinalTitle, SegmentedLineNamesItsBaseChordOffset) {
    GirderLine line = Girder(GirderLineType::Segmented, 0.0);
    line.initialOffset = 12.5;  // 3.8100 m
    // 12.5 ft prints to four decimals with FT; the Metric build below prints 12.5 x 0.3048 =
    // 3.8100 with m.
    EXPECT_EQ(TitleOf(line), Card({{9, "GIRDER G3 INTERIOR"},
                                   {42, "SEGMENTED GIRD LINE "},
                                   {62, "   12.5000 FT  FROM BASE CHORD"},
                                   {117, "AT FINISHED GRADE"}}));
    EXPECT_EQ(TitleOf(line, EngineVariant::Metric), Card({{9, "GIRDER G3 INTERIOR"},
                                                          {42, "SEGMENTED GIRD LINE "},
                                                          {62, "    3.8100  m  FROM BASE CHORD"},
                                                          {117, "AT FINISHED GRADE"}}));
}

// With a terminal offset of type 4, the title lists that terminal offset followed by "-U-" in
// place of a unit. The shift prints as a signed number with "NORMAL FROM FINISHED GRADE" rather
// than ABOVE or BELOW.
TEST(LongitudinalTitle, Type4LineWithANominalOffsetListsItsTerminalOffset) {
    GirderLine line = Girder(GirderLineType::OffsetVariesWithSuper, 0.5);
    line.initialOffset = 14.0;
    line.initialOffsetType = OffsetType::NormalFromControl;
    line.terminalOffset = 3.25;
    line.terminalOffsetType = OffsetType::Type4Terminal;
    Type4Values v;
    v.baseOffset = 5.0;
    v.pivotOffset = 2.0;
    ListingRun r;
    LineTableState tables;
    WriteLongitudinalTitle(r.run, tables, line, v);
    EXPECT_EQ(r.Body()[1], Card({{9, "GIRDER G3 INTERIOR"},
                                 {42, "VARIES WITH SUPER     NOMINAL "},
                                 {72, "OFFSET =   3.2500-U-"},
                                 {99, "  0.5000 NORMAL FROM FINISHED GRADE"}}));
    // The walk places the line by the same rule: d = 14 - 5 + 2 (offset
    // type 4 is above 2 and even), starting from the listed 3.25.
    const Type4Placing placing = Type4PlacingOf(line, v);
    // 14 - 5 + 2 = 11, from the initial offset, the base offset and the pivot offset.
    EXPECT_DOUBLE_EQ(placing.line.nominalOffset, 11.0);
    EXPECT_DOUBLE_EQ(placing.line.normalShift, 0.5);
    EXPECT_DOUBLE_EQ(placing.line.baseOffset, 5.0);
    // The placing starts from the terminal offset, the same 3.25 the title lists.
    EXPECT_DOUBLE_EQ(placing.listedOffset, 3.25);
}

TEST(LongitudinalTitle, Type4LineOffsetFollowsTheAverageSlope) {
    // Offset type 3: d = 14 - 5 + 2 = 11, then sqrt(1 + 0.02^2) 11 - 0.02 x
    // 0.5 = 10.9921998; with theta = atan(0.06) the offset is 5 + d cos
    // theta - 0.5 sin theta = 15.9425209 ft (4.8593 m); 0.5 ft = 0.1524 m.
    GirderLine line = Girder(GirderLineType::OffsetVariesWithSuper, 0.5);
    line.initialOffset = 14.0;
    line.initialOffsetType = OffsetType::BentFromControl;
    Type4Values v;
    v.baseOffset = 5.0;
    v.pivotOffset = 2.0;
    // The first-row factor is sqrt(1 + s^2) for the slope s = 0.02 set next, which is what the
    // worked offset above uses.
    v.firstRowFactor = std::sqrt(1.0 + 0.02 * 0.02);
    v.firstRowSlope = 0.02;
    // A unit vector at the angle atan(0.06), giving the cos theta and sin theta of the worked
    // offset.
    v.unit = {std::cos(std::atan(0.06)), std::sin(std::atan(0.06))};
    // An unchanged copy, passed to the Metric run.
    GirderLine metric = line;
    EXPECT_EQ(TitleOf(line, EngineVariant::English, v),
              Card({{9, "GIRDER G3 INTERIOR"},
                    {42, "VARIES WITH SUPER     NOMINAL "},
                    {72, "OFFSET =  15.9425 FT"},
                    {99, "  0.5000 NORMAL FROM FINISHED GRADE"}}));
    // 15.9425209 ft x 0.3048 = 4.8593 m and 0.5 ft x 0.3048 = 0.1524 m. Both are printed to four
    // decimals.
    EXPECT_EQ(TitleOf(metric, EngineVariant::Metric, v),
              Card({{9, "GIRDER G3 INTERIOR"},
                    {42, "VARIES WITH SUPER     NOMINAL "},
                    {72, "OFFSET =   4.8593  m"},
                    {99, "  0.1524 NORMAL FROM FINISHED GRADE"}}));
}

// Writes two titles in a row and checks the auxiliary-output status left after the second one.
TEST(LongitudinalTitle, ShiftsThatDifferBy0_00021MarkTheAuxiliaryOutput) {
    struct Case {
        double second;
        bool fatal;
        AuxOutputStatus status;
    };
    // A shift difference of 0.00021 marks the shift as not constant, while 0.000209 does not. With
    // the fatal flag already set, the status stays NoFault even at 0.00021.
    for (const Case& c : {Case{0.00021, false, AuxOutputStatus::ShiftNotConstant},
                          Case{0.000209, false, AuxOutputStatus::NoFault},
                          Case{0.00021, true, AuxOutputStatus::NoFault}}) {
        ListingRun r;
        LineTableState tables;
        GirderLine first = Girder(GirderLineType::ParallelToControl, 0.0),
                   second = Girder(GirderLineType::ParallelToControl, c.second);
        r.run.state.fatalFlag = c.fatal;
        WriteLongitudinalTitle(r.run, tables, first, {});
        WriteLongitudinalTitle(r.run, tables, second, {});
        EXPECT_EQ(r.run.state.auxOutputStatus, c.status) << c.second << " " << c.fatal;
    }
}

// The title gives 5 lines and its continuation 5 more. body[6] is the continuation's card: the
// same title with "(CONT)" at column 31, between the name and the type text.
TEST(LongitudinalTitle, ContinuationRepeatsTheTitleWithCont) {
    ListingRun r;
    LineTableState tables;
    GirderLine line = Girder(GirderLineType::ParallelToControl, -0.875);
    WriteLongitudinalTitle(r.run, tables, line, {});
    WriteContinuationTitle(r.run.listing, tables);
    const std::vector<std::string> body = r.Body();
    ASSERT_EQ(body.size(), 10u);
    EXPECT_EQ(body[6], Card({{9, "GIRDER G3 INTERIOR"},
                             {31, "(CONT)"},
                             {42, "PARALLEL TO HORIZONTAL CONTROL"},
                             {99, " 0.875000 FEET BELOW FINISHED GRADE"}}));
    EXPECT_EQ(r.Pages(), 2);
}

// The label fills characters 2-11: four blanks, the letter, a hyphen, and the number
// left-justified in four characters. A number of five digits, such as 10000, turns into four
// asterisks.
TEST(PointLabel, LetterAndNumberSqueezedInTheNameColumns) {
    struct Case {
        char letter;
        long long number;
        const char* columns2To11;
    };
    for (const Case& c :
         {Case{'E', 12, "    E-12  "}, Case{'X', -7, "    X-7   "}, Case{'X', 0, "    X-0   "},
          Case{'D', 9999, "    D-9999"}, Case{'X', 10000, "    X-****"}}) {
        LinePoint p;
        p.kind = PointKind::XPoint;
        p.name = PointLabel{c.letter, c.number};
        ListingRun r;
        // substr(1, 10) takes characters 2-11 of the row, since the string index starts at 0.
        EXPECT_EQ(LongitudinalRow(r.run.state, Stationing{}, p).str().substr(1, 10), c.columns2To11)
            << c.letter << c.number;
    }
}

// Station 2440 prints as 24+40.0000, with the plus before the last two whole digits. The row
// values set no offset, so the offset column shows 0.0000. A 10-degree skew prints as degrees,
// minutes and seconds.
TEST(Rows, BentLineRowColumnByColumnInBothBuilds) {
    BentLine bent;
    bent.designation.description = "CL PIER 2 ";
    bent.designation.fractionalPointKind = FractionalPointKind::EqualParts;
    bent.designation.fractionalPoints = 10.0;
    bent.designation.selection.kind = SelectionKind::SameCharacterLines;
    bent.skewUsed = 10.0 * std::acos(-1.0) / 180.0;
    BentLineRowValues v;
    v.station = 2440.0;
    v.surface.withinLimits = true;
    v.surface.elevation = 628.5206;
    v.surface.crossSlope = 0.06;
    v.surface.slopeListing = SlopeListing::Signed;
    v.planePoint = {-1.25, 90.0};
    v.bentLength = 20.3042;
    v.girderLength = 90.0;
    const Stationing stationing;  // station 0 at the TS, no equations
    // The count 10 is I4 "  10" in parentheses at characters 1 and 10.
    ListingRun r;
    const std::string english = BentLineRow(r.run.state, stationing, bent, v).str();
    EXPECT_EQ(english, Card({{2, "CL PIER 2 "},
                             {15, "   24+40.0000"},
                             {28, "     0.0000"},
                             {41, "  628.5206"},
                             {52, "( 10     )"},
                             {62, "   -1.2500"},
                             {72, "     90.0000"},
                             {84, "      20.3042"},
                             {98, "  10 00 00.00"},
                             {111, "     90.0000"},
                             {124, "  0.060000"}}));
    // The row is padded out to 133 characters.
    EXPECT_EQ(english.size(), 133u);
    // QlMetr converts the station and the lengths (x 1200/3937): 2440 ft =
    // 743.7135 m, 628.5206 ft = 191.5735 m, 90 ft = 27.4321 m, 1.25 ft =
    // 0.3810 m, 20.3042 ft = 6.1887 m.
    ListingRun m(EngineVariant::Metric);
    // The metric station 743.7135 prints as 0+743.7135, with the plus before the last three whole
    // digits. The skew and the six-decimal cross slope are the same as in the English row.
    EXPECT_EQ(BentLineRow(m.run.state, stationing, bent, v).str(), Card({{2, "CL PIER 2 "},
                                                                         {15, "   0+743.7135"},
                                                                         {28, "     0.0000"},
                                                                         {41, "  191.5735"},
                                                                         {52, "( 10     )"},
                                                                         {62, "   -0.3810"},
                                                                         {72, "     27.4321"},
                                                                         {84, "       6.1887"},
                                                                         {98, "  10 00 00.00"},
                                                                         {111, "     27.4321"},
                                                                         {124, "  0.060000"}}));
}

// A bent line's crossing on a girder line: every column of the row filled.
LinePoint CrossingWithEveryValue() {
    // The name takes a plain string here, where other points take a PointLabel. The skew is 10
    // degrees in radians.
    LinePoint p;
    p.kind = PointKind::BentOnParallel;
    p.name = std::string("CL PIER 2");
    p.station = 2440.0;
    p.offset = -12.5;
    p.planePoint = {-1.25, 90.0};
    p.surface.withinLimits = true;
    p.surface.elevation = 628.5206;
    p.surface.crossSlope = 0.06;
    p.surface.slopeListing = SlopeListing::Signed;
    p.elevationShift = 0.5;
    p.elevationWithDeadLoad = 1234.5678;
    p.bentLength = 20.3042;
    p.skew = 10.0 * std::acos(-1.0) / 180.0;
    p.girderLength = 90.0;
    return p;
}

// The longitudinal layout differs from the bent row: ELEV+DL sits at 51, X at 60 and the bent
// length at 85, where the bent row has 62 and 84.
TEST(Rows, LongitudinalRowPutsEachValueInItsColumnsInBothBuilds) {
    const Stationing stationing;  // station 0 at the TS, no equations
    const LinePoint p = CrossingWithEveryValue();
    ListingRun e;
    // Station 2440 ft is 24+40; the elevation 628.5206 + 0.5; ELEV+DL keeps
    // characters 3-10 of F10.4, so 1234.5678 loses its thousands digit.
    const std::string english = LongitudinalRow(e.run.state, stationing, p).str();
    EXPECT_EQ(english, Card({{2, "CL PIER 2 "},
                             {15, "   24+40.0000"},
                             {28, "   -12.5000"},
                             {41, "  629.0206"},
                             {51, " 234.5678"},
                             {60, "     -1.2500"},
                             {72, "     90.0000"},
                             {85, "     20.3042"},
                             {98, "  10 00 00.00"},
                             {111, "     90.0000"},
                             {124, "  0.060000"}}));
    // The longitudinal row is also 133 characters wide.
    EXPECT_EQ(english.size(), 133u);
    // QlMetr lists metres (x 1200/3937): 2440 ft = 743.7135 m, station
    // 0+743.7135; 12.5 ft = 3.8100 m; 629.0206 ft = 191.7259 m; 1234.5678 ft
    // = 376.2970 m; 1.25 ft = 0.3810 m; 90 ft = 27.4321 m; 20.3042 ft =
    // 6.1887 m. The skew and the cross slope are the same.
    ListingRun m(EngineVariant::Metric);
    EXPECT_EQ(LongitudinalRow(m.run.state, stationing, p).str(), Card({{2, "CL PIER 2 "},
                                                                       {15, "   0+743.7135"},
                                                                       {28, "    -3.8100"},
                                                                       {41, "  191.7259"},
                                                                       {51, " 376.2970"},
                                                                       {60, "     -0.3810"},
                                                                       {72, "     27.4321"},
                                                                       {85, "      6.1887"},
                                                                       {98, "  10 00 00.00"},
                                                                       {111, "     27.4321"},
                                                                       {124, "  0.060000"}}));
}

TEST(Rows, LongitudinalRowLeavesBlankWhatAPointHasNoneOf) {
    // A fractional point outside the valid data: its label, no bent length,
    // skew or ELEV+DL, and neither elevation nor cross slope.
    LinePoint p;
    // Only the kind, label, station, offset, plane point and girder length are set. Every other
    // column must come out blank.
    p.kind = PointKind::FractionalOnParallel;
    p.name = PointLabel{'E', 12};
    p.station = 2440.0;
    p.offset = 3.0;
    p.planePoint = {0.5, 1.0};
    p.girderLength = 7.0;
    ListingRun e;
    const std::string row = LongitudinalRow(e.run.state, Stationing{}, p).str();
    // The single blank at column 133 shows that the row is still padded to full width even when
    // its last columns are empty.
    EXPECT_EQ(row, Card({{2, "    E-12  "},
                         {15, "   24+40.0000"},
                         {28, "     3.0000"},
                         {60, "      0.5000"},
                         {72, "      1.0000"},
                         {111, "      7.0000"},
                         {133, " "}}));
}

// The rows of each page for a line of n points.
std::vector<int> PageSplit(int n) {
    // Counts the rows on each page. The first row always opens a page, and each row the pager
    // breaks before opens another. With n = 0 no page is opened, so the result is empty.
    std::vector<int> pages;
    // Pages of 50 lines, the same length the listing tests use.
    LongitudinalRowPager pager(n, 50);
    for (int i = 1; i <= n; ++i) {
        const bool newPage = pager.BreakBefore(i);
        if (i == 1 || newPage) pages.push_back(0);
        ++pages.back();
    }
    return pages;
}

// 45 rows fit on one page, and 100 rows split 45, 45, 10. A 46th or 47th row would end up alone,
// so rows are moved forward to leave 3 on the last page: 43 + 3 and 44 + 3.
TEST(Rows, LongitudinalLinesSplitKeepingTheLastThreeRowsTogether) {
    EXPECT_EQ(PageSplit(45), (std::vector<int>{45}));
    EXPECT_EQ(PageSplit(46), (std::vector<int>{43, 3}));
    EXPECT_EQ(PageSplit(47), (std::vector<int>{44, 3}));
    EXPECT_EQ(PageSplit(100), (std::vector<int>{45, 45, 10}));
    // No rows give no pages, not one empty page.
    EXPECT_EQ(PageSplit(0), (std::vector<int>{}));
}

}  // namespace
}  // namespace quillon::engine
