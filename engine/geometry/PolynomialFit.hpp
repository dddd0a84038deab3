// Ordinary (unweighted) least-squares polynomial fit of degree 1..12 through
// the normal equations, solved by Gaussian elimination with complete
// pivoting, and refits of lower degree from the same normal equations.
//
// Failures are silent: a failed fit or refit gives no coefficients, a failed
// solve its status; the caller writes its own message.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace quillon::geometry {

inline constexpr int kMostFitDegree = 12;
inline constexpr int kNormalSize = kMostFitDegree + 1;  // column stride of M

struct FitPoint {
    double x = 0.0;
    double y = 0.0;
};

// The normal equations kept from a fit for later refits. A fresh record
// (NormalEquations{}) has no fit (degree -1).
struct NormalEquations {
    // M(j, l) = sum of x^(j+l-2), column-major with column stride 13:
    // M(j, l) is m[(j - 1) + (l - 1) * 13].
    std::array<double, kNormalSize * kNormalSize> m{};
    std::array<double, kNormalSize> b{};  // b(k + 1) = sum of y * x^k
    int degree = -1;                      // degree of the fit past its checks, or -1
    int distinctX = 0;                    // distinct x values among its points
};

// The coefficients c1 .. c(d+1) of c1 + c2*x + ... + c(d+1)*x^d.
using Polynomial = std::vector<double>;

struct PolynomialFit {
    NormalEquations normal;                  // what refits start from
    std::optional<Polynomial> coefficients;  // no value when the fit failed
};

// Fits a polynomial of degree d to the points. Needs 1 <= d <= 12, more
// points than d, and finite x and y; otherwise it fails with no normal
// equations kept (degree -1). Past those checks it builds and keeps the
// normal equations (degree d); it then fails when fewer than d + 1 distinct
// x values are given or the matrix is singular, and otherwise gives the
// d + 1 coefficients.
[[nodiscard]] PolynomialFit FitPolynomial(int d, std::span<const FitPoint> points);

// The kept normal equations solved again for a lower degree d
// (1 <= d < the degree of their fit), the data not read again. No value
// for any other d, with fewer than d + 1 distinct x values, or on a
// singular block.
[[nodiscard]] std::optional<Polynomial> RefitPolynomial(const NormalEquations& normal, int d);

// A column-major matrix: element (i, j), both from 0, is
// values[i + j * stride].
struct MatrixView {
    std::span<const double> values;
    int rows = 0;
    int columns = 0;
    int stride = 0;
};

enum class SolveStatus {
    Solved,
    Refused,   // the arguments: see SolveLinearSystem
    Singular,  // a pivot product of exactly 0, or a non-finite determinant or solution
};

struct LinearSolve {
    SolveStatus status = SolveStatus::Refused;
    double determinant = 0.0;  // of A when solved (never 0); 0.0 otherwise
    // X, n x m column-major with column stride n; empty unless solved.
    std::vector<double> x;
    bool Solved() const { return status == SolveStatus::Solved; }
};

// Solves A*X = B for the m columns of B. A is n x n, B n x m. Complete
// pivoting: at each step the largest remaining element (first found on
// ties, scanning rows then columns) is the pivot. Refused: n below 2, m
// below 1, a matrix whose rows, columns or stride do not fit it (A square,
// B of n rows, strides at least n, values long enough), or
// (A's stride + m) * n of 32001 or more.
[[nodiscard]] LinearSolve SolveLinearSystem(const MatrixView& a, const MatrixView& b);

}  // namespace quillon::geometry
