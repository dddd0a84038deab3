// Each card type's layout against the deck's column tables, typed here a
// second time: columns, edit and width, implied decimals in a deck in feet
// (the edit's d, as the engine reads the card) and in a metric deck (as QlM2e
// reads a metric deck and the editor writes one), and the blank rule.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "cards/CardLayouts.hpp"

namespace quillon::cards {
namespace {

// Short aliases for the blank rules, so that each table row below fits on one line: Z is
// BlankRule::Zeros, N is BlankRule::NotGiven, K is BlankRule::Kept.
constexpr BlankRule Z = BlankRule::Zeros;
constexpr BlankRule N = BlankRule::NotGiven;
constexpr BlankRule K = BlankRule::Kept;
// Passed as a row's group flag. It marks a field whose columns are also covered by the fields that
// follow it, such as a whole angle before its degrees, minutes and seconds.
constexpr bool kGroup = true;

// One expected field, typed from the deck's column table. It is compared with the layout's field
// at the same index, so the rows must stand in the layout's order.
struct Row {
    const char* name;
    int first;
    int last;
    // The width in the edit must equal last - first + 1, which is checked separately at 477. An
    // edit without a point, such as "I1" or "X8", has 0 decimals.
    const char* edit;  // "F11.4", "I1", "A10", "X8": letter, width, decimals in feet
    int metricDecimals;
    BlankRule blanks;
    bool group = false;
    // -1 means the field has no decimals of its own for metres. The test then expects the metric
    // decimals for MetricLength::Metres too; for example, ElevationShift gives 5 here and 3 in
    // millimetres.
    int metresDecimals = -1;  // a metric deck's small length given in metres
};

// The name doubles as the test's name through CaseName. GoogleTest requires it to be unique and
// made of letters, digits and underscores.
struct LayoutCase {
    const char* name;
    const CardLayout* layout;
    int type;
    std::vector<Row> rows;
};

// GoogleTest finds this PrintTo by argument-dependent lookup. A failing case is then shown by its
// name rather than as a dump of the struct's bytes.
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

// The parts of an edit text such as "F11.4".
struct EditText {
    // The Edit the letter stands for.
    Edit edit;
    int width;
    int decimals;
};

// Splits an edit text into its parts. The text must not be empty and must have digits after the
// letter, else std::stoi throws std::invalid_argument. Any letter other than I, F or A yields
// Edit::X, so a mistyped letter shows up as a mismatch on field.edit.
EditText ParseEdit(const std::string& text) {
    const char letter = text[0];
    const Edit edit = letter == 'I'   ? Edit::I
                      : letter == 'F' ? Edit::F
                      : letter == 'A' ? Edit::A
                                      : Edit::X;
    // For "F11.4" the point is at index 3. For "I1" it is npos, and the width runs to the end of
    // the text.
    const size_t point = text.find('.');
    // The width is the digits between the letter and the point. "F11.4" gives substr(1, 2) = "11",
    // and "A10" gives substr(1, npos) = "10".
    const int width = std::stoi(text.substr(1, point == std::string::npos ? point : point - 1));
    // The digits after the point. "F11.4" gives 4, and "F7.0" gives 0, the same as no point at
    // all.
    const int decimals = point == std::string::npos ? 0 : std::stoi(text.substr(point + 1));
    return {edit, width, decimals};
}

// A fixture without state, run once for each LayoutCase listed by INSTANTIATE_TEST_SUITE_P below.
class CardLayoutTable : public ::testing::TestWithParam<LayoutCase> {};

// Checks every field of the layout against the typed row at the same index: name, columns, edit,
// width, decimals for each unit system, blank rule and group flag.
TEST_P(CardLayoutTable, MatchesTheDeckColumnsFieldByField) {
    const LayoutCase& c = GetParam();
    const CardLayout& layout = *c.layout;
    EXPECT_EQ(layout.type, c.type);
    // An ASSERT rather than an EXPECT, so that a count mismatch stops the test before
    // layout.fields is indexed past its end.
    ASSERT_EQ(layout.fields.size(), c.rows.size()) << c.name;
    for (size_t i = 0; i < c.rows.size(); ++i) {
        const Row& row = c.rows[i];
        const Field& field = layout.fields[i];
        const EditText edit = ParseEdit(row.edit);
        // Every failure below then names its card and field, which matters because many fields
        // share names such as "Unused".
        SCOPED_TRACE(std::string(c.name) + " " + row.name);
        EXPECT_EQ(field.name, row.name);
        EXPECT_EQ(field.first, row.first);
        EXPECT_EQ(field.last, row.last);
        // The field's width comes from its columns; e.g. Description.StructureID at 3-12 is 10
        // wide, like "A10".
        EXPECT_EQ(field.Width(), edit.width);
        // This checks the typed row against itself, so that a typing error in the table is
        // reported as such and not as a fault of the layout.
        EXPECT_EQ(row.last - row.first + 1, edit.width) << "the expected row itself";
        EXPECT_EQ(field.edit, edit.edit);
        // In a deck in feet the implied decimals are the edit's d as the table writes it, e.g. 4
        // for "F11.4".
        EXPECT_EQ(field.Decimals(DeckUnits::Feet), edit.decimals);
        EXPECT_EQ(field.Decimals(DeckUnits::Metric), row.metricDecimals);
        // A field without metre decimals must report its metric decimals for Metres as well; e.g.
        // CrossTrans.CrownHeight must give 2 for both.
        EXPECT_EQ(field.Decimals(DeckUnits::Metric, MetricLength::Metres),
                  row.metresDecimals >= 0 ? row.metresDecimals : row.metricDecimals);
        // The blank rule decides what a blank field reads as. Z-fields read blanks as zeros,
        // N-fields mark the value not given, and K-fields keep the text.
        EXPECT_EQ(field.blanks, row.blanks);
        EXPECT_EQ(field.group, row.group);
    }
}

// The fields that are no group cover columns 3-80 in order, without gap or
// overlap; a group starts and ends where fields do; names are unique.
TEST_P(CardLayoutTable, FieldsCoverTheCardOnce) {
    // Columns 1-2 hold the card type (kCardType), so the walk over the fields starts at column 3.
    const CardLayout& layout = *GetParam().layout;
    int next = 3;
    std::set<int> starts, ends;
    // The string_views point into the layouts' static names, so they stay valid for the whole
    // test.
    std::set<std::string_view> names;
    for (const Field& field : layout.fields) {
        // Names must be unique among all fields, groups included, since fields are looked up by
        // name.
        EXPECT_TRUE(names.insert(field.name).second) << field.name;
        // Neither unit system may imply more decimals than the field has columns; for example, an
        // F4.4 field may carry at most 4.
        EXPECT_LE(field.Decimals(DeckUnits::Feet), field.Width()) << field.name;
        EXPECT_LE(field.Decimals(DeckUnits::Metric), field.Width()) << field.name;
        // Groups are skipped in the walk because they overlap their parts; their bounds are
        // checked in the second loop.
        if (field.group) continue;
        // Each field that is not a group must begin just after the previous one ends. For
        // Description the walk runs 3-12, 13-79 and 80-80, leaving next at 81.
        EXPECT_EQ(field.first, next) << field.name;
        next = field.last + 1;
        starts.insert(field.first);
        ends.insert(field.last);
    }
    // The last field must end at column 80, the card's full width.
    EXPECT_EQ(next, 81);
    // A group's bounds must coincide with a part's start and a part's end. For example, BentCodes
    // at 43-52 begins where SelIntersect begins and ends where SpareCodes ends.
    for (const Field& field : layout.fields) {
        if (!field.group) continue;
        EXPECT_TRUE(starts.count(field.first)) << field.name;
        EXPECT_TRUE(ends.count(field.last)) << field.name;
    }
}

// Names each instantiation after LayoutCase::name, e.g.
// "Cards/CardLayoutTable.MatchesTheDeckColumnsFieldByField/BentLine".
std::string CaseName(const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; }

// The 00 cards: the structure identifier of the card that opens a Problem and
// the metric mark of a deck's first line; the text of the further 00 cards.
INSTANTIATE_TEST_SUITE_P(
    Cards, CardLayoutTable,
    ::testing::Values(LayoutCase{"Description",
                                 &kDescriptionCard,
                                 0,
                                 {{"Description.StructureID", 3, 12, "A10", 0, K},
                                  {"Unused", 13, 79, "X67", 0, K},
                                  {"MetricMark", 80, 80, "A1", 0, K}}},
                      LayoutCase{"DescriptionText",
                                 &kDescriptionTextCard,
                                 0,
                                 {{"Description.Text", 3, 80, "A78", 0, K}}},
                      LayoutCase{"HorizontalAlignment",
                                 &kHorizontalAlignmentCard,
                                 1,
                                 {{"CurveDirection", 3, 3, "A1", 0, K},
                                  {"Horizontal.Delta", 4, 12, "A9", 0, K, kGroup},
                                  {"Horizontal.Delta degrees", 4, 6, "F3.0", 0, Z},
                                  {"Horizontal.Delta minutes", 7, 8, "F2.0", 0, Z},
                                  {"Horizontal.Delta seconds", 9, 12, "F4.2", 2, Z},
                                  {"Horizontal.PIStation", 13, 23, "F11.4", 5, Z},
                                  {"Horizontal.Degree", 24, 31, "A8", 0, K, kGroup},
                                  {"Horizontal.Degree degrees", 24, 25, "F2.0", 0, Z},
                                  {"Horizontal.Degree minutes", 26, 27, "F2.0", 0, Z},
                                  {"Horizontal.Degree seconds", 28, 31, "F4.2", 2, Z},
                                  {"Horizontal.InSpiral", 32, 37, "F6.2", 3, Z},
                                  {"Horizontal.OutSpiral", 38, 43, "F6.2", 3, Z},
                                  {"Horizontal.ProfOffset", 44, 51, "F8.4", 5, Z},
                                  {"Horizontal.Radius", 52, 58, "F7.0", 0, Z},
                                  {"Horizontal.Back", 59, 69, "F11.4", 5, Z},
                                  {"Horizontal.Ahead", 70, 80, "F11.4", 5, Z}}},
                      LayoutCase{"VerticalAlignment",
                                 &kVerticalAlignmentCard,
                                 2,
                                 {{"Vertical.GradeIn", 3, 11, "F9.6", 6, N},
                                  {"Vertical.InLength1", 12, 17, "F6.2", 3, Z},
                                  {"Vertical.PISta1", 18, 26, "F9.2", 3, N},
                                  {"Vertical.PIElev1", 27, 35, "F9.4", 5, Z},
                                  {"Vertical.OutLength1", 36, 41, "F6.2", 3, Z},
                                  {"Vertical.InLength2", 42, 47, "F6.2", 3, Z},
                                  {"Vertical.PISta2", 48, 56, "F9.2", 3, N},
                                  {"Vertical.PIElev2", 57, 65, "F9.4", 5, Z},
                                  {"Vertical.OutLength2", 66, 71, "F6.2", 3, Z},
                                  {"Vertical.GradeOut", 72, 80, "F9.6", 6, N}}},
                      LayoutCase{
                          "CrossSlope",
                          &kCrossSlopeCard,
                          3,
                          {{"CrossTrans.CrownType", 3, 3, "A1", 0, K},
                           {"CrossTrans.CrossSlope", 4, 8, "F5.4", 4, Z},
                           {"CrossTrans.SuperRate", 9, 12, "F4.4", 4, N},
                           {"CrossTrans.PivotOffset", 13, 20, "F8.4", 5, Z},
                           {"CrossTrans.InRunOut", 21, 25, "F5.2", 2, Z},
                           {"CrossTrans.InTransLength", 26, 30, "F5.2", 3, Z},
                           {"CrossTrans.InTransPer", 31, 35, "F5.2", 2, N},
                           {"CrossTrans.OutRunout", 36, 40, "F5.2", 2, Z},
                           {"CrossTrans.OutTransLength", 41, 45, "F5.2", 3, Z},
                           {"CrossTrans.OutTransPer", 46, 50, "F5.2", 2, N},
                           {"CrossTrans.MaxTransVC", 51, 55, "F5.3", 3, N},
                           {"VCLengthFlag", 56, 56, "A1", 0, K},
                           {"CrossTrans.CrownWidth", 57, 65, "F9.4", 5, Z},
                           {"CrossTrans.CrownHeight", 66, 70, "F5.3", 2, Z},  // inches, millimetres
                           {"CrossTrans.CrownLeft", 71, 75, "F5.4", 4, Z},
                           {"CrossTrans.CrownRight", 76, 80, "F5.4", 4, Z}}},
                      LayoutCase{"CrossSlopeOverride",
                                 &kCrossSlopeOverrideCard,
                                 3,
                                 {{"CrossTrans.OverSta", 3, 11, "F9.2", 3, Z},
                                  {"CrossTrans.OverLeft", 12, 16, "F5.4", 4, N},
                                  {"CrossTrans.OverRight", 17, 21, "F5.4", 4, Z},
                                  {"Unused", 22, 80, "X59", 0, K}}},
                      LayoutCase{"ReferenceLine",
                                 &kReferenceLineCard,
                                 4,
                                 {{"RefLine.ReferenceStation", 3, 13, "F11.4", 5, Z},
                                  {"RefLine.StationIsOn", 14, 14, "I1", 0, Z},
                                  {"RefLine.SkewDirection", 15, 15, "A1", 0, K},
                                  {"RefLine.SkewAngle", 16, 23, "A8", 0, K, kGroup},
                                  {"RefLine.SkewAngle degrees", 16, 17, "F2.0", 0, Z},
                                  {"RefLine.SkewAngle minutes", 18, 19, "F2.0", 0, Z},
                                  {"RefLine.SkewAngle seconds", 20, 23, "F4.2", 2, Z},
                                  {"RefLine.SkewRespTo", 24, 24, "I1", 0, Z},
                                  {"RefLine.DefaultBentSkew", 25, 25, "I1", 0, Z},
                                  {"RefLine.LayoutLineIs", 26, 26, "I1", 0, Z},
                                  {"RefLine.BreakAtReferenceLine", 27, 27, "A1", 0, K},
                                  {"RefLine.SuppressListing", 28, 28, "A1", 0, K},
                                  {"RefLine.PatternShiftOffset", 29, 29, "A1", 0, K},
                                  {"RefLine.RevLayoutLine", 30, 30, "A1", 0, K},
                                  {"RefLine.XZeroPoints", 31, 31, "A1", 0, K},
                                  {"RefLine.SpareFlag", 32, 32, "A1", 0, K},
                                  {"Unused", 33, 40, "X8", 0, K},
                                  {"RefLine.TransX", 41, 49, "F9.4", 5, Z},
                                  {"RefLine.TransY", 50, 58, "F9.4", 5, Z},
                                  {"RefLine.LimitBegSta", 59, 69, "F11.4", 5, N},
                                  {"RefLine.LimitEndSta", 70, 80, "F11.4", 5, N}}},
                      LayoutCase{"GirderLine",
                                 &kGirderLineCard,
                                 5,
                                 {{"LineType", 3, 3, "I1", 0, Z},
                                  {"InitialOffset", 4, 11, "F8.4", 5, Z},
                                  {"InitialOffsetType", 12, 12, "I1", 0, Z},
                                  {"TerminalOffset", 13, 20, "F8.4", 5, Z},
                                  {"TerminalOffsetType", 21, 21, "I1", 0, Z},
                                  // Inches or millimetres; on a type 4 line feet or metres.
                                  {"ElevationShift", 22, 29, "F8.4", 3, Z, false, 5},
                                  {"GirderDescription", 30, 49, "A20", 0, K},
                                  {"BaseLineFlag", 50, 50, "A1", 0, K},
                                  {"ChordFlag", 51, 51, "A1", 0, K},
                                  {"XTypeFracPoints", 52, 53, "A2", 0, K, kGroup},
                                  {"ExteriorGirderCode", 52, 52, "A1", 0, K},
                                  {"XTypeRequestCode", 53, 53, "A1", 0, K},
                                  {"DeadLoadGirderCode", 54, 54, "A1", 0, K},
                                  {"CamberDiagramFlag", 55, 55, "A1", 0, K},
                                  {"ConstantOffsetFlag", 56, 56, "A1", 0, K},
                                  {"SuppressListingFlag", 57, 57, "A1", 0, K},
                                  {"Unused", 58, 80, "X23", 0, K}}},
                      LayoutCase{"BentLine",
                                 &kBentLineCard,
                                 6,
                                 {{"BentDistance", 3, 10, "F8.4", 5, Z},
                                  {"DistanceType", 11, 11, "I1", 0, Z},
                                  {"SkewDirection", 12, 12, "A1", 0, K},
                                  {"BentSkew", 13, 20, "A8", 0, K, kGroup},
                                  {"BentSkew degrees", 13, 14, "F2.0", 0, Z},
                                  {"BentSkew minutes", 15, 16, "F2.0", 0, Z},
                                  {"BentSkew seconds", 17, 20, "F4.2", 2, Z},
                                  {"SkewType", 21, 21, "I1", 0, Z},
                                  {"FractionalPoints", 22, 28, "F7.4", 4, Z, kGroup},
                                  {"FractionalPoints count", 22, 24, "F3.0", 0, Z},
                                  {"FractionalPoints decimals", 25, 28, "F4.4", 4, Z},
                                  {"BentDescription", 29, 38, "A10", 0, K},
                                  {"BentOptions", 39, 42, "A4", 0, K, kGroup},
                                  {"BreakGirderLines", 39, 39, "A1", 0, K},
                                  {"FlaredGirderOffsets", 40, 40, "A1", 0, K},
                                  {"ChordLayoutLine", 41, 41, "A1", 0, K},
                                  {"SuppressListing", 42, 42, "A1", 0, K},
                                  {"BentCodes", 43, 52, "A10", 0, K, kGroup},
                                  {"SelIntersect", 43, 43, "A1", 0, K},
                                  {"DeadLoadFlag", 44, 44, "A1", 0, K},
                                  {"SecondaryRef", 45, 46, "A2", 0, K, kGroup},
                                  {"SecondaryRef defines", 45, 45, "A1", 0, K},
                                  {"SecondaryRef hangs on", 46, 46, "A1", 0, K},
                                  {"BentTypeCode", 47, 47, "A1", 0, K},
                                  {"SpareCodes", 48, 52, "X5", 0, K},
                                  {"Unused", 53, 80, "X28", 0, K}}},
                      LayoutCase{"DeadLoad",
                                 &kDeadLoadCard,
                                 7,
                                 {{"DeadLoadLabel", 3, 6, "A4", 0, K, kGroup},
                                  {"GirderCode", 3, 3, "A1", 0, K},
                                  {"BentLineCode", 4, 4, "A1", 0, K},
                                  {"DeflectionUnits", 5, 5, "A1", 0, K},
                                  {"LabelSpare", 6, 6, "A1", 0, K},
                                  {"Unused", 7, 14, "X8", 0, K},
                                  // Inches or feet: three decimals; millimetres two, metres four.
                                  {"Deflection0", 15, 20, "F6.3", 2, N, false, 4},
                                  {"Deflection1", 21, 26, "F6.3", 2, N, false, 4},
                                  {"Deflection2", 27, 32, "F6.3", 2, N, false, 4},
                                  {"Deflection3", 33, 38, "F6.3", 2, N, false, 4},
                                  {"Deflection4", 39, 44, "F6.3", 2, N, false, 4},
                                  {"Deflection5", 45, 50, "F6.3", 2, N, false, 4},
                                  {"Deflection6", 51, 56, "F6.3", 2, N, false, 4},
                                  {"Deflection7", 57, 62, "F6.3", 2, N, false, 4},
                                  {"Deflection8", 63, 68, "F6.3", 2, N, false, 4},
                                  {"Deflection9", 69, 74, "F6.3", 2, N, false, 4},
                                  {"Deflection10", 75, 80, "F6.3", 2, N, false, 4}}},
                      // The metric decimals are those QlM2e reads a metric 08 card with.
                      LayoutCase{"RoadApproach",
                                 &kRoadApproachCard,
                                 8,
                                 {{"RoadAppr.BegStr", 3, 9, "F7.0", 0, Z},
                                  {"RoadAppr.EndStr", 10, 16, "F7.0", 0, Z},
                                  {"RoadAppr.Length", 17, 24, "F8.1", 2, Z},
                                  {"RoadAppr.Offset1", 25, 32, "F8.4", 5, N},
                                  {"RoadAppr.Offset2", 33, 40, "F8.4", 5, N},
                                  {"RoadAppr.Offset3", 41, 48, "F8.4", 5, N},
                                  {"RoadAppr.Offset4", 49, 56, "F8.4", 5, N},
                                  {"RoadAppr.Offset5", 57, 64, "F8.4", 5, N},
                                  {"RoadAppr.Offset6", 65, 72, "F8.4", 5, N},
                                  {"RoadAppr.Offset7", 73, 80, "F8.4", 5, N}}}),
    CaseName);

// With blanks ignored, " 4", "4 " and "04" all read as 4. The card readers rely on this to
// dispatch a line.
TEST(CardLayouts, TheCardTypeIsColumnsOneAndTwoWithBlanksIgnored) {
    EXPECT_EQ(kCardType.first, 1);
    EXPECT_EQ(kCardType.last, 2);
    EXPECT_EQ(kCardType.edit, Edit::I);
    EXPECT_EQ(kCardType.blanks, BlankRule::Ignored);
}

// The types are only required not to decrease, because two layouts share type 0 and two share type
// 3. The names must be distinct, and the count of 11 equals the entries of kCardLayouts.
TEST(CardLayouts, EveryLayoutIsListedOnceInDeckOrder) {
    int lastType = -1;
    std::set<std::string_view> names;
    for (const CardLayout* layout : kCardLayouts) {
        EXPECT_GE(layout->type, lastType);
        lastType = layout->type;
        EXPECT_TRUE(names.insert(layout->name).second) << layout->name;
    }
    EXPECT_EQ(names.size(), 11u);
}

// Looking a field up by name is checked when the program is compiled.
static_assert(kHorizontalAlignmentCard["Horizontal.PIStation"].first == 13);
// ElevationShift is the only field in these tables whose metre decimals (5) differ from its
// millimetre ones (3). Evaluated at compile time, this shows that Decimals is usable in a constant
// expression.
static_assert(kGirderLineCard["ElevationShift"].Decimals(DeckUnits::Metric, MetricLength::Metres) ==
              5);
// The span runs from BentTypeCode at column 47 to Unused, which ends at 80, so its width is 80 -
// 47 + 1 = 34.
static_assert(kBentLineCard.Span("BentTypeCode", "Unused").Width() == 34);

// A name in brackets that the card does not have does not compile (see
// tests/MisspeltFieldName.cpp); looked up when the program runs, it throws.
TEST(CardLayouts, AFieldNameTheCardDoesNotHaveIsRefused) {
    // The runtime lookup compares names exactly: "PiStation" differs from "PIStation" only in case
    // and is still refused.
    EXPECT_THROW(kHorizontalAlignmentCard.Find("Horizontal.PiStation"), std::out_of_range);
    EXPECT_TRUE(kHorizontalAlignmentCard.Has("Horizontal.PIStation"));
    EXPECT_FALSE(kVerticalAlignmentCard.Has("Horizontal.PIStation"));
    // A span whose first field lies to the right of its last is refused: Unused starts at 53,
    // while BentDistance starts at 3.
    EXPECT_THROW(kBentLineCard.Span("Unused", "BentDistance"), std::out_of_range);
}

// A span over several fields takes the first field's name, runs from its first column to the last
// field's last column, and is always text (Edit::A), whatever the edits of the fields it covers.
TEST(CardLayouts, ASpanRunsFromTheFirstFieldToTheLastAsText) {
    const Field span = kGirderLineCard.Span("BaseLineFlag", "SuppressListingFlag");
    EXPECT_EQ(span.name, "BaseLineFlag");
    EXPECT_EQ(span.first, 50);
    EXPECT_EQ(span.last, 57);
    EXPECT_EQ(span.edit, Edit::A);
}

}  // namespace
}  // namespace quillon::cards
