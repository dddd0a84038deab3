/*
 * Places a type 4 girder line from its line set's type 4 values, then finds each point's offset by
 * repeating a cross-slope lookup and relocation until the station stops moving. Type4PlacingOf
 * gives the Type4Line that SolveType4PointOffset reads for every point of the line. Every exit of
 * the solve goes through one helper that records the outcome and the last located station-offset
 * and normal.
 */
#include "engine/points/Type4PointOffset.hpp"

#include <cmath>

#include "engine/alignment/RoadwaySurface.hpp"
#include "engine/geometry/Parallels.hpp"
#include "engine/geometry/StationOffset.hpp"

namespace quillon::engine {

using geometry::Pair;

Type4Placing Type4PlacingOf(const GirderLine& line, const Type4Values& values) {
    const double x = line.elevationShift;
    double d = line.initialOffset - values.baseOffset;
    if (MeasuredFromControl(line.initialOffsetType)) d += values.pivotOffset;
    if (MeasuredAlongBentLine(line.initialOffsetType))
        d = values.firstRowFactor * d - values.firstRowSlope * x;
    Type4Placing placing;
    placing.line = {d, x, values.baseOffset};
    placing.listedOffset =
        line.terminalOffsetType == OffsetType::Type4Terminal
            ? line.terminalOffset
            : values.baseOffset + d * values.unit.real() - x * values.unit.imag();
    return placing;
}

Type4Solution SolveType4PointOffset(const geometry::HorizontalAlignment& h,
                                    const CrossSlopeBreakTable& crossSlopes, const Type4Line& line,
                                    const Type4Start& start) {
    Type4Solution solution;
    solution.point = start.point;
    solution.elevationShift = start.elevationShift;
    geometry::AlignmentPoint last;  // the point last located
    // `last` is captured by reference, so the recorded station-offset and normal are those of the
    // latest successful locate; a start that cannot be located leaves them at their defaults.
    auto end = [&solution, &last](Type4Outcome outcome) {
        solution.outcome = outcome;
        solution.at = last.at;
        solution.normal = last.frame.normal;
        return solution;
    };
    const auto located = geometry::LocatePoint(h, start.point);
    if (!located) return end(Type4Outcome::Failed);
    last = *located;
    for (;;) {
        ++solution.passes;
        const geometry::StationOffset before = last.at;
        // The slope comes from the previous pass's station, so each pass uses the slope where the
        // point last lay.
        const double theta =
            std::atan(CrossSlopeAt(crossSlopes, before.station, CrossSlopeSide::Right));
        const double c = std::cos(theta);
        const double t =
            line.baseOffset + line.nominalOffset * c - line.normalShift * std::sin(theta);
        bool settled = false;
        // A fixed station needs no relocation, so one pass settles it.
        if (start.fixedStation) {
            const auto placed = geometry::PointAtStationOffset(h, {t, *start.fixedStation});
            if (!placed) return end(Type4Outcome::Failed);
            last = *placed;
            solution.point = last.point;
            settled = true;
        } else {
            const auto crossing =
                geometry::IntersectLineWithParallel(h, last.frame, start.crossLine, t);
            if (!crossing) return end(Type4Outcome::Failed);
            solution.point = crossing->point;
            const auto again = geometry::LocatePointFrom(h, crossing->point, crossing->frame.phi);
            if (!again) return end(Type4Outcome::Failed);
            last = *again;
            // After six passes only the station test counts: a pass with station moving 3e-6 and
            // offset moving 1e-7 settles on pass 6 but not on pass 2.
            settled = std::abs(last.at.station - before.station) <= kType4StationSettles &&
                      (solution.passes >= kType4OffsetOnlyPasses ||
                       std::abs(t - before.offset) <= kType4OffsetSettles);
        }
        if (settled) {
            solution.offset = t;
            // Y = 0.5 at theta = atan 0.02 gives 0.50010; unsettled outcomes keep the start's
            // shift.
            solution.elevationShift = line.normalShift / c;
            return end(Type4Outcome::Settled);
        }
        // The limit is tested after the settle check, so the 100th pass can still settle.
        if (solution.passes >= kMostType4Passes) return end(Type4Outcome::NotConverged);
    }
}

}  // namespace quillon::engine
