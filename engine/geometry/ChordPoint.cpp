/*
 * Finds the point at offset q whose straight distance from a start point is the chord |c|,
 * stepping ahead in station when c is positive and back when it is negative. The start's station
 * is located first. A first station step comes from the right triangle of chord and offset change.
 * Each round then corrects the station until the distance reached is within kChordMatch.
 */
#include "engine/geometry/ChordPoint.hpp"

#include <algorithm>
#include <cmath>

#include "engine/geometry/StationOffset.hpp"

namespace quillon::geometry {

std::optional<AlignmentPoint> PointAtChordDistance(const HorizontalAlignment& h, double q, double c,
                                                   Pair from) {
    if (!std::isfinite(q) || !std::isfinite(c)) return std::nullopt;
    const std::optional<StationAndAngle> located = StationOffsetOfPoint(h, from);
    if (!located) return std::nullopt;
    const StationOffset at = located->at;
    const double chord = std::abs(c);
    const double dq = q - at.offset;
    // When the offset change alone nearly spans the chord, no station step is taken: the point at
    // offset q abreast of the start is returned.
    if (std::abs(dq) >= std::max(0.999 * chord, chord - kChordMatch))
        return PointAtStationOffset(h, {q, at.station});

    // The chord's length along the station, for the wanted chord.
    const double along = std::sqrt(c * c - dq * dq);
    const double sign = c < 0.0 ? -1.0 : 1.0;
    double s = at.station + sign * along;
    for (int round = 0; round <= kMostChordRounds; ++round) {
        const std::optional<AlignmentPoint> p = PointAtStationOffset(h, {q, s});
        if (!p) return std::nullopt;
        const double reached = std::abs(p->point - from);
        if (!std::isfinite(reached)) break;
        if (std::abs(reached - chord) <= kChordMatch) return p;
        // The step is the station length wanted minus the one the reached distance implies. The
        // max with zero keeps the root real when reached is below |dq|.
        s += sign * (along - std::sqrt(std::max(reached * reached - dq * dq, 0.0)));
    }
    // No match within the rounds, or a non-finite distance, gives no point.
    return std::nullopt;
}

}  // namespace quillon::geometry
