// The roadway surface as a function of the alignment alone: an alignment
// state set up by hand (no run, no listing) and points whose elevation and
// cross slope are worked out by hand from the profile and section formulas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/alignment/RoadwaySurface.hpp"
#include "engine/alignment/tests/VerticalProfileTestSupport.hpp"
#include "testsupport/CaseName.hpp"

namespace quillon::engine {
namespace {

constexpr double kFeet = 1e-8;
constexpr double kSlope = 1e-12;

// One PI at 10+00, base elevation 100.00, +2 % in and -1 % out, with a
// 200 ft symmetrical curve (PC 9+00, PT 11+00):
//   K = (g2 - g1) * 0.5 / (L1 + L2) = (-0.03 * 0.5) / 200 = -0.000075.
// Elevations on grade (hand, from the PC at 98.00, y = 98 + g1 x + (g2 - g1) x^2 / 2L):
//   9+00   98.00 (PC; before the curve, 100 - 100 * 0.02)
//   10+00  98 + 2 - 0.03 * 100^2 / 400 = 99.25 (the middle ordinate -0.75)
//   12+00  100 - 200 * 0.01 = 98.00 (past the PT, on the leaving grade)
VerticalProfile OneCurve() {
    VerticalProfile profile;
    VerticalPI pi;
    pi.station = 1000.0;
    pi.lengthBefore = 100.0;
    pi.lengthAfter = 100.0;
    pi.k = -0.000075;
    profile.pis = {pi};
    profile.grades = {0.02, -0.01};
    profile.baseElevation = 100.0;
    profile.built = true;
    return profile;
}

CrossSlopeRow Row(double station, double left, double right, double halfCurve) {
    CrossSlopeRow row;
    row.station = station;
    row.left = left;
    row.right = right;
    row.vcLength = halfCurve;
    row.startLeft = row.endLeft = left;
    row.startRight = row.endRight = right;
    return row;
}

// Crown "C", normal slope 0.02, nothing but the slopes on tangent.
CrossSlopeBreakTable NormalCrown() {
    CrossSlopeBreakTable table;
    table.card.crownType = CrownType::CrownedRunOut;
    table.card.crossSlope = 0.02;
    table.rows = {Row(kOnTangentStation, -0.02, -0.02, 0.0)};
    return table;
}

// Crown "C" superelevated about a pivot 10 ft right of the profile control
// line: the normal crown up to a break at 8+00, full superelevation
// (0.06, -0.06) from a break at 10+00; transition curves 50 ft long (half
// 25). Pivot drop P0 = 10 * -0.02 = -0.2: the pivot keeps its height on
// tangent. Row 3's curve begins on the straight from row 2,
// g = 25 / 200 = 0.125 of the way back: start right = 0.875 * -0.06 +
// 0.125 * -0.02 = -0.055; the last row ends on its own slopes.
CrossSlopeBreakTable Superelevated() {
    CrossSlopeBreakTable table = NormalCrown();
    table.card.pivotOffset = 10.0;
    table.card.pivotSide = "RIGHT     ";
    table.pivotDrop = -0.2;
    CrossSlopeRow full = Row(1000.0, 0.06, -0.06, 25.0);
    full.startLeft = 0.875 * 0.06 + 0.125 * -0.02;
    full.startRight = -0.055;
    table.rows.push_back(Row(800.0, -0.02, -0.02, 25.0));
    table.rows.push_back(full);
    return table;
}

// One-way section falling to the right ("B"), pivot on the profile control
// line (W = 0, so P0 = 0): the right slope -0.025 and, one-way, the left
// one its negative, +0.025 (rising away to the left); breaks at 8+00 and
// 10+00 keep it.
CrossSlopeBreakTable OneWay() {
    CrossSlopeBreakTable table;
    table.card.crownType = CrownType::OneWayFallingRight;
    table.card.crossSlope = 0.025;
    table.rows = {Row(kOnTangentStation, 0.025, -0.025, 0.0), Row(800.0, 0.025, -0.025, 25.0),
                  Row(1000.0, 0.025, -0.025, 25.0)};
    return table;
}

// Parabolic crown 24 ft wide, 3 inches high: w = 12, h = 0.25 ft,
// a = -(h / w) / w = -0.25 / 144; the right crown slope given as -0.02, the
// left one derived, 2 w a = -0.5 / 12.
CrossSlopeBreakTable Parabolic() {
    CrossSlopeBreakTable table;
    table.card.crownType = CrownType::Parabolic;
    table.crown.halfWidth = 12.0;
    table.crown.height = 0.25;
    table.crown.a = -0.25 / 144.0;
    table.crown.slopeLeft = -0.5 / 12.0;
    table.crown.slopeRight = -0.02;
    return table;
}

AlignmentState Alignment(const CrossSlopeBreakTable& table, double profOffset = 0.0) {
    AlignmentState alignment;
    alignment.profile = OneCurve();
    alignment.crossSlope = table;
    alignment.horizontal.profOffset = profOffset;
    alignment.limits.begin = 850.0;
    alignment.limits.end = 1250.0;
    return alignment;
}

struct SurfaceCase {
    const char* name;
    AlignmentState alignment;
    double offset, station;  // from the horizontal control, feet
    bool withinLimits;
    double elevation, crossSlope;
    SlopeListing listing;
};

class RoadwaySurfaceTable : public ::testing::TestWithParam<SurfaceCase> {};

TEST_P(RoadwaySurfaceTable, HandWorkedPoint) {
    const SurfaceCase& c = GetParam();
    const RoadwaySurface surface = RoadwaySurfaceAt(c.alignment, {c.offset, c.station});
    EXPECT_EQ(surface.withinLimits, c.withinLimits);
    EXPECT_NEAR(surface.elevation, c.elevation, kFeet);
    EXPECT_NEAR(surface.crossSlope, c.crossSlope, kSlope);
    EXPECT_EQ(surface.slopeListing, c.listing);
}

INSTANTIATE_TEST_SUITE_P(
    Points, RoadwaySurfaceTable,
    ::testing::Values(
        // Crowned section: the profile control line 5 ft right of the
        // horizontal control, the point 12 ft right of it: 99.25 - 12 * 0.02.
        SurfaceCase{"CrownedSectionRightOfTheControlLine", Alignment(NormalCrown(), 5.0), 17.0,
                    1000.0, true, 99.01, -0.02, SlopeListing::Signed},
        // 12 ft left falls the same: both sides slope down from the crown.
        SurfaceCase{"CrownedSectionLeftOfTheControlLine", Alignment(NormalCrown(), 5.0), -7.0,
                    1000.0, true, 99.01, -0.02, SlopeListing::Signed},
        // On the control line of a crowned section: the profile grade, no
        // slope listed (it falls both ways).
        SurfaceCase{"CrownedSectionOnTheControlLine", Alignment(NormalCrown(), 5.0), 5.0, 1000.0,
                    true, 99.25, -0.02, SlopeListing::None},
        // Superelevated, beyond the last break (10+25): the plane through the
        // pivot (98.00 - 0.2 at 10 ft right) at (0.06, -0.06). The crown
        // stands 10 * 0.06 above the pivot at 98.4; 15 ft left rises
        // 15 * 0.06 more: 99.30.
        SurfaceCase{"SuperelevatedLeftOfTheCrown", Alignment(Superelevated()), -15.0, 1200.0, true,
                    99.3, 0.06, SlopeListing::Signed},
        // 20 ft right: 10 ft beyond the pivot at -0.06: 97.8 - 0.6.
        SurfaceCase{"SuperelevatedBeyondThePivot", Alignment(Superelevated()), 20.0, 1200.0, true,
                    97.2, -0.06, SlopeListing::Signed},
        // At 9+00, halfway on the straight between the breaks at 8+00 and
        // 10+00 (outside both curves): right (-0.02 - 0.06) / 2 = -0.04,
        // left (-0.02 + 0.06) / 2 = 0.02. Profile 98.00 at the PC, pivot
        // 97.80; 20 ft right: 97.80 + 10 * -0.04 = 97.40.
        SurfaceCase{"SuperelevatedInTransitionOnThePivotSide", Alignment(Superelevated()), 20.0,
                    900.0, true, 97.4, -0.04, SlopeListing::Signed},
        // 15 ft left: the crown 10 * 0.04 above the pivot at 98.20, then
        // 15 * 0.02 up: 98.50.
        SurfaceCase{"SuperelevatedInTransitionAcrossTheCrown", Alignment(Superelevated()), -15.0,
                    900.0, true, 98.5, 0.02, SlopeListing::Signed},
        // At 10+00, the middle of the transition curve from -0.055 (9+75)
        // to -0.06 (10+25) whose tangents meet at (10+00, -0.06): the
        // parabola's middle is (-0.055 + 2 * -0.06 + -0.06) / 4 = -0.05875.
        // Profile 99.25, pivot 99.05; 20 ft right: 99.05 + 10 * -0.05875.
        SurfaceCase{"SuperelevatedInsideATransitionCurve", Alignment(Superelevated()), 20.0, 1000.0,
                    true, 98.4625, -0.05875, SlopeListing::Signed},
        // One-way at 9+00 (profile 98.00 at the PC), 10 ft left of the
        // control line: on the straight between the breaks the left slope is
        // -(-0.025) = +0.025, so the point lies 10 * 0.025 = 0.25 above the
        // grade.
        SurfaceCase{"OneWaySectionLeftOfTheControlLine", Alignment(OneWay()), -10.0, 900.0, true,
                    98.25, 0.025, SlopeListing::Signed},
        // On the control line of a one-way section the slope is listed
        // either way ("+/-"): the grade, and the left side's +0.025.
        SurfaceCase{"OneWaySectionOnTheControlLine", Alignment(OneWay()), 0.0, 900.0, true, 98.0,
                    0.025, SlopeListing::EitherWay},
        // Parabolic crown at 12+00 (profile 98.00), 6 ft right: a x^2 =
        // -0.25 * 36 / 144 = -0.0625, slope 2 a x = -0.5 * 6 / 144.
        SurfaceCase{"ParabolicCrownWithinTheHalfWidth", Alignment(Parabolic()), 6.0, 1200.0, true,
                    97.9375, -3.0 / 144.0, SlopeListing::Signed},
        // At the right edge: h below the grade; the given -0.02 breaks away
        // from the parabola's -0.041667, so no slope is listed there.
        SurfaceCase{"ParabolicCrownAtABreakingEdge", Alignment(Parabolic()), 12.0, 1200.0, true,
                    97.75, -0.02, SlopeListing::None},
        // At the left edge the derived slope continues the parabola: listed.
        SurfaceCase{"ParabolicCrownAtASmoothEdge", Alignment(Parabolic()), -12.0, 1200.0, true,
                    97.75, -0.5 / 12.0, SlopeListing::Signed},
        // 10 ft beyond the right edge: 98 - 0.25 - 10 * 0.02.
        SurfaceCase{"ParabolicCrownBeyondTheEdge", Alignment(Parabolic()), 22.0, 1200.0, true,
                    97.55, -0.02, SlopeListing::Signed},
        // Outside the limits (8+50 .. 12+50): nothing is known there.
        SurfaceCase{"PointBeyondTheEndLimit", Alignment(NormalCrown()), 12.0, 1250.5, false, 0.0,
                    0.0, SlopeListing::None},
        SurfaceCase{"PointBeforeTheBeginLimit", Alignment(Superelevated()), -15.0, 849.0, false,
                    0.0, 0.0, SlopeListing::None},
        // On the begin limit itself the surface is known: the grade before
        // the PC, 100 - 150 * 0.02 = 97.00, and 12 ft right at -0.02.
        SurfaceCase{"PointOnTheBeginLimit", Alignment(NormalCrown()), 12.0, 850.0, true, 96.76,
                    -0.02, SlopeListing::Signed}),
    quillon::testsupport::CaseName());

// The texts of the point tables from a surface: the elevation plus the
// shift as F10.4, the slope as its listing says.
TEST(ListedSurfaceTexts, EachSlopeListingAndTheShift) {
    testing::MemoryRun memory;
    RoadwaySurface surface;
    surface.withinLimits = true;
    surface.elevation = 99.01;
    surface.crossSlope = -0.025;
    surface.slopeListing = SlopeListing::Signed;
    SurfaceTexts texts = ListedSurfaceTexts(memory.run.state, surface, 0.5);
    EXPECT_EQ(texts.elevation, "   99.5100");
    EXPECT_EQ(texts.crossSlope, " -0.025000");
    EXPECT_DOUBLE_EQ(ShiftedElevation(surface, 0.5), 99.51);

    surface.slopeListing = SlopeListing::EitherWay;
    EXPECT_EQ(ListedSurfaceTexts(memory.run.state, surface, 0.0).crossSlope, "+/-.025000");
    surface.slopeListing = SlopeListing::None;
    EXPECT_EQ(ListedSurfaceTexts(memory.run.state, surface, 0.0).crossSlope, std::string(10, ' '));

    // Outside the limits both texts are blank and no shift applies.
    const RoadwaySurface outside;
    texts = ListedSurfaceTexts(memory.run.state, outside, 0.5);
    EXPECT_EQ(texts.elevation, std::string(10, ' '));
    EXPECT_EQ(texts.crossSlope, std::string(10, ' '));
    EXPECT_EQ(ShiftedElevation(outside, 0.5), 0.0);
}

}  // namespace
}  // namespace quillon::engine
