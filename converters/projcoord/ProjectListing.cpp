#include "converters/projcoord/ProjectListing.hpp"

#include <algorithm>

#include "converters/common/ListingLayout.hpp"
#include "converters/common/ListingPageCheck.hpp"
#include "converters/common/NumberText.hpp"
#include "fixedform/FieldReader.hpp"
#include "fixedform/TextLines.hpp"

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
std::string_view NumberEndingIn(std::string_view field) {
    size_t begin = field.size();
    while (begin > 0 && field[begin - 1] != ' ' && field[begin - 1] != ')') --begin;
    return field.substr(begin);
}

// Columns 61-85 of the line (P2), padded with blanks where it is shorter.
ff::ColumnsText MiddlePiece(std::string_view line) {
    return {line, kMiddleFirstColumn, kMiddleColumns};
}

}  // namespace

bool CheckStructureLine(std::string_view line) {
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) return false;
    return line.substr(start, 9) == "STRUCTURE";
}

std::optional<double> ReadCoordinate(std::string_view line, listing::RowField field) {
    const ff::ColumnsText columns(line, field.first, field.width);
    const std::string_view text = NumberEndingIn(columns.view());
    if (!listing::EndsAsListed(text)) return std::nullopt;
    // A text without a blank that ends in a digit: read as ReadDecimalText
    // reads it.
    const ff::FieldValue<double> value = ff::ReadFwd(text, 0, ff::Blanks::Ignored);
    return value.ok() ? std::optional<double>(value.value) : std::nullopt;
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

struct LineReading {
    LineRule rule = LineRule::AsItStands;
    LayoutPoint point;  // of a coordinate row
};

LineReading ReadLine(std::string_view line, LinePlace place) {
    if (line.size() <= 1 || Holds(line, "ECTS REF LINE") || Holds(line, "ON TANGENT")) return {};
    const ff::ColumnsText middle = MiddlePiece(line);
    if (Holds(middle.view(), "FROM LAYOUT LINE ") || Holds(middle.view(), kOffsetOrdinateHeading) ||
        Holds(middle.view(), ":") || Holds(middle.view(), kXYHeading))
        return {LineRule::Caption, {}};
    if (place == LinePlace::CoordinateTable ? IsCoordinateTableRow(line) : IsCoordinateRow(line)) {
        const LayoutPointRead read = ReadLayoutPoint(line);
        if (!read.point) return {LineRule::Unreadable, {}};
        return {LineRule::CoordinateRow, *read.point};
    }
    // In a table with X and Y columns every other line is blank or one the
    // listing's layout puts there.
    if (place == LinePlace::CoordinateTable && !ff::IsBlank(line) &&
        !listing::IsBentLineGroupTitle(line) && !listing::IsErrorBoxLine(line))
        return {LineRule::NoRow, {}};
    return {};
}

// The line as the project-coordinate listing writes it, put at the end of
// `out` with its newline: a line of the rule Caption, or a coordinate row
// with its project point.
void AppendWidenedLine(std::string& out, std::string_view line, const ProjectPoint* project,
                       BlockWidths widths) {
    const ff::ColumnsText middle = MiddlePiece(line);
    out.append(line.substr(0, kFirstPieceColumns));
    out.append(middle.view());
    if (project != nullptr) {
        AppendDecimalIn(out, project->northing, widths.northing, kCoordinateDecimals);
        out.push_back(' ');
        AppendDecimalIn(out, project->easting, widths.easting, kCoordinateDecimals);
    } else if (Holds(middle.view(), "FROM LAYOUT LINE ")) {
        out.append(BlockCaption(kProjectCaption, widths));
    } else if (Holds(middle.view(), kOffsetOrdinateHeading)) {
        out.append(BlockCaption(kNorthingEastingCaption, widths));
    } else if (Holds(middle.view(), ":")) {
        out.append(BlockCaption(std::string(kBlockColumns, ' '), widths));
    } else {
        out.append(BlockCaption(kNorthingEastingCaption, widths));
    }
    if (line.size() > static_cast<size_t>(kFirstPieceColumns + kMiddleColumns))
        out.append(line.substr(kFirstPieceColumns + kMiddleColumns));
    out.push_back('\n');
}

// Why a line that cannot be written cannot ("line 194 has an X that cannot be
// read at F-4 at 23+89.4772").
std::string CannotBeWritten(long number, std::string_view line, LineRule rule) {
    const std::string where = "line " + std::to_string(number);
    if (rule == LineRule::Unreadable)
        return where + " " + listing::CannotBeRead(*ReadLayoutPoint(line).unreadable, line);
    return where + " in a table with X and Y columns is no coordinate row" +
           (listing::HoldsStationText(line) ? " (" + listing::RowPlace(line) + ")" : "") +
           ": its X and Y are not in their columns";
}

}  // namespace

