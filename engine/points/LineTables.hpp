// The two kinds of table a line set lists: the BentLineIntersectionTable
// (where the bent lines cross the horizontal control, the layout line and
// its tangents, one BentLineGroup each) and one LongitudinalLineTable per
// girder line. Their headings, group titles, line titles with the line-type,
// offset and elevation-shift texts, the row layouts, the point labels and
// the page breaks of the rows; the values in the rows belong to the points.
//
// Columns count from 1, column 1 being the carriage-control blank. The
// converters read these tables back by their columns and markers ("(CONT)"
// in columns 31-36, the labels "    E-" ... in columns 2-7), so every column
// here binds both builds. Lengths passed in are feet; QlMetr prints metres
// (millimetres for the elevation shift).
#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/alignment/RoadwaySurface.hpp"
#include "engine/geometry/Pair.hpp"
#include "engine/linesets/LineSetState.hpp"
#include "engine/points/LinePoint.hpp"
#include "engine/run/EngineRun.hpp"
#include "engine/run/StationText.hpp"
#include "fixedform/RecordWriter.hpp"

namespace quillon::engine {

// What the tables keep between their calls within a line set.
struct LineTableState {
    // LineTitleTexts 1-10, ten characters each: 1-2 the line's name, 3 the
    // continuation marker, 4-6 the line-type text, 7-8 the offset texts,
    // 9-10 the elevation-shift texts. WriteContinuationTitle repeats them.
    std::array<std::string, 10> titleTexts{kBlankTen, kBlankTen, kBlankTen, kBlankTen, kBlankTen,
                                           kBlankTen, kBlankTen, kBlankTen, kBlankTen, kBlankTen};
    int groupCountdown = 0;  // BentLineGroups still allowed on this page
    int groupsPerPage = 1;
    bool firstShiftSet = false;  // the first longitudinal line of the line set is titled
    double firstShift = 0.0;     // its elevation shift, feet
};

// The elevation shifts of the line set's lines differ when they are this
// far apart or more (feet); below this size a shift counts as none.
inline constexpr double kShiftsDiffer = 0.00021;
inline constexpr double kNoShift = 0.000008;

// The table heading on a new page and the horizontal-control group title;
// starts the line set's groups per page, (PageLength - 4) div
// (rowsPerGroup + 4) and at least 1, and its first shift.
void WriteBentLineTableHeading(ListingWriter& out, LineTableState& tables, int rowsPerGroup);

// The further groups of the BentLineIntersectionTable, after the
// horizontal control's.
enum class BentLineGroup { LayoutLine, BackTangent, AheadTangent };

// The title of a further group; on a new page with the table heading again
// when the page holds its groups per page.
void WriteBentLineGroupTitle(ListingWriter& out, LineTableState& tables, BentLineGroup group);

// A new page with the title and header the last title writer left ("(CONT)"
// in columns 31-36).
void WriteContinuationTitle(ListingWriter& out, const LineTableState& tables);

// The title of a girder line on a new page, and its table header. Checks
// the line's elevation shift against the line set's first one (unless the
// fatal flag is set): AuxOutputStatus 'E' when they differ by 0.00021 ft or
// more. A type 4 line's title lists the offset its placing by the line
// set's type 4 values (`type4`) starts from, and its shift normal to the
// deck.
void WriteLongitudinalTitle(EngineRun& run, LineTableState& tables, const GirderLine& line,
                            const Type4Values& type4);

// Where a value of a row starts and how many columns it fills. Column 1 is
// the carriage control; the columns between the values are blank, and a row
// ends at column 133.
struct RowField {
    int column;
    int width;
};

// The name of a labelled point: four blanks, the letter, "-" and the
// absolute number (I4, asterisks from 10000 on), blanks squeezed out:
// "    E-12  ".
void WritePointLabel(std::span<char, 10> label, char letter, long long number);

// The fractional-point text of a bent line's row (10 characters): the
// count in parentheses, the spacing (negative: measured back from the next
// bent line) or "  ( * )   " for a bent line that no girder line crosses.
std::string FractionalPointsText(const RunState& state, const BentLine& bent);

// The values of a row of the horizontal-control group, at the bent line's
// crossing with the control (offset 0); lengths feet.
struct BentLineRowValues {
    double station = 0.0;         // internal
    RoadwaySurface surface;       // finished grade at the crossing
    geometry::Pair planePoint{};  // printed layout coordinates
    double bentLength = 0.0;      // from the Y axis
    double girderLength = 0.0;    // from the reference line
};

// The columns of a horizontal-control row, stated as the longitudinal
// row's are (1X A10 3X A10 A3 F11.4 2X A10 1X A10 F10.4 F12.4 F13.4 1X A10
// A3 F12.4 1X A10).
namespace bent_line_row {
inline constexpr RowField kDescription{2, 10};
inline constexpr RowField kStation{15, 13};           // station text
inline constexpr RowField kOffset{28, 11};            // F11.4
inline constexpr RowField kElevation{41, 10};         // F10.4
inline constexpr RowField kFractionalPoints{52, 10};  // FractionalPointsText
inline constexpr RowField kX{62, 10};                 // F10.4
inline constexpr RowField kY{72, 12};                 // F12.4
inline constexpr RowField kBentLength{84, 13};        // F13.4
inline constexpr RowField kSkew{98, 13};              // angle text
inline constexpr RowField kGirderLength{111, 12};     // F12.4
inline constexpr RowField kCrossSlope{124, 10};       // cross-slope text
}  // namespace bent_line_row

// The row of bent line `bent` (its description, fractional points and skew
// used) with `row`'s values: lengths as listed (metres in QlMetr), the
// station with the station equations, elevation and cross slope unshifted.
fixedform::Record BentLineRow(const RunState& state, const Stationing& stationing,
                              const BentLine& bent, const BentLineRowValues& row);

// The columns of a LongitudinalLineTable row, which the layout-line and
// tangent groups of the BentLineIntersectionTable share.
namespace longitudinal_row {
inline constexpr RowField kName{2, 10};            // description or label
inline constexpr RowField kStation{15, 13};        // station text
inline constexpr RowField kOffset{28, 11};         // F11.4
inline constexpr RowField kElevation{41, 10};      // F10.4
inline constexpr RowField kElevPlusDl{52, 8};      // characters 3-10 of F10.4
inline constexpr RowField kX{60, 12};              // F12.4
inline constexpr RowField kY{72, 12};              // F12.4
inline constexpr RowField kBentLength{85, 12};     // F12.4
inline constexpr RowField kSkew{98, 13};           // angle text
inline constexpr RowField kGirderLength{111, 12};  // F12.4
inline constexpr RowField kCrossSlope{124, 10};    // cross-slope text
inline constexpr int kDecimals = 4;                // of every length
inline constexpr int kRowLength = 133;
}  // namespace longitudinal_row

// The row of a point: its lengths as listed (metres in QlMetr), its
// station with the station equations, its elevation and cross slope at the
// shifted finished grade; the values a point has none of are blank. An
// ELEV+DL keeps three whole digits: 1234.5678 prints 234.5678.
fixedform::Record LongitudinalRow(const RunState& state, const Stationing& stationing,
                                  const LinePoint& point);

// The row before which the horizontal-control group goes on on a new page:
// every (PageLength - 7)-th row.
inline bool ControlGroupBreaksBefore(int row, int pageLength) {
    const int rows = pageLength - 7;
    return rows > 0 && row % rows == 0;
}

// The page breaks of the n rows of one longitudinal line: at most
// PageLength - 5 rows a page, and the last three rows never split.
class LongitudinalRowPager {
public:
    LongitudinalRowPager(int rows, int pageLength)
        : rows_(rows), pageLength_(pageLength), free_(pageLength - 5) {}
    // Before row i (1 to n): true when a continuation title goes first.
    bool BreakBefore(int i) {
        bool brk = false;
        if (free_ <= rows_ - i && (free_ <= 0 || rows_ - i <= 2)) {
            free_ = pageLength_ - 5;
            brk = true;
        }
        --free_;
        return brk;
    }

private:
    int rows_;
    int pageLength_;
    int free_;
};

}  // namespace quillon::engine
