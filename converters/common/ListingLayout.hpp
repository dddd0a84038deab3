// What the converters read back of a geometry listing: the texts that mark
// pages and tables, and the columns of a row of a longitudinal line table.
//
// Column numbers count the carriage-control column as column 1, as the
// listing is written. A row of a longitudinal line table:
//
//   columns   field          as written
//   2-11      point name     bent-line description or point label ("    F-3")
//   15-27     station        13-character station text
//   28-38     offset         F11.4
//   41-50     elevation      F10.4 (the thousands digit in column 42)
//   51-59     ELEV+DL        a blank and characters 3-10 of an F10.4 (three
//                            integer digits: the thousands digit is not printed)
//   60-71     X              F12.4
//   72-83     Y              F12.4
//   85-97     bent length
//   98-110    skew
//   111-122   girder length  F12.4
//   124-133   cross slope
//
// The engine writes every number right-justified in its field with the
// field's decimals: a number field whose text does not end in the field's
// last column, or has other decimals, is not one it wrote (a row cut short,
// shifted or edited by hand), and the readers take it as unreadable.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/run/LengthUnits.hpp"

namespace quillon::converters::listing {

// The first title-block line of every page (on pages from 2 on it follows a
// blank and a form feed on the same line).
inline constexpr std::string_view kPageMarker = "State  of  Vandemor";
// The heading line of every page, which carries the structure ID and the
// section number.
inline constexpr std::string_view kStructureMarker = "STRUCTURE ID:";
// The first column of the version text in the heading line (10 columns):
// the metric build's text marks a page whose lengths are in metres.
inline constexpr int kVersionColumn = 63;
// In columns 31-36 of the title of a table continued from the page before.
inline constexpr std::string_view kContinuationMarker = "(CONT)";
// In the first line of the heading of a bent-line intersection table, which
// opens the tables of every line set.
inline constexpr std::string_view kBentLineTableMarker = "INTERSECTION POINT";
// The column header of a longitudinal line table, from column 2 on.
inline constexpr std::string_view kLongitudinalHeader =
    "BENT LINE        STATION       OFFSET   ELEVATION  ELEV+DL        X";

// The line kinds a table page holds, as the engine lays them out: on every
// page the title block (its first line holds kPageMarker) and, five lines
// below that line, the heading line (kStructureMarker); on a longitudinal
// table page the title two lines below the heading line and the column
// header two lines below the title, then the rows.
inline constexpr int kHeadingLineAfterMarker = 5;
inline constexpr int kTitleAfterHeadingLine = 2;
inline constexpr int kHeaderAfterTitle = 2;

// The longitudinal column header (kLongitudinalHeader from column 2).
bool IsLongitudinalHeader(std::string_view line);
// The title of a longitudinal table (or of its continuation): " FINISHED
// GRADE" in columns 119-133.
bool IsLongitudinalTitle(std::string_view line);
// The first heading line of a bent-line intersection table
// (kBentLineTableMarker from column 27).
bool IsBentLineTableHeading(std::string_view line);
// A group title of the bent-line intersection table ("* LAYOUT  LINE *"):
// "  LINE *" in columns 26-33.
bool IsBentLineGroupTitle(std::string_view line);
// A line of an engine message box: "ERROR" in columns 26-30 and 96-100.
bool IsErrorBoxLine(std::string_view line);
// A row of a line table: a station text ("23+53.4772", "-0+12.5000") in the
// station columns 15-27, right-justified.
bool HoldsStationText(std::string_view line);

// The page number of a heading line ("PAGE" in columns 126-129, the number
// in 130-133), or nothing when it cannot be read.
std::optional<int> HeadingPageNumber(std::string_view heading);
// The run's date and time in a heading line (columns 91-106).
std::string HeadingRunTime(std::string_view heading);

// The caption of a field in the column header, and its first column there.
struct Caption {
    std::string_view text;
    int first = 0;
};

struct RowField {
    int first;        // first column
    int width;        // columns
    Caption caption;  // over the field in the column header
};

inline constexpr RowField kPointName{2, 10, {"BENT LINE", 2}};
inline constexpr RowField kStation{15, 13, {"STATION", 19}};
inline constexpr RowField kElevation{41, 10, {"ELEVATION", 42}};
inline constexpr RowField kThousandsDigit{42, 1, {"ELEVATION", 42}};  // of the elevation
inline constexpr RowField kElevationWithDeadLoad{52, 8, {"ELEV+DL", 53}};
inline constexpr RowField kX{60, 12, {"X", 68}};
inline constexpr RowField kY{72, 12, {"Y", 79}};
inline constexpr RowField kGirderLength{111, 12, {"GIRDER LNTH", 113}};

// The field's columns of a row, padded with blanks where the row is shorter.
std::string FieldText(std::string_view row, RowField field);

// The decimals of every number field that the readers take (F10.4, F12.4).
inline constexpr int kListedDecimals = 4;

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
std::string RowPlace(std::string_view row);

// The words of a refusal for a field that cannot be read: "has an ELEVATION
// that cannot be read at F-4 at 23+89.4772".
std::string CannotBeRead(RowField field, std::string_view row);

// True when the column header holds the field's caption in its columns: a
// listing whose columns were moved (a listing with project coordinates put
// in after column 85) does not.
bool HeaderHoldsCaption(std::string_view header, RowField field);

// The unit of the lengths and elevations of a page, from its heading line:
// metres when it carries the version text of QlMetr, else feet.
engine::LengthUnit HeadingUnit(std::string_view heading);

// A fractional point of a girder line: four blanks, then "F-", "X-", "D-"
// or "E-" in columns 2-7.
bool IsFractionalPointRow(std::string_view row);

// The points per span a fractional-point row tells, given the count so far:
// 20 when "-19" follows its letter, 10 when "-9 " does and the count is not
// already 20, else the count unchanged.
int PointsPerSpanAfter(std::string_view row, int pointsPerSpan);

}  // namespace quillon::converters::listing
