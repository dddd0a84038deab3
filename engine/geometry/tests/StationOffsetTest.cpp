/*
 * Tests the mapping between a plane point and its (offset, station) on a horizontal alignment, in
 * both directions. PointAtStationOffset places a point with its frame, and LocatePoint,
 * LocatePointFrom and StationOffsetOfPoint recover the offset and station from the point. The
 * parameterised suite builds each curve case with MakeAlignment and checks it against the
 * independently integrated ReferenceAlignment, round trips, warm starts and continuity at the four
 * key stations. Other tests cover a bare tangent, agreement of the quick and whole locators,
 * non-finite input, and a plane-wide grid where every answer must be finite or absent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "ReferenceAlignment.hpp"
#include "engine/geometry/StationOffset.hpp"
#include "testsupport/CaseName.hpp"

namespace g = quillon::geometry;
using g::Pair;
using g::testing::CurveCase;
using g::testing::ReferenceAlignment;

namespace {

// kLength bounds recovered stations and offsets; kAngle bounds angles and the components of the
// unit normal.
constexpr double kLength = 1e-8;  // feet
constexpr double kAngle = 1e-11;  // radians

// Stations to visit on a case: a grid from 100 before the TS to 100 past the
// ST, and every curve point with its close neighbours.
std::vector<double> Stations(const CurveCase& c, const g::HorizontalAlignment& h) {
    std::vector<double> s;
    // 121 evenly spaced stations, so a 600 ft alignment steps by 800 / 120, about 6.67 ft, and the
    // grid reaches onto both tangents beyond the curve.
    for (int i = 0; i <= 120; ++i) s.push_back(-100.0 + i * (h.length + 200.0) / 120.0);
    // Each key station is also probed 1e-7 ft to either side, so both sides of every change in
    // curvature get checked; a zero-length spiral makes keys coincide, which only repeats
    // stations.
    for (double key : {0.0, c.ls1, h.csDistance, h.length})
        for (double d : {-1e-7, 0.0, 1e-7}) s.push_back(key + d);
    return s;
}

// The point at (q, s), which a finite station-offset always has.
g::AlignmentPoint Placed(const g::HorizontalAlignment& h, double q, double s) {
    // A failed placement is recorded, and a default point is returned so the loops keep running.
    const std::optional<g::AlignmentPoint> p = g::PointAtStationOffset(h, {q, s});
    EXPECT_TRUE(p.has_value()) << "s=" << s << " q=" << q;
    return p.value_or(g::AlignmentPoint{});
}

class Positions : public ::testing::TestWithParam<CurveCase> {};

TEST_P(Positions, PointsAndFramesMatchTheIntegratedAlignment) {
    const CurveCase& c = GetParam();
    g::HorizontalAlignment h = g::testing::MakeAlignment(c);
    ReferenceAlignment ref(c);
    // Covers the back tangent (-50), each spiral's middle and ends, the arc's middle and a point
    // 70 ft past the ST.
    for (double s : {-50.0, 0.0, c.ls1 / 2, c.ls1, (c.ls1 + h.csDistance) / 2, h.csDistance,
                     h.length - c.ls2 / 2, h.length, h.length + 70}) {
        for (double q : {-40.0, 0.0, 25.0}) {
            const g::AlignmentPoint placed = Placed(h, q, s);
            const Pair p = placed.point;
            const g::AlignmentFrame& frame = placed.frame;
            Pair expected = ref.Point(q, s);
            // 1e-7 ft rather than kLength, since the expected point comes from numerical
            // integration.
            EXPECT_NEAR(p.real(), expected.real(), 1e-7) << "s=" << s << " q=" << q;
            EXPECT_NEAR(p.imag(), expected.imag(), 1e-7) << "s=" << s << " q=" << q;
            // The placed point echoes the requested station and offset exactly.
            EXPECT_EQ(placed.at.offset, q);
            EXPECT_EQ(placed.at.station, s);
            double phi = ref.Phi(s);
            EXPECT_NEAR(frame.phi, phi, kAngle) << "s=" << s;
            // The normal is (cos phi, -sin phi), so at phi = 0 it is (1, 0).
            EXPECT_NEAR(frame.normal.real(), std::cos(phi), kAngle);
            EXPECT_NEAR(frame.normal.imag(), -std::sin(phi), kAngle);
            // the tangent line through the control's point, foot form
            if (s > 0) {
                Pair n(std::cos(phi), -std::sin(phi));
                Pair foot = g::Dot2(ref.Point(s), n) * n;
                EXPECT_NEAR(std::abs(frame.tangent - foot), 0.0, 1e-7) << "s=" << s;
            } else {
                EXPECT_EQ(frame.tangent, Pair(0, 0));
            }
        }
    }
}

// Within a micro-foot of a spiral's tangent end the tangent angle is below
// 1e-16 rad, and the iteration stops once two angles agree to 1e-18 rad:
// the station there is found to Ls * sqrt(1e-18 / theta), a few 1e-7 ft.
double LocateTolerance(const CurveCase& c, const g::HorizontalAlignment& h, double s) {
    // The looser 1e-6 applies only within a micro-foot of an end that has a spiral; ends without
    // one keep kLength.
    bool nearTs = c.ls1 > 0 && std::abs(s) < 1e-6;
    bool nearSt = c.ls2 > 0 && std::abs(s - h.length) < 1e-6;
    return nearTs || nearSt ? 1e-6 : kLength;
}

TEST_P(Positions, LocatingAPointGivesBackItsStationAndOffset) {
    const CurveCase& c = GetParam();
    g::HorizontalAlignment h = g::testing::MakeAlignment(c);
    for (double s : Stations(c, h)) {
        const double tol = LocateTolerance(c, h, s);
        for (double q : {-80.0, -20.0, -1.0, 0.0, 1.0, 20.0, 80.0}) {
            const g::AlignmentPoint placed = Placed(h, q, s);
            const Pair z = placed.point;

            const std::optional<g::AlignmentPoint> located = g::LocatePoint(h, z);
            ASSERT_TRUE(located.has_value()) << "s=" << s << " q=" << q;
            // The located result carries the input point back unchanged.
            EXPECT_EQ(located->point, z);
            EXPECT_NEAR(located->at.offset, q, tol) << "s=" << s << " q=" << q;
            EXPECT_NEAR(located->at.station, s, tol) << "s=" << s << " q=" << q;
            EXPECT_NEAR(located->frame.phi, placed.frame.phi, kAngle) << "s=" << s;
            EXPECT_NEAR(std::abs(located->frame.normal - placed.frame.normal), 0.0, kAngle);
            EXPECT_NEAR(std::abs(located->frame.tangent - placed.frame.tangent), 0.0, 1e-7);

            // warm start from another angle, and from the angle of the point itself
            for (double startStation : {s + 37.0, s}) {
                const double startPhi = Placed(h, 0.0, startStation).frame.phi;
                const std::optional<g::AlignmentPoint> again = g::LocatePointFrom(h, z, startPhi);
                ASSERT_TRUE(again.has_value());
                EXPECT_NEAR(again->at.offset, q, tol) << "warm s=" << s << " q=" << q;
                EXPECT_NEAR(again->at.station, s, tol) << "warm s=" << s << " q=" << q;
            }

            // The quick form gives station, offset and angle without the full frame, under the
            // same tolerance.
            const std::optional<g::StationAndAngle> quick = g::StationOffsetOfPoint(h, z);
            ASSERT_TRUE(quick.has_value());
            EXPECT_NEAR(quick->at.offset, q, tol);
            EXPECT_NEAR(quick->at.station, s, tol);
            EXPECT_NEAR(quick->phi, placed.frame.phi, kAngle);
        }
    }
}

TEST_P(Positions, TheControlIsContinuousAtTsScCsAndSt) {
    const CurveCase& c = GetParam();
    g::HorizontalAlignment h = g::testing::MakeAlignment(c);
    const double eps = 1e-6;
    for (double key : {0.0, c.ls1, h.csDistance, h.length}) {
        for (double q : {0.0, 30.0, -30.0}) {
            const g::AlignmentPoint before = Placed(h, q, key - eps);
            const g::AlignmentPoint at = Placed(h, q, key);
            const g::AlignmentPoint after = Placed(h, q, key + eps);
            const Pair pb = before.point, pa = at.point, pf = after.point;
            // each step of eps along the control moves a parallel point by
            // at most eps (1 + |q|/R)
            double step = eps * (1 + std::abs(q) / c.radius) + 1e-10;
            EXPECT_LE(std::abs(pa - pb), step) << "key=" << key << " q=" << q;
            EXPECT_LE(std::abs(pf - pa), step) << "key=" << key << " q=" << q;
            // The lower bound makes sure the two steps actually separate the points, so a stalled
            // or frozen control fails.
            EXPECT_GE(std::abs(pf - pb), 2 * eps * (1 - std::abs(q) / c.radius) - 1e-10);
            // the tangent turns by at most eps/R per eps
            EXPECT_LE(std::abs(after.frame.phi - before.frame.phi), 2 * eps / c.radius + 1e-12);
            // The normal is a unit vector, so its change is bounded by the same turn of angle.
            EXPECT_LE(std::abs(at.frame.normal - before.frame.normal), 2 * eps / c.radius + 1e-12);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Positions, ::testing::ValuesIn(g::testing::kCurveCases),
                         quillon::testsupport::CaseName());

TEST(PointAtStationOffset, WithoutACurveTheStationOffsetIsThePoint) {
    // A default alignment is a straight line on which the point is (offset, station) itself, with
    // real part the offset and imaginary part the station.
    g::HorizontalAlignment h;  // a tangent
    for (Pair qs : {Pair(0, 0), Pair(-12.5, 340.25), Pair(7, -90)}) {
        const g::AlignmentPoint placed = Placed(h, qs.real(), qs.imag());
        EXPECT_EQ(placed.point, qs);
        EXPECT_EQ(placed.frame.phi, 0.0);
        EXPECT_EQ(placed.frame.normal, Pair(1, 0));
        EXPECT_EQ(placed.frame.tangent, Pair(0, 0));
        const std::optional<g::AlignmentPoint> located = g::LocatePoint(h, qs);
        ASSERT_TRUE(located.has_value());
        EXPECT_EQ(located->at.offset, qs.real());
        EXPECT_EQ(located->at.station, qs.imag());
    }
}

TEST(StationOffsetOfPoint, GivesTheSameStationAndAngleAsTheWholeLocation) {
    // UnequalSpiralsRight: entering spiral to 200, arc to about 636; and a
    // point on the back tangent.
    g::HorizontalAlignment h = g::testing::MakeAlignment(g::testing::kCurveCases[4]);
    // A point in the entering spiral, one on the arc and one on the back tangent.
    for (Pair qs : {Pair(5, 100), Pair(5, 300), Pair(5, -20)}) {
        const Pair z = Placed(h, qs.real(), qs.imag()).point;
        const std::optional<g::AlignmentPoint> whole = g::LocatePoint(h, z);
        const std::optional<g::StationAndAngle> quick = g::StationOffsetOfPoint(h, z);
        ASSERT_TRUE(whole && quick);
        // Exact equality, so the quick locator must give bit-identical results to the whole
        // location.
        EXPECT_EQ(quick->at.offset, whole->at.offset);
        EXPECT_EQ(quick->at.station, whole->at.station);
        EXPECT_EQ(quick->phi, whole->frame.phi);
    }
}

TEST(LocatePoint, NonFiniteInputHasNoPosition) {
    g::HorizontalAlignment h = g::testing::MakeAlignment(g::testing::kCurveCases[2]);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Each pair has at least one non-finite part, and all four entry points must return none for
    // it.
    for (Pair z : {Pair(nan, 10), Pair(10, nan), Pair(inf, 0), Pair(-inf, inf)}) {
        EXPECT_FALSE(g::LocatePoint(h, z).has_value());
        EXPECT_FALSE(g::LocatePointFrom(h, z, 0.1).has_value());
        EXPECT_FALSE(g::StationOffsetOfPoint(h, z).has_value());
        EXPECT_FALSE(g::PointAtStationOffset(h, {z.imag(), z.real()}).has_value());
    }
}

TEST(LocatePoint, AnyPointOfThePlaneGivesAFiniteAnswerOrNone) {
    // Points far off, beyond the centres of curvature, across the whole
    // plane: each call ends (bounded iterations) with a finite station-offset
    // or none, never with NaN.
    for (const CurveCase& c : g::testing::kCurveCases) {
        g::HorizontalAlignment h = g::testing::MakeAlignment(c);
        // Steps of 97 and 89 give 62 by 68 points, 4216 per case, from -3000 up to 2917 in x and
        // 2963 in y.
        for (double x = -3000; x <= 3000; x += 97) {
            for (double y = -3000; y <= 3000; y += 89) {
                const Pair z(x, y);
                if (const auto fresh = g::LocatePoint(h, z)) {
                    EXPECT_TRUE(g::IsFinite(fresh->at)) << c.name << " " << x << "," << y;
                }
                // The warm start uses half of h.theta1 as its starting angle.
                if (const auto warm = g::LocatePointFrom(h, z, h.theta1 / 2)) {
                    EXPECT_TRUE(g::IsFinite(warm->at)) << c.name << " " << x << "," << y;
                }
                if (const auto quick = g::StationOffsetOfPoint(h, z)) {
                    EXPECT_TRUE(g::IsFinite(quick->at)) << c.name << " " << x << "," << y;
                }
            }
        }
    }
}

}  // namespace
