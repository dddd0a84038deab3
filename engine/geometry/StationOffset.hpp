// Turning a station-offset into a position of the HC frame and back.
//
// The station is internal (feet from the TS along the horizontal control),
// the offset feet, positive to the right of the direction of increasing
// station. Lengths feet, angles radians. A point within the radius of the
// control is located to 1e-8 ft on tangents, arc and spirals; within a
// micro-foot of a spiral's tangent end, where the tangent angle is below
// 1e-16 rad, to a few 1e-7 ft.
#pragma once

#include <optional>

#include "engine/geometry/AlignmentFrame.hpp"
#include "engine/geometry/HorizontalAlignment.hpp"
#include "engine/geometry/Pair.hpp"

namespace quillon::geometry {

// The HC-frame point at station-offset `at`, with the frame there.
// Stations before the TS lie on the back tangent, stations past the ST on
// the ahead tangent. No value only for a non-finite station-offset.
[[nodiscard]] std::optional<AlignmentPoint> PointAtStationOffset(const HorizontalAlignment& h,
                                                                 StationOffset at);

// The station-offset of HC-frame point Z, with the frame there. The region
// is found from the bisector and the radial lines at the SC and the CS; on a
// spiral the tangent angle of the nearest spiral point is found by iteration
// from the point's own first guess (converged when two angles agree to
// 1e-18 rad or 1e-12 relative). The iteration takes at most 100 passes and
// stops on a non-finite value; either failure gives no value, as does a
// non-finite Z. Points beyond a centre of curvature, which no spiral point
// faces, may fail this way.
[[nodiscard]] std::optional<AlignmentPoint> LocatePoint(const HorizontalAlignment& h, Pair z);

// LocatePoint whose spiral iteration starts from the tangent angle `startPhi`
// (radians) of an earlier position, when that angle lies on the spiral
// where Z is found; otherwise from Z's own first guess.
[[nodiscard]] std::optional<AlignmentPoint> LocatePointFrom(const HorizontalAlignment& h, Pair z,
                                                            double startPhi);

// LocatePoint for the station-offset and the tangent angle only.
[[nodiscard]] std::optional<StationAndAngle> StationOffsetOfPoint(const HorizontalAlignment& h,
                                                                  Pair z);

}  // namespace quillon::geometry
