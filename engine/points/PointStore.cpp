#include "engine/points/PointStore.hpp"

#include <cmath>

#include "engine/geometry/StationOffset.hpp"
#include "engine/linesets/LineSetMessages.hpp"
#include "engine/points/ElevationWithDeadLoad.hpp"

namespace quillon::engine {

namespace {

double Signed(double length, bool negative) { return negative ? -length : length; }

// The skew of a bent line against a line: the angle of the direction
// argument (x, y), atan2(x sgn y, |y|) with sgn 0 = +1.
double SkewOf(Pair d) {
    const double sign = d.imag() < 0.0 ? -1.0 : 1.0;
    return std::atan2(d.real() * sign, std::fabs(d.imag()));
}

// The bent length of a crossing: its distance from the slot's base point,
// negative on the negative side of the layout line's X, plus the slot's
// base length.
double BentLength(PointsWork& w, int slot, Pair z) {
    const BentLine& bent = w.lineSet.bents.Slot(slot);
    const Pair layout = z * w.lineSet.layout.dir + w.lineSet.layout.a;
    return Signed(std::abs(z - bent.layoutPoint), std::signbit(layout.real())) + w.BaseLength(slot);
}

}  // namespace

void CutFractionalPointsShort(PointsWork& w) {
    if (w.walk.cutShort) return;
    w.walk.cutShort = true;
    w.run.state.runErrorFlag = true;
    WriteLineSetBox(w.run, {{"FATAL ERROR"}, {"FRACTIONAL POINTS CUT SHORT ON THIS GIRDER LINE"}});
}

LinePoint ComputeLinePoint(PointsWork& w, const PointFound& p) {
    LinePoint point;
    point.kind = p.kind;
    point.position = p.position;
    const bool onBent = LiesOnBentLine(p.kind);
    const int slot = onBent ? w.SlotAt(p.position) : 0;
    if (onBent)
        point.name = w.lineSet.bents.Slot(slot).designation.description;
    else
        point.name = PointLabel{p.letter, p.count};

    // The length of `along`, signed by its sense.
    auto signedAlong = [&p] {
        return Signed(std::abs(p.along), geometry::Dot2(p.along, p.alongSense) < 0.0);
    };
    if (onBent) {
        const double skew = p.kind == PointKind::BentOnParallel ? p.skew : SkewOf(p.direction);
        point.skew = skew;
        if (p.kind == PointKind::BentOnLayout) {
            const ReferenceLine& ref = w.lineSet.reference;
            point.bentLength = ref.transX * ref.axisSign.real() / std::cos(skew);
            w.BaseLength(slot) = *point.bentLength;
        } else {
            point.bentLength = BentLength(w, slot, p.point);
        }
    } else if (p.kind == PointKind::XPoint || p.kind == PointKind::XPointOnStraight) {
        point.bentLength = signedAlong();
    }
    switch (p.kind) {
        case PointKind::BentOnLayout:
            point.girderLength = (p.point * w.lineSet.layout.dir + w.lineSet.layout.a).imag();
            break;
        case PointKind::BentOnStraight:
        case PointKind::FractionalOnStraight:
            point.girderLength = signedAlong();
            break;
        default:
            point.girderLength = p.girderLength;
            break;
    }
    point.station = p.stationOffset.station;
    point.offset = p.stationOffset.offset;
    point.elevationShift = CarriesElevationShift(p.kind) ? p.elevationShift : 0.0;
    point.surface = RoadwaySurfaceAt(w.alignment, p.stationOffset);
    point.planePoint = w.Printed(p.point);
    if (ListsElevationWithDeadLoad(p.kind)) {
        const std::optional<double> d =
            DeadLoadDeflection(w, DeadLoadPlaceOf(p.kind), p.position, point.girderLength);
        if (d)
            point.elevationWithDeadLoad =
                ShiftedElevation(point.surface, point.elevationShift) + *d;
    }
    return point;
}

bool StoreLinePoint(PointsWork& w, const PointFound& p) {
    if (w.points.size() >= static_cast<size_t>(kMostLinePoints)) {
        w.walk.full = true;
        CutFractionalPointsShort(w);
        return false;
    }
    w.points.push_back(ComputeLinePoint(w, p));
    return true;
}

void StoreCurveEnd(PointsWork& w, bool atTs, double girderLength) {
    LinePoint point;
    point.kind = PointKind::CurveEnd;
    point.name = std::string(atTs ? "*TS OR PC*" : "*ST OR PT*");
    point.station = atTs ? 0.0 : w.H().length;
    // The TS is the origin; the ST, at a finite station, always has its point.
    const auto st =
        atTs ? std::nullopt : geometry::PointAtStationOffset(w.H(), {0.0, point.station});
    const Pair z = st ? st->point : Pair(0.0, 0.0);
    point.surface = RoadwaySurfaceAt(w.alignment, {0.0, point.station});
    point.planePoint = w.Printed(z);
    point.girderLength = girderLength;
    w.points.push_back(point);
}

}  // namespace quillon::engine
