// A point of a line as the tables list it: what it is, where it lies and
// the numbers of its row, kept as values from the point's computation
// (PointStore.hpp) until LongitudinalRow (LineTables.hpp) writes its row.
//
// Units: lengths feet, angles radians, stations internal (feet from the TS);
// the row converts them as the listing prints them.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/alignment/RoadwaySurface.hpp"
#include "engine/geometry/Pair.hpp"

namespace quillon::engine {

enum class PointKind {
    BentOnLayout,          // a bent line's own point (its point on the layout line)
    BentOnTangent,         // a bent line's crossing with a tangent
    CurveEnd,              // "*TS OR PC*" or "*ST OR PT*" in the layout-line groups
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
// line's elevation shift; the bent line's own points, its crossings with the
// tangents and the curve ends lie at finished grade.
constexpr bool CarriesElevationShift(PointKind kind) {
    return kind != PointKind::BentOnLayout && kind != PointKind::BentOnTangent &&
           kind != PointKind::CurveEnd;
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

// The label of a fractional or X point: its letter (D, E, F or X) and its
// number on the span, listed as "E-12".
struct PointLabel {
    char letter = 'X';
    long long number = 0;
};

// What names the point in its row: a bent line's description or the name of
// a curve end as it stands, or a label.
using PointName = std::variant<std::string, PointLabel>;

struct LinePoint {
    PointKind kind = PointKind::BentOnLayout;
    PointName name;
    double station = 0.0;  // internal
    // The offset listed: the point's own, or on a line parallel to the
    // control the line's offset.
    double offset = 0.0;
    // X and Y of the layout frame, as listed: (z dir + A) R + T of the
    // point z of the HC frame.
    geometry::Pair planePoint{0.0, 0.0};
    // The roadway's finished grade at the point (elevation and cross slope),
    // and the girder line's elevation shift above it (0 for the points that
    // lie at finished grade).
    RoadwaySurface surface;
    double elevationShift = 0.0;
    // The shifted elevation with the dead-load deflection of the point's
    // span; none where no span gives one, and for the points of the bent
    // lines and the tangents.
    std::optional<double> elevationWithDeadLoad;
    // From the Y axis for the bent lines' points; for X points the signed
    // distance by which the point was projected from the line before; none
    // for fractional points and the curve ends.
    std::optional<double> bentLength;
    std::optional<double> skew;  // the bent line's skew, for the points on bent lines
    double girderLength = 0.0;
};

}  // namespace quillon::engine
