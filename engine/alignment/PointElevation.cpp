/*
 * Finds the roadway elevation of a point and writes its elevation and cross slope as 10-character
 * texts. The point is a complex pair: the real part is the offset and the imaginary part the
 * station. WritePointElevation blanks both texts, gives 0 outside the valid limits, and takes the
 * grade from ProfileElevation. It then applies either the parabolic crown or the break-table
 * section that CrownedSection builds from CrossSlopeAt. Grades and sections stay relative to the
 * profile's baseElevation until the final sum, and PointElevation runs the same steps into its
 * result's own buffers.
 */
#include "engine/alignment/PointElevation.hpp"

#include <algorithm>
#include <cmath>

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

// A section of the break table: elevation above the profile grade and slope at offset x (feet,
// >= 0) on `side`, given the profile elevation.
void CrownedSection(const CrossSlopeBreakTable& table, double profile, double station,
                    CrossSlopeSide side, double x, double& elevation, double& slope) {
    const auto& rows = table.rows;
    // On the pivot side the point at offset w (the card's pivotOffset) stays at base, the profile
    // plus pivotDrop; the other side is moved to meet it at the line.
    const CrossSlopeSide pivotSide = table.pivotLeft ? CrossSlopeSide::Left : CrossSlopeSide::Right;
    const double w = table.card.pivotOffset;
    // With no row the section is level at the profile; a single row gives a plane through the
    // profile line, with no pivot or drop.
    if (rows.size() <= 1) {
        slope = rows.empty() ? 0.0 : Side(rows[0], side);
        elevation = profile + x * slope;
        return;
    }
    const double base = profile + table.pivotDrop;
    const CrossSlopeRow& last = rows.back();
    // From the end of the last row's transition on, that row's slopes hold and the pivot point
    // alone fixes the section.
    if (station >= last.station + last.vcLength) {
        slope = Side(last, side);
        elevation = base - w * Side(last, pivotSide) + x * slope;
        return;
    }
    double sR = CrossSlopeAt(table, station, CrossSlopeSide::Right);
    double sL =
        IsOneWay(table.card.crownType) ? -sR : CrossSlopeAt(table, station, CrossSlopeSide::Left);
    slope = side == CrossSlopeSide::Right ? sR : sL;
    elevation = base + (x - w) * slope;
    // The term makes both sides meet at x = 0. With pivot Left, the left gives base - w*sL + x*sL
    // and the right gives base - w*sL + x*sR. For example, w 12, sL -0.02 and base 100 give 100 at
    // the left pivot and 100.24 at the line.
    if (side != pivotSide) elevation += (2.0 * slope - sL - sR) * w;
}

// The cross-slope text of a section of the break table.
void WriteCrownedSlope(std::span<char, 10> text, CrownType type, double x, double slope) {
    if (x > kOnLine) {
        ff::WriteF(text, slope, 6);
    } else if (IsCrowned(type) || std::fabs(slope) > 0.99) {
        ff::WriteA(text, "");
    } else {
        // The sign and the leading "0" give way to "+/-".
        ff::WriteF(text, std::fabs(slope), 6, ff::PlusSign::Show);
        ff::WriteA(std::span<char>(text).first(3), "+/-");
    }
}

}  // namespace

double ProfileElevation(const VerticalProfile& p, double s) {
    // With no PIs, or a grade count other than one more than the PIs, there is no profile and the
    // grade is 0.
    if (p.pis.empty() || p.grades.size() != p.pis.size() + 1) return 0.0;
    // The first PI whose curve begins at or beyond s; s lies on the curve or
    // the leaving grade of the PI before it.
    const auto next = std::find_if(p.pis.begin(), p.pis.end(), [s](const VerticalPI& pi) {
        return pi.station - pi.lengthBefore >= s;
    });
    // A station at or before the first curve's start lies on the entering grade of PI 0.
    if (next == p.pis.begin()) return p.pis[0].elevation + (s - p.pis[0].station) * p.grades[0];
    const std::size_t i = static_cast<std::size_t>(next - p.pis.begin()) - 1;
    const VerticalPI& pi = p.pis[i];
    // pis[i] began its curve before s, so d + l1 is positive.
    const double d = s - pi.station;
    const double l1 = pi.lengthBefore, l2 = pi.lengthAfter;
    if (d <= 0.0) {
        double e = pi.elevation + d * p.grades[i];
        // The parabola term is 0 at the curve's start (d = -l1) and k*l1*l2 at the PI, the same
        // value the branch below reaches as d tends to 0, so the grade is continuous.
        if (l1 > 0.0) e += (l2 / l1) * pi.k * (d + l1) * (d + l1);
        return e;
    }
    double e = pi.elevation + d * p.grades[i + 1];
    // d < l2 holds only for l2 > 0, so the division is sound; from d = l2 on only the leaving
    // grade remains.
    if (d < l2) e += (l1 / l2) * pi.k * (l2 - d) * (l2 - d);
    return e;
}

