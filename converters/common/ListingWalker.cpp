/*
 * Walks a listing page by page and hands back WalkEvents: a table opened, each non-empty row of a
 * taken table, the end, or an abort. Next drives a state machine: Searching until the first
 * longitudinal table page, InTable or BetweenTables while pages of that line set go on,
 * AfterLineSet once a page is no longitudinal table, and Finished, which repeats the last event.
 * Every line passes through ReadLine, which expands tabs and feeds the page check and, before the
 * first table opens, the table-end tracker; damage found there stops reading and turns the
 * finishing event into an abort.
 */
#include "converters/common/ListingWalker.hpp"

#include "converters/common/ListingLayout.hpp"
#include "converters/common/TextRoutines.hpp"
#include "fixedform/FieldReader.hpp"
#include "fixedform/TextLines.hpp"

namespace quillon::converters {

namespace ff = quillon::fixedform;

namespace {

// The structure key is the trimmed heading line's characters kKeyFirst through kKeyLast, counted
// from 1; kKeyLast also caps the text TrimmedStructureLine keeps.
constexpr size_t kKeyFirst = 16;       // characters of the trimmed heading line
constexpr size_t kKeyLast = 43;        // that make the structure key
constexpr size_t kNameWidth = 32;      // of a table's name
constexpr size_t kShortestTitle = 41;  // a shorter line is no table title
constexpr int kContinuationColumn = listing::layout::line_title::kContinued.first;

const char* const kSkipRecEnd = "Unexpected end of file found at skipRec(), aborting process.";
const char* const kSeekEnd = "Unexpected end of file found at seekStructure(), aborting process.";

bool Holds(std::string_view line, std::string_view text) {
    return line.find(text) != std::string_view::npos;
}

// The page number of a heading line as the messages name it, or empty.
std::string PageText(std::string_view heading) {
    const std::optional<int> number = listing::HeadingPageNumber(heading);
    return number ? std::to_string(*number) : "";
}

}  // namespace

// Leading blanks go first, so the cut at kKeyLast counts from the heading's first printed
// character; messages quote this text.
std::string TrimmedStructureLine(std::string_view line) {
    std::string trimmed = LeftTrim(line);
    if (trimmed.size() > kKeyLast) trimmed.resize(kKeyLast);
    return RightTrim(trimmed);
}

// A trimmed line shorter than kKeyFirst gives an empty key; one of 30 characters gives characters
// 16 to 30, the substring from index 15.
std::string StructureKey(std::string_view line) {
    std::string trimmed = TrimmedStructureLine(line);
    return trimmed.size() < kKeyFirst ? "" : trimmed.substr(kKeyFirst - 1);
}

// Only the columns before the continuation marker are taken, so the marker is no part of the name
// compared with the table before.
std::string ContinuedName(std::string_view title) {
    return TableName(ff::Columns(title, 1, kContinuationColumn - 1));
}

std::string TableName(std::string_view title) {
    std::string name = LeftTrim(title);
    if (name.size() > kNameWidth) name.resize(kNameWidth);
    return RightTrim(name);
}

ListingWalker::ListingWalker(std::string_view listing, ListingWalkOptions options,
                             std::ostream& console)
    : listing_(listing), options_(std::move(options)), console_(console) {}

// Once damage is found nothing more is read, so every caller sees end of file and Finish turns its
// event into the damage abort. A line with tabs is expanded into storage the walker keeps, and
// line_ views that copy.
bool ListingWalker::ReadLine() {
    if (damage_ || !ff::NextTextLine(listing_, next_, line_)) return false;
    if (line_.find('\t') != std::string_view::npos) {
        expanded_.push_back(ff::ExpandTabs(line_));
        line_ = expanded_.back();
    }
    ++linesRead_;
    damage_ = pageCheck_.Take(line_);
    // The table-end tracker learns bent lines and limits only from lines before the first table
    // opens, and never from a damaged line.
    if (tablesOpened_ == 0 && !damage_) tableEnd_.Take(line_);
    return !damage_;
}

ListingWalker::Step ListingWalker::SeekStructure() {
    while (ReadLine()) {
        if (Holds(line_, listing::kStructureMarker)) return Step::Found;
        if (options_.progressDots) console_ << '.';
    }
    return Step::EndOfFile;
}

// Records this page's key and unit variant even when they differ from those kept, so refusals can
// name them; true when the key matches.
bool ListingWalker::CheckStructure() {
    pageKey_ = StructureKey(line_);
    pageVariant_ = listing::HeadingVariant(line_);
    return pageKey_ == key_;
}

// Moves line_ on by count lines; on a page, two steps go from the heading line to the title and
// two more to the column header.
ListingWalker::Step ListingWalker::SkipRec(int count) {
    for (int i = 0; i < count; ++i) {
        if (!ReadLine()) return Step::EndOfFile;
        if (options_.progressDots) console_ << '.';
    }
    return Step::Found;
}

// Only a title that does not continue sets lineName_, so a continued page keeps the name of the
// table it must continue.
bool ListingWalker::IsContinuation() {
    if (ff::Columns(line_, kContinuationColumn,
                    static_cast<int>(listing::kContinuationMarker.size())) ==
        listing::kContinuationMarker)
        return true;
    lineName_ = TableName(line_);
    return false;
}

WalkEvent ListingWalker::Finish(WalkEvent event) {
    // A damaged listing ends the walk at the damage, whatever the walk was
    // about to do at what looks like the end of the file.
    if (damage_)
        event = {WalkEvent::Kind::Abort,
                 "Bridge file " + options_.listingName + " is damaged: " + *damage_ +
                     ", aborting process",
                 -1,
                 {}};
    state_ = State::Finished;
    final_ = event;
    return event;
}

WalkEvent ListingWalker::AbortWith(std::string message) {
    return Finish({WalkEvent::Kind::Abort, std::move(message), -1, {}});
}

std::optional<WalkEvent> ListingWalker::ReachHeading() {
    if (SeekStructure() == Step::Found) return std::nullopt;
    if (options_.endAtSeekAborts) return AbortWith(kSeekEnd);
    return Finish({WalkEvent::Kind::End, "", -1, {}});
}

WalkEvent ListingWalker::OpenTable() {
    table_ = tablesOpened_++;
    state_ = State::InTable;
    return {WalkEvent::Kind::TableOpened, lineName_, table_, {}};
}

WalkEvent ListingWalker::RefuseOtherContinuation(const std::string& name, const std::string& page) {
    return AbortWith("Bridge file " + options_.listingName + " is damaged: " +
                     (page.empty() ? std::string("a page") : "page " + page) + " continues '" +
                     name + "', the table before it is '" + lineName_ + "', aborting process");
}

WalkEvent ListingWalker::RefuseOtherUnit(const std::string& page) {
    auto name = [](quillon::listing::ListingVariant variant) {
        return ListsMetres(variant) ? "metres" : "feet";
    };
    return AbortWith("Bridge file " + options_.listingName + " mixes metric and English pages: " +
                     (page.empty() ? std::string("a table page") : "page " + page) + " is in " +
                     name(pageVariant_) + ", the tables began in " + name(variant_) +
                     ", aborting process");
}

std::optional<WalkEvent> ListingWalker::RefuseMovedColumns(const std::string& page) {
    for (const listing::RowField& field : options_.fieldsRead) {
        if (listing::HeaderHoldsCaption(line_, field)) continue;
        const listing::Caption& caption = field.caption;
        // The columns named in the message: a caption of 9 characters at column 50 gives columns
        // 50-58.
        const int last = caption.first + static_cast<int>(caption.text.size()) - 1;
        return AbortWith("Bridge file " + options_.listingName +
                         " is not laid out as a geometry listing: the column header" +
                         (page.empty() ? "" : " on page " + page) + " has no " +
                         std::string(caption.text) + " in columns " +
                         std::to_string(caption.first) + "-" + std::to_string(last) +
                         ", aborting process");
    }
    return std::nullopt;
}

// Before any table, a page opens nothing when its title line is a bent-line table heading, shorter
// than kShortestTitle, a continuation or a table not taken, or when its header line is no
// longitudinal header; Next then seeks the next heading.
std::optional<WalkEvent> ListingWalker::SearchPage() {
    if (std::optional<WalkEvent> end = ReachHeading()) return end;
    // No key is kept yet: pages before the first table are not compared.
    CheckStructure();
    const std::string page = PageText(line_);
    if (SkipRec(2) != Step::Found) return AbortWith(kSkipRecEnd);
    if (listing::IsBentLineTableHeading(line_) || line_.size() < kShortestTitle || IsContinuation())
        return std::nullopt;
    if (options_.takesTable && !options_.takesTable(lineName_)) return std::nullopt;
    if (SkipRec(2) != Step::Found) return AbortWith(kSkipRecEnd);
    if (!listing::IsLongitudinalHeader(line_)) return std::nullopt;
    if (std::optional<WalkEvent> refused = RefuseMovedColumns(page)) return refused;
    // Key and variant are kept only here, so the first table's page fixes the structure and unit
    // that every later table page must match.
    key_ = pageKey_;
    variant_ = pageVariant_;
    return OpenTable();
}

WalkEvent ListingWalker::RefuseLineSet(bool sameStructure, const std::string& heading,
                                       const std::string& page) {
    if (sameStructure)
        return AbortWith("Found a second line set" + (page.empty() ? "" : " on page " + page) +
                         "; only one line set can be read, aborting process");
    return AbortWith("Current structure is '" + key_ + "', found = '" + heading +
                     ", aborting process'");
}

// Checks run in this order: a page that is no longitudinal table ends the line set before its
// structure is compared, so another structure's pages after the tables are not refused here.
std::optional<WalkEvent> ListingWalker::WalkPage() {
    if (std::optional<WalkEvent> end = ReachHeading()) return end;
    const bool sameStructure = CheckStructure();
    const std::string heading = TrimmedStructureLine(line_);
    const std::string page = PageText(line_);
    if (SkipRec(2) != Step::Found) return AbortWith(kSkipRecEnd);
    if (listing::IsBentLineTableHeading(line_)) return RefuseLineSet(sameStructure, heading, page);
    // A page that is no longitudinal table (the roadway approaches, the
    // layout pages of a next line set, a next Problem) ends the tables of
    // the line set.
    if (line_.size() < kShortestTitle) return EndLineSet();
    const bool continued = IsContinuation();
    const std::string continuedName = continued ? ContinuedName(line_) : "";
    if (SkipRec(2) != Step::Found) return AbortWith(kSkipRecEnd);
    if (!listing::IsLongitudinalHeader(line_)) return EndLineSet();
    if (!sameStructure) return RefuseLineSet(sameStructure, heading, page);
    if (pageVariant_ != variant_) return RefuseOtherUnit(page);
    if (std::optional<WalkEvent> refused = RefuseMovedColumns(page)) return refused;
    if (continued) {
        // The table of the page before goes on (or stays closed): the page
        // must continue that table, not another one.
        if (continuedName != lineName_) return RefuseOtherContinuation(continuedName, page);
        return std::nullopt;
    }
    // A table not taken leaves the walker BetweenTables: its rows are passed over, with dots when
    // asked, until the next page.
    if (options_.takesTable && !options_.takesTable(lineName_)) {
        state_ = State::BetweenTables;
        return std::nullopt;
    }
    return OpenTable();
}

std::optional<WalkEvent> ListingWalker::EndLineSet() {
    state_ = State::AfterLineSet;
    return std::nullopt;
}

std::optional<WalkEvent> ListingWalker::PageAfterLineSet() {
    // The heading line is sought rather than the title block's first line:
    // a short page passed over cannot hide the page after it.
    if (SeekStructure() != Step::Found) return Finish({WalkEvent::Kind::End, "", -1, {}});
    const bool sameStructure = CheckStructure();
    const std::string heading = TrimmedStructureLine(line_);
    const std::string page = PageText(line_);
    if (SkipRec(2) != Step::Found) return AbortWith(kSkipRecEnd);
    if (listing::IsBentLineTableHeading(line_)) return RefuseLineSet(sameStructure, heading, page);
    // A short title line, or a page without a longitudinal header, is passed over; only a
    // bent-line table or a line table page refuses.
    if (line_.size() < kShortestTitle) return std::nullopt;
    if (SkipRec(2) != Step::Found) return AbortWith(kSkipRecEnd);
    if (listing::IsLongitudinalHeader(line_)) return RefuseLineSet(sameStructure, heading, page);
    return std::nullopt;
}

WalkEvent ListingWalker::Next() {
    if (state_ == State::Finished) return final_;
    for (;;) {
        if (state_ == State::Searching) {
            if (std::optional<WalkEvent> event = SearchPage()) return *event;
            continue;
        }
        if (state_ == State::AfterLineSet) {
            if (std::optional<WalkEvent> event = PageAfterLineSet()) return *event;
            continue;
        }
        // endedInTable_ records whether the file ended while the rows of a taken table were being
        // read.
        if (!ReadLine()) {
            endedInTable_ = state_ == State::InTable;
            return Finish({WalkEvent::Kind::End, "", -1, {}});
        }
        // A page marker among rows hands the page to WalkPage, which reads past its heading, title
        // and header, so they are never given as rows.
        if (pageCheck_.OpenedTitleBlock()) {
            if (std::optional<WalkEvent> event = WalkPage()) return *event;
            continue;
        }
        if (state_ == State::InTable) {
            // Empty lines are dropped; each row event carries the table's number and the line as
            // read.
            if (!line_.empty()) return {WalkEvent::Kind::Row, "", table_, line_};
        } else if (options_.progressDots) {
            console_ << '.';  // a line passed over
        }
    }
}

}  // namespace quillon::converters
