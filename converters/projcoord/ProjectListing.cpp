#include "converters/projcoord/ProjectListing.hpp"

#include <algorithm>

#include "converters/common/ListingLayout.hpp"
#include "converters/common/ListingPageCheck.hpp"
#include "converters/common/NumberText.hpp"
#include "fixedform/FieldReader.hpp"

namespace quillon::converters::projcoord {

namespace ff = quillon::fixedform;

namespace {

// The three pieces of a listing line.
constexpr int kFirstPieceColumns = 60;  // P1: columns 1-60
constexpr int kMiddleFirstColumn = 61;  // P2: columns 61-85
constexpr int kMiddleColumns = 25;
constexpr int kBlockColumns = 25;  // the inserted block

// The form of the northing and the easting in the block: at least 12
// columns, wider (the block with them) for a value that needs more.
constexpr int kCoordinateWidth = 12;
constexpr int kCoordinateDecimals = 4;

// The decimals of X and Y as the listing writes them (F12.4).

constexpr std::string_view kProjectCaption = "    PROJECT COORDINATES  ";
constexpr std::string_view kNorthingEastingCaption = "   NORTHING      EASTING ";

// The column headings over X and Y: of the bent-line intersection table (its
// second line) and of a longitudinal table. The line that holds one gets the
// NORTHING and EASTING captions, and the rows after it to the end of the page
// are a table with X and Y columns.
constexpr std::string_view kOffsetOrdinateHeading = " OFFSET     ORDINATE";
constexpr std::string_view kXYHeading = "     X          Y    ";

bool Holds(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

char At(std::string_view line, int column) {
    size_t at = static_cast<size_t>(column - 1);
    return at < line.size() ? line[at] : ' ';
}

// The column of the decimal point of a coordinate written in the field.
constexpr int PointColumn(listing::RowField field) {
    return field.first + field.width - 1 - listing::kListedDecimals;
}

// A "." at the field's decimal point or one column right of it.
bool HasPointIn(std::string_view line, listing::RowField field) {
    const int column = PointColumn(field);
    return At(line, column) == '.' || At(line, column + 1) == '.';
}

// The text that ends in the field's last column and reaches back to its
// first, not past a blank or a ")"; it is a number only when it ends as the
// engine ends one.
std::string NumberEndingIn(std::string_view line, listing::RowField columns) {
    std::string field = ff::Columns(line, columns.first, columns.width);
    size_t begin = field.size();
    while (begin > 0 && field[begin - 1] != ' ' && field[begin - 1] != ')') --begin;
    return field.substr(begin);
}

}  // namespace

bool CheckStructureLine(std::string_view line) {
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) return false;
    return line.substr(start, 9) == "STRUCTURE";
}

std::optional<double> ReadCoordinate(std::string_view line, listing::RowField field) {
    const std::string text = NumberEndingIn(line, field);
    return listing::EndsAsListed(text) ? ReadDecimalText(text) : std::nullopt;
}

bool IsCoordinateRow(std::string_view line) {
    return HasPointIn(line, listing::kX) && HasPointIn(line, listing::kY);
}

bool IsCoordinateTableRow(std::string_view line) {
    return HasPointIn(line, listing::kX) || HasPointIn(line, listing::kY);
}

LayoutPointRead ReadLayoutPoint(std::string_view line) {
    std::optional<double> x = ReadCoordinate(line, listing::kX);
    if (!x) return {std::nullopt, &listing::kX};
    std::optional<double> y = ReadCoordinate(line, listing::kY);
    if (!y) return {std::nullopt, &listing::kY};
    return {LayoutPoint{*x, *y}, nullptr};
}

namespace {

// The captions over a block wider than its 25 columns: the extra columns go
// before each caption, so that it stays over its column and the captions after
// the block over theirs.
std::string BlockCaption(std::string_view caption, BlockWidths widths) {
    const int extra = widths.northing + widths.easting - 2 * kCoordinateWidth;
    if (extra == 0) return std::string(caption);
    if (caption == kNorthingEastingCaption) {
        constexpr size_t kNorthingCaption = kCoordinateWidth;  // "   NORTHING "
        return std::string(static_cast<size_t>(widths.northing - kCoordinateWidth), ' ') +
               std::string(caption.substr(0, kNorthingCaption + 1)) +
               std::string(static_cast<size_t>(widths.easting - kCoordinateWidth), ' ') +
               std::string(caption.substr(kNorthingCaption + 1));
    }
    return std::string(static_cast<size_t>(extra), ' ') + std::string(caption);
}

// The rule of the table above for one line: its block, or nothing when the
// line is written as it stands.
enum class LineRule { AsItStands, Caption, CoordinateRow, Unreadable, NoRow };

LineRule RuleOf(std::string_view line, LinePlace place) {
    if (line.size() <= 1 || Holds(line, "ECTS REF LINE") || Holds(line, "ON TANGENT"))
        return LineRule::AsItStands;
    const std::string middle = ff::Columns(line, kMiddleFirstColumn, kMiddleColumns);
    if (Holds(middle, "FROM LAYOUT LINE ") || Holds(middle, kOffsetOrdinateHeading) ||
        Holds(middle, ":") || Holds(middle, kXYHeading))
        return LineRule::Caption;
    if (place == LinePlace::CoordinateTable ? IsCoordinateTableRow(line) : IsCoordinateRow(line))
        return ReadLayoutPoint(line).point ? LineRule::CoordinateRow : LineRule::Unreadable;
    // In a table with X and Y columns every other line is blank or one the
    // listing's layout puts there.
    if (place == LinePlace::CoordinateTable && !ff::IsBlank(line) &&
        !listing::IsBentLineGroupTitle(line) && !listing::IsErrorBoxLine(line))
        return LineRule::NoRow;
    return LineRule::AsItStands;
}

}  // namespace

std::optional<std::string> ProjectListingLine(std::string_view line, const ProjectFrame& frame,
                                              LinePlace place, BlockWidths widths) {
    const LineRule rule = RuleOf(line, place);
    if (rule == LineRule::Unreadable || rule == LineRule::NoRow) return std::nullopt;
    if (rule == LineRule::AsItStands) return std::string(line);
    std::string middle = ff::Columns(line, kMiddleFirstColumn, kMiddleColumns);
    std::string block;
    if (rule == LineRule::CoordinateRow) {
        const LayoutPoint point = *ReadLayoutPoint(line).point;
        ProjectPoint project = ToProjectCoordinates(point.x, point.y, frame);
        block = FormatDecimalIn(project.northing, widths.northing, kCoordinateDecimals) + " " +
                FormatDecimalIn(project.easting, widths.easting, kCoordinateDecimals);
    } else if (Holds(middle, "FROM LAYOUT LINE ")) {
        block = BlockCaption(kProjectCaption, widths);
    } else if (Holds(middle, kOffsetOrdinateHeading)) {
        block = BlockCaption(kNorthingEastingCaption, widths);
    } else if (Holds(middle, ":")) {
        block = BlockCaption(std::string(kBlockColumns, ' '), widths);
    } else {
        block = BlockCaption(kNorthingEastingCaption, widths);
    }
    std::string out(line.substr(0, kFirstPieceColumns));
    out += middle;
    out += block;
    if (line.size() > static_cast<size_t>(kFirstPieceColumns + kMiddleColumns))
        out += line.substr(kFirstPieceColumns + kMiddleColumns);
    return out;
}

std::string ProjectListingHeader(const ProjectRunValues& values) {
    const Bearing& b = values.bearing;
    std::string header = "State of Vandemor\n";
    header += "Quillon Project Coordinate Converter\n";
    header += "Version 1.00\n\n\n\n\n\n";
    header += "Run date & time = " + values.runTimeText + "\n";
    header += "Input Northing Offset =  " + FormatDecimal(values.northingOffset, 6) + "\n";
    header += "Input Easting Offset =  " + FormatDecimal(values.eastingOffset, 6) + "\n";
    header += "Input Bearing =  " + std::string(1, b.northSouth) + " " + std::to_string(b.degrees) +
              " " + std::to_string(b.minutes) + " " + FormatDecimalIn(b.seconds, 7, 4) + " " +
              std::string(1, b.eastWest) + "\n\f";
    return header;
}

namespace {

// Where each line stands: a table with X and Y columns runs from the line
// that gets the NORTHING and EASTING captions to the end of its page.
std::vector<LinePlace> LinePlaces(const std::vector<std::string>& lines) {
    std::vector<LinePlace> places;
    places.reserve(lines.size());
    LinePlace place = LinePlace::Text;
    for (const std::string& line : lines) {
        if (Holds(line, listing::kPageMarker)) place = LinePlace::Text;
        places.push_back(place);
        const std::string middle = ff::Columns(line, kMiddleFirstColumn, kMiddleColumns);
        if (Holds(middle, kOffsetOrdinateHeading) || Holds(middle, kXYHeading))
            place = LinePlace::CoordinateTable;
    }
    return places;
}

// Why a line that cannot be written cannot ("line 194 has an X that cannot be
// read at F-4 at 23+89.4772").
std::string CannotBeWritten(size_t number, std::string_view line, LinePlace place) {
    const std::string where = "line " + std::to_string(number);
    if (RuleOf(line, place) == LineRule::Unreadable)
        return where + " " + listing::CannotBeRead(*ReadLayoutPoint(line).unreadable, line);
    return where + " in a table with X and Y columns is no coordinate row" +
           (listing::HoldsStationText(line) ? " (" + listing::RowPlace(line) + ")" : "") +
           ": its X and Y are not in their columns";
}

}  // namespace

ProjectListingText WriteProjectListing(const ProjectRunValues& values, const ProjectFrame& frame,
                                       const std::vector<std::string>& lines) {
    ProjectListingText out{ProjectListingHeader(values), std::nullopt};
    const std::vector<LinePlace> places = LinePlaces(lines);
    // The page's block widths: its widest northing and easting, so that the
    // captions and every row of a page stand in the same columns.
    std::vector<BlockWidths> pageWidths(1);
    std::vector<size_t> pageOf(lines.size());
    ListingPageCheck pages;
    bool anyRow = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (std::optional<std::string> damage = pages.Take(line)) {
            out.refusal = ProjectRefusal{"Page", "is damaged: " + *damage};
            return out;
        }
        if (Holds(line, listing::kPageMarker) && i > 0) pageWidths.emplace_back();
        pageOf[i] = pageWidths.size() - 1;
        const LineRule rule = RuleOf(line, places[i]);
        if (rule == LineRule::Unreadable || rule == LineRule::NoRow) {
            out.refusal = ProjectRefusal{"Row", CannotBeWritten(i + 1, line, places[i])};
            return out;
        }
        if (rule != LineRule::CoordinateRow) continue;
        anyRow = true;
        const LayoutPoint point = *ReadLayoutPoint(line).point;
        const ProjectPoint project = ToProjectCoordinates(point.x, point.y, frame);
        BlockWidths& widths = pageWidths.back();
        const auto width = [](double value) {
            return static_cast<int>(
                FormatDecimalIn(value, kCoordinateWidth, kCoordinateDecimals).size());
        };
        widths.northing = std::max(widths.northing, width(project.northing));
        widths.easting = std::max(widths.easting, width(project.easting));
    }
    // A listing with tables of X and Y columns and not one coordinate row in
    // them has lost its rows (a listing of no line set has no such table).
    const bool anyTable =
        std::find(places.begin(), places.end(), LinePlace::CoordinateTable) != places.end();
    if (anyTable && !anyRow) {
        out.refusal = ProjectRefusal{"NoRows", "holds no coordinate row"};
        return out;
    }
    for (size_t i = 0; i < lines.size(); ++i)
        out.text += *ProjectListingLine(lines[i], frame, places[i], pageWidths[pageOf[i]]) + "\n";
    return out;
}

}  // namespace quillon::converters::projcoord
