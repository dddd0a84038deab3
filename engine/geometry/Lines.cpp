#include "engine/geometry/Lines.hpp"

#include <cmath>

namespace quillon::geometry {

namespace {

constexpr double kParallel = 1e-37;  // squared length or cross product: no line
constexpr double kShortest = 1e-15;  // shortest segment or direction, feet
constexpr double kTinyFoot = 1e-30;  // squared foot length of a line through the origin

// The foot pair of the line through A with unit normal N.
Pair FootThrough(Pair a, Pair n) {
    Pair f = Dot2(a, n) * n;
    if (Dot2(f, f) < kTinyFoot) f = kShortest * n;
    return f;
}

// The line through A along V (any length at least kShortest), or failure.
std::optional<Pair> LineAlong(Pair a, Pair v) {
    double len = std::abs(v);
    if (!(len >= kShortest) || !std::isfinite(len) || !IsFinite(a)) return std::nullopt;
    Pair n = Pair(0.0, 1.0) * v / len;  // a quarter turn left of the direction
    return FootThrough(a, n);
}

}  // namespace

std::optional<Pair> IntersectLines(Pair a, Pair b) {
    if (!IsFinite(a) || !IsFinite(b)) return std::nullopt;
    double aa = Dot2(a, a);
    double bb = Dot2(b, b);
    Pair crossing;
    if (aa > kParallel && bb > kParallel) {
        double d = a.real() * b.imag() - a.imag() * b.real();
        if (std::abs(d) < kParallel) return std::nullopt;
        crossing = Pair((b.imag() * aa - a.imag() * bb) / d, (a.real() * bb - b.real() * aa) / d);
    } else if (aa <= kParallel) {
        // A is the line x = 0.
        if (b.imag() * b.imag() < kParallel) return std::nullopt;
        crossing = Pair(0.0, bb / b.imag());
    } else {
        // B is the line x = 0.
        if (a.imag() * a.imag() < kParallel) return std::nullopt;
        crossing = Pair(0.0, aa / a.imag());
    }
    if (!IsFinite(crossing)) return std::nullopt;
    return crossing;
}

std::optional<Pair> LineThroughPoints(Pair a, Pair b) {
    Pair d = b - a;
    double len = std::abs(d);
    if (!(len >= kShortest) || !std::isfinite(len)) return std::nullopt;
    if (std::abs(a.real()) + std::abs(b.real()) <= 1e-6 &&
        std::abs(a.real() - b.real()) / len <= 1e-8)
        return Pair(0.0, 0.0);
    return LineAlong(a, d);
}

std::optional<Pair> LineThroughPointAndDirection(Pair a, Pair v) { return LineAlong(a, v); }

}  // namespace quillon::geometry
