// ELEV+DL: the dead-load deflection a girder line's point adds to its
// elevation. The dead-load sets of a bent line (fitted by engine/deadload)
// give a curve over the span that starts at it; the walk keeps that span
// open from bent line to bent line, and each point takes its deflection from
// the span it lies in.
//
// Units: feet; a span's curve is in the fraction t of the span (0 at its
// first bent line, 1 at its last), with t measured along the girder length.
#pragma once

#include <optional>

#include "engine/points/LinePoint.hpp"
#include "engine/points/PointsWork.hpp"

namespace quillon::engine {

// The deflection of the girder line's point at bent `position` and girder
// length g (feet), or none:
//  - a point between bent lines: the open span's curve at
//    t = (g - the span's start length) / the span length; none with no span
//    open or t outside 0 to 1;
//  - a bent crossing whose bent line has a dead-load set for this girder
//    line: the set's start value (averaged with the end value of a span that
//    ends here); the span that starts here is opened unless the bent line is
//    the last;
//  - a bent crossing without one: inside the open span, the span's curve as
//    for a point between bent lines; at the bent line that ends the span, the
//    span's end value, and the span closes.
std::optional<double> DeadLoadDeflection(PointsWork& w, DeadLoadPlace place, int position,
                                         double g);

// A crossing before the begin of valid data opens the dead-load span that
// starts at it (or closes the one that ends at it); g is its girder length.
void OpenDeadLoadSpan(PointsWork& w, int position, double g);

}  // namespace quillon::engine