double CrossSlopeAt(const CrossSlopeBreakTable& table, double s, CrossSlopeSide side) {
    const auto& rows = table.rows;
    if (rows.empty()) return 0.0;
    if (rows.size() == 1) return Side(rows[0], side);
    // Row 0 is never the match: the search takes the first later row whose transition end (station
    // + vcLength) lies beyond s.
    const auto at = std::find_if(rows.begin() + 1, rows.end(), [s](const CrossSlopeRow& row) {
        return row.station + row.vcLength > s;
    });
    if (at == rows.end()) return Side(rows.back(), side);
    const CrossSlopeRow& row = *at;
    const double h = row.vcLength;
    // The transition spans row.station +/- h and is entered only when h > 0. It runs from a at u =
    // -1 to e at u = 1; for example, a -0.02, v 0.01 and e 0.04 give 0.01 at the station.
    if (row.station - h < s) {
        const double u = (s - row.station) / h;
        const double t = (s - row.station + h) / (2.0 * h);
        const double v = Side(row, side), a = SideStart(row, side), e = SideEnd(row, side);
        return v + u * (v - a) + t * t * (a + e - 2.0 * v);
    }
    const CrossSlopeRow& before = *(at - 1);
    const double span = row.station - before.station;
    if (span <= 0.0) return Side(row, side);
    const double f = (s - before.station) / span;
    // Outside the transition the slope is linear between the rows; for example, 0.02 at 100 and
    // -0.02 at 200 give 0 at 150.
    return (1.0 - f) * Side(before, side) + f * Side(row, side);
}

double WritePointElevation(const RunState& state, const VerticalProfile& profile,
                           const CrossSlopeBreakTable& table, double profOffset,
                           const ValidDataLimits& limits, geometry::Pair point, double shift,
                           std::span<char, 10> elevationText, std::span<char, 10> crossSlopeText) {
    // Blanking first leaves both texts empty for a point outside the limits.
    ff::WriteA(elevationText, "");
    ff::WriteA(crossSlopeText, "");
    const double q = point.real();
    const double s = point.imag();
    // The negated test also turns away a NaN station.
    if (!(s >= limits.begin && s <= limits.end)) return 0.0;
    double x = q - profOffset;
    // A point exactly on the profile control line counts as left.
    const CrossSlopeSide side = x > 0.0 ? CrossSlopeSide::Right : CrossSlopeSide::Left;
    x = std::fabs(x);
    const double grade = ProfileElevation(profile, s);
    double elevation = 0.0;
    double slope = 0.0;
    if (!IsParabolic(table.card.crownType)) {
        CrownedSection(table, grade, s, side, x, elevation, slope);
        WriteCrownedSlope(crossSlopeText, table.card.crownType, x, slope);
    } else {
        const ParabolicCrown& c = table.crown;
        const double edgeSlope = side == CrossSlopeSide::Right ? c.slopeRight : c.slopeLeft;
        // Within the half width the crown is the parabola a*x*x, level at the line, with slope
        // 2*a*x.
        if (x < c.halfWidth) {
            slope = 2.0 * c.a * x;
            elevation = grade + c.a * x * x;
        } else {
            slope = edgeSlope;
            // Past the half width the edge slope runs from the edge, which lies height below the
            // grade.
            elevation = grade - c.height + (x - c.halfWidth) * slope;
        }
        // At the edge the slope text stays blank when the edge slope differs from the parabola's
        // slope there (2*a*halfWidth), because the slope breaks at that point.
        bool atEdge = std::fabs(x - c.halfWidth) <= kOnLine &&
                      std::fabs(edgeSlope - 2.0 * c.halfWidth * c.a) >= 1e-7;
        if (!atEdge) ff::WriteF(crossSlopeText, slope, 6);
    }
    // The returned sum is unconverted; only the text goes through ListedLength.
    const double result = elevation + profile.baseElevation + shift;
    ff::WriteF(elevationText, ListedLength(state, result), 4);
    return result;
}

PointElevationResult PointElevation(const RunState& state, const VerticalProfile& profile,
                                    const CrossSlopeBreakTable& table, double profOffset,
                                    const ValidDataLimits& limits, geometry::Pair point,
                                    double shift) {
    PointElevationResult result;
    result.elevation = WritePointElevation(state, profile, table, profOffset, limits, point, shift,
                                           std::span<char, 10>(result.elevationText.data(), 10),
                                           std::span<char, 10>(result.crossSlopeText.data(), 10));
    return result;
}

}  // namespace quillon::engine
