#include "converters/projcoord/ProjectListing.hpp"

#include "converters/common/ListingLayout.hpp"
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

std::optional<std::string> ProjectListingLine(std::string_view line, const ProjectFrame& frame,
                                              LinePlace place) {
    if (line.size() <= 1 || Holds(line, "ECTS REF LINE") || Holds(line, "ON TANGENT"))
        return std::string(line);
    std::string middle = ff::Columns(line, kMiddleFirstColumn, kMiddleColumns);
    std::string block;
    if (Holds(middle, "FROM LAYOUT LINE ")) {
        block = kProjectCaption;
    } else if (Holds(middle, kOffsetOrdinateHeading)) {
        block = kNorthingEastingCaption;
    } else if (Holds(middle, ":")) {
        block = std::string(kBlockColumns, ' ');
    } else if (Holds(middle, kXYHeading)) {
        block = kNorthingEastingCaption;
    } else if (place == LinePlace::CoordinateTable ? IsCoordinateTableRow(line)
                                                   : IsCoordinateRow(line)) {
        const LayoutPointRead read = ReadLayoutPoint(line);
        if (!read.point) return std::nullopt;
        ProjectPoint project = ToProjectCoordinates(read.point->x, read.point->y, frame);
        block = FormatDecimalIn(project.northing, kCoordinateWidth, kCoordinateDecimals) + " " +
                FormatDecimalIn(project.easting, kCoordinateWidth, kCoordinateDecimals);
    } else {
        return std::string(line);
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

ProjectListingText WriteProjectListing(const ProjectRunValues& values, const ProjectFrame& frame,
                                       const std::vector<std::string>& lines) {
    ProjectListingText out{ProjectListingHeader(values), std::nullopt};
    LinePlace place = LinePlace::Text;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (Holds(line, listing::kPageMarker)) place = LinePlace::Text;
        std::optional<std::string> written = ProjectListingLine(line, frame, place);
        if (!written) {
            out.unreadable = "line " + std::to_string(i + 1) + " " +
                             listing::CannotBeRead(*ReadLayoutPoint(line).unreadable, line);
            return out;
        }
        out.text += *written + "\n";
        const std::string middle = ff::Columns(line, kMiddleFirstColumn, kMiddleColumns);
        if (Holds(middle, kOffsetOrdinateHeading) || Holds(middle, kXYHeading))
            place = LinePlace::CoordinateTable;
    }
    return out;
}

}  // namespace quillon::converters::projcoord
