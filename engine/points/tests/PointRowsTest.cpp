// The pieces of a point's row: the order of equal stations, the fractional
// text of a bent row, the ELEV+DL of points in and beyond a dead-load span,
// and the page break of a long horizontal-control group.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "engine/points/ElevationWithDeadLoad.hpp"
#include "engine/points/LineTables.hpp"
#include "engine/points/PointListing.hpp"
#include "engine/points/PointStore.hpp"
#include "engine/points/tests/PointsTestSupport.hpp"

namespace quillon::engine {
namespace {

using namespace pointstest;

TEST(PointRows, EqualStationsComeOutInTheOrderOfTheTaggedSort) {
    // Stations 5, 3, 5, 3, 1 stored as points 0-4. Worked by hand with the
    // gaps 3 and 1 (an element moves only past a strictly larger one):
    // gap 3 gives 3 5 | ... -> tags 3 4 2 0 1; gap 1 gives 1 3 3 5 5 with
    // tags 4 3 1 2 0: the second 3 before the first, the second 5 first.
    std::vector<LinePoint> points;
    for (double s : {5.0, 3.0, 5.0, 3.0, 1.0}) {
        points.emplace_back();
        points.back().station = s;
    }
    EXPECT_EQ(SortedByStation(points, 0, 5), (std::vector<int>{4, 3, 1, 2, 0}));
    // A part of the list sorts among itself.
    EXPECT_EQ(SortedByStation(points, 1, 4), (std::vector<int>{1, 3, 2}));
}

TEST(PointRows, FractionalTextsOfTheBentRows) {
    std::ostringstream englishListing, metricListing;
    EngineRun english(EngineVariant::English, englishListing, {});
    EngineRun metric(EngineVariant::Metric, metricListing, {});
    metric.state.units = {LengthUnit::Feet, LengthUnit::Metres};
    // The kind of column 43 alone decides the parentheses.
    constexpr SelectionKind kAll = SelectionKind::AllGirderLines;
    constexpr SelectionKind kSame = SelectionKind::SameCharacterLines;
    constexpr SelectionKind kOther = SelectionKind::OtherCharacterLines;
    struct Case {
        FractionalPointKind kind;
        double v;
        SelectionKind selection;
        const char* english;
        const char* metric;
    };
    const Case cases[] = {
        {FractionalPointKind::EqualParts, 5.0, kAll, "   5      ", "   5      "},
        {FractionalPointKind::EqualParts, 4.9997, kSame, "(  5     )",
         "(  5     )"},  // integer part of v + 0.0004
        {FractionalPointKind::EqualParts, 12345.0, kAll, "****      ", "****      "},
        {FractionalPointKind::SpacingFromBent, 30.0, kAll, "  30.0000 ",
         "   9.1440 "},  // 30 ft = 9.1440 m
        {FractionalPointKind::SpacingFromNextBent, 30.0, kSame, "(-30.0000)", "( -9.1440)"},
        {FractionalPointKind::Single, 1.0, kAll, "   1      ", "   1      "},
        {FractionalPointKind::Single, 1.0, kOther, "  (1  )   ", "  (1  )   "},
        {FractionalPointKind::None, 0.0, kSame, "  (   )   ", "  (   )   "},
        {FractionalPointKind::None, 0.0, SelectionKind::NoGirderLine, "  ( * )   ", "  ( * )   "},
    };
    for (const Case& c : cases) {
        BentLine bent;
        bent.designation.fractionalPointKind = c.kind;
        bent.designation.fractionalPoints = c.v;
        bent.designation.selection.kind = c.selection;
        EXPECT_EQ(FractionalPointsText(english.state, bent), c.english) << c.english << " " << c.v;
        EXPECT_EQ(FractionalPointsText(metric.state, bent), c.metric) << c.metric << " " << c.v;
    }
}

// A line set of two bent lines 100 ft apart and one girder line, the span
// between them open with the dead load 4 x 0.1 t (1 - t) feet, its end
// value 0.25 as the span would open it.
struct OpenSpan {
    AlignmentState alignment;
    LineSetState lineSet = [] {
        LineSetState l;
        l.bents.slots.resize(2);
        l.bentLineOrder = {{1, 0.0}, {2, 100.0}};
        l.girders.lines.resize(1);
        return l;
    }();
    std::array<double, kCurveTerms> curve{0.0, 0.4, -0.4, 0.0, 0.0, 0.0, 0.0};
    DeadLoadSpan span{2, 0.25, 0.0, &curve};

