// The BentLineIntersectionTable of a line set: where the bent lines cross
// the horizontal control, and their points on the layout line and the two
// tangents.
#pragma once

#include <string>

#include "engine/points/PointsWork.hpp"

namespace quillon::engine {

// The heading, one horizontal-control row per bent position (each bent
// line's own point stored on the way), and the layout-line, back-tangent
// and ahead-tangent groups of the table.
void WriteBentLineIntersectionTable(PointsWork& w);

// The fractional-point text of a bent line's row (10 characters): the
// count in parentheses, the spacing (negative: measured back from the next
// bent line) or "  ( * )   " for a bent line that no girder line crosses.
std::string FractionalPointsText(const RunState& state, const BentLine& bent);

}  // namespace quillon::engine
