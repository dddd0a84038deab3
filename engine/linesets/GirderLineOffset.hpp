// A girder line's initial offset turned into an offset from the horizontal
// control: the point it names on the reference line, and that point's
// offset. The segmented girder lines' base line and the type 4 line of
// constant offset both are placed so.
//
// Units: feet; u is the unit direction along the reference line toward
// positive offsets (its orientation sign turned a quarter), P its crossing
// with the layout line.
#pragma once

#include <optional>

#include "engine/geometry/HorizontalAlignment.hpp"
#include "engine/geometry/Pair.hpp"
#include "engine/linesets/LineSetState.hpp"

namespace quillon::engine {

// By the offset type of `distance`:
//   NormalFromControl ("Norm. from HCL"): the distance itself;
//   BentFromControl ("Bent from HCL"): the reference line's point on the
//     control + distance u;
//   NormalFromLayoutLine ("Norm. from LOL"): the reference line's crossing
//     with the parallel of the layout line at layout X = distance;
//   BentFromLayoutLine ("Bent from LOL") and any other: P + distance u.
// For types other than NormalFromControl the offset of that point is
// measured; no value when a construction fails.
[[nodiscard]] std::optional<double> ControlOffsetOfGirderLine(
    const geometry::HorizontalAlignment& h, const LineSetState& lineSet, double distance,
    OffsetType offsetType);

}  // namespace quillon::engine
