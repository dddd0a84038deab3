// The two ends of a run of the geometry engine, each of which returns the
// run's exit status.
#pragma once

#include "engine/run/EngineRun.hpp"

namespace quillon::engine {

// The deck ended where the deck rules still expect cards: the box of the
// missing card (or of a blank last line), then FinishRun. Returns the run's
// exit status.
[[nodiscard]] int EndOfInputError(EngineRun& run);

// The end of every run: the end-of-run boxes and the ignored lines still
// pending. Returns the exit status, kExitNormal after a clean run and
// kExitFailure otherwise; the caller ends the run with it and writes nothing
// more to the listing.
[[nodiscard]] int FinishRun(EngineRun& run);

}  // namespace quillon::engine
