// PointAtChordDistance against chords of a circle worked out by hand (the
// chord of an arc, the law of cosines for two concentric circles), straight
// chords on a tangent, and the chord length itself across the TS.
#include <gtest/gtest.h>

#include <cmath>

#include "ReferenceAlignment.hpp"
#include "engine/geometry/ChordPoint.hpp"
#include "engine/geometry/StationOffset.hpp"

namespace g = quillon::geometry;
using g::Pair;

namespace {

constexpr double kLength = 1e-7;  // feet

g::HorizontalAlignment SimpleCurve() {
    return g::testing::MakeAlignment({"R1000", 1.0, 1000.0, 60.0, 0.0, 0.0});
}

// The point at offset q (toward the centre positive) and station s of the
// circle R = 1000 with its centre at (1000, 0).
Pair OnCircle(double q, double s) {
    double r = 1000.0 - q;
    return Pair(1000.0 - r * std::cos(s / 1000.0), r * std::sin(s / 1000.0));
}

double StationOf(const g::HorizontalAlignment& h, Pair p) {
    return g::StationOffsetOfPoint(h, p).value().at.station;
}

TEST(PointAtChordDistance, ChordOfOneHundredOnTheArc) {
    // A chord c = 100 of R = 1000 spans the arc 2 R asin(c / 2R) = 100.041714.
    g::HorizontalAlignment h = SimpleCurve();
    for (double c : {100.0, -100.0}) {
        const auto found = g::PointAtChordDistance(h, 0.0, c, OnCircle(0.0, 400.0));
        ASSERT_TRUE(found.has_value());
        const Pair p = found->point;
        double arc = 2000.0 * std::asin(0.05);
        EXPECT_NEAR(arc, 100.041714, 1e-6);
        EXPECT_NEAR(StationOf(h, p), 400.0 + std::copysign(arc, c), kLength);
        // the station-offset comes with the point
        EXPECT_NEAR(found->at.station, 400.0 + std::copysign(arc, c), kLength);
        EXPECT_EQ(found->at.offset, 0.0);
        EXPECT_NEAR(std::abs(p - OnCircle(0.0, 400.0)), 100.0, 2e-8);
    }
}

TEST(PointAtChordDistance, ChordBetweenTwoParallelsOfTheArc) {
    // From offset 5 at station 300 to the parallel at offset -12: radii 995
    // and 1012 about the centre, so the chord c subtends the angle a with
    // c^2 = 995^2 + 1012^2 - 2 * 995 * 1012 cos a; the station step is R a.
    g::HorizontalAlignment h = SimpleCurve();
    double c = 80.0;
    double a = std::acos((995.0 * 995.0 + 1012.0 * 1012.0 - c * c) / (2.0 * 995.0 * 1012.0));
    const auto found = g::PointAtChordDistance(h, -12.0, c, OnCircle(5.0, 300.0));
    ASSERT_TRUE(found.has_value());
    const Pair p = found->point;
    EXPECT_NEAR(std::abs(p - OnCircle(-12.0, 300.0 + 1000.0 * a)), 0.0, kLength);
}

TEST(PointAtChordDistance, StraightChordOnTheBackTangent) {
    // From (3, -200) to the parallel at offset 7: the station step is
    // sqrt(50^2 - 4^2).
    g::HorizontalAlignment h = SimpleCurve();
    const auto found = g::PointAtChordDistance(h, 7.0, 50.0, Pair(3.0, -200.0));
    ASSERT_TRUE(found.has_value());
    const Pair p = found->point;
    EXPECT_NEAR(p.real(), 7.0, kLength);
    EXPECT_NEAR(p.imag(), -200.0 + std::sqrt(2500.0 - 16.0), kLength);
}

TEST(PointAtChordDistance, ChordAcrossTheTsHasItsLengthAndOffset) {
    for (const auto& c : g::testing::kCurveCases) {
        g::HorizontalAlignment h = g::testing::MakeAlignment(c);
        g::testing::ReferenceAlignment ref(c);
        Pair from = ref.Point(-4.0, -30.0);
        const auto found = g::PointAtChordDistance(h, 6.0, 90.0, from);
        ASSERT_TRUE(found.has_value()) << c.name;
        EXPECT_NEAR(std::abs(found->point - from), 90.0, 2e-8) << c.name;
        const auto at = g::StationOffsetOfPoint(h, found->point);
        ASSERT_TRUE(at.has_value()) << c.name;
        EXPECT_NEAR(at->at.offset, 6.0, kLength) << c.name;
        EXPECT_GT(at->at.station, 0.0) << c.name;
        // the frame comes with the point: that of its station
        EXPECT_NEAR(found->frame.phi, at->phi, 1e-12) << c.name;
    }
}

TEST(PointAtChordDistance, ChordNoLongerThanTheOffsetStepStaysAtTheStation) {
    // |q - 5| = 10 is at least 0.999 * 10: the parallel's point at Q's station.
    g::HorizontalAlignment h = SimpleCurve();
    const auto found = g::PointAtChordDistance(h, -5.0, 10.0, OnCircle(5.0, 250.0));
    ASSERT_TRUE(found.has_value());
    const Pair p = found->point;
    EXPECT_NEAR(std::abs(p - OnCircle(-5.0, 250.0)), 0.0, kLength);
}

TEST(PointAtChordDistance, ChordNearTheDiameterThatDoesNotSettleHasNoPoint) {
    // A chord of 1999.9 on R = 1000 needs an arc of 2 R asin(0.99995); the
    // station corrections shrink the miss by only 1 - cos(a/2) a round near
    // there, so 40 rounds leave it short: that is reported, not taken.
    g::HorizontalAlignment h = g::testing::MakeAlignment({"R1000", 1.0, 1000.0, 179.0, 0.0, 0.0});
    EXPECT_FALSE(g::PointAtChordDistance(h, 0.0, 1999.9, Pair(0.0, 0.0)).has_value());
}

}  // namespace
