// The page structure of a geometry listing, checked line by line as a reader
// goes through it: a listing damaged after the engine wrote it (a page lost,
// cut or pasted in from another run, a heading or title deleted, a line
// edited into something the engine never writes) is refused, not read as if
// whole.
//
// The engine writes every page alike: the title block, whose first line holds
// "State  of  Vandemor", and the heading line ("STRUCTURE ID:") five lines
// below it, which carries the run's date and time and the page number. On a
// longitudinal table page the title stands two lines below the heading line
// and the column header two lines below the title; the rows follow to the
// end of the page. The check refuses:
// - a title block whose heading line is not at its place, and a heading line
//   that stands in no title block;
// - a page whose number does not follow the page before (a page lost or
//   pasted in), or whose heading carries another date and time than the
//   listing's first page (a page of another run);
// - a longitudinal column header anywhere but at its place on a page;
// - among a table's rows, a longitudinal title, or a non-blank line of no
//   kind the engine writes there: a row holds a station text in the station
//   columns; a group title of the bent-line table and the lines of an engine
//   message box are the other kinds.
// Lines are taken as read, their tabs expanded (fixedform::ExpandTabs).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillon::converters {

class ListingPageCheck {
public:
    // Takes the next line of the listing: nothing, or what is damaged, naming
    // the line (from 1) and its page ("line 229 on page 6 is a table title
    // among the rows of a table").
    std::optional<std::string> Take(std::string_view line);
    // True when the line last taken opens a title block (holds the page
    // marker), so that a reader need not look for it again.
    bool OpenedTitleBlock() const { return openedTitleBlock_; }

private:
    std::string Where() const;  // "line 229 on page 6"

    long line_ = 0;
    std::optional<long> titleBlockLine_;  // the first title-block line of a page being opened
    long headingLine_ = 0;                // of the current page; 0 before the first
    std::optional<int> page_;             // the current page's number, when it reads
    std::optional<std::string> runTime_;  // the date and time of the first page
    bool inRows_ = false;                 // below a longitudinal column header
    bool openedTitleBlock_ = false;       // by the line last taken
};

}  // namespace quillon::converters
