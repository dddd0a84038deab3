// The walk of a geometry listing that the listing readers share: page by page
// to the longitudinal line tables of one line set, handing on the rows of the
// tables the reader takes.
//
// A page opens with the title block (its first line holds "State  of
// Vandemor") and the heading line ("STRUCTURE ID:"). On a table page an
// empty line and the table's title follow, then an empty line, the column
// header and an empty line, then the rows. The walk:
//
//   SeekStructure   reads lines up to the heading line;
//   CheckStructure  takes the page's structure key (the structure ID and the
//                   section number) and compares it with the key kept;
//   SkipRec 2       reaches the title;
//   IsContinuation  tells a continued table ("(CONT)") from a new one, whose
//                   name it takes;
//   SkipRec 2       reaches the column header.
//
// Page rules:
// - Until the first table is opened (searching), pages are passed over: the
//   placeholder pages before the first structure, the bent-line intersection
//   table with its continuation pages, and every table that the reader does
//   not take or whose header is not the longitudinal header. A continued
//   table ("(CONT)") never opens a table.
// - The page of the first table opened gives the structure key; earlier pages
//   are not compared.
// - A "(CONT)" page goes on with the table of the page before. A new table
//   that the reader takes opens the next table; one that it does not take
//   closes the table open, and the next table taken opens the next one. The
//   first page that is no longitudinal table (the roadway approaches, the
//   layout pages of a next line set, a next Problem) ends the tables of the
//   line set.
// - The listing is read to its end: a page that opens a line set after the
//   first one (a bent-line intersection table, or a longitudinal table of
//   another key or after the line set's tables) ends the walk with "Found a
//   second line set" when it carries the structure key kept, else (another
//   structure, or a later Problem of it) with "Current structure is". Any
//   other page is passed over, whatever its key: a later Problem that lists
//   no line set (the blank description and box the engine lists for the
//   blank cards a deck ends in, or only error boxes) holds nothing a reader
//   would convert.
// - The page of the first table opened also gives the listing's unit: a
//   heading line that carries QlMetr's version text marks metres, any other
//   feet. A later table page in the other unit ends the walk: the rows of
//   one listing are read in one unit.
// - Every longitudinal column header the walk reads must hold the captions
//   of the fields the reader reads in their columns; a listing whose columns
//   were moved is refused.
//
// - Every line read has its tabs expanded (fixedform::ExpandTabs) and goes
//   through ListingPageCheck: a listing whose page structure is damaged (a
//   heading lost, a page lost or from another run, a title or column header
//   among rows, a line of no known kind in a table) ends the walk with
//   "Bridge file … is damaged: line 229 on page 6 is a table title among the
//   rows of a table, aborting process". A "(CONT)" page must continue the
//   table of the page before by its name.
//
// Both readers walk with it; their differences are its options (Ql2Cmb:
// takesTable, and the fields it reads; QlStFi: progressDots, endAtSeekAborts
// and the fields it reads).
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "converters/common/ListingLayout.hpp"
#include "converters/common/ListingPageCheck.hpp"
#include "converters/common/ListingTableEnd.hpp"

namespace quillon::converters {

struct ListingWalkOptions {
    // Which longitudinal tables the reader takes, by name. Empty: every one.
    std::function<bool(std::string_view name)> takesTable;
    // One "." on the console for every line that SkipRec reads and every line
    // that SeekStructure passes over.
    bool progressDots = false;
    // The end of the file while SeekStructure looks for a heading line ends
    // the walk with "Unexpected end of file found at SeekStructure(),
    // aborting process."; without it the walk ends there (the table open
    // closes).
    bool endAtSeekAborts = false;
    // The fields of a row the reader reads: their captions must stand in
    // their columns of every longitudinal column header.
    std::vector<listing::RowField> fieldsRead;
    // The listing's name, for the message that refuses its columns.
    std::string listingName;
};

struct WalkEvent {
    enum class Kind {
        TableOpened,  // text: the table's name; table: its index
        Row,          // row: the line (not empty) as read; table: the table it belongs to
        End,          // the end of the file: every table is closed
        Abort,        // text: the message; the run ends with the abort status
    };
    Kind kind = Kind::End;
    std::string text;
    int table = -1;  // tables count from 0 in listing order
    // A view of the listing's text (or of the line with its tabs expanded),
    // valid as long as the walker and the text it walks.
    std::string_view row;
};

class ListingWalker {
public:
    // `listing`: the listing's text read whole; it outlives the walker.
    ListingWalker(std::string_view listing, ListingWalkOptions options, std::ostream& console);