std::optional<std::string> ProjectListingLine(std::string_view line, const ProjectFrame& frame,
                                              LinePlace place, BlockWidths widths) {
    const LineReading reading = ReadLine(line, place);
    switch (reading.rule) {
        case LineRule::Unreadable:
        case LineRule::NoRow:
            return std::nullopt;
        case LineRule::AsItStands:
            return std::string(line);
        case LineRule::Caption:
        case LineRule::CoordinateRow:
            break;
    }
    std::string out;
    const ProjectPoint project = ToProjectCoordinates(reading.point.x, reading.point.y, frame);
    AppendWidenedLine(out, line, reading.rule == LineRule::CoordinateRow ? &project : nullptr,
                      widths);
    out.pop_back();  // its newline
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

std::optional<ProjectRefusal> ProjectListingWriter::Take(std::string_view line) {
    ++lineNumber_;
    if (line.find('\t') != std::string_view::npos) {
        expanded_ = ff::ExpandTabs(line);
        line = expanded_;
    }
    if (std::optional<std::string> damage = pages_.Take(line))
        return ProjectRefusal{"Page", "is damaged: " + *damage};
    // A table with X and Y columns runs from the line that gets the NORTHING
    // and EASTING captions to the end of its page.
    if (Holds(line, listing::kPageMarker)) {
        place_ = LinePlace::Text;
        if (lineNumber_ > 1) WritePage();
    }
    const LinePlace place = place_;
    if (place == LinePlace::CoordinateTable) anyTable_ = true;
    const ff::ColumnsText middle = MiddlePiece(line);
    if (Holds(middle.view(), kOffsetOrdinateHeading) || Holds(middle.view(), kXYHeading))
        place_ = LinePlace::CoordinateTable;

    const LineReading reading = ReadLine(line, place);
    if (reading.rule == LineRule::Unreadable || reading.rule == LineRule::NoRow)
        return ProjectRefusal{"Row", CannotBeWritten(lineNumber_, line, reading.rule)};
    HeldLine held{page_.size(), line.size(), reading.rule, {}};
    page_.append(line);
    if (reading.rule == LineRule::CoordinateRow) {
        anyRow_ = true;
        held.project = ToProjectCoordinates(reading.point.x, reading.point.y, frame_);
        widths_.northing =
            std::max(widths_.northing,
                     DecimalWidthIn(held.project.northing, kCoordinateWidth, kCoordinateDecimals));
        widths_.easting =
            std::max(widths_.easting,
                     DecimalWidthIn(held.project.easting, kCoordinateWidth, kCoordinateDecimals));
    }
    held_.push_back(held);
    return std::nullopt;
}

void ProjectListingWriter::WritePage() {
    const std::string_view page = page_;
    for (const HeldLine& held : held_) {
        const std::string_view line = page.substr(held.begin, held.size);
        if (held.rule == LineRule::AsItStands) {
            out_.append(line);
            out_.push_back('\n');
        } else {
            AppendWidenedLine(out_, line,
                              held.rule == LineRule::CoordinateRow ? &held.project : nullptr,
                              widths_);
        }
    }
    page_.clear();
    held_.clear();
    widths_ = {};
}

std::optional<ProjectRefusal> ProjectListingWriter::Finish() {
    // A listing with tables of X and Y columns and not one coordinate row in
    // them has lost its rows (a listing of no line set has no such table).
    if (anyTable_ && !anyRow_) return ProjectRefusal{"NoRows", "holds no coordinate row"};
    WritePage();
    return std::nullopt;
}

}  // namespace quillon::converters::projcoord
