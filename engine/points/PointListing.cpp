/*
 * Writes a line's points to the run listing, one longitudinal row each, in an order given as point
 * numbers, and builds such an order by sorting a range of points by station. SortedByStation's
 * result is the kind of list WriteLongitudinalRows takes as `order`.
 */
#include "engine/points/PointListing.hpp"

#include <algorithm>

#include "engine/geometry/TaggedSort.hpp"

namespace quillon::engine {

void WriteLongitudinalRows(EngineRun& run, const LineTableState& tables,
                           const LineSetGeometry& geometry, const std::vector<LinePoint>& points,
                           std::vector<int> order, bool paged) {
    // `order` is taken by value, so reversing it here leaves the caller's list untouched.
    if (geometry.lineSet.reference.decreasing) std::reverse(order.begin(), order.end());
    ListingWriter& out = run.listing;
    const int n = static_cast<int>(order.size());
    LongitudinalRowPager pager(n, out.PageLength());
    const RunState& state = run.state;
    const Stationing stationing = geometry.alignment.Stationing();
    for (int u = 1; u <= n; ++u) {
        // BreakBefore is called for every row, before `paged` is tested; only paged lines get the
        // continuation title.
        if (pager.BreakBefore(u) && paged) WriteContinuationTitle(out, tables);
        // Rows count from 1, so row u prints point number order[u - 1].
        const LinePoint& point = points[static_cast<size_t>(order[static_cast<size_t>(u - 1)])];
        out.Write(LongitudinalRow(state, stationing, point).view());
    }
}

std::vector<int> SortedByStation(const std::vector<LinePoint>& points, int first, int last) {
    std::vector<double> keys;
    std::vector<int> tags;
    // A range with last <= first gives an empty list.
    for (int n = first; n < last; ++n) {
        keys.push_back(points[static_cast<size_t>(n)].station);
        tags.push_back(n);
    }
    // Point numbers ride along as tags, so the returned list holds point numbers, not stations.
    geometry::SortWithTags(keys, tags);
    return tags;
}

}  // namespace quillon::engine
