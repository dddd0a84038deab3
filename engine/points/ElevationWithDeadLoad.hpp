// ELEV+DL: the dead-load deflection a girder line's point adds to its
// elevation. The dead-load sets of a bent line (fitted by engine/deadload)
// give a curve over the span that starts at it; a girder line's walk keeps
// that span open from bent line to bent line as a DeadLoadSpan value, and
// each point takes its deflection from the span it lies in.
//
// Units: feet; a span's curve is in the fraction t of the span (0 at its
// first bent line, 1 at its last), with t measured along the girder length.
#pragma once

#include <array>
#include <optional>

#include "engine/points/LinePoint.hpp"
#include "engine/points/LineSetGeometry.hpp"

namespace quillon::engine {

// The dead-load span a girder line's walk keeps open.
struct DeadLoadSpan {
    std::optional<int> end;    // the bent position that ends the open span; none: no span open
    double endValue = 0.0;     // the deflection at its end, feet
    double startLength = 0.0;  // the girder length at its start, feet
    const std::array<double, kCurveTerms>* curve = nullptr;
};

// Where the walk stands: the bent position that ends the span being walked
// (none when no span is chained) and that span's length along the line (feet).
struct WalkedSpan {
    std::optional<int> end;
    double length = 0.0;
};

// A point's deflection (or none) and the dead-load span after the point.
struct DeadLoadStep {
    std::optional<double> deflection;
    DeadLoadSpan span;
};

// The deflection of a girder line's point between bent lines at girder
// length g (feet): the open span's curve at t = (g - the span's start
// length) / the walked span's length; none with no span open or t outside 0
// to 1. The span stays as it is.
std::optional<double> DeflectionWithinSpan(const DeadLoadSpan& span, const WalkedSpan& walked,
                                           double g);

// The deflection of girder line `girder`'s crossing with the bent line at
// `position`, at girder length g (feet), and the span after it:
//  - a bent line with a dead-load set for this girder line: the set's start
//    value (averaged with the end value of a span that ends here); the span
//    that starts here (to the walked span's end) opens unless the bent line
//    is the last;
//  - a bent line without one: inside the open span, the span's curve as
//    between bent lines; at the bent line that ends the span, the span's end
//    value, and the span closes.
DeadLoadStep DeflectionAtBentCrossing(const LineSetGeometry& geometry, const GirderLine& girder,
                                      const DeadLoadSpan& span, const WalkedSpan& walked,
                                      int position, double g);

// The span after a crossing before the begin of valid data: the span that
// ends there closes, the one that starts there (to the walked span's end)
// opens; g is its girder length.
DeadLoadSpan OpenDeadLoadSpan(const LineSetGeometry& geometry, const GirderLine& girder,
                              const DeadLoadSpan& span, const WalkedSpan& walked, int position,
                              double g);

}  // namespace quillon::engine
