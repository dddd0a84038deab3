#include "engine/linesets/BentLineLocation.hpp"

#include <cmath>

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

void LocateBentLine(const geometry::HorizontalAlignment& h, geometry::AlignmentFrame& frame,
                    LineSetState& lineSet, int slot, geometry::KernelStatus& status,
                    double& station, Pair& point) {
    if (status.failed) return;
    BentLine& bent = lineSet.bents.Slot(slot);
    const ReferenceLine& reference = lineSet.reference;

    Pair base;
    switch (bent.distanceType) {
        case DistanceType::OnLayoutLine:
            base = PointOfLayoutCoordinates(lineSet.layout, Pair(0.0, bent.distance));
            break;
        case DistanceType::OnBackTangent:
            base = geometry::IntersectLines(reference.foot, Pair(0.0, 0.0), status) +
                   Pair(0.0, bent.distance);
            lineSet.tangentsUsed |= kBackTangentMark;
            break;
        case DistanceType::OnAheadTangent:
            base = geometry::IntersectLines(reference.foot, h.aheadFoot, status) +
                   bent.distance * AheadTangentDirection(h);
            lineSet.tangentsUsed |= kAheadTangentMark;
            break;
        case DistanceType::NormalToReference:
            base = reference.foot + bent.distance * reference.sigma * reference.foot;
            break;
        default:
            station = reference.station + bent.distance;
            base = geometry::PointAtStationOffset(h, frame, Pair(0.0, station), status);
            break;
    }
    if (status.failed) return;

    if (bent.skewType == SkewType::Default && AlongALine(bent.distanceType) &&
        TakesReferenceSkew(lineSet.defaultBentSkew)) {
        bent.skewType = SkewType::FromControl;
        bent.skew = reference.skewUsed;
    }
    Pair direction;
    switch (bent.skewType) {
        case SkewType::Default:
            direction = DirectionOfLine(reference.foot);
            break;
        case SkewType::FromControl:
            if (bent.distanceType != DistanceType::OnControl)
                geometry::StationOffsetOfPoint(h, frame, base, status);
            direction = TurnedBySkew(geometry::UnitAt(-frame.phi), bent.skew);
            break;
        case SkewType::FromLayoutLine:
            direction = TurnedBySkew(-std::conj(lineSet.layout.dir), bent.skew);
            break;
        case SkewType::FromBackTangent:
            direction = TurnedBySkew(Pair(1.0, 0.0), bent.skew);
            lineSet.tangentsUsed |= kBackTangentMark;
            break;
        case SkewType::FromAheadTangent:
            direction = TurnedBySkew(h.aheadNormal, bent.skew);
            lineSet.tangentsUsed |= kAheadTangentMark;
            break;
        default:
            status.failed = true;
            return;
    }
    bent.skewUsed = bent.skew;
    const Pair foot = geometry::LineThroughPointAndDirection(base, direction, status);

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
