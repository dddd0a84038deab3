#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "ReferenceAlignment.hpp"
#include "engine/geometry/Lines.hpp"
#include "engine/geometry/Parallels.hpp"
#include "engine/geometry/StationOffset.hpp"
#include "testsupport/CaseName.hpp"

namespace g = quillon::geometry;
using g::Pair;
using g::testing::CurveCase;
using g::testing::ReferenceAlignment;

namespace {

constexpr double kLength = 1e-8;  // feet
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Length of the parallel at offset q from station a to b (a < b), measured
// as a polyline through points of the integrated alignment: chords of
// step h and 2h on each piece (tangent, spiral, arc, ...), Richardson's
// extrapolation removing the h^2 chord error.
double PolylineLength(const ReferenceAlignment& ref, const CurveCase& c, double q, double a,
                      double b) {
    std::vector<double> cuts{a};
    for (double k : {0.0, c.ls1, ref.Cs(), ref.Length()})
        if (k > a && k < b) cuts.push_back(k);
    cuts.push_back(b);
    double total = 0.0;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        double lo = cuts[i], hi = cuts[i + 1];
        int m = 2 * static_cast<int>(std::ceil((hi - lo) / 0.5));
        // positions along the piece by Simpson steps from its start
        std::vector<Pair> pts{ref.Point(q, lo)};
        Pair p = ref.Point(lo);
        double step = (hi - lo) / m;
        for (int j = 1; j <= m; ++j) {
            double s0 = lo + (j - 1) * step;
            p += g::testing::Simpson(
                [&ref](double t) { return Pair(std::sin(ref.Phi(t)), std::cos(ref.Phi(t))); }, s0,
                s0 + step, 2);
            double phi = ref.Phi(lo + j * step);
            pts.push_back(p + q * Pair(std::cos(phi), -std::sin(phi)));
        }
        double fine = 0.0, coarse = 0.0;
        for (std::size_t j = 0; j + 1 < pts.size(); ++j) fine += std::abs(pts[j + 1] - pts[j]);
        for (std::size_t j = 0; j + 2 < pts.size(); j += 2) coarse += std::abs(pts[j + 2] - pts[j]);
        total += fine + (fine - coarse) / 3.0;
    }
    return total;
}

class AlongParallels : public ::testing::TestWithParam<CurveCase> {};

TEST_P(AlongParallels, ParallelLengthIsTheLengthOfTheOffsetCurve) {
    const CurveCase& c = GetParam();
    g::HorizontalAlignment h = g::testing::MakeAlignment(c);
    ReferenceAlignment ref(c);
    const double L = h.length;
    struct {
        double a, b;
    } spans[] = {{-50, L + 50},
                 {c.ls1 / 2, h.csDistance + c.ls2 / 2},
                 {10, 0.8 * c.ls1 + 10},
                 {(c.ls1 + h.csDistance) / 2, L + 30},
                 {-20, c.ls1 + 5}};
    for (const auto& span : spans) {
        for (double q : {-60.0, 25.0}) {
            double expected = PolylineLength(ref, c, q, span.a, span.b);
            EXPECT_NEAR(g::ParallelLength(h, span.a, q, span.b), expected, 1e-7)
                << span.a << ".." << span.b << " q=" << q;
            EXPECT_NEAR(g::ParallelLength(h, span.b, q, span.a), -expected, 1e-7);
        }
    }
}

