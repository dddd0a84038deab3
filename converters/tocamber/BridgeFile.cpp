/*
 * Reads a bridge listing into one entry per girder or web table, keeping only rows it can
 * classify. LoadBridgeFile drives a ListingWalker that passes only tables whose title holds GIR or
 * WEB, reads the point name, station, elevations and girder length, and turns each walker event
 * into an entry or row. Whether the load succeeded is shown by abortMessage: on the walker's
 * abort, or on a listing with no such table.
 */
#include "converters/tocamber/BridgeFile.hpp"

#include "converters/common/ListingLayout.hpp"
#include "converters/common/ListingWalker.hpp"
#include "fixedform/FieldReader.hpp"

namespace quillon::converters::tocamber {

namespace ff = quillon::fixedform;

namespace {

bool Holds(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

bool IsGirderOrWeb(std::string_view name) { return Holds(name, "GIR") || Holds(name, "WEB"); }

// Fractional-point rows are tested first, then a name starting SP at column 2; only CL rows go on
// to a name test. For example, CL ABUT 1 is a Support, CL BRG BK is not taken, and CL PIER 2 is a
// Pier.
std::optional<RowKind> RowKindOf(std::string_view line) {
    if (listing::IsFractionalPointRow(line)) return RowKind::FractionalPoint;
    if (ff::ColumnsAre(line, 2, "SP")) return RowKind::Splice;
    if (!ff::ColumnsAre(line, 2, "CL")) return std::nullopt;
    const ff::ColumnsText columns(line, listing::kPointName.first, listing::kPointName.width);
    const std::string_view name = columns.view();
    if (Holds(name, "ABUT") || (Holds(name, "BRG") && !Holds(name, "BK") && !Holds(name, "AH")))
        return RowKind::Support;
    if (Holds(name, "PIER")) return RowKind::Pier;
    if (Holds(name, "SP")) return RowKind::Splice;
    return std::nullopt;
}

BridgeLoad LoadBridgeFile(std::string_view listing, std::string_view listingName,
                          std::ostream& console) {
    ListingWalkOptions options;
    options.takesTable = IsGirderOrWeb;
    options.fieldsRead = {listing::kPointName, listing::kStation, listing::kElevation,
                          listing::kElevationWithDeadLoad, listing::kGirderLength};
    options.listingName = listingName;
    ListingWalker walker(listing, std::move(options), console);
    BridgeLoad load;
    for (;;) {
        WalkEvent event = walker.Next();
        switch (event.kind) {
            case WalkEvent::Kind::TableOpened:
                // A new entry starts with pointsPerSpan 0, no rows and lastRow -1; the rows that
                // follow go into this entry.
                load.girders.push_back({event.text, 0, {}, -1});
                break;
            case WalkEvent::Kind::Row: {
                std::optional<RowKind> kind = RowKindOf(event.row);
                if (!kind) break;
                LongitudinalLineEntry& entry = load.girders.back();
                if (*kind == RowKind::FractionalPoint)
                    entry.pointsPerSpan =
                        listing::PointsPerSpanAfter(event.row, entry.pointsPerSpan);
                // lastRow is set before the push, so it is the index this support row takes. For
                // kinds Support, FractionalPoint, Support it ends at 2.
                if (*kind == RowKind::Support) entry.lastRow = static_cast<int>(entry.rows.size());
                entry.rows.push_back({*kind, std::string(event.row)});
                break;
            }
            case WalkEvent::Kind::End:
                load.variant = walker.Variant();
                if (load.girders.empty()) {
                    load.logMessages.push_back("Unexpected EOF found at seekStructure() cnt = " +
                                               std::to_string(walker.LinesRead()) +
                                               ", loadBridgeFile().");
                    load.abortMessage =
                        "No Girders or Webs found to process in file, ABORTING PROCESS";
                }
                return load;
            // The abort returns at once, so variant keeps its initial value; only End copies the
            // walker's variant.
            case WalkEvent::Kind::Abort:
                load.abortMessage = event.text;
                return load;
        }
    }
}

}  // namespace quillon::converters::tocamber
