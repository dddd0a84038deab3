#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/geometry/PolynomialFit.hpp"

namespace g = quillon::geometry;

namespace {

std::vector<g::FitPoint> Points(std::vector<double> xs, std::vector<double> ys) {
    std::vector<g::FitPoint> pts;
    for (std::size_t i = 0; i < xs.size(); ++i) pts.push_back({xs[i], ys[i]});
    return pts;
}

TEST(FitPolynomial, ThreePointsOnAParabolaGiveItsCoefficientsAndNormalEquations) {
    // y = 1 + 2x + 3x^2 at x = 0, 1, 2: y = 1, 6, 17.
    const auto pts = Points({0, 1, 2}, {1, 6, 17});
    const g::PolynomialFit fit = g::FitPolynomial(2, pts);
    ASSERT_TRUE(fit.coefficients.has_value());
    const g::Polynomial& c = *fit.coefficients;
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(fit.normal.degree, 2);
    EXPECT_EQ(fit.normal.distinctX, 3);
    EXPECT_NEAR(c[0], 1.0, 1e-12);
    EXPECT_NEAR(c[1], 2.0, 1e-12);
    EXPECT_NEAR(c[2], 3.0, 1e-12);
    // M(j, l) = sum of x^(j+l-2): the sums of x^0 .. x^4 over 0, 1, 2 are
    // 3, 3, 5, 9, 17. b(k + 1) = sum of y x^k: 1 + 6 + 17 = 24,
    // 0 + 6 + 34 = 40, 0 + 6 + 68 = 74. All exact in binary.
    const double powerSums[] = {3, 3, 5, 9, 17};
    for (int j = 1; j <= 3; ++j)
        for (int l = 1; l <= 3; ++l)
            EXPECT_EQ(fit.normal.m[static_cast<std::size_t>((j - 1) + (l - 1) * g::kNormalSize)],
                      powerSums[j + l - 2])
                << j << "," << l;
    EXPECT_EQ(fit.normal.b[0], 24.0);
    EXPECT_EQ(fit.normal.b[1], 40.0);
    EXPECT_EQ(fit.normal.b[2], 74.0);
    // The same points fit again give the same coefficients.
    const g::PolynomialFit again = g::FitPolynomial(2, pts);
    ASSERT_TRUE(again.coefficients.has_value());
    EXPECT_EQ(*again.coefficients, c);

    // Least-squares line of the same points: mean x = 1, mean y = 8,
    // slope = sum (x-1)(y-8) / sum (x-1)^2 = (7 + 9) / 2 = 8, intercept 0.
    const std::optional<g::Polynomial> line = g::RefitPolynomial(fit.normal, 1);
    ASSERT_TRUE(line.has_value());
    ASSERT_EQ(line->size(), 2u);
    EXPECT_NEAR((*line)[0], 0.0, 1e-12);
    EXPECT_NEAR((*line)[1], 8.0, 1e-12);
}

TEST(FitPolynomial, AsManyCoefficientsAsPointsInterpolates) {
    // y = x^3 - 2x + 5 through x = -1, 0, 1, 2: y = 6, 5, 4, 9.
    auto pts = Points({-1, 0, 1, 2}, {6, 5, 4, 9});
    const g::PolynomialFit fit = g::FitPolynomial(3, pts);
    ASSERT_TRUE(fit.coefficients.has_value());
    const g::Polynomial& c = *fit.coefficients;
    EXPECT_NEAR(c[0], 5.0, 1e-12);
    EXPECT_NEAR(c[1], -2.0, 1e-12);
    EXPECT_NEAR(c[2], 0.0, 1e-12);
    EXPECT_NEAR(c[3], 1.0, 1e-12);
}

TEST(FitPolynomial, RecoversAQuarticAtTenthPointsAndRefitsLowerDegrees) {
    // y = 0.5 - x + 0.25x^2 + 0.125x^3 - 0.0625x^4 at x = 1.0, 1.1, ..., 2.0.
    const double a[] = {0.5, -1.0, 0.25, 0.125, -0.0625};
    std::vector<double> xs, ys;
    for (int i = 0; i <= 10; ++i) {
        double x = 1.0 + i / 10.0;
        xs.push_back(x);
        ys.push_back(a[0] + x * (a[1] + x * (a[2] + x * (a[3] + x * a[4]))));
    }
    auto pts = Points(xs, ys);
    const g::PolynomialFit fit = g::FitPolynomial(4, pts);
    ASSERT_TRUE(fit.coefficients.has_value());
    const g::Polynomial& c = *fit.coefficients;
    for (std::size_t k = 0; k < 5; ++k) EXPECT_NEAR(c[k], a[k], 1e-8) << k;

    // Lower degrees: least squares means the residuals are orthogonal to
    // every power of x up to the degree (sum r x^k = 0).
    for (int d : {3, 2, 1}) {
        const std::optional<g::Polynomial> refit = g::RefitPolynomial(fit.normal, d);
        ASSERT_TRUE(refit.has_value()) << d;
        const g::Polynomial& low = *refit;
        ASSERT_EQ(low.size(), static_cast<std::size_t>(d + 1));
        for (int k = 0; k <= d; ++k) {
            double dot = 0, scale = 0;
            for (std::size_t i = 0; i < xs.size(); ++i) {
                double value = 0;
                for (int j = d; j >= 0; --j)
                    value = value * xs[i] + low[static_cast<std::size_t>(j)];
                dot += (ys[i] - value) * std::pow(xs[i], k);
                scale += std::abs(ys[i]) * std::pow(xs[i], k);
            }
            EXPECT_NEAR(dot / scale, 0.0, 1e-10) << "d=" << d << " k=" << k;
        }
    }
}

TEST(FitPolynomial, BadArgumentsFailAndKeepNoNormalEquations) {
    struct {
        const char* name;
        int d;
        std::size_t points;
    } cases[] = {
        {"DegreeZero", 0, 5},
        {"Degree13", 13, 20},
        {"DegreeEqualsPoints", 3, 3},
    };
    for (const auto& c : cases) {
        std::vector<g::FitPoint> pts(c.points);
        for (std::size_t i = 0; i < c.points; ++i) {
            const double x = static_cast<double>(i);
            pts[i] = {x * 0.5, x};
        }
        const g::PolynomialFit fit = g::FitPolynomial(c.d, pts);
        EXPECT_FALSE(fit.coefficients.has_value()) << c.name;
        EXPECT_EQ(fit.normal.degree, -1) << c.name;
        // and no refit follows
        EXPECT_FALSE(g::RefitPolynomial(fit.normal, 1).has_value());
    }
}

TEST(FitPolynomial, NonFiniteDataFails) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (auto pts : {Points({0, 1, 2, 3}, {1, nan, 2, 3}), Points({0, nan, 2, 3}, {1, 1, 2, 3}),
                     Points({0, 1, 2, 3}, {1, std::numeric_limits<double>::infinity(), 2, 3})}) {
        const g::PolynomialFit fit = g::FitPolynomial(2, pts);
        EXPECT_FALSE(fit.coefficients.has_value());
        EXPECT_EQ(fit.normal.degree, -1);
    }
}