    // The next table opened, row of a table taken, the end or an abort.
    // After End or Abort every call gives the same event again.
    WalkEvent Next();

    int TablesOpened() const { return tablesOpened_; }
    // The build that wrote the tables, and so the unit of their lengths and
    // elevations (English, feet, until a table is opened).
    quillon::listing::ListingVariant Variant() const { return variant_; }
    long LinesRead() const { return linesRead_; }
    // True when the walk ended at a damaged page structure (ListingPageCheck).
    bool Damaged() const { return damage_.has_value(); }
    // True when the walk ended (End) at the end of the file inside a table:
    // TableEnd() tells whether that table may be whole.
    bool EndedInTable() const { return endedInTable_; }
    // What the pages before the first table tell of where a table ends.
    const ListingTableEnd& TableEnd() const { return tableEnd_; }

private:
    enum class Step { Found, EndOfFile };
    // AfterLineSet: the tables of the line set have ended; the pages after
    // them are read for a second line set only.
    enum class State { Searching, InTable, BetweenTables, AfterLineSet, Finished };

    bool ReadLine();
    Step SeekStructure();
    // Takes the page's structure key; true when it is the key kept.
    bool CheckStructure();
    Step SkipRec(int count);
    bool IsContinuation();

    // The end of the walk when the file ends before the next heading line.
    std::optional<WalkEvent> ReachHeading();
    // A page after the first table (its title-block line read), or the next
    // page while searching: an event when the page opens a table or ends the
    // walk; nothing when rows (or the next page) follow.
    std::optional<WalkEvent> WalkPage();
    std::optional<WalkEvent> SearchPage();
    // A page after the line set's tables: passed over unless it opens a
    // line set, which is refused.
    std::optional<WalkEvent> PageAfterLineSet();
    std::optional<WalkEvent> EndLineSet();
    // The refusal of a page that opens a line set after the first one: a
    // second line set of the structure, or a line set of another structure
    // or Problem (`heading`: the page's trimmed heading line).
    WalkEvent RefuseLineSet(bool sameStructure, const std::string& heading,
                            const std::string& page);
    // The refusal of a "(CONT)" page whose title names another table than
    // the one it would continue.
    WalkEvent RefuseOtherContinuation(const std::string& name, const std::string& page);
    // The refusal of a table page whose unit is not the tables' unit.
    WalkEvent RefuseOtherUnit(const std::string& page);
    // The refusal of a column header (line_) that lacks a caption of the
    // fields the reader reads; `page`: the page number, or empty.
    std::optional<WalkEvent> RefuseMovedColumns(const std::string& page);
    WalkEvent OpenTable();
    WalkEvent Finish(WalkEvent event);
    WalkEvent AbortWith(std::string message);

    std::string_view listing_;
    size_t next_ = 0;  // the first byte of the line after line_
    ListingWalkOptions options_;
    std::ostream& console_;
    State state_ = State::Searching;
    WalkEvent final_;
    std::string_view line_;  // the line last read: of listing_, or of expanded_
    // The lines read whose tabs were expanded, kept for the views of rows.
    std::deque<std::string> expanded_;
    std::string lineName_;  // the name IsContinuation took
    std::string key_;       // the structure key kept from the first table's page
    std::string pageKey_;   // the structure key of the current page
    // The build that wrote the first table's page, and the current page.
    quillon::listing::ListingVariant variant_ = quillon::listing::ListingVariant::English;
    quillon::listing::ListingVariant pageVariant_ = quillon::listing::ListingVariant::English;
    int table_ = -1;  // the table rows go to
    int tablesOpened_ = 0;
    long linesRead_ = 0;
    ListingPageCheck pageCheck_;         // every line read goes through it
    std::optional<std::string> damage_;  // what it found damaged; no line is read after
    ListingTableEnd tableEnd_;           // every line before the first table goes to it
    bool endedInTable_ = false;
};

// The heading line left-trimmed, cut after its 43rd character and
// right-trimmed: "STRUCTURE ID:", the structure ID and the section number.
std::string TrimmedStructureLine(std::string_view line);

// Characters 16 to 43 of the trimmed heading line: the structure ID and the
// section number (at most 28 characters).
std::string StructureKey(std::string_view line);

// The name in the title of a continuation page: the title before "(CONT)",
// trimmed as a table's name.
std::string ContinuedName(std::string_view title);

// A table's name from its title line: left-trimmed, cut to 32 characters and
// right-trimmed.
std::string TableName(std::string_view title);

}  // namespace quillon::converters
