// Storing one point of a line: the values of its row (name, station,
// offset, surface and elevation shift, ELEV+DL, X and Y, bent length, skew,
// girder length) computed by the kind of point from where a walk found it,
// and kept as the line's next LinePoint.
//
// Units: feet, radians, internal stations.
#pragma once

#include "engine/geometry/AlignmentFrame.hpp"
#include "engine/points/LinePoint.hpp"
#include "engine/points/PointsWork.hpp"

namespace quillon::engine {

// A point as a walk found it: what it is and where it lies, with what its
// kind needs to make the values of its row.
struct PointFound {
    PointKind kind = PointKind::BentOnLayout;
    int position = 0;     // the bent position (bent crossings; the span's for the others)
    char letter = 'X';    // fractional points: D, E or F; X points: X
    long long count = 0;  // the number in the label
    // The point's offset and station; on a line parallel to the control
    // (BentOnParallel, XPoint, FractionalOnParallel) the line's own offset.
    geometry::StationOffset stationOffset;
    Pair point{0.0, 0.0};  // the point, HC frame
    // BentOnLayout, BentOnTangent and BentOnStraight: the bent line's foot
    // pair turned into the line's frame.
    Pair direction{0.0, 0.0};
    double skew = 0.0;  // BentOnParallel: the crossing's skew
    // BentOnTangent, BentOnParallel, XPoint, FractionalOnParallel: the girder
    // length; the other kinds make theirs from the point.
    double girderLength = 0.0;
    // The girder line's elevation shift at the point (feet above finished
    // grade), for the kinds that carry it.
    double elevationShift = 0.0;
    // BentOnStraight, FractionalOnStraight: the way from the line's start to
    // the point, listed as the girder length; X points: the way from the
    // exterior line's point, listed as the bent length. Its length is listed
    // negative when it points against `alongSense`.
    Pair along{0.0, 0.0};
    Pair alongSense{0.0, 0.0};
};

// The values of the point's row. A bent line's own point sets the bent
// line's base length; a girder line's point moves its dead-load span on
// (ElevationWithDeadLoad.hpp).
LinePoint ComputeLinePoint(PointsWork& w, const PointFound& p);

// Computes the point and keeps it as the line's next point. Returns false
// (nothing computed) when the line already holds its most points; the
// first time, the FRACTIONAL POINTS CUT SHORT box is written and the run's
// error flag set.
bool StoreLinePoint(PointsWork& w, const PointFound& p);

// "*TS OR PC*" (the TS, station 0) or "*ST OR PT*" (the ST) with its girder
// length, kept as the next point of a layout-line or tangent group.
void StoreCurveEnd(PointsWork& w, bool atTs, double girderLength);

// The FRACTIONAL POINTS CUT SHORT box, once per girder line.
void CutFractionalPointsShort(PointsWork& w);

}  // namespace quillon::engine
