// The points of the girder lines of a line set, each line walked from bent
// line to bent line and listed in its own LongitudinalLineTable.
#pragma once

#include "engine/points/PointsWork.hpp"

namespace quillon::engine {

// The points of every girder line of the line set, in the girder-line
// order, each listed in its own table.
void ComputeGirderLinePoints(PointsWork& w);

}  // namespace quillon::engine
