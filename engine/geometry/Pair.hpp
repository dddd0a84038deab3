// Plane pairs.
//
// A point or a direction in the plane of the horizontal control is a pair
// (x, y) of doubles held as the complex number x + iy, so that adding,
// turning (multiplying by cexp(i*a)) and dividing are the complex operations.
// Lengths are feet, angles radians, in every kernel of this folder.
#pragma once

#include <cmath>
#include <complex>

#include "angles/Angles.hpp"

namespace quillon::geometry {

using Pair = std::complex<double>;

// U.x*V.x + U.y*V.y.
inline double Dot2(Pair u, Pair v) { return u.real() * v.real() + u.imag() * v.imag(); }

// cexp(i*a) = (cos a, sin a).
inline Pair UnitAt(double a) { return Pair(std::cos(a), std::sin(a)); }

// True when both parts are finite numbers.
inline bool IsFinite(Pair p) { return std::isfinite(p.real()) && std::isfinite(p.imag()); }

}  // namespace quillon::geometry
