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

std::optional<BentLineCrossing> LocateBentLine(const geometry::HorizontalAlignment& h,
                                               LineSetState& lineSet, int slot) {
    BentLine& bent = lineSet.bents.Slot(slot);
    const ReferenceLine& reference = lineSet.reference;

    std::optional<Pair> base;
    std::optional<geometry::AlignmentPoint> onControl;  // the base point on the control
    double station = 0.0;
    switch (bent.distanceType) {
        case DistanceType::OnLayoutLine:
            base = PointOfLayoutCoordinates(lineSet.layout, Pair(0.0, bent.distance));
            break;
        case DistanceType::OnBackTangent:
            if (const auto crossing = geometry::IntersectLines(reference.foot, Pair(0.0, 0.0)))
                base = *crossing + Pair(0.0, bent.distance);
            lineSet.tangentsUsed |= kBackTangentMark;
            break;
        case DistanceType::OnAheadTangent:
            if (const auto crossing = geometry::IntersectLines(reference.foot, h.aheadFoot))
                base = *crossing + bent.distance * AheadTangentDirection(h);
            lineSet.tangentsUsed |= kAheadTangentMark;
            break;
        case DistanceType::NormalToReference:
            base = reference.foot + bent.distance * reference.sigma * reference.foot;
            break;
        default:
            station = reference.station + bent.distance;
            onControl = geometry::PointAtStationOffset(h, {0.0, station});
            if (onControl) base = onControl->point;
            break;
    }
    if (!base) return std::nullopt;
    const bool byStation = bent.distanceType == DistanceType::OnControl;

    if (bent.skewType == SkewType::Default && AlongALine(bent.distanceType) &&
        TakesReferenceSkew(lineSet.defaultBentSkew)) {
        bent.skewType = SkewType::FromControl;
        bent.skew = reference.skewUsed;
    }
    std::optional<Pair> direction;
    switch (bent.skewType) {
        case SkewType::Default:
            direction = DirectionOfLine(reference.foot);
            break;
        case SkewType::FromControl:
            if (byStation) {
                direction = TurnedBySkew(geometry::UnitAt(-onControl->frame.phi), bent.skew);
            } else if (const auto located = geometry::StationOffsetOfPoint(h, *base)) {
                direction = TurnedBySkew(geometry::UnitAt(-located->phi), bent.skew);
            }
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
            return std::nullopt;
    }
    bent.skewUsed = bent.skew;
    if (!direction) return std::nullopt;
    const std::optional<Pair> foot = geometry::LineThroughPointAndDirection(*base, *direction);
    if (!foot) return std::nullopt;

    // The crossing starts from the control's frame at the base point.
    std::optional<geometry::AlignmentFrame> start;
    if (byStation) {
        start = onControl->frame;
    } else if (const auto located = geometry::LocatePoint(h, *base)) {
        start = located->frame;
    }
    if (!start) return std::nullopt;
    const auto crossing = geometry::IntersectLineWithParallelSkew(h, *start, *foot, 0.0);
    if (!crossing) return std::nullopt;
    if (!byStation) station = crossing->at.station;
    if (!(std::abs(station) < kFarthestCrossing)) return std::nullopt;

    bent.foot = *foot;
    bent.skewUsed = crossing->skew;
    bent.crossing = crossing->point;
    bent.station = station;
    bent.sigma = OrientationSigma(h, *foot, crossing->phi, crossing->skew);
    return BentLineCrossing{station, crossing->point, crossing->phi};
}

}  // namespace quillon::engine
