/*
 * Checks a listing's page structure one line at a time: Take counts lines, keeps any pending title
 * block, the current page's heading line and number, the first page's run time and whether rows
 * follow a header, and returns the first damage found, naming its line and page. Lines must be
 * taken in order from the first.
 */
#include "converters/common/ListingPageCheck.hpp"

#include "converters/common/ListingLayout.hpp"
#include "converters/common/TextRoutines.hpp"
#include "fixedform/FieldReader.hpp"

namespace quillon::converters {

namespace ff = quillon::fixedform;

namespace {

bool Holds(std::string_view line, std::string_view text) {
    return line.find(text) != std::string_view::npos;
}

std::string PageName(std::optional<int> page) {
    return page ? "page " + std::to_string(*page) : std::string("a page without its number");
}

}  // namespace

std::string ListingPageCheck::Where() const {
    return "line " + std::to_string(line_) + " on " + PageName(page_);
}

std::optional<std::string> ListingPageCheck::Take(std::string_view line) {
    ++line_;
    openedTitleBlock_ = Holds(line, listing::kPageMarker);
    if (openedTitleBlock_) {
        // A second page marker while a heading is still due means that heading is missing; the
        // message names the marker that is still pending.
        if (titleBlockLine_)
            return "the page heading at line " + std::to_string(*titleBlockLine_) + " after " +
                   PageName(page_) + " has no STRUCTURE ID line";
        titleBlockLine_ = line_;
        inRows_ = false;
        return std::nullopt;
    }
    const bool headingPlace =
        titleBlockLine_ && line_ == *titleBlockLine_ + listing::kHeadingLineAfterMarker;
    if (headingPlace || Holds(line, listing::kStructureMarker)) {
        if (!Holds(line, listing::kStructureMarker))
            return "the page heading at line " + std::to_string(*titleBlockLine_) + " after " +
                   PageName(page_) + " has no STRUCTURE ID line";
        if (!headingPlace)
            return "line " + std::to_string(line_) + " after " + PageName(page_) +
                   " is a STRUCTURE ID line without its page heading";
        const std::optional<int> page = listing::HeadingPageNumber(line);
        const std::string runTime = listing::HeadingRunTime(line);
        const std::optional<int> before = page_;
        page_ = page;
        titleBlockLine_.reset();
        headingLine_ = line_;
        // Only two readable numbers in a row are compared: after page 6, page 7 passes and page 8
        // is refused.
        if (before && page && *page != *before + 1)
            return PageName(page) + " at line " + std::to_string(line_) + " follows " +
                   PageName(before) + ": its pages are not numbered one after another";
        if (!runTime_) runTime_ = runTime;
        if (runTime != *runTime_)
            return PageName(page) + " at line " + std::to_string(line_) +
                   " carries the run date and time '" + RightTrim(runTime) +
                   "', the listing's first page '" + RightTrim(*runTime_) +
                   "': it is a page of another run";
        return std::nullopt;
    }
    const long headerLine =
        headingLine_ + listing::kTitleAfterHeadingLine + listing::kHeaderAfterTitle;
    if (listing::IsLongitudinalHeader(line)) {
        // A header is refused before any page, off its line, or while a page's heading is still
        // due, even when the count matches.
        if (headingLine_ == 0 || line_ != headerLine || titleBlockLine_)
            return Where() + " is a column header " +
                   (inRows_ ? "among the rows of a table" : "out of its place");
        inRows_ = true;
        return std::nullopt;
    }
    if (!inRows_ || ff::IsBlank(line)) return std::nullopt;
    if (listing::IsLongitudinalTitle(line))
        return Where() + " is a table title among the rows of a table";
    if (listing::HoldsStationText(line) || listing::IsBentLineGroupTitle(line) ||
        listing::IsErrorBoxLine(line))
        return std::nullopt;
    return Where() + " is no row of its table";
}

}  // namespace quillon::converters
