// Storing one point of a line: the texts of its listing row (name, station,
// offset, elevation, ELEV+DL, X and Y, bent length, skew, girder length,
// cross slope), by the kind of point, and the dead-load span bookkeeping
// that gives a girder line's points their ELEV+DL.
//
// Units: feet, radians, internal stations; the texts in the listing's
// units.
#pragma once

#include <string>

#include "engine/points/PointsWork.hpp"

namespace quillon::engine {

enum class PointKind {
    BentOnLayout,          // a bent line's own point (its point on the layout line)
    BentOnTangent,         // a bent line's crossing with a tangent
    BentOnParallel,        // a girder line parallel to the control crossing a bent line
    BentOnStraight,        // a straight girder line crossing a bent line
    XPoint,                // an X point of a line parallel to the control
    XPointOnStraight,      // an X point of a segmented (or straight) line
    FractionalOnParallel,  // a fractional point of a line parallel to the control
    FractionalOnStraight,  // a fractional point of a straight line
};

// The point lies on a bent line: its row names the bent line and lists the
// skew and the bent length.
constexpr bool LiesOnBentLine(PointKind kind) {
    return kind == PointKind::BentOnLayout || kind == PointKind::BentOnTangent ||
           kind == PointKind::BentOnParallel || kind == PointKind::BentOnStraight;
}

// The point lies on a girder line, so its elevation is raised by the girder
// line's elevation shift; the bent line's own points and its crossings with
// the tangents lie at finished grade.
constexpr bool CarriesElevationShift(PointKind kind) {
    return kind != PointKind::BentOnLayout && kind != PointKind::BentOnTangent;
}

// The point's row has an ELEV+DL column: the points of girder lines.
constexpr bool ListsElevationWithDeadLoad(PointKind kind) { return CarriesElevationShift(kind); }

// Where a girder line's point takes its dead-load deflection from: a bent
// crossing from the dead-load sets of its bent line (it closes the span that
// ends there and opens the next), a point between bent lines from the curve
// of the span it lies in.
enum class DeadLoadPlace { AtBentCrossing, WithinSpan };

constexpr DeadLoadPlace DeadLoadPlaceOf(PointKind kind) {
    return LiesOnBentLine(kind) ? DeadLoadPlace::AtBentCrossing : DeadLoadPlace::WithinSpan;
}

struct StoredPoint {
    PointKind kind = PointKind::BentOnLayout;
    int position = 0;     // the bent position (bent crossings; the span's for the others)
    char letter = 'X';    // fractional points: D, E or F; X points: X
    long long count = 0;  // the number in the label
    // The point's offset and station; on a line parallel to the control
    // (BentOnParallel, XPoint, FractionalOnParallel) the line's own offset.
    Pair offsetStation{0.0, 0.0};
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

// Fills the record of the point and stores it as the line's next point.
// Returns false (nothing stored) when the line already holds its most
// points; the first time, the FRACTIONAL POINTS CUT SHORT box is written and
// the run's error flag set.
bool StoreLinePoint(PointsWork& w, const StoredPoint& p);

// "*TS OR PC*" (the TS, station 0) or "*ST OR PT*" (the ST) with its girder
// length, written straight into the line's points.
void StoreCurveEnd(PointsWork& w, bool atTs, double girderLength);

// A crossing before the begin of valid data opens the dead-load span that
// starts at it (or closes the one that ends at it); g is its girder length.
void OpenDeadLoadSpan(PointsWork& w, int position, double g);

// The FRACTIONAL POINTS CUT SHORT box, once per girder line.
void CutFractionalPointsShort(PointsWork& w);

}  // namespace quillon::engine
