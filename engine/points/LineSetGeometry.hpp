// What every point of a line set is computed from, read-only: the alignment
// and the line set as the line-set steps left them, and the bent lines' base
// lengths, computed once before any table.
//
// Units: lengths feet, angles radians, stations internal (feet from the TS);
// points of the HC frame are pairs. Bent positions count from 1 in the
// bent-line order, slots from 1 in the bent-line table.
#pragma once

#include <vector>

#include "engine/alignment/AlignmentState.hpp"
#include "engine/geometry/Pair.hpp"
#include "engine/linesets/LineSetState.hpp"

namespace quillon::engine {

using geometry::Pair;

// The skew of a bent line against a line, from the bent line's foot pair
// turned into the line's frame (x, y): atan2(x sgn y, |y|) with sgn 0 = +1,
// radians.
double SkewOf(Pair direction);

// The layout-line and tangent groups of the bent-line table are listed, and
// the bent lines' own points stored: unless the control has no curve and
// the layout line is the back tangent.
bool LayoutGroupsListed(const geometry::HorizontalAlignment& h, const ReferenceLine& reference);

// By slot (element 0 is slot 1): the bent line's length from the Y axis at
// its point on the layout line, TransX R / cos(skew) with the skew of its
// foot pair turned by the layout line's direction (feet); 0 for every slot
// when the layout groups are not listed. Each bent length of the line set
// is measured from it.
std::vector<double> BentBaseLengths(const BentLineTable& bents, const LayoutLine& layout,
                                    const ReferenceLine& reference, bool layoutGroupsListed);

struct LineSetGeometry {
    LineSetGeometry(const AlignmentState& a, const LineSetState& l)
        : alignment(a),
          lineSet(l),
          layoutGroupsListed(LayoutGroupsListed(a.horizontal, l.reference)),
          baseLengths(BentBaseLengths(l.bents, l.layout, l.reference, layoutGroupsListed)) {}

    const AlignmentState& alignment;
    const LineSetState& lineSet;
    const bool layoutGroupsListed;
    const std::vector<double> baseLengths;

    const geometry::HorizontalAlignment& H() const { return alignment.horizontal; }
    const ValidDataLimits& Limits() const { return alignment.limits; }
    int Positions() const { return static_cast<int>(lineSet.bentLineOrder.size()); }
    int SlotAt(int position) const { return EntryAt(lineSet.bentLineOrder, position).slot; }
    double StationAt(int position) const {
        return EntryAt(lineSet.bentLineOrder, position).station;
    }
    const BentLine& BentAt(int position) const { return lineSet.bents.Slot(SlotAt(position)); }
    double BaseLength(int slot) const { return baseLengths[static_cast<size_t>(slot - 1)]; }
    // The layout frame's W = z dir + A of HC point z.
    Pair Layout(Pair z) const { return z * lineSet.layout.dir + lineSet.layout.a; }
    // The printed layout coordinates of HC point z: (z dir + A) R + T.
    Pair Printed(Pair z) const {
        const ReferenceLine& r = lineSet.reference;
        return Layout(z) * r.axisSign + Pair(r.transX, r.transY);
    }
    // The bent length of a point z of the bent line in `slot`: its distance
    // from the slot's point on the layout line, negative where the layout X
    // of z is negative, plus the slot's base length (feet).
    double BentLength(int slot, Pair z) const;
};

}  // namespace quillon::engine
