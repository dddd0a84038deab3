#include "engine/points/Type4PointOffset.hpp"

#include <cmath>

#include "engine/alignment/RoadwaySurface.hpp"
#include "engine/geometry/Parallels.hpp"
#include "engine/geometry/StationOffset.hpp"

namespace quillon::engine {

using geometry::Pair;

Type4Solution SolveType4PointOffset(const geometry::HorizontalAlignment& h,
                                    const CrossSlopeBreakTable& crossSlopes, const Type4Line& line,
                                    const Type4Start& start) {
    Type4Solution solution;
    solution.point = start.point;
    solution.elevationShift = start.elevationShift;
    std::optional<geometry::AlignmentPoint> located = geometry::LocatePoint(h, start.point);
    // The end of the solve, at the point last located.
    geometry::StationOffset lastAt;
    geometry::Pair lastNormal{0.0, 0.0};
    auto end = [&](Type4Outcome outcome) {
        solution.outcome = outcome;
        solution.at = lastAt;
        solution.normal = lastNormal;
        return solution;
    };
    auto failed = [&end] { return end(Type4Outcome::Failed); };
    if (!located) return failed();
    lastAt = located->at;
    lastNormal = located->frame.normal;
    if (line.lineType != GirderLineType::OffsetVariesWithSuper) return end(Type4Outcome::Located);
    for (;;) {
        ++solution.passes;
        const geometry::StationOffset before = located->at;
        const double theta =
            std::atan(CrossSlopeAt(crossSlopes, before.station, CrossSlopeSide::Right));
        const double c = std::cos(theta);
        const double t =
            line.baseOffset + line.nominalOffset * c - line.normalShift * std::sin(theta);
        bool settled = false;
        if (start.fixedStation) {
            located = geometry::PointAtStationOffset(h, {t, *start.fixedStation});
            if (!located) return failed();
            lastAt = located->at;
            lastNormal = located->frame.normal;
            solution.point = located->point;
            settled = true;
        } else {
            const auto crossing =
                geometry::IntersectLineWithParallel(h, located->frame, start.crossLine, t);
            if (!crossing) return failed();
            solution.point = crossing->point;
            located = geometry::LocatePointFrom(h, crossing->point, crossing->frame.phi);
            if (!located) return failed();
            lastAt = located->at;
            lastNormal = located->frame.normal;
            settled = std::abs(located->at.station - before.station) <= kType4StationSettles &&
                      (solution.passes >= kType4OffsetOnlyPasses ||
                       std::abs(t - before.offset) <= kType4OffsetSettles);
        }
        if (settled) {
            solution.offset = t;
            solution.elevationShift = line.normalShift / c;
            return end(Type4Outcome::Settled);
        }
        if (solution.passes >= kMostType4Passes) return end(Type4Outcome::NotConverged);
    }
}

}  // namespace quillon::engine
