// The tables of a line set in the geometry listing, as the engine writes
// them and the converters read them back: the bent-line intersection table
// (its heading, group titles and rows) and the longitudinal line tables
// (title, column header and rows), and the lines of a message box among the
// rows.
//
// Columns count from 1, column 1 being the carriage-control column. Every
// number of a row is right-justified in its field with the field's
// decimals; the columns between the fields are blank.
#pragma once

#include <array>
#include <string_view>

#include "listing/PageHeading.hpp"

namespace quillon::listing {

// The decimals of every length of a row (F10.4, F11.4, F12.4, F13.4).
inline constexpr int kRowDecimals = 4;
// A row ends at this column.
inline constexpr int kRowLength = 133;

// The heading of the bent-line intersection table, three records after an
// empty one; the texts of each record at their columns.
namespace bent_line_heading {
inline constexpr PlacedText kIntersectionPoint{"INTERSECTION POINT", 27};
inline constexpr std::array<PlacedText, 4> kFirstLine = {{
    {"  BENT LINE  :", 1},
    kIntersectionPoint,
    {":    FROM LAYOUT LINE   :  BENT LINE", 61},
    {": GIRDER LINE   ROADWAY", 111},
}};
inline constexpr std::array<PlacedText, 3> kSecondLine = {{
    {" DESCRIPTION :", 1},
    {":   OFFSET     ORDINATE", 61},
    {": LENGTH FROM     SKEW    : LENGTH FROM   CROSS-", 85},
}};
inline constexpr std::array<PlacedText, 3> kThirdLine = {{
    {":    STATION       OFFSET   ELEVATION", 14},
    {":      X          Y     :    Y-AXIS     D  M  S", 61},
    {":  REF LINE       SLOPE", 111},
}};
}  // namespace bent_line_heading

// The title of a group of the bent-line intersection table, after two empty
// records: its name in two 10-character texts from kNameColumn, then kTail.
namespace group_title {
inline constexpr int kNameColumn = 6;
inline constexpr PlacedText kTail{"  LINE *        AT FINISHED GRADE", 26};
// The part of kTail that marks a group title.
inline constexpr PlacedText kMarker{kTail.text.substr(0, 8), kTail.first};
// The names of the groups, the horizontal control's first.
inline constexpr std::array<std::string_view, 2> kHorizontalControl = {"* HORIZONT", "AL CONTROL"};
inline constexpr std::array<std::string_view, 2> kLayoutLine = {"          ", "  * LAYOUT"};
inline constexpr std::array<std::string_view, 2> kBackTangent = {"     * BAC", "K  TANGENT"};
inline constexpr std::array<std::string_view, 2> kAheadTangent = {"    * AHEA", "D  TANGENT"};
}  // namespace group_title

// The columns of a row of the horizontal-control group (1X A10 3X A10 A3
// F11.4 2X A10 1X A10 F10.4 F12.4 F13.4 1X A10 A3 F12.4 1X A10).
namespace bent_line_row {
inline constexpr Field kDescription{2, 10};
inline constexpr Field kStation{15, 13};           // station text
inline constexpr Field kOffset{28, 11};            // F11.4
inline constexpr Field kElevation{41, 10};         // F10.4
inline constexpr Field kFractionalPoints{52, 10};  // count or spacing, "( * )"
inline constexpr Field kX{62, 10};                 // F10.4
inline constexpr Field kY{72, 12};                 // F12.4
inline constexpr Field kBentLength{84, 13};        // F13.4
inline constexpr Field kSkew{98, 13};              // angle text
inline constexpr Field kGirderLength{111, 12};     // F12.4
inline constexpr Field kCrossSlope{124, 10};       // cross-slope text
}  // namespace bent_line_row

// The title of a longitudinal line table (and of its continuation, on the
// pages after the first), kAfterHeadingLine lines below the page's heading
// line (empty records between). The horizontal control's group of the
// bent-line table is continued with the same title.
namespace line_title {
inline constexpr int kAfterHeadingLine = 2;
inline constexpr int kNameColumn = 9;  // two 10-character texts
inline constexpr PlacedText kContinued{"(CONT)", 31};
inline constexpr int kLineTypeColumn = 42;  // five 10-character texts
inline constexpr int kShiftColumn = 99;     // two 10-character texts
inline constexpr PlacedText kFinishedGrade{" FINISHED GRADE", 119};
}  // namespace line_title

// The columns of a longitudinal line table's row, which the layout-line and
// tangent groups of the bent-line intersection table share.
namespace longitudinal_row {
inline constexpr Field kName{2, 10};            // description or point label
inline constexpr Field kStation{15, 13};        // station text
inline constexpr Field kOffset{28, 11};         // F11.4
inline constexpr Field kElevation{41, 10};      // F10.4
inline constexpr Field kThousandsDigit{42, 1};  // of the elevation
inline constexpr Field kElevPlusDl{52, 8};      // characters 3-10 of F10.4
inline constexpr Field kX{60, 12};              // F12.4
inline constexpr Field kY{72, 12};              // F12.4
inline constexpr Field kBentLength{85, 12};     // F12.4
inline constexpr Field kSkew{98, 13};           // angle text
inline constexpr Field kGirderLength{111, 12};  // F12.4
inline constexpr Field kCrossSlope{124, 10};    // cross-slope text
}  // namespace longitudinal_row

// The label of a labelled point in a row's name field: kIndent blanks, its
// letter, "-" and its number on the span, blanks squeezed out ("    E-12").
namespace point_label {
inline constexpr int kIndent = 4;
inline constexpr char kSeparator = '-';
// The letters: a point of a span cut into equal parts, one spaced from the
// bent line, one spaced back from the next bent line, and a point where the
// line before has one.
inline constexpr char kEqualParts = 'F';
inline constexpr char kFromBent = 'D';
inline constexpr char kFromNextBent = 'E';
inline constexpr char kFromLineBefore = 'X';
}  // namespace point_label

// The column header of a longitudinal line table, kAfterTitle lines below
// the title (empty records between) and followed by an empty record: each
// field's caption at its column.
namespace longitudinal_header {
inline constexpr int kAfterTitle = 2;
inline constexpr PlacedText kName{"BENT LINE", 2};
inline constexpr PlacedText kStation{"STATION", 19};
inline constexpr PlacedText kOffset{"OFFSET", 33};
inline constexpr PlacedText kElevation{"ELEVATION", 42};
inline constexpr PlacedText kElevPlusDl{"ELEV+DL", 53};
inline constexpr PlacedText kX{"X", 68};
inline constexpr PlacedText kY{"Y", 79};
inline constexpr PlacedText kBentLength{"BENT LNTH", 88};
inline constexpr PlacedText kSkew{"SKEW", 103};
inline constexpr PlacedText kGirderLength{"GIRDER LNTH", 113};
inline constexpr PlacedText kCrossSlope{"CRS-SLP", 127};
inline constexpr std::array<PlacedText, 11> kCaptions = {
    kName, kStation,    kOffset, kElevation,    kElevPlusDl, kX,
    kY,    kBentLength, kSkew,   kGirderLength, kCrossSlope,
};

// The header line: the captions at their columns, blanks between them.
constexpr std::array<char, kRowLength> HeaderCharacters() {
    std::array<char, kRowLength> line{};
    line.fill(' ');
    for (const PlacedText& caption : kCaptions)
        for (size_t i = 0; i < caption.text.size(); ++i)
            line[static_cast<size_t>(caption.first - 1) + i] = caption.text[i];
    return line;
}
inline constexpr std::array<char, kRowLength> kHeaderCharacters = HeaderCharacters();
inline constexpr std::string_view kHeader{kHeaderCharacters.data(), kHeaderCharacters.size()};
}  // namespace longitudinal_header

// The frame of a message box among the rows: "ERROR" at both sides, the
// box's texts between them.
namespace error_box {
inline constexpr PlacedText kLeft{"ERROR", 26};
inline constexpr PlacedText kRight{"ERROR", 96};
}  // namespace error_box

}  // namespace quillon::listing
