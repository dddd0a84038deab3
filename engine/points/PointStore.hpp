// The values of one point's row (name, station, offset, surface and
// elevation shift, ELEV+DL, X and Y, bent length, skew, girder length),
// computed by the kind of point from where a walk or a table found it.
//
// Units: feet, radians, internal stations.
#pragma once

#include <optional>

#include "engine/geometry/AlignmentFrame.hpp"
#include "engine/points/LinePoint.hpp"
#include "engine/points/LineSetGeometry.hpp"

namespace quillon::engine {

// A point as a walk or a table found it: what it is and where it lies, with
// the lengths its finder measured.
struct PointFound {
    PointKind kind = PointKind::BentOnLayout;
    int position = 0;  // points on bent lines: the bent position
    PointLabel label;  // fractional points: D, E or F and the count; X points: X and its count
    // The point's offset and station; on a line parallel to the control
    // (BentOnParallel, XPoint, FractionalOnParallel) the line's own offset.
    geometry::StationOffset stationOffset;
    Pair point{0.0, 0.0};  // the point, HC frame
    // The girder line's elevation shift at the point (feet above finished
    // grade), for the kinds that carry it.
    double elevationShift = 0.0;
    double skew = 0.0;          // points on bent lines: the bent line's skew there
    double girderLength = 0.0;  // all but BentOnLayout, whose girder length is its layout Y
    // X points: the signed distance from the point of the line before, listed
    // as the bent length.
    double projection = 0.0;
};

// A length signed by its sense: |a|, negative when a points against `sense`.
double SignedLength(Pair a, Pair sense);

// The values of the point's row. A girder line's point takes `deflection`
// (feet, from its dead-load span: ElevationWithDeadLoad.hpp) into its
// ELEV+DL; none leaves the ELEV+DL blank.
LinePoint ComputeLinePoint(const LineSetGeometry& geometry, const PointFound& p,
                           std::optional<double> deflection = std::nullopt);

// "*TS OR PC*" (the TS, station 0) or "*ST OR PT*" (the ST) with its girder
// length, a point of a layout-line or tangent group.
LinePoint CurveEndPoint(const LineSetGeometry& geometry, bool atTs, double girderLength);

}  // namespace quillon::engine
