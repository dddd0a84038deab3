/*
 * Builds least-squares normal equations from the points and solves them by Gaussian elimination
 * with complete pivoting. FitPolynomial adds up power sums into a NormalEquations record and
 * solves its leading (d+1)-square block through SolveNormal. RefitPolynomial later solves a
 * smaller leading block of the same record; this works because the stride stays 13 and the block's
 * sums do not depend on the degree fitted. SolveLinearSystem copies A and B into one row-major
 * work matrix, eliminates, back-substitutes, and undoes the column permutation.
 */
#include "engine/geometry/PolynomialFit.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace quillon::geometry {

namespace {

constexpr long kMostSolverWork = 32001;

// Distinct x values among the points, counted up to `enough`.
int DistinctX(std::span<const FitPoint> points, int enough) {
    // At most 13 values are kept, which suffices while enough is at most d + 1 = 13; x values
    // count as distinct only when they are not exactly equal.
    std::array<double, kNormalSize> seen{};
    int count = 0;
    for (const FitPoint& p : points) {
        if (count >= enough) break;
        if (std::find(seen.begin(), seen.begin() + count, p.x) == seen.begin() + count)
            seen[static_cast<std::size_t>(count++)] = p.x;
    }
    return count;
}

double& M(NormalEquations& normal, int j, int l) {
    // Indices are one-based into the column-major array, with stride 13 whatever the degree.
    return normal.m[static_cast<std::size_t>((j - 1) + (l - 1) * kNormalSize)];
}

std::optional<Polynomial> SolveNormal(const NormalEquations& normal, int d) {
    // Reads the leading (d+1)-square block of M and the first d+1 entries of b, both with stride
    // 13.
    LinearSolve solve =
        SolveLinearSystem({normal.m, d + 1, d + 1, kNormalSize}, {normal.b, d + 1, 1, kNormalSize});
    if (!solve.Solved()) return std::nullopt;
    return std::move(solve.x);
}

}  // namespace

LinearSolve SolveLinearSystem(const MatrixView& matrixA, const MatrixView& matrixB) {
    const LinearSolve kRefused{SolveStatus::Refused, 0.0, {}};
    const LinearSolve kSingular{SolveStatus::Singular, 0.0, {}};
    const int n = matrixA.rows;
    const int m = matrixB.columns;
    const int ldA = matrixA.stride;
    const int ldB = matrixB.stride;
    if (n <= 1 || m <= 0 || n > ldA) return kRefused;
    if (matrixA.columns != n || matrixB.rows != n || n > ldB) return kRefused;
    if (static_cast<long>(ldA + m) * n >= kMostSolverWork) return kRefused;
    auto needs = [n](int ld, int columns) {
        return static_cast<std::size_t>(columns - 1) * static_cast<std::size_t>(ld) +
               static_cast<std::size_t>(n);
    };
    const std::span<const double> a = matrixA.values;
    const std::span<const double> b = matrixB.values;
    // needs is one past the last element read: the last column's start plus n.
    if (a.size() < needs(ldA, n) || b.size() < needs(ldB, m)) return kRefused;

    // Work matrix [A | B], row-major; column k of it holds unknown `unknown[k]`.
    const std::size_t rows = static_cast<std::size_t>(n);
    const std::size_t cols = rows + static_cast<std::size_t>(m);
    std::vector<double> w(rows * cols);
    auto at = [&w, cols](std::size_t i, std::size_t j) -> double& { return w[i * cols + j]; };
    for (std::size_t i = 0; i < rows; ++i) {
        for (std::size_t j = 0; j < rows; ++j) at(i, j) = a[i + j * static_cast<std::size_t>(ldA)];
        for (std::size_t r = 0; r < static_cast<std::size_t>(m); ++r)
            at(i, rows + r) = b[i + r * static_cast<std::size_t>(ldB)];
    }
    // unknown[k] is the unknown held in work column k; it is permuted with each column swap so
    // that the solution can be put back in order.
    std::vector<std::size_t> unknown(rows);
    for (std::size_t k = 0; k < rows; ++k) unknown[k] = k;

    double det = 1.0;
    for (std::size_t k = 0; k + 1 < rows; ++k) {
        std::size_t pr = k, pc = k;
        double largest = std::abs(at(k, k));
        for (std::size_t i = k; i < rows; ++i)
            for (std::size_t j = k; j < rows; ++j)
                if (std::abs(at(i, j)) > largest) {
                    largest = std::abs(at(i, j));
                    pr = i;
                    pc = j;
                }
        if (pr != k)
            for (std::size_t j = 0; j < cols; ++j) std::swap(at(k, j), at(pr, j));
        if (pc != k) {
            for (std::size_t i = 0; i < rows; ++i) std::swap(at(i, k), at(i, pc));
            std::swap(unknown[k], unknown[pc]);
        }
        // A row swap and a column swap each flip the determinant's sign, so both together leave it
        // as it was.
        if ((pr != k) != (pc != k)) det = -det;
        double pivot = at(k, k);
        det *= pivot;
        // The pivot is the largest remaining element, so a zero product means the remaining block
        // is all zero or the product underflowed.
        if (det == 0.0) return kSingular;
        // Dividing the pivot row leaves 1 on the diagonal, so back substitution divides only by
        // the last pivot, which is never normalized.
        for (std::size_t j = k; j < cols; ++j) at(k, j) /= pivot;
        for (std::size_t i = k + 1; i < rows; ++i) {
            double factor = at(i, k);
            for (std::size_t j = k; j < cols; ++j) at(i, j) -= factor * at(k, j);
        }
    }
    double last = at(rows - 1, rows - 1);
    det *= last;
    if (det == 0.0 || !std::isfinite(det)) return kSingular;

    std::vector<double> solution(rows * static_cast<std::size_t>(m));
    for (std::size_t r = 0; r < static_cast<std::size_t>(m); ++r) {
        double* sol = &solution[r * rows];
        sol[rows - 1] = at(rows - 1, rows + r) / last;
        for (std::size_t i = rows - 1; i-- > 0;) {
            double v = at(i, rows + r);
            for (std::size_t j = i + 1; j < rows; ++j) v -= at(i, j) * sol[j];
            sol[i] = v;
        }
    }
    for (double v : solution)
        if (!std::isfinite(v)) return kSingular;
    std::vector<double> x(rows * static_cast<std::size_t>(m));
    for (std::size_t r = 0; r < static_cast<std::size_t>(m); ++r)
        for (std::size_t k = 0; k < rows; ++k) x[unknown[k] + r * rows] = solution[r * rows + k];
    return {SolveStatus::Solved, det, std::move(x)};
}

