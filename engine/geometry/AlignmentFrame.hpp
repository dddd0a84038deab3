// What the position kernels give for a point of the horizontal control's
// plane: its station-offset, and the frame of the control at that station.
//
// Lengths feet, angles radians, stations internal (feet from the TS).
#pragma once

#include <cmath>

#include "engine/geometry/Pair.hpp"

namespace quillon::geometry {

// Where a point lies against the horizontal control.
struct StationOffset {
    double offset = 0.0;   // feet, positive to the right of increasing station
    double station = 0.0;  // internal station, feet from the TS
};

inline bool IsFinite(StationOffset at) {
    return std::isfinite(at.offset) && std::isfinite(at.station);
}

// The frame of the horizontal control at one station. A value-initialised
// frame (AlignmentFrame{}) is all zero: a zero normal makes the parallel it
// gives the line x = 0.
struct AlignmentFrame {
    // Tangent angle: deflection from the back tangent, radians, signed like
    // the curve's deflection angle.
    double phi = 0.0;
    // Unit normal cexp(-i*phi) = (cos phi, -sin phi), pointing to the right of
    // the direction of increasing station.
    Pair normal{0.0, 0.0};
    // The tangent line there, foot form (feet). On the back tangent (0, 0); on
    // the ahead tangent the ahead tangent's foot pair.
    Pair tangent{0.0, 0.0};
};

// A point of the plane (HC frame, feet), its station-offset, and the frame
// of the control at its station.
struct AlignmentPoint {
    Pair point{0.0, 0.0};
    StationOffset at;
    AlignmentFrame frame;
};

// A point's station-offset and the tangent angle (radians) of the control at
// its station, without the rest of the frame.
struct StationAndAngle {
    StationOffset at;
    double phi = 0.0;
};

}  // namespace quillon::geometry
