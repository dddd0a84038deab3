// Parallels of the horizontal control: crossing a straight line with the
// parallel at an offset, and measuring along a parallel.
//
// Stations are internal (feet from the TS), offsets feet (right positive),
// angles radians. On a curve the parallel at offset q has length
// ds - q * d(phi) for each length ds of the control whose tangent turns by
// d(phi); this holds while the parallel stays on the near side of every
// centre of curvature (f * q below |R|).
#pragma once

#include <optional>

#include "engine/geometry/AlignmentFrame.hpp"
#include "engine/geometry/HorizontalAlignment.hpp"
#include "engine/geometry/Pair.hpp"

namespace quillon::geometry {

// A crossing with a parallel of the control: the point, and the frame of
// the control whose tangent's parallel gave it (that of the crossing before
// it, which the last pass located).
struct ParallelCrossing {
    Pair point{0.0, 0.0};
    AlignmentFrame frame;
};

// The crossing of line F (foot form) with the parallel of the horizontal
// control at offset q (feet). Starts from the tangent of the frame `start`
// (that of a position near the crossing), then moves to the tangent at each
// new crossing, locating it from the tangent angle before, until two
// crossings agree to 5e-26 of the squared distance from the origin, at most
// 41 times (the last crossing is taken when it moved by at most 2e-8 squared
// feet). No value for a line with Dot2(F, F) below 1e-37, parallel lines, a
// point that cannot be located, a non-finite value, or no settling.
[[nodiscard]] std::optional<ParallelCrossing> IntersectLineWithParallel(
    const HorizontalAlignment& h, const AlignmentFrame& start, Pair foot, double q);

// A crossing with its station-offset, the tangent angle (radians) there,
// and the skew of the line at it.
struct SkewCrossing {
    Pair point{0.0, 0.0};
    StationOffset at;
    double phi = 0.0;
    // The angle from the normal of the horizontal control at the crossing to
    // the line, radians in -pi/2..pi/2, positive when the line is turned
    // clockwise from the normal (seen with stations increasing up the page
    // and offsets to the right), for either hand of curve.
    double skew = 0.0;
};

// IntersectLineWithParallel, the crossing then located afresh for its
// station-offset, tangent angle and the line's skew there.
[[nodiscard]] std::optional<SkewCrossing> IntersectLineWithParallelSkew(
    const HorizontalAlignment& h, const AlignmentFrame& start, Pair foot, double q);

// The signed length along the parallel at offset q from station a to
// station b. Without a curve, with |b - a| or |q| below 2e-8, or with both
// stations on one tangent, it is b - a. A non-finite argument gives a
// non-finite length.
double ParallelLength(const HorizontalAlignment& h, double a, double q, double b);

// The station reached by going distance d (signed, feet along the parallel)
// along the parallel at offset q from station s; the inverse of
// ParallelLength in its last argument. Without a curve, with |q| or |d|
// below 2e-8, or on one tangent only, it is s + d. No value when the offset
// lies at or beyond the centre of the curve (f * q >= |R|), when no station
// of a spiral gives the length, or when the input is not finite.
[[nodiscard]] std::optional<double> StationAlongParallel(const HorizontalAlignment& h, double s,
                                                         double q, double d);

}  // namespace quillon::geometry