PolynomialFit FitPolynomial(int d, std::span<const FitPoint> points) {
    PolynomialFit fit;
    NormalEquations& normal = fit.normal;
    if (d < 1 || d > kMostFitDegree || static_cast<std::size_t>(d) >= points.size()) return fit;
    for (const FitPoint& p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return fit;

    normal.degree = d;
    normal.distinctX = DistinctX(points, d + 1);
    // M(1,1) is the sum of x^0, which is the point count.
    M(normal, 1, 1) = static_cast<double>(points.size());
    // xPower[i] = x^k and yPower[i] = y x^k of point i, each power built by
    // one multiplication from the last.
    std::vector<double> xPower(points.size(), 1.0);
    std::vector<double> yPower(points.size());
    double sumY = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        yPower[i] = points[i].y;
        sumY += yPower[i];
    }
    normal.b[0] = sumY;
    // Each pass raises every point's power once: sum x^k fills every M(j, l) with j + l - 2 = k
    // inside the (d+1) square, and for k <= d sum y x^k fills b. Example: for d 2 and k 3, it
    // fills M(2,3) and M(3,2).
    for (int k = 1; k <= 2 * d; ++k) {
        double s = 0.0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            xPower[i] *= points[i].x;
            s += xPower[i];
        }
        if (k <= d) {
            double sum = 0.0;
            for (std::size_t i = 0; i < points.size(); ++i) {
                yPower[i] *= points[i].x;
                sum += yPower[i];
            }
            normal.b[static_cast<std::size_t>(k)] = sum;
        }
        for (int j = std::max(1, k + 1 - d); j <= std::min(d + 1, k + 1); ++j)
            M(normal, j, k + 2 - j) = s;
    }

    // The normal equations are kept even when too few distinct x values stop the solve, so later
    // refits can still read them.
    if (normal.distinctX >= d + 1) fit.coefficients = SolveNormal(normal, d);
    return fit;
}

std::optional<Polynomial> RefitPolynomial(const NormalEquations& normal, int d) {
    // A record from a fit that failed its checks has degree -1, so it refuses every d.
    if (d < 1 || d >= normal.degree || normal.distinctX < d + 1) return std::nullopt;
    return SolveNormal(normal, d);
}

}  // namespace quillon::geometry