TEST(FitPolynomial, TooFewDistinctXFailsInsteadOfFittingRoundingNoise) {
    // A parabola needs three distinct x values. The fit fails, but keeps its
    // normal equations, from which the least-squares line still follows.
    struct {
        std::vector<double> xs, ys;
        double intercept, slope;
    } cases[] = {
        // Five points (weights repeat them) at two x values, on y = 1 + 2x.
        // The sums of powers of 0.1 and 0.3 are inexact, so elimination
        // would not meet an exact zero pivot.
        {{0.1, 0.1, 0.3, 0.3, 0.3}, {1.2, 1.2, 1.6, 1.6, 1.6}, 1.0, 2.0},
        // (1, 2), (1, 4), (3, 9): the line passes through the mean of the
        // first two, (1, 3), and the third point: slope 3, intercept 0.
        {{1, 1, 3}, {2, 4, 9}, 0.0, 3.0},
    };
    for (const auto& c : cases) {
        auto pts = Points(c.xs, c.ys);
        const g::PolynomialFit fit = g::FitPolynomial(2, pts);
        EXPECT_FALSE(fit.coefficients.has_value());
        EXPECT_EQ(fit.normal.degree, 2);
        const std::optional<g::Polynomial> line = g::RefitPolynomial(fit.normal, 1);
        ASSERT_TRUE(line.has_value());
        EXPECT_NEAR((*line)[0], c.intercept, 1e-12);
        EXPECT_NEAR((*line)[1], c.slope, 1e-12);
    }
}

TEST(RefitPolynomial, OnlyBelowTheDegreeOfTheLastFit) {
    auto pts = Points({0, 1, 2, 3}, {1, 3, 5, 8});
    const g::PolynomialFit fit = g::FitPolynomial(2, pts);
    ASSERT_TRUE(fit.coefficients.has_value());
    for (int d : {0, 2, 3, -1}) EXPECT_FALSE(g::RefitPolynomial(fit.normal, d).has_value()) << d;
    EXPECT_FALSE(g::RefitPolynomial(g::NormalEquations{}, 1).has_value());
}

// A(i, j) column-major with column stride ld.
std::vector<double> ColumnMajor(const std::vector<std::vector<double>>& rows, int ld) {
    std::vector<double> a(static_cast<std::size_t>(ld) * rows[0].size(), -99.0);
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < rows[i].size(); ++j)
            a[i + j * static_cast<std::size_t>(ld)] = rows[i][j];
    return a;
}

// The n x n matrix A held with column stride ld.
g::MatrixView Square(const std::vector<double>& a, int n, int ld) { return {a, n, n, ld}; }

// B of n rows and m columns, held with column stride n.
g::MatrixView Sides(const std::vector<double>& b, int n, int m) { return {b, n, m, n}; }

