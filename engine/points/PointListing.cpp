#include "engine/points/PointListing.hpp"

#include <algorithm>

#include "engine/geometry/TaggedSort.hpp"

namespace quillon::engine {

namespace {

void ListRows(PointsWork& w, std::vector<int> order, bool paged) {
    if (w.lineSet.reference.decreasing) std::reverse(order.begin(), order.end());
    ListingWriter& out = w.run.listing;
    const int n = static_cast<int>(order.size());
    LongitudinalRowPager pager(n, out.PageLength());
    const RunState& state = w.run.state;
    const Stationing stationing = w.alignment.Stationing();
    for (int u = 1; u <= n; ++u) {
        if (pager.BreakBefore(u) && paged) WriteContinuationTitle(out, w.tables);
        const LinePoint& point = w.points[static_cast<size_t>(order[static_cast<size_t>(u - 1)])];
        out.Write(LongitudinalRow(state, stationing, point).view());
    }
    w.points.clear();
}

}  // namespace

std::vector<int> SortedByStation(const std::vector<LinePoint>& points, int first, int last) {
    std::vector<double> keys;
    std::vector<int> tags;
    for (int n = first; n < last; ++n) {
        keys.push_back(points[static_cast<size_t>(n)].station);
        tags.push_back(n);
    }
    geometry::SortWithTags(keys, tags);
    return tags;
}

void ListSortedLinePoints(PointsWork& w, bool paged) {
    ListRows(w, SortedByStation(w.points, 0, static_cast<int>(w.points.size())), paged);
}

void WriteLongitudinalRows(PointsWork& w, const std::vector<int>& order) {
    ListRows(w, order, true);
}

}  // namespace quillon::engine
