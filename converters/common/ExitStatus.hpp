// The exit statuses of the converters, in one place for the programs, their
// callers (the editor's runs) and their tests. A status other than the
// program's own normal ones is a failure.
#pragma once

namespace quillon::converters {

// The exit status of a run that cannot go on (any converter).
inline constexpr int kAbortStatus = -1;

// QlM2e: a deck converted to feet; a deck that is not metric, copied as it is.
inline constexpr int kQlM2eConvertedStatus = 0;
inline constexpr int kQlM2eNotMetricStatus = 1;

// Ql2Cmb: the camber input written (empty when the girder list selected nothing).
inline constexpr int kQl2CmbDoneStatus = 1;

// QlStFi: the listing read and the chosen stick figures written.
inline constexpr int kQlStFiDoneStatus = 1;

// QlPrCo: the listing with project coordinates written.
inline constexpr int kQlPrCoDoneStatus = 0;

}  // namespace quillon::converters
