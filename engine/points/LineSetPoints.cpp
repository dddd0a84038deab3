#include "engine/points/LineSetPoints.hpp"

#include "engine/points/BentLineIntersectionTable.hpp"
#include "engine/points/GirderLineWalk.hpp"
#include "engine/points/LineSetGeometry.hpp"

namespace quillon::engine {

void ComputeLineSetPoints(EngineRun& run, const AlignmentState& alignment,
                          const LineSetState& lineSet) {
    // The bent lines' base lengths are computed here, before either table.
    const LineSetGeometry geometry(alignment, lineSet);
    LineTableState tables;
    WriteBentLineIntersectionTable(run, tables, geometry);
    ListGirderLines(run, tables, geometry);
    run.listing.WritePageHeading(-1, 0);
}

}  // namespace quillon::engine