    // ELEV+DL of a fractional point at girder length g (elevation 0: the
    // valid data are empty).
    std::optional<double> AtLength(double g, double spanLength) {
        alignment.limits.SetEmpty();
        const LineSetGeometry geometry(alignment, lineSet);
        const std::optional<double> deflection = DeflectionWithinSpan(span, {2, spanLength}, g);
        PointFound p;
        p.kind = PointKind::FractionalOnParallel;
        p.label = {'F', 1};
        p.stationOffset = {0.0, g};
        p.girderLength = g;
        return ComputeLinePoint(geometry, p, deflection).elevationWithDeadLoad;
    }
};

TEST(PointRows, ElevPlusDlOfSpanPointsInsideAndBeyondTheSpan) {
    OpenSpan span;
    // 0.4 t - 0.4 t^2: 0.2 - 0.1 = 0.1 at t = 0.5, 0 at t = 1.
    const std::optional<double> half = span.AtLength(50.0, 100.0);
    ASSERT_TRUE(half.has_value());
    EXPECT_NEAR(*half, 0.1, 1e-12);
    const std::optional<double> end = span.AtLength(100.0, 100.0);  // t = 1
    ASSERT_TRUE(end.has_value());
    EXPECT_NEAR(*end, 0.0, 1e-12);
    EXPECT_FALSE(span.AtLength(100.5, 100.0).has_value());  // t = 1.005
    EXPECT_FALSE(span.AtLength(-0.5, 100.0).has_value());   // t < 0
    EXPECT_FALSE(span.AtLength(0.0, 0.0).has_value());      // 0 / 0
}

TEST(PointRows, BentCrossingWithoutADeadLoadSetInterpolatesOrClosesTheSpan) {
    // Neither bent line has a dead-load letter: the crossing at position 1
    // lies inside the span ending at 2 (t = 0.25: 0.1 - 0.025 = 0.075), the
    // crossing at 2 closes it with its end value; with no span open there is
    // none.
    OpenSpan s;
    const LineSetGeometry geometry(s.alignment, s.lineSet);
    const GirderLine& girder = s.lineSet.girders.Line(1);
    const DeadLoadStep inside =
        DeflectionAtBentCrossing(geometry, girder, s.span, {2, 100.0}, 1, 25.0);
    ASSERT_TRUE(inside.deflection.has_value());
    EXPECT_NEAR(*inside.deflection, 0.075, 1e-12);
    EXPECT_EQ(inside.span.end, 2);
    const DeadLoadStep atEnd =
        DeflectionAtBentCrossing(geometry, girder, s.span, {2, 100.0}, 2, 100.0);
    EXPECT_EQ(atEnd.deflection, 0.25);
    EXPECT_FALSE(atEnd.span.end.has_value());
    const DeadLoadStep none =
        DeflectionAtBentCrossing(geometry, girder, atEnd.span, {2, 100.0}, 2, 100.0);
    EXPECT_FALSE(none.deflection.has_value());
    EXPECT_FALSE(none.span.end.has_value());
}

TEST(PointRows, ControlGroupOfFortyFiveBentLinesGoesOnAfterRow42) {
    std::vector<std::string> cards = {"00MANY", kVertical, kCrossSlope, Reference("1000."),
                                      Girder("GIRDER G", "0.")};
    for (int b = 0; b < 45; ++b)
        cards.push_back(
            Bent("B " + std::to_string(b + 1), std::to_string(5 * b) + ".", b < 44 ? "  1" : ""));
    const auto result = testing::RunOnDeck(Deck(cards));
    EXPECT_EQ(result.status, 0) << result.listing;
    EXPECT_EQ(GroupRows(result.listing, "* HORIZONTAL CONTROL").size(), 45u);
    const auto records = Records(result.listing);
    size_t cont = 0;
    for (size_t i = 0; i < records.size(); ++i)
        if (IsTitle(records[i]) && IsContinuation(records[i]) &&
            records[i].compare(8, 20, "* HORIZONTAL CONTROL") == 0)
            cont = i;
    ASSERT_GT(cont, 0u);
    // Row 42 ends the page; the continuation page opens with the title, the
    // header and row 43.
    size_t before = cont;
    while (before > 0 && !IsPointRow(records[before])) --before;
    EXPECT_EQ(Name(records[before]), "B 42      ");
    EXPECT_EQ(Name(records[cont + 4]), "B 43      ");
    EXPECT_EQ(Columns(records[cont], 117, 133), "AT FINISHED GRADE");
}

}  // namespace
}  // namespace quillon::engine
