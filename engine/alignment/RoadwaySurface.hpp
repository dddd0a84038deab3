// Elevation and cross slope of the roadway at any station and offset of a
// Problem, read from the vertical profile and the cross-slope break table or
// parabolic crown; and the listing texts of them.
//
// Units: stations internal (feet from the TS), offsets and elevations feet,
// slopes fractions (signed, positive rising away from the profile control
// line, crown or pivot on that side).
#pragma once

#include <span>
#include <string>

#include "engine/alignment/AlignmentState.hpp"
#include "engine/geometry/AlignmentFrame.hpp"
#include "engine/run/RunState.hpp"

namespace quillon::engine {

// Elevation of the profile grade line at `station`, relative to the base
// elevation: on the grade lines, and within a vertical curve on its parabola.
double ProfileElevation(const VerticalProfile& profile, double station);

enum class CrossSlopeSide { Left, Right };

// Cross slope of one side at `station` from the finished break table: straight
// between breaks, parabolic within each transition curve.
double CrossSlopeAt(const CrossSlopeBreakTable& table, double station, CrossSlopeSide side);

// How the cross slope at a point stands in the listing's CRS-SLP column.
enum class SlopeListing {
    Signed,     // the slope as F10.6
    EitherWay,  // a point on the profile control line of a one-way section: "+/-"
                // and the slope's size, as it falls one way or the other there
    None,       // blank: a point on the control line of a crowned section, one
                // on the control line with a slope steeper than 0.99, or one on
                // the edge of a parabolic crown whose given crown slope breaks
                // away from the parabola
};

// The roadway's finished-grade surface at a point.
struct RoadwaySurface {
    // False for a station outside the valid data limits: the surface is not
    // known there (no elevation, no slope; the listing leaves it blank).
    bool withinLimits = false;
    double elevation = 0.0;   // feet; 0 outside the limits
    double crossSlope = 0.0;  // fraction, signed, on the point's side; 0 outside the limits
    SlopeListing slopeListing = SlopeListing::None;
};

// The surface at a station-offset of the horizontal control (feet), from
// the alignment's vertical profile, cross slopes (break table or parabolic
// crown), profile offset and valid data limits. A point within 0.0002 of
// the profile control line or of the crown edge is on it.
RoadwaySurface RoadwaySurfaceAt(const AlignmentState& alignment, geometry::StationOffset at);

// The surface's elevation raised by `shift` (feet: a girder line's elevation
// shift, or 0); 0 outside the limits, where no shift applies.
double ShiftedElevation(const RoadwaySurface& surface, double shift);

// The two 10-character texts of the point tables' ELEVATION and CRS-SLP
// columns: the shifted elevation as F10.4 (metres in the metric build) and
// the cross slope as its SlopeListing says; both blank outside the limits.
struct SurfaceTexts {
    std::string elevation = std::string(10, ' ');
    std::string crossSlope = std::string(10, ' ');
};
SurfaceTexts ListedSurfaceTexts(const RunState& state, const RoadwaySurface& surface, double shift);
// The same two texts written straight into a row's fields, every column of
// them.
void WriteListedSurface(const RunState& state, const RoadwaySurface& surface, double shift,
                        std::span<char, 10> elevation, std::span<char, 10> crossSlope);

}  // namespace quillon::engine
