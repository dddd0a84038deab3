/*
 * Turns a girder line's initial offset into an offset from the horizontal control. A point on the
 * reference line is built from the offset type, then that point's offset on the alignment is
 * measured; either step may fail, giving no value.
 */
#include "engine/linesets/GirderLineOffset.hpp"

#include "engine/geometry/Lines.hpp"
#include "engine/geometry/StationOffset.hpp"
#include "engine/linesets/BentLineLocation.hpp"

namespace quillon::engine {

using geometry::Pair;

std::optional<double> ControlOffsetOfGirderLine(const geometry::HorizontalAlignment& h,
                                                const LineSetState& lineSet, double distance,
                                                OffsetType offsetType) {
    // This offset is already measured from the control, so no point is built.
    if (offsetType == OffsetType::NormalFromControl) return distance;
    const ReferenceLine& reference = lineSet.reference;
    const LayoutLine& layout = lineSet.layout;
    // The unit direction u along the reference line; two cases below scale it by distance.
    const Pair along = Pair(0.0, -1.0) * reference.sigma * reference.foot;
    std::optional<Pair> point;
    switch (offsetType) {
        case OffsetType::BentFromControl:
            point = reference.point + distance * along;
            break;
        case OffsetType::NormalFromLayoutLine:
            point = geometry::IntersectLines(layout.foot + distance / layout.dir, reference.foot);
            break;
        default:
            // Layout coordinates (0, 0) give P, the reference line's crossing with the layout
            // line.
            point = PointOfLayoutCoordinates(layout, Pair(0.0, 0.0)) + distance * along;
            break;
    }
    // A failed crossing, or a point the alignment cannot locate, gives no offset.
    if (!point) return std::nullopt;
    const auto located = geometry::StationOffsetOfPoint(h, *point);
    if (!located) return std::nullopt;
    return located->at.offset;
}

}  // namespace quillon::engine
