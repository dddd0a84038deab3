// The longitudinal lines of a geometry listing as QlStFi reads them: every
// longitudinal table of its one line set, walked page by page by the shared
// listing walker (a "." on the console for every line skipped), with the rows
// kept of each (StickFigure.hpp). A row kept whose X, Y or ELEVATION is blank
// is kept without a point: it is not drawn and takes no part in the extents
// or the transverse lines; the log names it. One whose X, Y or ELEVATION is
// not blank and cannot be read ends the load: the listing is refused.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "converters/common/ListingLoad.hpp"
#include "converters/stick/StickFigure.hpp"

namespace quillon::converters::stick {

// Its abort message: the walk's refusal (another structure or line set, a
// page cut short, columns that are not where the engine writes them) or a row
// that cannot be read; nothing when the listing was read to the end of its
// tables.
struct BridgeLoad : ListingLoad {
    std::vector<LongitudinalLineEntry> lines;  // in listing order
};

// Reads the listing (its text read whole; `listingName`: its name, for the
// messages) to the end of its longitudinal tables. A listing that ends before its first
// longitudinal table gives no lines (the walk's message goes to the log).
BridgeLoad LoadBridgeFile(std::string_view listing, std::string_view listingName,
                          std::ostream& console);

}  // namespace quillon::converters::stick
