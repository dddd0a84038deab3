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

// A bent line's base point. A distance along the control (every type not
// named) also gives the base point's station and the control's point there
// with its frame.
struct BentLineBasePoint {
    Pair point{0.0, 0.0};
    double station = 0.0;
    std::optional<geometry::AlignmentPoint> onControl;
};

BentLineBasePoint OffControl(Pair point) { return {point, 0.0, std::nullopt}; }

// The bent line's base point by its distance type; none when a construction
// fails.
std::optional<BentLineBasePoint> BentLineBase(const geometry::HorizontalAlignment& h,
                                              LineSetState& lineSet, const BentLine& bent) {
    const ReferenceLine& reference = lineSet.reference;
    switch (bent.distanceType) {
        case DistanceType::OnLayoutLine:
            return OffControl(PointOfLayoutCoordinates(lineSet.layout, Pair(0.0, bent.distance)));
        case DistanceType::OnBackTangent: {
            lineSet.tangentsUsed.Mark(ControlTangent::Back);
            const auto crossing = geometry::IntersectLines(reference.foot, Pair(0.0, 0.0));
            if (!crossing) return std::nullopt;
            return OffControl(*crossing + Pair(0.0, bent.distance));
        }
        case DistanceType::OnAheadTangent: {
            lineSet.tangentsUsed.Mark(ControlTangent::Ahead);
            const auto crossing = geometry::IntersectLines(reference.foot, h.aheadFoot);
            if (!crossing) return std::nullopt;
            return OffControl(*crossing + bent.distance * AheadTangentDirection(h));
        }
        case DistanceType::NormalToReference:
            return OffControl(reference.foot + bent.distance * reference.sigma * reference.foot);
        default: {
            const double station = reference.station + bent.distance;
            const auto onControl = geometry::PointAtStationOffset(h, {0.0, station});
            if (!onControl) return std::nullopt;
            return BentLineBasePoint{onControl->point, station, onControl};
        }
    }
}

// The bent line's direction by its skew type; a default skew on a distance
// along a line becomes the reference line's skew from the control when the
// line set's default bent skew says so. None for a skew type out of range
// and for a base point the control cannot locate.
std::optional<Pair> BentLineDirection(const geometry::HorizontalAlignment& h, LineSetState& lineSet,
                                      BentLine& bent, const BentLineBasePoint& base) {
    const ReferenceLine& reference = lineSet.reference;
    if (bent.skewType == SkewType::Default && AlongALine(bent.distanceType) &&
        TakesReferenceSkew(lineSet.defaultBentSkew)) {
        bent.skewType = SkewType::FromControl;
        bent.skew = reference.skewUsed;
    }
    switch (bent.skewType) {
        case SkewType::Default:
            return DirectionOfLine(reference.foot);
        case SkewType::FromControl: {
            if (bent.distanceType == DistanceType::OnControl)
                return TurnedBySkew(geometry::UnitAt(-base.onControl->frame.phi), bent.skew);
            const auto located = geometry::StationOffsetOfPoint(h, base.point);
            if (!located) return std::nullopt;
            return TurnedBySkew(geometry::UnitAt(-located->phi), bent.skew);
        }
        case SkewType::FromLayoutLine:
            return TurnedBySkew(-std::conj(lineSet.layout.dir), bent.skew);
        case SkewType::FromBackTangent:
            lineSet.tangentsUsed.Mark(ControlTangent::Back);
            return TurnedBySkew(Pair(1.0, 0.0), bent.skew);
        case SkewType::FromAheadTangent:
            lineSet.tangentsUsed.Mark(ControlTangent::Ahead);
            return TurnedBySkew(h.aheadNormal, bent.skew);
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<BentLineCrossing> LocateBentLine(const geometry::HorizontalAlignment& h,
                                               LineSetState& lineSet, int slot) {
    BentLine& bent = lineSet.bents.Slot(slot);
    const std::optional<BentLineBasePoint> base = BentLineBase(h, lineSet, bent);
    if (!base) return std::nullopt;
    const std::optional<Pair> direction = BentLineDirection(h, lineSet, bent, *base);
    if (!direction) return std::nullopt;
    bent.skewUsed = bent.skew;
    const std::optional<Pair> foot =
        geometry::LineThroughPointAndDirection(base->point, *direction);
    if (!foot) return std::nullopt;

    // Where the line crosses the control, starting from the control's frame
    // at the base point.
    const bool byStation = bent.distanceType == DistanceType::OnControl;
    std::optional<geometry::AlignmentFrame> start;
    if (byStation) {
        start = base->onControl->frame;
    } else if (const auto located = geometry::LocatePoint(h, base->point)) {
        start = located->frame;
    }
    if (!start) return std::nullopt;
    const auto crossing = geometry::IntersectLineWithParallelSkew(h, *start, *foot, 0.0);
    if (!crossing) return std::nullopt;
    const double station = byStation ? base->station : crossing->at.station;
    if (!(std::abs(station) < kFarthestCrossing)) return std::nullopt;

    bent.foot = *foot;
    bent.skewUsed = crossing->skew;
    bent.crossing = crossing->point;
    bent.station = station;
    bent.sigma = OrientationSigma(h, *foot, crossing->phi, crossing->skew);
    return BentLineCrossing{station, crossing->point, crossing->phi};
}

}  // namespace quillon::engine
