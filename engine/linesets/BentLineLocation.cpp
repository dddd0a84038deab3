#include "engine/linesets/BentLineLocation.hpp"

#include <cmath>
#include <optional>

#include "engine/geometry/Lines.hpp"
#include "engine/geometry/Parallels.hpp"
#include "engine/geometry/StationOffset.hpp"

namespace quillon::engine {

using angles::kHalfPi;

double SkewOfDirection(const geometry::HorizontalAlignment& h, Pair direction, double phi) {
    // A direction turned by a whole number of half turns is the same line.
    return angles::WithinQuarterTurn(angles::WithinHalfTurn(
        h.f * kHalfPi + std::atan2(direction.real(), direction.imag()) - phi));
}

double OrientationSigma(const geometry::HorizontalAlignment& h, Pair foot, double phi,
                        double skewUsed) {
    const double sign = foot.imag() * (kHalfPi - (phi + skewUsed) * h.f) < 0.0 ? -1.0 : 1.0;
    return sign / std::abs(foot);
}

namespace {

// The bent line's base point by its distance type. A distance along the
// control (every type not named) gives `station` the base point's station.
Pair BentLineBase(const geometry::HorizontalAlignment& h, geometry::AlignmentFrame& frame,
                  LineSetState& lineSet, const BentLine& bent, geometry::KernelStatus& status,
                  double& station) {
    const ReferenceLine& reference = lineSet.reference;
    switch (bent.distanceType) {
        case DistanceType::OnLayoutLine:
            return PointOfLayoutCoordinates(lineSet.layout, Pair(0.0, bent.distance));
        case DistanceType::OnBackTangent:
            lineSet.tangentsUsed |= kBackTangentMark;
            return geometry::IntersectLines(reference.foot, Pair(0.0, 0.0), status) +
                   Pair(0.0, bent.distance);
        case DistanceType::OnAheadTangent:
            lineSet.tangentsUsed |= kAheadTangentMark;
            return geometry::IntersectLines(reference.foot, h.aheadFoot, status) +
                   bent.distance * AheadTangentDirection(h);
        case DistanceType::NormalToReference:
            return reference.foot + bent.distance * reference.sigma * reference.foot;
        default:
            station = reference.station + bent.distance;
            return geometry::PointAtStationOffset(h, frame, Pair(0.0, station), status);
    }
}

// The bent line's direction by its skew type; a default skew on a distance
// along a line becomes the reference line's skew from the control when the
// line set's default bent skew says so. None for a skew type out of range.
std::optional<Pair> BentLineDirection(const geometry::HorizontalAlignment& h,
                                      geometry::AlignmentFrame& frame, LineSetState& lineSet,
                                      BentLine& bent, Pair base, geometry::KernelStatus& status) {
    const ReferenceLine& reference = lineSet.reference;
    if (bent.skewType == SkewType::Default && AlongALine(bent.distanceType) &&
        TakesReferenceSkew(lineSet.defaultBentSkew)) {
        bent.skewType = SkewType::FromControl;
        bent.skew = reference.skewUsed;
    }
    switch (bent.skewType) {
        case SkewType::Default:
            return DirectionOfLine(reference.foot);
        case SkewType::FromControl:
            if (bent.distanceType != DistanceType::OnControl)
                geometry::StationOffsetOfPoint(h, frame, base, status);
            return TurnedBySkew(geometry::UnitAt(-frame.phi), bent.skew);
        case SkewType::FromLayoutLine:
            return TurnedBySkew(-std::conj(lineSet.layout.dir), bent.skew);
        case SkewType::FromBackTangent:
            lineSet.tangentsUsed |= kBackTangentMark;
            return TurnedBySkew(Pair(1.0, 0.0), bent.skew);
        case SkewType::FromAheadTangent:
            lineSet.tangentsUsed |= kAheadTangentMark;
            return TurnedBySkew(h.aheadNormal, bent.skew);
        default:
            return std::nullopt;
    }
}

}  // namespace

void LocateBentLine(const geometry::HorizontalAlignment& h, geometry::AlignmentFrame& frame,
                    LineSetState& lineSet, int slot, geometry::KernelStatus& status,
                    double& station, Pair& point) {
    if (status.failed) return;
    BentLine& bent = lineSet.bents.Slot(slot);
    const Pair base = BentLineBase(h, frame, lineSet, bent, status, station);
    if (status.failed) return;
    const std::optional<Pair> direction = BentLineDirection(h, frame, lineSet, bent, base, status);
    if (!direction) {
        status.failed = true;
        return;
    }
    bent.skewUsed = bent.skew;
    const Pair foot = geometry::LineThroughPointAndDirection(base, *direction, status);

    // Where the line crosses the control.
    if (bent.distanceType != DistanceType::OnControl) geometry::LocatePoint(h, frame, base, status);
    double skewUsed = bent.skewUsed;
    const Pair crossing =
        geometry::IntersectLineWithParallelSkew(h, frame, foot, Pair(0.0, 0.0), skewUsed, status);
    if (bent.distanceType != DistanceType::OnControl)
        station = geometry::StationOffsetOfPoint(h, frame, crossing, status).imag();
    if (!(std::abs(station) < kFarthestCrossing)) status.failed = true;
    if (status.failed) return;

    bent.foot = foot;
    bent.skewUsed = skewUsed;
    bent.crossing = crossing;
    bent.station = station;
    bent.sigma = OrientationSigma(h, foot, frame.phi, skewUsed);
    point = crossing;
}

}  // namespace quillon::engine
