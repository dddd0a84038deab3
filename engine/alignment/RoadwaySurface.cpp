/*
 * Works out the roadway surface at a station and offset of an AlignmentState and lists it as
 * 10-character texts, with the computing kept apart from the writing. RoadwaySurfaceAt takes the
 * grade from ProfileElevation. It then gets the elevation and slope from the parabolic crown or
 * from BreakTableSection over CrossSlopeAt, and records how the slope is to be listed as a
 * SlopeListing. The shift is never stored in the surface. It is added only by ShiftedElevation and
 * WriteListedSurface, so one surface can be listed under different shifts. ListedSurfaceTexts
 * writes into a SurfaceTexts.
 */
#include "engine/alignment/RoadwaySurface.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/alignment/ElevationListing.hpp"
#include "fixedform/RecordWriter.hpp"

namespace quillon::engine {

namespace ff = quillon::fixedform;

namespace {

// Points closer than this (feet) to the profile control line or the crown
// edge are on it.
constexpr double kOnLine = 0.0002;

double Side(const CrossSlopeRow& row, CrossSlopeSide side) {
    return side == CrossSlopeSide::Right ? row.right : row.left;
}
double SideStart(const CrossSlopeRow& row, CrossSlopeSide side) {
    return side == CrossSlopeSide::Right ? row.startRight : row.startLeft;
}
double SideEnd(const CrossSlopeRow& row, CrossSlopeSide side) {
    return side == CrossSlopeSide::Right ? row.endRight : row.endLeft;
}

// The elevation (feet) and cross slope (fraction) of a section of the roadway.
struct SectionPoint {
    double elevation = 0.0;
    double slope = 0.0;
};

// A section of the break table: the elevation and slope at offset x (feet,
// >= 0) on `side`, given the profile elevation there.
SectionPoint BreakTableSection(const CrossSlopeBreakTable& table, double profile, double station,
                               CrossSlopeSide side, double x) {
    const auto& rows = table.rows;
    // The pivot-side point at offset w stays at base (profile plus pivotDrop); the other side is
    // raised or lowered to meet the pivot side at the profile line.
    const CrossSlopeSide pivotSide = table.pivotLeft ? CrossSlopeSide::Left : CrossSlopeSide::Right;
    const double w = table.card.pivotOffset;
    // Zero or one row gives a plane through the profile line itself, level when there is no row.
    if (rows.size() <= 1) {
        const double slope = rows.empty() ? 0.0 : Side(rows[0], side);
        return {profile + x * slope, slope};
    }
    const double base = profile + table.pivotDrop;
    const CrossSlopeRow& last = rows.back();
    // Once past the last row's transition, its slopes hold and only the pivot offset places the
    // section.
    if (station >= last.station + last.vcLength) {
        const double slope = Side(last, side);
        return {base - w * Side(last, pivotSide) + x * slope, slope};
    }
    double sR = CrossSlopeAt(table, station, CrossSlopeSide::Right);
    double sL =
        IsOneWay(table.card.crownType) ? -sR : CrossSlopeAt(table, station, CrossSlopeSide::Left);
    const double slope = side == CrossSlopeSide::Right ? sR : sL;
    double elevation = base + (x - w) * slope;
    // For example, pivot Right, w 10, sR -0.02 and sL 0.02 give base + 0.2 at x = 0 from both
    // sides.
    if (side != pivotSide) elevation += (2.0 * slope - sL - sR) * w;
    return {elevation, slope};
}

// How a section of the break table lists its slope at offset x (feet, >= 0).
SlopeListing BreakTableSlopeListing(CrownType type, double x, double slope) {
    // Away from the line the slope lists with its sign. Within kOnLine, crowned types and slopes
    // steeper than 0.99 list none, and the rest list either way, since the side there hangs on a
    // near-zero sign.
    if (x > kOnLine) return SlopeListing::Signed;
    if (IsCrowned(type) || std::fabs(slope) > 0.99) return SlopeListing::None;
    return SlopeListing::EitherWay;
}

}  // namespace

double ProfileElevation(const VerticalProfile& p, double s) {
    // With no PIs, or grades not one longer than PIs, the grade is 0.
    if (p.pis.empty() || p.grades.size() != p.pis.size() + 1) return 0.0;
    // The first PI whose curve begins at or beyond s; s lies on the curve or
    // the leaving grade of the PI before it.
    const auto next = std::find_if(p.pis.begin(), p.pis.end(), [s](const VerticalPI& pi) {
        return pi.station - pi.lengthBefore >= s;
    });
    // Up to the first curve's start the grade follows the entering grade from PI 0.
    if (next == p.pis.begin()) return p.pis[0].elevation + (s - p.pis[0].station) * p.grades[0];
    const std::size_t i = static_cast<std::size_t>(next - p.pis.begin()) - 1;
    const VerticalPI& pi = p.pis[i];
    // The chosen PI began its curve before s, so d + l1 > 0.
    const double d = s - pi.station;
    const double l1 = pi.lengthBefore, l2 = pi.lengthAfter;
    if (d <= 0.0) {
        double e = pi.elevation + d * p.grades[i];
        // The parabola term grows from 0 at d = -l1 to k*l1*l2 at the PI.
        if (l1 > 0.0) e += (l2 / l1) * pi.k * (d + l1) * (d + l1);
        return e;
    }
    double e = pi.elevation + d * p.grades[i + 1];
    // The term shrinks to 0 at d = l2 and tends to k*l1*l2 as d tends to 0, matching the branch
    // above; d < l2 needs l2 > 0.
    if (d < l2) e += (l1 / l2) * pi.k * (l2 - d) * (l2 - d);
    return e;
}

double CrossSlopeAt(const CrossSlopeBreakTable& table, double s, CrossSlopeSide side) {
    const auto& rows = table.rows;
    if (rows.empty()) return 0.0;
    if (rows.size() == 1) return Side(rows[0], side);
    // The search starts at row 1 and takes the first row whose transition end lies beyond s.
    const auto at = std::find_if(rows.begin() + 1, rows.end(), [s](const CrossSlopeRow& row) {
        return row.station + row.vcLength > s;
    });
    // A station at or past every later transition end keeps the last row's slope.
    if (at == rows.end()) return Side(rows.back(), side);
    const CrossSlopeRow& row = *at;
    const double h = row.vcLength;
    // The search already gave s < station + h, so this range is non-empty only for h > 0, which
    // keeps the divisions sound.
    if (row.station - h < s) {
        const double u = (s - row.station) / h;
        const double t = (s - row.station + h) / (2.0 * h);
        const double v = Side(row, side), a = SideStart(row, side), e = SideEnd(row, side);
        // At u = -1 (t = 0) the result is a, at u = 1 (t = 1) it is e, and at the station it is v
        // + (a + e - 2v)/4; for example, a -0.02, v 0.01 and e 0.04 give 0.01.
        return v + u * (v - a) + t * t * (a + e - 2.0 * v);
    }
    const CrossSlopeRow& before = *(at - 1);
    const double span = row.station - before.station;
    // Rows at the same station, or out of order, leave no span, so the later row's value is used.
    if (span <= 0.0) return Side(row, side);
    const double f = (s - before.station) / span;
    // For example, 0.02 at station 100 and -0.02 at 200 give 0 at 150.
    return (1.0 - f) * Side(before, side) + f * Side(row, side);
}

RoadwaySurface RoadwaySurfaceAt(const AlignmentState& alignment, geometry::StationOffset at) {
    RoadwaySurface surface;
    const double q = at.offset;
    const double s = at.station;
    const ValidDataLimits& limits = alignment.limits;
    // Outside the limits, or for a NaN station, the default surface returns with withinLimits
    // false.
    if (!(s >= limits.begin && s <= limits.end)) return surface;
    surface.withinLimits = true;
    double x = q - alignment.horizontal.profOffset;
    // An offset exactly on the profile control line counts as left.
    const CrossSlopeSide side = x > 0.0 ? CrossSlopeSide::Right : CrossSlopeSide::Left;
    x = std::fabs(x);
    const VerticalProfile& profile = alignment.profile;
    const CrossSlopeBreakTable& table = alignment.crossSlope;
    const double grade = ProfileElevation(profile, s);
    double elevation = 0.0;
    double slope = 0.0;
    if (!IsParabolic(table.card.crownType)) {
        const SectionPoint section = BreakTableSection(table, grade, s, side, x);
        elevation = section.elevation;
        slope = section.slope;
        surface.slopeListing = BreakTableSlopeListing(table.card.crownType, x, slope);
    } else {
        const ParabolicCrown& c = table.crown;
        const double edgeSlope = side == CrossSlopeSide::Right ? c.slopeRight : c.slopeLeft;
        // Inside the half width the crown is the parabola a*x*x with slope 2*a*x; past it, the
        // edge slope runs from height below the grade.
        if (x < c.halfWidth) {
            slope = 2.0 * c.a * x;
            elevation = grade + c.a * x * x;
        } else {
            slope = edgeSlope;
            elevation = grade - c.height + (x - c.halfWidth) * slope;
        }
        // A slope break at the edge, where the edge slope differs from 2*a*halfWidth, lists no
        // slope.
        const bool atBreakingEdge = std::fabs(x - c.halfWidth) <= kOnLine &&
                                    std::fabs(edgeSlope - 2.0 * c.halfWidth * c.a) >= 1e-7;
        surface.slopeListing = atBreakingEdge ? SlopeListing::None : SlopeListing::Signed;
    }
    surface.crossSlope = slope;
    // baseElevation is added here, but the shift is not.
    surface.elevation = elevation + profile.baseElevation;
    return surface;
}

double ShiftedElevation(const RoadwaySurface& surface, double shift) {
    // Points outside the limits give 0 whatever the shift.
    return surface.withinLimits ? surface.elevation + shift : 0.0;
}

void WriteListedSurface(const RunState& state, const RoadwaySurface& surface, double shift,
                        std::span<char, 10> elevation, std::span<char, 10> crossSlope) {
    // The slope text is blanked first because None writes nothing.
    std::fill(crossSlope.begin(), crossSlope.end(), ' ');
    if (!surface.withinLimits) {
        std::fill(elevation.begin(), elevation.end(), ' ');
        return;
    }
    switch (surface.slopeListing) {
        case SlopeListing::Signed:
            ff::WriteF(crossSlope, surface.crossSlope, 6);
            break;
        case SlopeListing::EitherWay:
            // The sign and the leading "0" give way to "+/-".
            ff::WriteF(crossSlope, std::fabs(surface.crossSlope), 6, ff::PlusSign::Show);
            ff::WriteA(std::span<char>(crossSlope).first(3), "+/-");
            break;
        case SlopeListing::None:
            break;
    }
    // The shift is added before ListedLength converts the elevation for the listing.
    ff::WriteF(elevation, ListedLength(state, ShiftedElevation(surface, shift)), 4);
}

SurfaceTexts ListedSurfaceTexts(const RunState& state, const RoadwaySurface& surface,
                                double shift) {
    SurfaceTexts texts;
    WriteListedSurface(state, surface, shift, std::span<char, 10>(texts.elevation.data(), 10),
                       std::span<char, 10>(texts.crossSlope.data(), 10));
    return texts;
}

}  // namespace quillon::engine
