/*
 * Computes the skew of a bent line and the lengths that LineSetGeometry is built from.
 * BentBaseLengths turns each slot's foot pair into the layout line's frame, takes its skew, and
 * divides the reference line's TransX times the real part of its axis sign by that skew's cosine.
 * BentLength adds a slot's base length to a point's signed distance along the bent line.
 */
#include "engine/points/LineSetGeometry.hpp"

#include <cmath>

namespace quillon::engine {

double SkewOf(Pair direction) {
    // Flipping x with the sign of y measures the skew against |y|, and a zero y counts as
    // positive: (1, -1) gives atan2(-1, 1) = -π/4.
    const double sign = direction.imag() < 0.0 ? -1.0 : 1.0;
    return std::atan2(direction.real() * sign, std::fabs(direction.imag()));
}

bool LayoutGroupsListed(const geometry::HorizontalAlignment& h, const ReferenceLine& reference) {
    return !(h.horizontalTangent && reference.layoutLineIs == LayoutLineIs::BackTangent);
}

std::vector<double> BentBaseLengths(const BentLineTable& bents, const LayoutLine& layout,
                                    const ReferenceLine& reference, bool layoutGroupsListed) {
    std::vector<double> lengths(bents.slots.size(), 0.0);
    if (!layoutGroupsListed) return lengths;
    for (size_t i = 0; i < lengths.size(); ++i)
        lengths[i] = reference.transX * reference.axisSign.real() /
                     std::cos(SkewOf(bents.slots[i].foot * layout.dir));
    return lengths;
}

double LineSetGeometry::BentLength(int slot, Pair z) const {
    const double distance = std::abs(z - lineSet.bents.Slot(slot).layoutPoint);
    return (std::signbit(Layout(z).real()) ? -distance : distance) + BaseLength(slot);
}

}  // namespace quillon::engine
