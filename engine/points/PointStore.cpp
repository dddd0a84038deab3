/*
 * Fills the values of one listing row for a point found by a walk or a table, choosing each field
 * by the point's kind, and builds the two curve-end rows at the TS and ST. Positions are turned
 * into printed layout coordinates with the line set geometry's Printed.
 */
#include "engine/points/PointStore.hpp"

#include <cmath>

#include "engine/geometry/StationOffset.hpp"

namespace quillon::engine {

// Takes the modulus of `a` and gives it the sign of its dot product with `sense`: a = (3, 4),
// sense = (0, -1) gives dot -4 and so -5. A zero dot product keeps the length positive.
double SignedLength(Pair a, Pair sense) {
    const double length = std::abs(a);
    return geometry::Dot2(a, sense) < 0.0 ? -length : length;
}

LinePoint ComputeLinePoint(const LineSetGeometry& geometry, const PointFound& p,
                           std::optional<double> deflection) {
    LinePoint point;
    point.kind = p.kind;
    // Bent-line kinds take their name from their slot's designation; BentOnLayout takes the slot's
    // base length, other kinds the bent length at the found point.
    if (LiesOnBentLine(p.kind)) {
        const int slot = geometry.SlotAt(p.position);
        point.name = geometry.lineSet.bents.Slot(slot).designation.description;
        point.skew = p.skew;
        point.bentLength = p.kind == PointKind::BentOnLayout ? geometry.BaseLength(slot)
                                                             : geometry.BentLength(slot, p.point);
    } else {
        point.name = p.label;
        // Only the two X point kinds list their projection as the bent length; other kinds keep
        // the default.
        if (p.kind == PointKind::XPoint || p.kind == PointKind::XPointOnStraight)
            point.bentLength = p.projection;
    }
    // BentOnLayout's girder length is the Y (imaginary part) of its layout point.
    point.girderLength =
        p.kind == PointKind::BentOnLayout ? geometry.Layout(p.point).imag() : p.girderLength;
    point.station = p.stationOffset.station;
    point.offset = p.stationOffset.offset;
    // Kinds that carry no shift list 0.
    point.elevationShift = CarriesElevationShift(p.kind) ? p.elevationShift : 0.0;
    point.surface = RoadwaySurfaceAt(geometry.alignment, p.stationOffset);
    point.planePoint = geometry.Printed(p.point);
    // ELEV+DL is set only when a deflection is given and the kind lists it; otherwise it keeps its
    // default.
    if (deflection && ListsElevationWithDeadLoad(p.kind))
        point.elevationWithDeadLoad =
            ShiftedElevation(point.surface, point.elevationShift) + *deflection;
    return point;
}

LinePoint CurveEndPoint(const LineSetGeometry& geometry, bool atTs, double girderLength) {
    LinePoint point;
    point.kind = PointKind::CurveEnd;
    point.name = std::string(atTs ? "*TS OR PC*" : "*ST OR PT*");
    // The ST's station is the horizontal alignment's length.
    point.station = atTs ? 0.0 : geometry.H().length;
    // The TS is the origin; the ST, at a finite station, always has its point.
    const auto st =
        atTs ? std::nullopt : geometry::PointAtStationOffset(geometry.H(), {0.0, point.station});
    // The TS takes the HC origin (0, 0).
    const Pair z = st ? st->point : Pair(0.0, 0.0);
    point.surface = RoadwaySurfaceAt(geometry.alignment, {0.0, point.station});
    point.planePoint = geometry.Printed(z);
    point.girderLength = girderLength;
    return point;
}

}  // namespace quillon::engine