TEST_P(AlongParallels, StationAlongParallelUndoesParallelLength) {
    const CurveCase& c = GetParam();
    g::HorizontalAlignment h = g::testing::MakeAlignment(c);
    std::vector<double> stations;
    for (int i = 0; i <= 24; ++i) stations.push_back(-60.0 + i * (h.length + 120.0) / 24.0);
    for (double key : {0.0, c.ls1, h.csDistance, h.length}) stations.push_back(key);
    for (double q : {-60.0, -10.0, 15.0, 60.0}) {
        for (double s : stations) {
            for (double t : stations) {
                double d = g::ParallelLength(h, s, q, t);
                const std::optional<double> found = g::StationAlongParallel(h, s, q, d);
                ASSERT_TRUE(found.has_value()) << "s=" << s << " t=" << t << " q=" << q;
                const double reached = *found;
                EXPECT_NEAR(reached, t, kLength) << "s=" << s << " t=" << t << " q=" << q;
                // and going back: the length to the station reached is d
                EXPECT_NEAR(g::ParallelLength(h, s, q, reached), d, kLength);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AlongParallels, ::testing::ValuesIn(g::testing::kCurveCases),
                         quillon::testsupport::CaseName());

TEST(ParallelLength, OnTheArcScalesByTheRatioOfRadii) {
    // Simple curve R = 1000, delta 30 deg: arc from 0 to 523.6. From 100 to
    // 400 at offset q: 300 (R - q)/R, the parallel's radius being R - q on
    // the right curve and |R| + q on the left.
    for (const CurveCase& c : {g::testing::kCurveCases[0], g::testing::kCurveCases[1]}) {
        g::HorizontalAlignment h = g::testing::MakeAlignment(c);
        for (double q : {-40.0, 25.0})
            EXPECT_NEAR(g::ParallelLength(h, 100, q, 400), 300 * (1000 - c.f * q) / 1000, kLength);
    }
}

TEST(ParallelLength, IsTheStationDifferenceOffTheCurveOrOnTheControl) {
    g::HorizontalAlignment h = g::testing::MakeAlignment(g::testing::kCurveCases[2]);
    EXPECT_EQ(g::ParallelLength(h, 100, 0.0, 500), 400.0);                     // q = 0
    EXPECT_EQ(g::ParallelLength(h, -300, 50.0, -20), 280.0);                   // back tangent
    EXPECT_EQ(g::ParallelLength(h, h.length + 5, 50.0, h.length + 80), 75.0);  // ahead tangent
    g::HorizontalAlignment tangent;
    EXPECT_EQ(g::ParallelLength(tangent, 100, 50.0, 500), 400.0);
    EXPECT_EQ(g::StationAlongParallel(tangent, 100, 50.0, 400), 500.0);
    EXPECT_EQ(g::StationAlongParallel(h, -300, 50.0, 280), -20.0);
}

TEST(StationAlongParallel, ASimpleCurveRunsFromTangentToTangent) {
    // No spirals: 50 on the back tangent, the arc at radius 990 (R - q),
    // 50 on the ahead tangent: 100 + 990 * 30deg reaches L + 50.
    g::HorizontalAlignment h = g::testing::MakeAlignment(g::testing::kCurveCases[0]);
    double d = 100 + 990 * g::testing::Radians(30);
    EXPECT_NEAR(g::StationAlongParallel(h, -50, 10, d).value(), h.length + 50, kLength);
    EXPECT_NEAR(g::StationAlongParallel(h, h.length + 50, 10, -d).value(), -50, kLength);
}

TEST(StationAlongParallel, NoStationAtOrBeyondTheCentreOfTheCurve) {
    struct {
        int curve;
        double q;
        bool fails;
    } cases[] = {
        {2, 800.0, true},    // right curve, R = 800: the centre
        {2, 900.0, true},    // beyond it
        {2, 799.0, false},   // just inside
        {2, -800.0, false},  // outside
        {3, -800.0, true},   // left curve: the centre lies to the left
        {3, 800.0, false},
    };
    for (const auto& c : cases) {
        g::HorizontalAlignment h = g::testing::MakeAlignment(g::testing::kCurveCases[c.curve]);
        const std::optional<double> r = g::StationAlongParallel(h, 100, c.q, 20);
        EXPECT_EQ(!r.has_value(), c.fails) << c.curve << " q=" << c.q;
        if (r) {
            EXPECT_TRUE(std::isfinite(*r));
        }
    }
}

TEST(StationAlongParallel, NonFiniteInputHasNoStation) {
    g::HorizontalAlignment h = g::testing::MakeAlignment(g::testing::kCurveCases[2]);
    for (double bad : {kNaN, std::numeric_limits<double>::infinity()}) {
        EXPECT_FALSE(g::StationAlongParallel(h, bad, 5, 10).has_value());
        EXPECT_FALSE(g::StationAlongParallel(h, 100, bad, 10).has_value());
        EXPECT_FALSE(g::StationAlongParallel(h, 100, 5, bad).has_value());
    }
}

// Crossing lines of known position with parallels.
class ParallelCrossings : public ::testing::TestWithParam<CurveCase> {};

TEST_P(ParallelCrossings, ANormalLineMeetsTheParallelAtItsStation) {
    // The line through the control's point at station s0 along its normal
    // (on the arc: a radial line) crosses the parallel at offset q at the
    // integrated point (q, s0), with no skew. (A line may cross a curved
    // parallel more than once; the crossing found is the one the frame
    // leads to, so each search starts from a frame 25 ft back.)
    const CurveCase& c = GetParam();
    g::HorizontalAlignment h = g::testing::MakeAlignment(c);
    ReferenceAlignment ref(c);
    for (double s0 :
         {c.ls1 * 0.6, (c.ls1 + h.csDistance) / 2, h.length - c.ls2 * 0.3, h.length + 40, -30.0}) {
        double phi = ref.Phi(s0);
        const Pair line =
            g::LineThroughPointAndDirection(ref.Point(s0), Pair(std::cos(phi), -std::sin(phi)))
                .value();
        for (double q : {-45.0, 0.0, 30.0}) {
            const g::AlignmentFrame start = g::PointAtStationOffset(h, {0, s0 - 25}).value().frame;
            const auto r = g::IntersectLineWithParallelSkew(h, start, line, q);
            ASSERT_TRUE(r.has_value()) << "s0=" << s0 << " q=" << q;
            Pair expected = ref.Point(q, s0);
            EXPECT_NEAR(std::abs(r->point - expected), 0.0, 1e-7) << "s0=" << s0 << " q=" << q;
            EXPECT_NEAR(r->at.offset, q, 1e-7) << "s0=" << s0 << " q=" << q;
            EXPECT_NEAR(r->at.station, s0, 1e-7) << "s0=" << s0 << " q=" << q;
            EXPECT_NEAR(r->phi, phi, 1e-9) << "s0=" << s0;
            EXPECT_NEAR(r->skew, 0.0, 1e-9) << "s0=" << s0;
        }
    }
}

TEST_P(ParallelCrossings, ALineTurnedFromTheNormalGivesThatSkew) {
    // Through the control's point at s0, along the normal turned
    // counterclockwise by alpha: crossing with the control itself (q = 0)
    // is that point, and the skew is -alpha for either hand. (The search
    // starts from a frame 5 ft back, nearer this crossing than the line's
    // other crossings with the curve.)
    const CurveCase& c = GetParam();
    g::HorizontalAlignment h = g::testing::MakeAlignment(c);
    ReferenceAlignment ref(c);
    for (double s0 : {c.ls1 * 0.5, (c.ls1 + h.csDistance) / 2, h.length - c.ls2 * 0.5}) {
        for (double alpha : {0.3, -0.7, 1.0}) {
            double phi = ref.Phi(s0);
            Pair dir = Pair(std::cos(phi), -std::sin(phi)) * g::UnitAt(alpha);
            const Pair line = g::LineThroughPointAndDirection(ref.Point(s0), dir).value();
            const g::AlignmentFrame start = g::PointAtStationOffset(h, {0, s0 - 5}).value().frame;
            const auto r = g::IntersectLineWithParallelSkew(h, start, line, 0.0);
            ASSERT_TRUE(r.has_value()) << "s0=" << s0 << " alpha=" << alpha;
            EXPECT_NEAR(std::abs(r->point - ref.Point(s0)), 0.0, 1e-7);
            EXPECT_NEAR(r->skew, -alpha, 1e-9) << "s0=" << s0 << " alpha=" << alpha;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ParallelCrossings, ::testing::ValuesIn(g::testing::kCurveCases),
                         quillon::testsupport::CaseName());

TEST(IntersectLineWithParallel, AnAllZeroFrameStartsFromTheLineXZero) {
    // Tangent control; the line y = 50 (foot (0, 50)) and the parallel at
    // 12: the first crossing is with x = 0 at (0, 50), the next with the
    // parallel x = 12 at (12, 50), which then stays; the frame that gave it
    // is the back tangent's.
    g::HorizontalAlignment tangent;
    const auto r = g::IntersectLineWithParallel(tangent, g::AlignmentFrame{}, Pair(0, 50), 12.0);
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(r->point.real(), 12.0, 1e-12);
    EXPECT_NEAR(r->point.imag(), 50.0, 1e-12);
    EXPECT_EQ(r->frame.normal, Pair(1, 0));
}

TEST(IntersectLineWithParallel, TheCrossingDependsOnlyOnItsArguments) {
    // The same call twice gives the same crossing, bit for bit, and a
    // start from another frame on the same side of the curve gives the
    // same crossing to 1e-8 ft.
    g::HorizontalAlignment h = g::testing::MakeAlignment(g::testing::kCurveCases[4]);
    const Pair line = g::LineThroughPointAndDirection(Pair(60, 300), Pair(1, 0.2)).value();
    const g::AlignmentFrame near = g::PointAtStationOffset(h, {0, 290}).value().frame;
    const g::AlignmentFrame farther = g::PointAtStationOffset(h, {0, 250}).value().frame;
    const auto one = g::IntersectLineWithParallel(h, near, line, 20.0);
    const auto two = g::IntersectLineWithParallel(h, near, line, 20.0);
    const auto three = g::IntersectLineWithParallel(h, farther, line, 20.0);
    ASSERT_TRUE(one && two && three);
    EXPECT_EQ(one->point, two->point);
    EXPECT_NEAR(std::abs(one->point - three->point), 0.0, 1e-8);
    // the crossing lies on the parallel at 20
    const auto at = g::StationOffsetOfPoint(h, one->point);
    ASSERT_TRUE(at.has_value());
    EXPECT_NEAR(at->at.offset, 20.0, 1e-8);
}

TEST(IntersectLineWithParallel, DegenerateInputHasNoCrossing) {
    g::HorizontalAlignment h = g::testing::MakeAlignment(g::testing::kCurveCases[2]);
    struct {
        Pair line;
        double q;
    } cases[] = {
        {Pair(0, 0), 10},      // no line
        {Pair(1e-20, 0), 10},  // Dot2(F, F) below 1e-37
        {Pair(kNaN, 50), 10}, {Pair(0, 50), kNaN},
        {Pair(-7, 0), 10},  // parallel to the back tangent's parallel
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(g::IntersectLineWithParallelSkew(h, g::AlignmentFrame{}, c.line, c.q))
            << c.line << c.q;
        EXPECT_FALSE(g::IntersectLineWithParallel(h, g::AlignmentFrame{}, c.line, c.q));
    }
}

TEST(IntersectLineWithParallel, AnyLineEndsWithAFiniteCrossingOrNone) {
    // Lines in every direction at many distances, crossed with parallels
    // near and beyond the centre: every call ends, finite or failed.
    for (const CurveCase& c : g::testing::kCurveCases) {
        g::HorizontalAlignment h = g::testing::MakeAlignment(c);
        for (double angle = 0; angle < 2 * quillon::angles::kPi; angle += 0.37) {
            for (double dist : {0.5, 150.0, 700.0, 2500.0}) {
                for (double q : {-900.0, -30.0, 0.0, 30.0, 900.0}) {
                    const auto r = g::IntersectLineWithParallel(h, g::AlignmentFrame{},
                                                                dist * g::UnitAt(angle), q);
                    if (r) {
                        EXPECT_TRUE(g::IsFinite(r->point));
                    }
                }
            }
        }
    }
}

}  // namespace
