#include "converters/stick/BridgeLoader.hpp"

#include "converters/common/ListingLayout.hpp"
#include "converters/common/ListingWalker.hpp"

namespace quillon::converters::stick {

namespace {

// Keeps the row when it is one of the kinds kept; the refusal when its X, Y
// or ELEVATION cannot be read (`number`: the line's, from 1).
std::optional<std::string> KeepRow(LongitudinalLineEntry& line, size_t number,
                                   std::string_view text, std::vector<std::string>& log) {
    std::optional<RowKind> kind = ClassifyRow(text);
    if (!kind) return std::nullopt;
    if (*kind == RowKind::FractionalPoint)
        line.pointsPerSpan = listing::PointsPerSpanAfter(text, line.pointsPerSpan);
    if (*kind == RowKind::Pier) ++line.supportCount;
    if (*kind == RowKind::Splice) ++line.spliceCount;
    const RowPointRead read = ReadRowPoint(text);
    if (read.unreadable)
        return "Line " + std::to_string(number) + " '" + line.name + "' " +
               listing::CannotBeRead(*read.unreadable, text) + ", aborting process";
    if (!read.point)
        log.push_back("Row '" + BentLineName(text) + "' of line '" + line.name +
                      "' has no X, Y or ELEVATION; it is not drawn.");
    line.rows.push_back({*kind, std::string(text), read.point});
    return std::nullopt;
}

}  // namespace

BridgeLoad LoadBridgeFile(std::string_view listing, std::string_view listingName,
                          std::ostream& console) {
    ListingWalkOptions options;
    options.progressDots = true;
    options.endAtSeekAborts = true;
    options.fieldsRead = {listing::kPointName, listing::kX, listing::kY, listing::kElevation};
    options.listingName = listingName;
    ListingWalker walker(listing, options, console);
    BridgeLoad load;
    std::vector<std::string_view> tableRows;  // of the table last opened, as read
    for (;;) {
        WalkEvent event = walker.Next();
        switch (event.kind) {
            case WalkEvent::Kind::TableOpened:
                load.lines.push_back({});
                load.lines.back().name = event.text;
                tableRows.clear();
                break;
            case WalkEvent::Kind::Row:
                tableRows.push_back(event.row);
                load.abortMessage =
                    KeepRow(load.lines.back(), load.lines.size(), event.row, load.logMessages);
                if (load.abortMessage) return load;
                break;
            case WalkEvent::Kind::End:
                // A listing that ends inside a line's table, before the rows
                // the bent-line table says are due, has been cut short.
                if (walker.EndedInTable())
                    if (std::optional<std::string> cut = walker.TableEnd().CutShort(tableRows))
                        load.abortMessage = "Line " + std::to_string(load.lines.size()) + " '" +
                                            load.lines.back().name +
                                            "' is cut short: the listing " + *cut +
                                            ", aborting process";
                return load;
            case WalkEvent::Kind::Abort:
                // Before its first table the listing has simply ended (unless
                // its pages are damaged): it holds no line.
                if (walker.TablesOpened() == 0 && !walker.Damaged())
                    load.logMessages.push_back(event.text);
                else
                    load.abortMessage = event.text;
                return load;
        }
    }
}

}  // namespace quillon::converters::stick
