// The dead-load deflection curves of a line set's 07 cards: one smooth curve
// per dead-load set (an initial card and its continuation cards), listed in
// the DEAD LOAD DEFLECTION DATA section and kept in the set's initial record
// for the points (ELEV+DL), and the check that every bent line and girder
// line asking for dead load has a set.
//
// Units: deflections feet, downward positive; the listing shows inches and
// feet (QlEngl) or millimetres and metres (QlMetr); slopes are feet of
// deflection per whole span.
#pragma once

#include "engine/alignment/AlignmentState.hpp"
#include "engine/linesets/LineSetState.hpp"
#include "engine/run/EngineRun.hpp"

namespace quillon::engine {

// Fits and lists the dead-load sets of the line set's DeadLoadTable, leaving
// in it what each set serves and each set's DeadLoadCurve; drops the
// dead-load letter of a bent line that no set serves. Sets
// run.state.fatalFlag for two sets that serve the same spans and for a set
// serving a bent line that has no valid fit.
void ProcessDeadLoad(EngineRun& run, AlignmentState& alignment, LineSetState& lineSet);

// What WriteDeadLoadHeading writes.
enum class DeadLoadHeading {
    Opening,       // the section's heading, on a new page unless 26 lines are left
    Continuation,  // the "(CONT)" heading on a new page when no more than 20 lines are left
    ScaleLine,     // the tenth-point scale line alone
};

// Writes the heading `which` of the dead-load section, then its tenth-point
// scale line (a Continuation that fits on the page writes nothing).
void WriteDeadLoadHeading(EngineRun& run, DeadLoadHeading which);

}  // namespace quillon::engine
