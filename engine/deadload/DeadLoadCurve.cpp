/*
 * Turns one dead-load set's card deflections into a polynomial over the span. EndModeOf reads the
 * set's two end values, and that mode drives FitTolerance and GatherDeflections, which divides
 * each value by the factor that vanishes at an open end. FitDeflections tries degree 4, then 3,
 * then 2 from one set of normal equations, keeping the first that passes its shape test, and falls
 * back to simple lines for few values. CurveInSpanFraction moves the fit from x to t = x - 1 and
 * multiplies the open-end factors back in. EvaluateCurve reads the result at any t.
 */
#include "engine/deadload/DeadLoadCurve.hpp"

#include <algorithm>
#include <cmath>

#include "engine/geometry/Tolerance.hpp"

namespace quillon::engine {

namespace {

constexpr int kLastTenth = kTenthPoints - 1;
constexpr double kBaseTolerance = 0.000001;

// The shape tests of the tries.
constexpr double kLeastInflectionGap = 0.1;  // quartic: inflection points apart, in x
constexpr double kMostInflectionGap = 1.9;
constexpr double kLeastInflectionMiddle = 1.1;  // quartic: their midpoint
constexpr double kMostInflectionMiddle = 1.9;
constexpr double kLeastCubicInflection = 0.7;  // cubic: its inflection point
constexpr double kMostCubicInflection = 2.3;

// Puts a fit's coefficients into c; a failed fit leaves c as it was.
bool TakeCoefficients(const std::optional<geometry::Polynomial>& fitted, std::array<double, 5>& c) {
    if (!fitted) return false;
    std::copy(fitted->begin(), fitted->end(), c.begin());
    return true;
}

// Second-degree test, and the straight line refitted when it fails.
void SecondDegreeTest(const geometry::NormalEquations& normal, DeflectionFit& fit,
                      double tolerance) {
    // If |c2| is at or below T, the fit counts as flat: c1 and c2 are cleared and degree 1 is
    // refitted from the same equations. If that refit fails, the degree is None and c0 is left
    // from the quadratic.
    if (std::fabs(fit.c[2]) > tolerance) {
        fit.degree = FitDegree::Quadratic;
        return;
    }
    fit.c[1] = fit.c[2] = 0.0;
    fit.degree = TakeCoefficients(geometry::RefitPolynomial(normal, 1), fit.c) ? FitDegree::Straight
                                                                               : FitDegree::None;
}

bool QuarticShapeHolds(const std::array<double, 5>& c, double tolerance) {
    // Written as !(>=) so that a NaN coefficient fails. The inflection points are the roots of
    // 12c4x² + 6c3x + 2c2, with midpoint -c3/(4c4) and spacing sqrt(9c3² - 24c2c4)/|6c4|. A
    // negative discriminant gives a spacing of 0, which fails the gap test.
    if (!(std::fabs(c[4]) >= tolerance / 4.0)) return false;
    const double middle = -c[3] / (4.0 * c[4]);
    const double gap =
        std::sqrt(std::max(0.0, 9.0 * c[3] * c[3] - 24.0 * c[2] * c[4])) / std::fabs(6.0 * c[4]);
    return gap > kLeastInflectionGap && gap < kMostInflectionGap &&
           middle > kLeastInflectionMiddle && middle < kMostInflectionMiddle;
}

bool CubicShapeHolds(const std::array<double, 5>& c, double tolerance) {
    if (!(std::fabs(c[3]) >= tolerance / 2.0)) return false;
    // Solves 6c3x + 2c2 = 0; the window from 0.7 to 2.3 reaches beyond the span x = 1 to 2.
    const double inflection = -c[2] / (3.0 * c[3]);
    return inflection > kLeastCubicInflection && inflection < kMostCubicInflection;
}

}  // namespace

EndMode EndModeOf(const std::vector<DeadLoadRecord>& records, size_t first, int cards) {
    // A count below 1 is read as 1; the ends tested are tenth point 0 of the first card and the
    // last tenth point of the last card.
    const size_t last = first + static_cast<size_t>(std::max(cards, 1)) - 1;
    const bool firstGiven = records[first].deflections[0].has_value();
    const bool lastGiven = records[last].deflections[kLastTenth].has_value();
    if (firstGiven) return lastGiven ? EndMode::BothGiven : EndMode::LastNotGiven;
    return lastGiven ? EndMode::FirstNotGiven : EndMode::NeitherGiven;
}

double FitTolerance(EndMode mode) {
    switch (mode) {
        case EndMode::BothGiven:
            return kBaseTolerance;
        case EndMode::FirstNotGiven:
            return kBaseTolerance / 2.0;
        case EndMode::LastNotGiven:
            return kBaseTolerance / 4.0;
        case EndMode::NeitherGiven:
            break;
    }
    return kBaseTolerance / 8.0;
}

// One card gives 105, clamped to 40; 15 cards give 35; 20 or more cards give 10.
int EndWeight(int cards) {
    constexpr int kLeast = 10, kMost = 40;
    return std::clamp(110 - 5 * cards, kLeast, kMost);
}

DeflectionPoints GatherDeflections(const std::vector<DeadLoadRecord>& records, size_t first,
                                   int cards, EndMode endMode) {
    DeflectionPoints out;
    const int endWeight = EndWeight(cards);
    for (int j = 1; j <= cards; ++j) {
        const DeadLoadRecord& record = records[first + static_cast<size_t>(j - 1)];
        if (j > 1) {
            const Deflection& before =
                records[first + static_cast<size_t>(j - 2)].deflections[kLastTenth];
            const Deflection& here = record.deflections[0];
            // Both boundary values are still stored as points below, but given counts them once. A
            // difference beyond kSamePointDeflection is logged and gathering goes on.
            if (before && here) {
                if (geometry::CompareWithTolerance(*before, *here, kSamePointDeflection) != 0)
                    out.events.push_back(GatherEvent::InconsistentDeflections);
                --out.given;
            }
        }
        for (int k = 0; k <= kLastTenth; ++k) {
            const Deflection& deflection = record.deflections[static_cast<size_t>(k)];
            if (!deflection) continue;
            ++out.given;
            // Spreads the set's points evenly over x = 1.0 to 2.0; with 2 cards, tenth point 5 of
            // card 2 lies at 15/20 + 1 = 1.75.
            const double x = (10.0 * (j - 1) + k) / (10.0 * cards) + 1.0;
            double y = *deflection;
            // x - 1 is zero only at the first card's point 0, and x - 2 only at the last card's
            // final point, and an open end has no value there, so no division by zero occurs.
            if (FirstEndOpen(endMode)) y /= (x - 1.0);
            if (LastEndOpen(endMode)) y /= (x - 2.0);
            const bool end = (j == 1 && k == 0) || (j == cards && k == kLastTenth);
            const int weight = end ? endWeight : 1;
            for (int w = 0; w < weight; ++w) {
                // The check comes before each copy, so 240 points is the cap and every later value
                // of the set is dropped.
                if (static_cast<int>(out.points.size()) >= kMostFitPoints) {
                    out.events.push_back(GatherEvent::TooManyValues);
                    return out;
                }
                out.points.push_back({x, y});
            }
        }
    }
    return out;
}

DeflectionFit FitDeflections(const DeflectionPoints& gathered, double tolerance) {
    DeflectionFit fit;
    std::array<double, 5>& c = fit.c;
    const std::vector<geometry::FitPoint>& points = gathered.points;
    // Cubic and quadratic are refitted from the quartic's normal equations, and the higher terms
    // are cleared so an earlier try leaves nothing behind.
    if (gathered.given >= 5) {
        const geometry::PolynomialFit quartic = geometry::FitPolynomial(4, points);
        const geometry::NormalEquations& normal = quartic.normal;
        TakeCoefficients(quartic.coefficients, c);
        if (QuarticShapeHolds(c, tolerance)) {
            fit.degree = FitDegree::Quartic;
            return fit;
        }
        c[3] = c[4] = 0.0;
        TakeCoefficients(geometry::RefitPolynomial(normal, 3), c);
        if (CubicShapeHolds(c, tolerance)) {
            fit.degree = FitDegree::Cubic;
            return fit;
        }
        c[2] = c[3] = 0.0;
        TakeCoefficients(geometry::RefitPolynomial(normal, 2), c);
        SecondDegreeTest(normal, fit, tolerance);
        return fit;
    }
    // With fewer than five values: three or four give a quadratic, two give a line through the
    // first and last stored points, one gives a constant, and zero gives None.
    fit.notEnoughValues = true;
    if (gathered.given >= 3) {
        fit.secondDegreeTry = true;
        const geometry::PolynomialFit quadratic = geometry::FitPolynomial(2, points);
        TakeCoefficients(quadratic.coefficients, c);
        SecondDegreeTest(quadratic.normal, fit, tolerance);
    } else if (gathered.given == 2 && !points.empty()) {
        const geometry::FitPoint& a = points.front();
        const geometry::FitPoint& b = points.back();
        // Equal x gives slope 0, a constant through the first point.
        c[1] = b.x != a.x ? (b.y - a.y) / (b.x - a.x) : 0.0;
        c[0] = a.y - a.x * c[1];
        fit.degree = FitDegree::TwoValues;
    } else if (gathered.given == 1 && !points.empty()) {
        c[0] = points.front().y;
        fit.degree = FitDegree::OneValue;
    }
    return fit;
}

DeadLoadCurveTerms CurveInSpanFraction(const std::array<double, 5>& c, EndMode endMode) {
    DeadLoadCurveTerms terms;
    std::array<double, kCurveTerms>& a = terms.fitted;
    // Substitutes x = t + 1 and expands by binomial coefficients; a2, for example, collects c2,
    // 3c3 from (t + 1)³ and 6c4 from (t + 1)⁴.
    a[0] = c[0] + c[1] + c[2] + c[3] + c[4];
    a[1] = c[1] + 2.0 * c[2] + 3.0 * c[3] + 4.0 * c[4];
    a[2] = c[2] + 3.0 * c[3] + 6.0 * c[4];
    a[3] = c[3] + 4.0 * c[4];
    a[4] = c[4];
    std::array<double, kCurveTerms>& r = terms.curve;
    r = a;
    if (FirstEndOpen(endMode)) {  // times t
        // Multiplying by t shifts each term up one power; the top term is zero beforehand because
        // the fit has degree 4 at most.
        for (int k = kCurveTerms - 1; k >= 1; --k)
            r[static_cast<size_t>(k)] = r[static_cast<size_t>(k - 1)];
        r[0] = 0.0;
    }
    if (LastEndOpen(endMode)) {  // times (t - 1)
        // Multiplying by (t - 1) makes each r_k become r_(k-1) - r_k, and the constant becomes
        // -r_0.
        for (int k = kCurveTerms - 1; k >= 1; --k)
            r[static_cast<size_t>(k)] = r[static_cast<size_t>(k - 1)] - r[static_cast<size_t>(k)];
        r[0] = -r[0];
    }
    return terms;
}

double EvaluateCurve(const std::array<double, kCurveTerms>& a, double t) {
    double value = 0.0;
    for (int k = kCurveTerms - 1; k >= 0; --k) value = value * t + a[static_cast<size_t>(k)];
    return value;
}

}  // namespace quillon::engine
