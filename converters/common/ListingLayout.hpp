// What the converters read back of a geometry listing: the page and table
// marks, the fields of a longitudinal-table row with their captions, and the
// rules by which a reader takes a line. The texts and columns are the
// listing's layout (listing/), by which the engine writes the listing.
//
// The engine writes every number right-justified in its field with the
// field's decimals: a number field whose text does not end in the field's
// last column, or has other decimals, is not one it wrote (a row cut short,
// shifted or edited by hand), and the readers take it as unreadable.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "listing/LineTableLayout.hpp"
#include "listing/PageHeading.hpp"

namespace quillon::converters::listing {

namespace layout = quillon::listing;

// The first title-block line of every page (on pages from 2 on it follows a
// blank and a form feed on the same line).
inline constexpr std::string_view kPageMarker = layout::title_block::kPageMarker.text;
// The heading line of every page, which carries the structure ID and the
// section number.
inline constexpr std::string_view kStructureMarker = layout::heading_line::kStructureLabel.text;
// In the title of a table continued from the page before.
inline constexpr std::string_view kContinuationMarker = layout::line_title::kContinued.text;
// The column header of a longitudinal line table, from its first caption
// through the X caption (the columns before the ones QlPrCo moves).
inline constexpr std::string_view kLongitudinalHeader = layout::longitudinal_header::kHeader.substr(
    layout::longitudinal_header::kName.first - 1,
    layout::LastColumn(layout::longitudinal_header::kX) - layout::longitudinal_header::kName.first +
        1);

// The line kinds a table page holds, as the engine lays them out: on every
// page the title block (its first line holds kPageMarker) and, five lines
// below that line, the heading line (kStructureMarker); on a longitudinal
// table page the title two lines below the heading line and the column
// header two lines below the title, then the rows.
inline constexpr int kHeadingLineAfterMarker = layout::title_block::kLines;
inline constexpr int kTitleAfterHeadingLine = layout::line_title::kAfterHeadingLine;
inline constexpr int kHeaderAfterTitle = layout::longitudinal_header::kAfterTitle;

// The longitudinal column header (kLongitudinalHeader at its column).
bool IsLongitudinalHeader(std::string_view line);
// The title of a longitudinal table (or of its continuation): " FINISHED
// GRADE" at its column.
bool IsLongitudinalTitle(std::string_view line);
// The first heading line of a bent-line intersection table: "INTERSECTION
// POINT" at its column.
bool IsBentLineTableHeading(std::string_view line);
// A group title of the bent-line intersection table ("* LAYOUT  LINE *"):
// "  LINE *" after the group's name.
bool IsBentLineGroupTitle(std::string_view line);
// A line of an engine message box: "ERROR" at both sides.
bool IsErrorBoxLine(std::string_view line);
// A row of a line table: a station text ("23+53.4772", "-0+12.5000") in the
// station columns, right-justified.
bool HoldsStationText(std::string_view line);

// The page number of a heading line ("PAGE" and the number after it), or
// nothing when it cannot be read.
std::optional<int> HeadingPageNumber(std::string_view heading);
// The run's date and time in a heading line.
std::string HeadingRunTime(std::string_view heading);

// The caption of a field in the column header, and its first column there.
using Caption = layout::PlacedText;

// A field of a longitudinal-table row and its caption.
struct RowField {
    int first;        // first column
    int width;        // columns
    Caption caption;  // over the field in the column header
};

namespace row = layout::longitudinal_row;
namespace header = layout::longitudinal_header;
inline constexpr RowField kPointName{row::kName.first, row::kName.width, header::kName};
inline constexpr RowField kStation{row::kStation.first, row::kStation.width, header::kStation};
inline constexpr RowField kElevation{row::kElevation.first, row::kElevation.width,
                                     header::kElevation};
// The thousands digit of the elevation.
inline constexpr RowField kThousandsDigit{row::kThousandsDigit.first, row::kThousandsDigit.width,
                                          header::kElevation};
inline constexpr RowField kElevationWithDeadLoad{row::kElevPlusDl.first, row::kElevPlusDl.width,
                                                 header::kElevPlusDl};
inline constexpr RowField kX{row::kX.first, row::kX.width, header::kX};
inline constexpr RowField kY{row::kY.first, row::kY.width, header::kY};
inline constexpr RowField kGirderLength{row::kGirderLength.first, row::kGirderLength.width,
                                        header::kGirderLength};

// The field's columns of a row, padded with blanks where the row is shorter.
std::string FieldText(std::string_view row, RowField field);

// The decimals of every number field that the readers take (F10.4, F12.4).
inline constexpr int kListedDecimals = layout::kRowDecimals;

// True when the text (a field's columns, or their last ones) ends as the
// engine ends a number: its last character is the last of a point and
// kListedDecimals digits.
bool EndsAsListed(std::string_view text);

// A number field of a row as the readers take it.
struct ListedNumber {
    enum class State { Blank, Read, Unreadable };
    State state = State::Blank;
    double value = 0.0;  // when read
};

// The field read whole: blank, a number as the engine writes it, or
// unreadable (not a number, or not ending as listed).
ListedNumber ReadListedNumber(std::string_view row, RowField field);

// Where a row stands, for the messages: its point name and station, trimmed
// ("F-4 at 23+89.4772").
// The row's name (a bent line's description or a point's label), trimmed.
std::string RowName(std::string_view row);
std::string RowPlace(std::string_view row);

// The words of a refusal for a field that cannot be read: "has an ELEVATION
// that cannot be read at F-4 at 23+89.4772".
std::string CannotBeRead(RowField field, std::string_view row);

// True when the column header holds the field's caption in its columns: a
// listing whose columns were moved (a listing with project coordinates put
// in after column 85) does not.
bool HeaderHoldsCaption(std::string_view header, RowField field);

// The build that wrote a page, from the version text of its heading line:
// QlMetr's text gives Metric (its lengths and elevations in metres), any
// other English.
layout::ListingVariant HeadingVariant(std::string_view heading);

// A fractional point of a girder line: four blanks, then "F-", "X-", "D-"
// or "E-" in columns 2-7.
bool IsFractionalPointRow(std::string_view row);

// The points per span a fractional-point row tells, given the count so far:
// 20 when "-19" follows its letter, 10 when "-9 " does and the count is not
// already 20, else the count unchanged.
int PointsPerSpanAfter(std::string_view row, int pointsPerSpan);

}  // namespace quillon::converters::listing
