// Bent lines placed from a secondary reference line: a bent line that
// defines a letter (06 column 45) lends its line to every bent line of
// distance type 6 that hangs on the letter (column 46), placed parallel to
// it at its BentDistance; those may define letters of their own, so the
// letters form chains, resolved level by level from the defining bent line.
#pragma once

#include "engine/alignment/AlignmentState.hpp"
#include "engine/geometry/AlignmentFrame.hpp"
#include "engine/linesets/LineSetState.hpp"
#include "engine/run/EngineRun.hpp"

namespace quillon::engine {

// Below this squared length (square feet) a placed line passes through the
// origin and keeps its direction as 1e-15 times its unit normal.
inline constexpr double kThroughOrigin = 1e-30;

// The line parallel to a located line (foot form, signed inverse length
// sigma) at the signed normal distance `distance` toward sigma * foot.
geometry::Pair ParallelAtDistance(geometry::Pair foot, double sigma, double distance);

// Bent line `slot` on the line `foot` (foot form): its point on the layout
// line, its crossing with the control (starting from the control's frame
// `start` near it) with the skew used and station, and its orientation
// sign. False, and the slot unchanged, when a crossing fails.
bool PutBentLineOn(const geometry::HorizontalAlignment& h, const geometry::AlignmentFrame& start,
                   LineSetState& lineSet, int slot, geometry::Pair foot);

// Places the bent lines that hang, directly or through others, on the
// letter of bent line `defining` (already placed), scanning slots 2 to
// `lastSlot` level by level: each gets its line, its point on the layout
// line, its crossing with the control (skew used and station) and its
// orientation sign, its column 46 marked Placed, and an entry at the end of
// the bent-line order; `appended` counts the entries. A placement that fails
// is marked Failed and gets no entry. A letter already defined by another
// bent line is refused with the "(LBNT)" box and the bent line loses it.
// The letters' owners, each marked placed once a bent line hanging on it
// is, are kept in lineSet.letterOwners. True when every
// placed bent line keeps the segmented girder lines unbroken (true when none
// was placed).
// Bent line `slot` defines a secondary reference letter that it owns.
bool DefinesOwnLetter(const LineSetState& lineSet, int slot);

bool CheckSecondaryReferences(EngineRun& run, AlignmentState& alignment, LineSetState& lineSet,
                              int defining, int& appended, int lastSlot);

}  // namespace quillon::engine