TEST(SolveLinearSystem, SolvesWithCompletePivotingAndGivesTheDeterminant) {
    // A = [0 2 1; 1 -1 0; 3 0 2] (a zero in the corner needs a pivot swap),
    // det A = 0(-2) - 2(2) + 1(3) = -1. Right-hand sides for x = (1, 2, 3)
    // and x = (-1, 0, 5): b = (7, -1, 9) and (5, -1, 7).
    auto a = ColumnMajor({{0, 2, 1}, {1, -1, 0}, {3, 0, 2}}, 4);
    std::vector<double> b{7, -1, 9, 5, -1, 7};
    const g::LinearSolve solve = g::SolveLinearSystem(Square(a, 3, 4), Sides(b, 3, 2));
    ASSERT_TRUE(solve.Solved());
    EXPECT_NEAR(solve.determinant, -1.0, 1e-12);
    const double expected[] = {1, 2, 3, -1, 0, 5};
    ASSERT_EQ(solve.x.size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(solve.x[static_cast<std::size_t>(i)], expected[i], 1e-12) << i;
}

TEST(SolveLinearSystem, RefusesWhatItCannotSolve) {
    auto a = ColumnMajor({{1, 2}, {3, 4}}, 2);
    std::vector<double> b{1, 1, 1, 1};
    auto singular = ColumnMajor({{1, 2}, {2, 4}}, 2);
    auto withNaN = ColumnMajor({{1, std::numeric_limits<double>::quiet_NaN()}, {3, 4}}, 2);
    const g::MatrixView oneSide = Sides(b, 2, 1);
    auto refused = [](const g::LinearSolve& solve) {
        return solve.determinant == 0.0 && solve.x.empty() && !solve.Solved();
    };
    EXPECT_TRUE(refused(g::SolveLinearSystem(Square(a, 1, 2), Sides(b, 1, 1))));  // one equation
    EXPECT_TRUE(refused(g::SolveLinearSystem(Square(a, 2, 2), Sides(b, 2, 0))));  // no right side
    EXPECT_TRUE(refused(g::SolveLinearSystem(Square(a, 2, 1), oneSide)));         // stride below n
    EXPECT_TRUE(refused(g::SolveLinearSystem({a, 2, 1, 2}, oneSide)));            // A not square
    EXPECT_TRUE(refused(g::SolveLinearSystem(Square(a, 2, 2), {b, 3, 1, 3})));    // B of 3 rows
    EXPECT_TRUE(refused(g::SolveLinearSystem(Square(singular, 2, 2), oneSide)));
    EXPECT_TRUE(refused(g::SolveLinearSystem(Square(withNaN, 2, 2), oneSide)));
    EXPECT_TRUE(refused(g::SolveLinearSystem(Square(a, 3, 3), Sides(b, 3, 1))));  // too short
    std::vector<double> wide(16002, 0.0);
    wide[0] = 1;
    wide[16000 + 1] = 1;
    // (stride of A + m) n >= 32001
    EXPECT_TRUE(refused(g::SolveLinearSystem(Square(wide, 2, 16000), oneSide)));
    // the same wide layout just inside the limit solves
    std::vector<double> narrower(16001, 0.0);
    narrower[0] = 1;
    narrower[15999 + 1] = 1;
    EXPECT_EQ(g::SolveLinearSystem(Square(narrower, 2, 15999), oneSide).determinant, 1.0);
}

TEST(SolveLinearSystem, StatusSaysWhetherItSolvedAndWhyNot) {
    // A = [2 0; 0 3]: det 6, x = (1, 1) for b = (2, 3).
    auto a = ColumnMajor({{2, 0}, {0, 3}}, 2);
    std::vector<double> b{2, 3};
    const g::MatrixView sides = Sides(b, 2, 1);
    const g::LinearSolve solved = g::SolveLinearSystem(Square(a, 2, 2), sides);
    EXPECT_TRUE(solved.Solved());
    EXPECT_EQ(solved.status, g::SolveStatus::Solved);
    EXPECT_NEAR(solved.determinant, 6.0, 1e-12);
    EXPECT_NEAR(solved.x.at(0), 1.0, 1e-12);
    EXPECT_NEAR(solved.x.at(1), 1.0, 1e-12);
    // [1 2; 2 4]: the second row is twice the first.
    auto singular = ColumnMajor({{1, 2}, {2, 4}}, 2);
    EXPECT_EQ(g::SolveLinearSystem(Square(singular, 2, 2), sides).status, g::SolveStatus::Singular);
    auto withNaN = ColumnMajor({{1, std::numeric_limits<double>::quiet_NaN()}, {3, 4}}, 2);
    EXPECT_EQ(g::SolveLinearSystem(Square(withNaN, 2, 2), sides).status, g::SolveStatus::Singular);
    EXPECT_EQ(g::SolveLinearSystem(Square(a, 1, 2), Sides(b, 1, 1)).status,
              g::SolveStatus::Refused);
    EXPECT_FALSE(g::SolveLinearSystem(Square(a, 2, 1), sides).Solved());
}

}  // namespace
