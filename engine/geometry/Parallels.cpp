/*
 * Crosses straight lines with parallels of the horizontal control, and converts between stations
 * and lengths along a parallel. IntersectLineWithParallel first crosses the line with the parallel
 * of one frame's tangent. It then locates that crossing on the control to get a new frame, and
 * repeats until the crossing stops moving; the skew variant then locates the result again.
 * ParallelLength subtracts q times the tangent's turn, taken from TangentAngle, and
 * StationAlongParallel inverts it piece by piece, with SpiralDistance on the spirals.
 */
#include "engine/geometry/Parallels.hpp"

#include <algorithm>
#include <cmath>

#include "angles/Angles.hpp"
#include "engine/geometry/Lines.hpp"
#include "engine/geometry/StationOffset.hpp"

namespace quillon::geometry {

namespace {

constexpr double kNoLine = 1e-37;    // smallest Dot2(F, F) of a line
constexpr double kTinyFoot = 1e-30;  // squared foot length of a parallel through the origin
constexpr double kFootOfOrigin = 1e-15;
constexpr int kMostCrossings = 41;
constexpr double kSettled = 5e-26;         // squared move relative to the squared distance
constexpr double kLastMoveAllowed = 2e-8;  // squared feet
constexpr double kShortest = 2e-8;         // feet: shorter distances or offsets count as 0

// The parallel at offset q of the frame's tangent, foot form.
Pair ParallelOfFrame(const AlignmentFrame& frame, double offset) {
    // Shifting the tangent's foot by the offset along the normal gives the parallel's foot; a foot
    // within 1e-15 of the origin becomes a tiny normal, so that the line keeps its direction.
    Pair q = Pair(offset, 0.0) * frame.normal + frame.tangent;
    if (Dot2(q, q) < kTinyFoot) q = kFootOfOrigin * frame.normal;
    return q;
}

// Tangent deflection at internal station s.
double TangentAngle(const HorizontalAlignment& h, double s) {
    // The spiral branches divide by ls1 or ls2 only when it is positive: s < ls1 cannot hold for
    // an ls1 of 0, and s above length - ls2 yet below length cannot hold for an ls2 of 0.
    if (s <= 0.0) return 0.0;
    if (s < h.ls1) return h.theta1 * (s / h.ls1) * (s / h.ls1);
    if (s <= h.length - h.ls2) return (s - h.ls1) / h.radius + h.theta1;
    if (s < h.length)
        return h.delta - h.theta2 * ((h.length - s) / h.ls2) * ((h.length - s) / h.ls2);
    return h.delta;
}

// Distance u along a spiral from its tangent end to where the parallel at
// offset q has length w from that end: the root near w of
// u - q * theta * (u / ls)^2 = w. A spiral of no length leaves the tangent
// going on: u = w.
bool SpiralDistance(double ls, double theta, double q, double w, double& u) {
    if (ls == 0.0) {
        u = w;
        return true;
    }
    // Multiplied out this is u^2 - tp*u + tp*w = 0, and the root of smaller magnitude is taken.
    // Example: ls 100, theta 0.1 and q 10 give tp 10000, and w 50 gives u of about 50.25. A zero
    // theta*q or a negative discriminant fails.
    double tp = ls * ls / (theta * q);
    double root = tp * (tp - 4.0 * w);
    if (!std::isfinite(tp) || !(root >= 0.0)) return false;
    u = (tp - (tp < 0.0 ? -1.0 : 1.0) * std::sqrt(root)) / 2.0;
    return std::isfinite(u);
}

}  // namespace

std::optional<ParallelCrossing> IntersectLineWithParallel(const HorizontalAlignment& h,
                                                          const AlignmentFrame& start, Pair foot,
                                                          double q) {
    if (!(Dot2(foot, foot) >= kNoLine) || !IsFinite(foot) || !std::isfinite(q)) return std::nullopt;

    std::optional<Pair> r = IntersectLines(foot, ParallelOfFrame(start, q));
    if (!r) return std::nullopt;
    const std::optional<StationAndAngle> first = StationOffsetOfPoint(h, *r);
    if (!first) return std::nullopt;
    double lastPhi = first->phi;
    AlignmentFrame frame;
    double e = 0.0;
    int k = 1;
    for (;; ++k) {
        Pair kept = *r;
        const std::optional<AlignmentPoint> located = LocatePointFrom(h, kept, lastPhi);
        if (!located) return std::nullopt;
        frame = located->frame;
        lastPhi = frame.phi;
        r = IntersectLines(foot, ParallelOfFrame(frame, q));
        if (!r) return std::nullopt;
        e = std::norm(kept - *r);
        if (!std::isfinite(e)) return std::nullopt;
        // Stops when the squared move falls to 5e-26 of the crossing's squared distance from the
        // origin, or at pass 41; the frame kept belongs to the point before the last crossing.
        if (!(k < kMostCrossings && e / std::norm(*r) > kSettled)) break;
    }
    if (k == kMostCrossings && e > kLastMoveAllowed) return std::nullopt;
    return ParallelCrossing{*r, frame};
}

std::optional<SkewCrossing> IntersectLineWithParallelSkew(const HorizontalAlignment& h,
                                                          const AlignmentFrame& start, Pair foot,
                                                          double q) {
    const std::optional<ParallelCrossing> crossing = IntersectLineWithParallel(h, start, foot, q);
    if (!crossing) return std::nullopt;
    const std::optional<StationAndAngle> at = StationOffsetOfPoint(h, crossing->point);
    if (!at) return std::nullopt;
    const double skew = angles::WithinQuarterTurn(
        std::atan2(h.f * foot.imag(), -h.f * foot.real()) + h.f * angles::kHalfPi - at->phi);
    return SkewCrossing{crossing->point, at->at, at->phi, skew};
}

double ParallelLength(const HorizontalAlignment& h, double a, double q, double b) {
    double straight = b - a;
    if (!h.curveFlag || !(std::abs(straight) >= kShortest) || !(std::abs(q) >= kShortest))
        return straight;
    double lo = std::min(a, b);
    double hi = std::max(a, b);
    if (hi <= 0.0 || lo >= h.length) return straight;
    // Example: on an arc of R 1000, stations 100 apart turn by 0.1, so the parallel at q 10 is 100
    // - 1 = 99 long.
    double along = std::abs(hi - lo - q * (TangentAngle(h, hi) - TangentAngle(h, lo)));
    return straight < 0.0 ? -along : along;
}

std::optional<double> StationAlongParallel(const HorizontalAlignment& h, double s, double q,
                                           double d) {
    if (!std::isfinite(s) || !std::isfinite(q) || !std::isfinite(d)) return std::nullopt;
    double reached = s + d;
    if (!h.curveFlag || !(std::min(s, reached) < h.length) || !(std::max(s, reached) > 0.0) ||
        std::abs(q) < kShortest || std::abs(d) < kShortest)
        return reached;
    if (h.f * q >= std::abs(h.radius)) return std::nullopt;

    const double r = h.radius;
    // The arc on the parallel is lc(1 - q/R), since the arc turns by lc/R.
    const double arcOnParallel = (r - q) * (h.delta - h.theta1 - h.theta2);
    double u = 0.0;
    if (d >= 0.0) {
        // past is the parallel length from the SC; a negative past means the target is still on
        // the entering spiral, which is solved from the TS.
        double past = ParallelLength(h, h.ls1, q, s) + d;  // beyond the SC
        if (past < 0.0) {
            if (SpiralDistance(h.ls1, h.theta1, q, ParallelLength(h, 0.0, q, s) + d, u)) return u;
        } else if (past <= arcOnParallel) {
            // With ls1 0, R 1000 and q 10, going 99 from station 0 reaches 99 * 1000/990 = 100.
            return h.ls1 + past * r / (r - q);
        } else {
            // The leaving spiral's parallel is ls2 - q*theta2 long; any remainder beyond it lies
            // on the ahead tangent, and otherwise the spiral is solved back from the ST.
            double beyondSt = past - arcOnParallel - h.ls2 + q * h.theta2;
            if (beyondSt >= 0.0) return h.length + beyondSt;
            if (SpiralDistance(h.ls2, h.theta2, q, -beyondSt, u)) return h.length - u;
        }
    } else {
        // Going backward mirrors going forward, measured from the CS; a positive past means the
        // target is still on the leaving spiral.
        double past = ParallelLength(h, h.length - h.ls2, q, s) + d;  // from the CS
        if (past > 0.0) {
            double w = -(ParallelLength(h, h.length, q, s) + d);
            if (SpiralDistance(h.ls2, h.theta2, q, w, u)) return h.length - u;
        } else if (past >= -arcOnParallel) {
            return h.length - h.ls2 + past * r / (r - q);
        } else {
            // The parallel length left before the TS; zero or less lies on the back tangent, where
            // it is the station itself.
            double fromTs = arcOnParallel + past + h.ls1 - q * h.theta1;
            if (fromTs <= 0.0) return fromTs;
            if (SpiralDistance(h.ls1, h.theta1, q, fromTs, u)) return u;
        }
    }
    return std::nullopt;
}

}  // namespace quillon::geometry
