#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "engine/geometry/Lines.hpp"
#include "testsupport/CaseName.hpp"

namespace g = quillon::geometry;
using g::Pair;

namespace {

constexpr double kLength = 1e-12;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

void ExpectPair(std::optional<Pair> found, Pair expected, double tol = kLength) {
    ASSERT_TRUE(found.has_value()) << expected;
    const Pair actual = *found;
    EXPECT_NEAR(actual.real(), expected.real(), tol) << actual;
    EXPECT_NEAR(actual.imag(), expected.imag(), tol) << actual;
}

struct CrossCase {
    const char* name;
    Pair a, b, expected;
};

class LineCrossings : public ::testing::TestWithParam<CrossCase> {};

TEST_P(LineCrossings, MeetWhereBothLineEquationsHold) {
    const CrossCase& c = GetParam();
    ExpectPair(g::IntersectLines(c.a, c.b), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineCrossings,
    ::testing::Values(
        // x = 0 with x + y = 10 (foot (5, 5)): (0, 10), in either order
        CrossCase{"VerticalWithDiagonal", Pair(0, 0), Pair(5, 5), Pair(0, 10)},
        CrossCase{"DiagonalWithVertical", Pair(5, 5), Pair(0, 0), Pair(0, 10)},
        // x + y = 10 with y = 3 (foot (0, 3)): (7, 3)
        CrossCase{"DiagonalWithHorizontal", Pair(5, 5), Pair(0, 3), Pair(7, 3)},
        // x = 4 (foot (4, 0)) with x - y = -2 (foot (-1, 1)): (4, 6)
        CrossCase{"VerticalWithRisingLine", Pair(4, 0), Pair(-1, 1), Pair(4, 6)},
        // a line through the origin held as 1e-15 times its normal (y = x,
        // normal (-1, 1)/sqrt 2) with y = 3: (3, 3)
        CrossCase{"LineThroughOriginHeldByTinyFoot",
                  Pair(-1e-15 / std::sqrt(2.0), 1e-15 / std::sqrt(2.0)), Pair(0, 3), Pair(3, 3)}),
    quillon::testsupport::CaseName());

TEST(IntersectLines, GivesNoPointForParallelAndDegenerateLines) {
    struct {
        Pair a, b;
    } cases[] = {
        {Pair(5, 5), Pair(10, 10)},  // parallel
        {Pair(0, 0), Pair(0, 0)},    // x = 0 with itself
        {Pair(0, 0), Pair(4, 0)},    // x = 0 with x = 4
        {Pair(4, 0), Pair(0, 0)},
        {Pair(kNaN, 1), Pair(0, 3)},
        {Pair(1, 1), Pair(0, std::numeric_limits<double>::infinity())},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(g::IntersectLines(c.a, c.b).has_value()) << c.a << c.b;
    }
}

TEST(LineThroughPoints, TheBackTangentsLineIsTheZeroPair) {
    EXPECT_EQ(g::LineThroughPoints(Pair(0, 0), Pair(0, 10)), Pair(0, 0));
    // within 1e-6 of x = 0 and within 1e-8 of its direction
    EXPECT_EQ(g::LineThroughPoints(Pair(4e-7, -3), Pair(4.5e-7, 20)), Pair(0, 0));
}

TEST(LineThroughPoints, FootIsTheNearestPointToTheOrigin) {
    ExpectPair(g::LineThroughPoints(Pair(1, 0), Pair(1, 10)), Pair(1, 0));
    ExpectPair(g::LineThroughPoints(Pair(0, 10), Pair(10, 0)), Pair(5, 5));
    ExpectPair(g::LineThroughPoints(Pair(10, 0), Pair(0, 10)), Pair(5, 5));
    // y = 2x + 5: nearest point to the origin is (-2, 1)
    ExpectPair(g::LineThroughPoints(Pair(-1, 3), Pair(2, 9)), Pair(-2, 1));
}

TEST(LineThroughPoints, ALineThroughTheOriginKeepsItsDirection) {
    // A -> B along (1, 1): the normal a quarter turn left is (-1, 1)/sqrt 2.
    const std::optional<Pair> f = g::LineThroughPoints(Pair(-3, -3), Pair(7, 7));
    ASSERT_TRUE(f.has_value());
    ExpectPair(*f * 1e15, Pair(-1, 1) / std::sqrt(2.0), 1e-9);
}

TEST(LineThroughPoints, CoincidentOrNonFinitePointsMakeNoLine) {
    EXPECT_FALSE(g::LineThroughPoints(Pair(3, 4), Pair(3, 4 + 1e-16)).has_value());
    EXPECT_FALSE(g::LineThroughPoints(Pair(kNaN, 0), Pair(3, 4)).has_value());
}

TEST(LineThroughPointAndDirection, BuildsTheSameLinesWithoutTheZeroRule) {
    ExpectPair(g::LineThroughPointAndDirection(Pair(0, 10), Pair(1, -1)), Pair(5, 5));
    ExpectPair(g::LineThroughPointAndDirection(Pair(1, 4), Pair(0, -3)), Pair(1, 0));
    // x = 0 itself is held by its normal: (0, 1) turned left is (-1, 0)
    ExpectPair(*g::LineThroughPointAndDirection(Pair(0, 5), Pair(0, 1)) * 1e15, Pair(-1, 0));
}

TEST(LineThroughPointAndDirection, AShortDirectionMakesNoLine) {
    EXPECT_FALSE(g::LineThroughPointAndDirection(Pair(1, 1), Pair(1e-16, 0)).has_value());
}

TEST(Lines, ALineBuiltThroughTwoPointsCrossesAnotherAtTheKnownPoint) {
    // y = x/2 through (2, 1)-(8, 4) (a line through the origin) and
    // y = 15 - 2x through (2, 11)-(8, -1) both pass through (6, 3).
    const std::optional<Pair> a = g::LineThroughPoints(Pair(2, 1), Pair(8, 4));
    const std::optional<Pair> b = g::LineThroughPoints(Pair(2, 11), Pair(8, -1));
    ASSERT_TRUE(a && b);
    ExpectPair(g::IntersectLines(*a, *b), Pair(6, 3), 1e-12);
}

TEST(Dot2, IsTheDotProductOfThePairs) { EXPECT_EQ(g::Dot2(Pair(2, -3), Pair(4, 5)), 8.0 - 15.0); }

}  // namespace
