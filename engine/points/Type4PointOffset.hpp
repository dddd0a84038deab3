// The offset of a point of a girder line whose offset varies with the
// superelevation (line type 4): the line keeps a distance d along the
// sloped deck from the line of constant offset and a shift Y normal to the
// deck, so at a cross slope e = tan(theta) its plan offset from the
// horizontal control is
//     t = base + d cos(theta) - Y sin(theta),
// and its elevation lies Y / cos(theta) above finished grade. Where the
// line meets another line the slope depends on the crossing's station,
// which depends on t: offset and crossing are repeated until the station
// stops moving.
//
// Units: feet, radians; stations internal (feet from the TS).
#pragma once

#include <optional>

#include "engine/alignment/CrossSlopeTable.hpp"
#include "engine/geometry/AlignmentFrame.hpp"
#include "engine/geometry/HorizontalAlignment.hpp"
#include "engine/geometry/Pair.hpp"
#include "engine/linesets/LineSetState.hpp"

namespace quillon::engine {

// The crossing has settled when the station moves by at most this (feet)
// and, before the sixth pass, the offset moved by at most the second.
inline constexpr double kType4StationSettles = 0.00001;
inline constexpr double kType4OffsetSettles = 0.00000002;
inline constexpr int kType4OffsetOnlyPasses = 6;
// Passes after which a crossing that still moves counts as not converging.
inline constexpr int kMostType4Passes = 100;

// The type 4 line the point belongs to.
struct Type4Line {
    double nominalOffset = 0.0;  // d: the distance along the deck, feet
    double normalShift = 0.0;    // Y, feet
    double baseOffset = 0.0;     // offset of the line of constant offset from the control, feet
};

// A type 4 girder line placed by the type 4 values of its line set: its
// offset rule, and the offset it starts from and its title lists.
struct Type4Placing {
    Type4Line line;
    // The terminal offset as punched for a terminal offset type of its own
    // ("-U-"), else base + d cos - Y sin at the average cross slope, feet.
    double listedOffset = 0.0;
};

// From the line's punched offsets and elevation shift Y: d is the initial
// offset less the base offset (plus the pivot's offset when measured from
// the control; along a bent line taken by the first row's factor, less Y
// times its slope).
Type4Placing Type4PlacingOf(const GirderLine& line, const Type4Values& values);

// Where the solve starts, and how the point follows the offset.
struct Type4Start {
    geometry::Pair point{0.0, 0.0};  // the point to start from, HC frame
    double elevationShift = 0.0;     // the line's elevation shift there, feet
    // With a value: the point stays at this internal station (feet).
    // Without: it is the crossing of `crossLine` (foot form) with the
    // parallel at each new offset.
    std::optional<double> fixedStation;
    geometry::Pair crossLine{0.0, 0.0};
};

enum class Type4Outcome {
    Settled,       // offset and elevation shift found
    Failed,        // a point could not be located or a crossing failed
    NotConverged,  // still moving after kMostType4Passes
};

struct Type4Solution {
    Type4Outcome outcome = Type4Outcome::Failed;
    int passes = 0;
    geometry::Pair point{0.0, 0.0};   // where the solve ends, HC frame
    geometry::StationOffset at;       // its station-offset as last located
    geometry::Pair normal{0.0, 0.0};  // the control's unit normal there
    double offset = 0.0;              // Settled: the final t, the point's printed offset
    double elevationShift = 0.0;      // Settled: Y / cos(theta); otherwise the start's
};

// Locates the start point, then repeats: theta = atan(right cross slope at
// the located station s), t as above, then
//  - with a fixed station: the point is placed at (t, that station), and
//    the solve settles after this one pass;
//  - otherwise: the point is the crossing of the cross line with the
//    parallel at offset t, starting from the frame of the last located
//    point, and is located again from the crossing's tangent angle;
// until |s - s0| <= 0.00001 and (pass >= 6 or |t - q0| <= 2e-8), s0 and q0
// being the station-offset located before the pass. Settled: offset := t,
// elevation shift := Y / cos(theta). A point that cannot be located or a
// failed crossing ends at once (Failed); after 100 passes without settling
// it ends NotConverged.
[[nodiscard]] Type4Solution SolveType4PointOffset(const geometry::HorizontalAlignment& h,
                                                  const CrossSlopeBreakTable& crossSlopes,
                                                  const Type4Line& line, const Type4Start& start);

}  // namespace quillon::engine
