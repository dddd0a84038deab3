// The BentLineIntersectionTable of a line set: where the bent lines cross
// the horizontal control, and their points on the layout line and the two
// tangents.
#pragma once

#include "engine/points/LineSetGeometry.hpp"
#include "engine/points/LineTables.hpp"
#include "engine/run/EngineRun.hpp"

namespace quillon::engine {

// The heading, one horizontal-control row per bent position, and (when the
// layout groups are listed) the layout-line, back-tangent and ahead-tangent
// groups of the table.
void WriteBentLineIntersectionTable(EngineRun& run, LineTableState& tables,
                                    const LineSetGeometry& geometry);

}  // namespace quillon::engine
