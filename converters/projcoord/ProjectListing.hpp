// The project-coordinate listing (.pcf): a short header, then every line of
// the geometry listing, the coordinate rows and the headings of the
// bent-line intersection table widened by a 25-column block after column 85.
//
// Each listing line is cut into P1 = columns 1-60, P2 = columns 61-85 (padded
// with blanks to 25 columns when a block is inserted) and P3 = the rest of the
// line. A line of at most one character, or one that holds "ECTS REF LINE" or
// "ON TANGENT", is written as it stands; otherwise the first rule that P2 meets
// decides:
//   holds "FROM LAYOUT LINE "       P1 P2 "    PROJECT COORDINATES  " P3
//   holds " OFFSET     ORDINATE"    P1 P2 "   NORTHING      EASTING " P3
//   holds ":"                       P1 P2 25 blanks P3
//   holds "     X          Y    "   P1 P2 "   NORTHING      EASTING " P3
//   a coordinate row                P1 P2 northing F12.4, blank, easting F12.4, P3
// and any other line is written as it stands.
//
// A coordinate row has a "." in column 67 or 68 and a "." in column 79 or 80;
// in a table with X and Y columns (from a line that gets the NORTHING and
// EASTING captions to the end of its page) one of the two is enough, so that
// a row whose X or Y was cut, shifted or edited is not taken for a line of
// text. Its X is the number that ends in column 71, taken back to column 60
// but not past a blank or a ")" (the fractional-point text of a bent-line row
// closes in column 61); its Y is the number that ends in column 83, taken back
// to column 72 in the same way. Each must end as the engine writes it, with a
// point and four decimals. A coordinate row whose X or Y cannot be read so
// makes the whole listing unreadable: nothing is written for it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "converters/common/ListingLayout.hpp"
#include "converters/common/ListingPageCheck.hpp"
#include "converters/projcoord/ProjectCoordinates.hpp"

namespace quillon::converters::projcoord {

// True when the line, after its leading blanks, begins with a word whose first
// nine characters are "STRUCTURE" (the heading line of the listing's first page).
bool CheckStructureLine(std::string_view line);

// The "." test of a coordinate row (above), outside a table with X and Y
// columns and in one.
bool IsCoordinateRow(std::string_view line);
bool IsCoordinateTableRow(std::string_view line);

struct LayoutPoint {
    double x = 0.0;  // feet, from the layout line
    double y = 0.0;  // feet, the ordinate
};

// X and Y of a coordinate row, or the first of the two fields that cannot be
// read.
struct LayoutPointRead {
    std::optional<LayoutPoint> point;
    const listing::RowField* unreadable = nullptr;  // when there is no point
};
LayoutPointRead ReadLayoutPoint(std::string_view line);

// Where a line stands: in a table with X and Y columns or not.
enum class LinePlace { Text, CoordinateTable };

// The columns of the northing and the easting in the block (25 columns with
// the blank between them): at least 12 each, as many as the widest of a page
// needs.
struct BlockWidths {
    int northing = 12;
    int easting = 12;
};

// One listing line as the project-coordinate listing writes it (without its
// line end), or nothing for a coordinate row whose X or Y cannot be read and,
// in a table with X and Y columns, for a line that is neither blank, nor a
// coordinate row, nor a line of the table's layout (a group title, the lines
// of a message box).
std::optional<std::string> ProjectListingLine(std::string_view line, const ProjectFrame& frame,
                                              LinePlace place = LinePlace::Text,
                                              BlockWidths widths = {});

// What the header shows of a run.
struct ProjectRunValues {
    std::string runTimeText;  // asctime form, with its newline
    double northingOffset = 0.0;
    double eastingOffset = 0.0;
    Bearing bearing;
};

// The header, ending in the form feed after the bearing line (the listing's
// first line follows on the same line).
std::string ProjectListingHeader(const ProjectRunValues& values);

// Why nothing can be written: the kind ("Row", "Page", "NoRows") and the
// reason ("line 187 has an X that cannot be read at F-4 at 23+89.4772").
struct ProjectRefusal {
    std::string kind;
    std::string reason;
};

// How the project-coordinate listing writes a line: as it stands, widened by
// a caption's block or by its project coordinates; or not at all (a
// coordinate row whose X or Y cannot be read, a line in a table with X and Y
// columns that is no row of it).
enum class LineRule { AsItStands, Caption, CoordinateRow, Unreadable, NoRow };

// The lines of the project-coordinate listing after its header, written as
// the geometry listing's lines are taken, one at a time. A page's lines are
// held until the page is whole (its block takes the page's widest northing
// and easting), so no more than a page of the listing is held.
class ProjectListingWriter {
public:
    explicit ProjectListingWriter(const ProjectFrame& frame) : frame_(frame) {}
    // Takes the listing's next line as read (its tabs not yet expanded):
    // nothing, or why the listing cannot be written (a line that cannot be
    // written, a damaged page structure: ListingPageCheck); no line may be
    // taken after that.
    std::optional<ProjectRefusal> Take(std::string_view line);
    // After the last line: writes the page held, or tells why nothing can be
    // written (tables of X and Y columns without one coordinate row).
    std::optional<ProjectRefusal> Finish();
    // The lines written and not yet taken away, each ended with a newline;
    // the caller takes them away as it writes them out.
    std::string& Text() { return out_; }

private:
    struct HeldLine {
        size_t begin = 0;  // in page_
        size_t size = 0;
        LineRule rule = LineRule::AsItStands;
        ProjectPoint project;  // of a coordinate row
    };
    void WritePage();

    ProjectFrame frame_;
    ListingPageCheck pages_;
    long lineNumber_ = 0;  // of the last line taken, from 1
    LinePlace place_ = LinePlace::Text;
    bool anyTable_ = false;  // a line stood in a table with X and Y columns
    bool anyRow_ = false;    // a coordinate row was taken
    std::string expanded_;   // the last line taken, its tabs expanded
    std::string page_;       // the lines of the page held, one after another
    std::vector<HeldLine> held_;
    BlockWidths widths_;  // of the page held
    std::string out_;
};

}  // namespace quillon::converters::projcoord
