#include "engine/geometry/StationOffset.hpp"

#include <cmath>

#include "angles/Angles.hpp"
#include "engine/geometry/SpiralSeries.hpp"

namespace quillon::geometry {

namespace {

constexpr int kMostSpiralPasses = 100;
constexpr double kTinyFoot = 1e-30;  // squared foot length of a tangent through the origin
constexpr double kFootOfOrigin = 1e-15;

// cexp(-i*phi): the unit normal to the right of a tangent at deflection phi.
Pair RightNormal(double phi) { return Pair(std::cos(phi), -std::sin(phi)); }

AlignmentFrame BackTangentFrame() { return {0.0, Pair(1.0, 0.0), Pair(0.0, 0.0)}; }

AlignmentFrame AheadTangentFrame(const HorizontalAlignment& h) {
    return {h.delta, h.aheadNormal, h.aheadFoot};
}

// The frame at tangent angle phi through curve point p, given n =
// RightNormal(phi) where the caller has it already.
AlignmentFrame CurveFrame(const HorizontalAlignment& h, double phi, Pair n, Pair p) {
    Pair t = Dot2(p, n) * n;
    if (Dot2(t, t) < kTinyFoot) t = -(h.f * kFootOfOrigin) * n;
    return {phi, n, t};
}

AlignmentFrame CurveFrame(const HorizontalAlignment& h, double phi, Pair p) {
    return CurveFrame(h, phi, RightNormal(phi), p);
}

// The point at distance l from a clothoid's tangent end where its tangent
// has turned by phi, in the clothoid's own frame (start tangent along +y,
// turning toward the side of phi).
Pair ClothoidPoint(double l, double phi) {
    return Pair(l * SpiralYOverL(phi), l * SpiralXOverL(phi));
}

struct SpiralFoot {
    double phi = 0.0;     // tangent angle at the spiral point, from the spiral's tangent
    double l = 0.0;       // length along the spiral from its tangent end
    double offset = 0.0;  // signed distance of the point from the spiral
};

// The spiral point whose normal passes through Z, all in the spiral's own
// frame (origin at its tangent end, +y along the tangent toward the curve):
// an iteration on the tangent angle, each pass taking the angle of the line
// from the centre of curvature at the current angle to Z.
bool FootOnSpiral(const HorizontalAlignment& h, Pair z, double theta, double ls, double rs,
                  bool warm, double lastPhi, SpiralFoot& foot) {
    double f = h.f;
    double tau = (warm && f * lastPhi > 0.0 && f * (lastPhi - theta) < 0.0)
                     ? lastPhi
                     : std::atan2(f * z.imag(), std::abs(rs - z.real()));
    double phi = tau;
    bool settled = false;
    for (int pass = 0; pass < kMostSpiralPasses && !settled; ++pass) {
        double l = std::sqrt(tau / theta) * ls;
        double rho = ls * h.radius / l;  // radius of curvature at l
        double a = f * (z.imag() + rho * std::sin(tau) - l * SpiralXOverL(tau));
        double b = std::abs(l * SpiralYOverL(tau) + rho * std::cos(tau) - z.real());
        phi = angles::WithinQuarterTurn(std::atan2(a, b));
        if (f * phi <= 0.0) phi = std::abs(tau) * tau;
        if (!std::isfinite(phi)) return false;
        settled = std::abs(tau - phi) <= 1e-18 || std::abs((tau - phi) / phi) <= 1e-12;
        tau = phi;
    }
    if (!settled) return false;
    foot.phi = phi;
    foot.l = std::sqrt(phi / theta) * ls;
    Pair d = z - ClothoidPoint(foot.l, phi);
    foot.offset = d.real() < 0.0 ? -std::abs(d) : std::abs(d);
    return std::isfinite(foot.l) && std::isfinite(foot.offset);
}

// How much of the frame a located point gets: the whole frame, or only the
// tangent angle (frame.phi) off the tangents.
enum class FrameWanted { Whole, AngleOnly };

// Where a spiral iteration starts: from the point's own guess, or from a
// given tangent angle when it lies on the spiral.
struct SpiralStart {
    bool warm = false;
    double phi = 0.0;
};

using Located = std::optional<AlignmentPoint>;

Located Found(Pair z, double offset, double station, const AlignmentFrame& frame) {
    return AlignmentPoint{z, {offset, station}, frame};
}

Located OnEnteringSpiral(const HorizontalAlignment& h, Pair z, SpiralStart start,
                         FrameWanted wanted) {
    SpiralFoot foot;
    if (!FootOnSpiral(h, z, h.theta1, h.ls1, h.rs1, start.warm, start.phi, foot))
        return std::nullopt;
    const AlignmentFrame frame = wanted == FrameWanted::AngleOnly
                                     ? AlignmentFrame{foot.phi, {}, {}}
                                     : CurveFrame(h, foot.phi, ClothoidPoint(foot.l, foot.phi));
    return Found(z, foot.offset, foot.l, frame);
}

// The leaving spiral is the entering one seen from the ST backwards: in the
// ST frame mirrored in its x axis.
Located OnLeavingSpiral(const HorizontalAlignment& h, Pair z, Pair zst, SpiralStart start,
                        FrameWanted wanted) {
    SpiralFoot foot;
    Pair mirrored = std::conj(zst);
    if (!FootOnSpiral(h, mirrored, h.theta2, h.ls2, h.rs2, start.warm, h.delta - start.phi, foot))
        return std::nullopt;
    double phi = h.delta - foot.phi;
    AlignmentFrame frame{phi, {}, {}};
    if (wanted == FrameWanted::Whole) {
        Pair pst = std::conj(ClothoidPoint(foot.l, foot.phi));
        frame = CurveFrame(h, phi, (pst - h.stOffset) / h.stFromHc);
    }
    return Found(z, foot.offset, h.length - foot.l, frame);
}

Located OnCircle(const HorizontalAlignment& h, Pair z, FrameWanted wanted) {
    Pair d = z - h.centre;
    double phi = std::atan2(h.f * d.imag(), -h.f * d.real());
    double offset = h.radius - h.f * std::abs(d);
    double station = (phi - h.theta1) * h.radius + h.ls1;
    AlignmentFrame frame{phi, {}, {}};
    if (wanted == FrameWanted::Whole) {
        const Pair n = RightNormal(phi);
        frame = CurveFrame(h, phi, n, h.centre - h.radius * n);
    }
    return Found(z, offset, station, frame);
}

Located Locate(const HorizontalAlignment& h, Pair z, SpiralStart start, FrameWanted wanted) {
    if (!IsFinite(z)) return std::nullopt;
    if (Dot2(z - h.bisector, h.bisector) <= 0.0) {  // the back half
        if (!h.curveFlag || z.imag() <= 0.0)
            return Found(z, z.real(), z.imag(), BackTangentFrame());
        if (Dot2(z - h.scRadial, h.scRadial) < 0.0) return OnEnteringSpiral(h, z, start, wanted);
    }
    Pair zst = z * h.stFromHc + h.stOffset;
    if (!h.curveFlag || zst.imag() >= 0.0)
        return Found(z, zst.real(), h.length + zst.imag(), AheadTangentFrame(h));
    if (Dot2(zst - h.csRadial, h.csRadial) < 0.0) return OnLeavingSpiral(h, z, zst, start, wanted);
    if (Dot2(z - h.scRadial, h.scRadial) < 0.0) return OnEnteringSpiral(h, z, start, wanted);
    return OnCircle(h, z, wanted);
}

}  // namespace

std::optional<AlignmentPoint> PointAtStationOffset(const HorizontalAlignment& h, StationOffset at) {
    if (!IsFinite(at)) return std::nullopt;
    const double q = at.offset;
    const double s = at.station;
    if (!h.curveFlag || s <= 0.0) return AlignmentPoint{Pair(q, s), at, BackTangentFrame()};
    if (s < h.ls1) {
        double phi = (s / h.ls1) * (s / h.ls1) * h.theta1;
        Pair p = ClothoidPoint(s, phi);
        const AlignmentFrame frame = CurveFrame(h, phi, p);
        return AlignmentPoint{p + q * frame.normal, at, frame};
    }
    if (s <= h.length - h.ls2) {
        double phi = (s - h.ls1) / h.radius + h.theta1;
        Pair n = RightNormal(phi);
        return AlignmentPoint{h.centre + (q - h.radius) * n, at,
                              CurveFrame(h, phi, n, h.centre - h.radius * n)};
    }
    if (s < h.length) {
        double u = s - h.length;  // negative: back from the ST
        double phiSt = (u / h.ls2) * (u / h.ls2) * h.theta2;
        Pair pst(-u * SpiralYOverL(phiSt), u * SpiralXOverL(phiSt));
        Pair p = (pst - h.stOffset) / h.stFromHc;
        const AlignmentFrame frame = CurveFrame(h, h.delta - phiSt, p);
        return AlignmentPoint{p + q * frame.normal, at, frame};
    }
    return AlignmentPoint{(Pair(q, s - h.length) - h.stOffset) / h.stFromHc, at,
                          AheadTangentFrame(h)};
}

std::optional<AlignmentPoint> LocatePoint(const HorizontalAlignment& h, Pair z) {
    return Locate(h, z, {}, FrameWanted::Whole);
}

std::optional<AlignmentPoint> LocatePointFrom(const HorizontalAlignment& h, Pair z,
                                              double startPhi) {
    return Locate(h, z, {true, startPhi}, FrameWanted::Whole);
}

std::optional<StationAndAngle> StationOffsetOfPoint(const HorizontalAlignment& h, Pair z) {
    const Located found = Locate(h, z, {}, FrameWanted::AngleOnly);
    if (!found) return std::nullopt;
    return StationAndAngle{found->at, found->frame.phi};
}

}  // namespace quillon::geometry
