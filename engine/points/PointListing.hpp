// Listing a line's points, one row each, in the order of their rows.
#pragma once

#include <vector>

#include "engine/points/LinePoint.hpp"
#include "engine/points/LineSetGeometry.hpp"
#include "engine/points/LineTables.hpp"
#include "engine/run/EngineRun.hpp"

namespace quillon::engine {

// WriteLongitudinalRows: the points in the order `order` gives (point
// numbers from 0), in the reverse order when the line set lists decreasing
// stations. A girder line (`paged`) continues on a new page under its
// continuation title where its rows do not fit; the groups of the bent-line
// table are not paged.
void WriteLongitudinalRows(EngineRun& run, const LineTableState& tables,
                           const LineSetGeometry& geometry, const std::vector<LinePoint>& points,
                           std::vector<int> order, bool paged);

// The point numbers first .. last - 1 sorted by their stations (the tagged
// sort, so equal stations keep the order they were stored in).
std::vector<int> SortedByStation(const std::vector<LinePoint>& points, int first, int last);

}  // namespace quillon::engine
