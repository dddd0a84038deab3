#include "converters/common/ListingTableEnd.hpp"

#include <algorithm>

#include "converters/common/ListingLayout.hpp"
#include "converters/common/NumberText.hpp"
#include "converters/common/TextRoutines.hpp"
#include "fixedform/FieldReader.hpp"
#include "listing/LimitsLayout.hpp"

namespace quillon::converters {

namespace ff = quillon::fixedform;

namespace {

constexpr std::string_view kLimitsHeading = listing::layout::limits_section::kTitle.text;
// The horizontal control's group title holds its first name text.
constexpr std::string_view kControlGroupName = listing::layout::group_title::kHorizontalControl[0];
constexpr listing::layout::Field kLimitBegin = listing::layout::limits_section::kBegin;
constexpr listing::layout::Field kLimitEnd = listing::layout::limits_section::kEnd;
constexpr listing::layout::Field kFractionalPoints =
    listing::layout::bent_line_row::kFractionalPoints;
// How far inside the limits of valid data (feet or metres, as listed) a bent
// line must lie for a line to be due to reach it: its crossing with a girder
// line is only estimated from the bent line's station.
constexpr double kLimitMargin = 1.0;

// A station text ("23+50.0000", "0+716.2814", "-0+12.5000") as one number
// that orders stations as they run; nothing when it is no station text.
std::optional<double> StationValue(std::string_view text) {
    std::string digits = Trim(text);
    const size_t plus = digits.find('+');
    if (plus == std::string::npos) return std::nullopt;
    digits.erase(plus, 1);
    return ReadDecimalText(digits);
}

// Whether the span after a bent line asks for fractional points: its text
// holds a spacing ("30.0000", "-30.0000") or a count of 2 or more ("10");
// a count of 1, "( * )" and "(   )" ask for none.
bool AsksForPoints(std::string_view text) {
    std::string number = Trim(text);
    number.erase(
        std::remove_if(number.begin(), number.end(), [](char c) { return c == '(' || c == ')'; }),
        number.end());
    number = Trim(number);
    const std::optional<double> value = ReadDecimalText(number);
    if (!value) return false;
    return number.find('.') != std::string::npos ? *value != 0.0 : *value >= 2.0;
}

// A bent line with a selection character (its text in parentheses) applies to
// some girder lines only.
bool AppliesToEveryLine(std::string_view text) { return text.find('(') == std::string_view::npos; }

}  // namespace

void ListingTableEnd::Take(std::string_view line) {
    if (limitsNext_) {
        limitsNext_ = false;
        begin_ = StationValue(ff::Columns(line, kLimitBegin.first, kLimitBegin.width));
        end_ = StationValue(ff::Columns(line, kLimitEnd.first, kLimitEnd.width));
        return;
    }
    if (line.starts_with(kLimitsHeading)) {
        limitsNext_ = true;
        return;
    }
    const bool controlName = line.find(kControlGroupName) != std::string_view::npos;
    if (listing::IsBentLineGroupTitle(line)) {
        inControlGroup_ = controlName;
        if (controlName) bentLines_.clear();  // a bent-line table begins
        return;
    }
    if (listing::IsLongitudinalTitle(line)) {
        inControlGroup_ = controlName;  // the group's continuation page, or a line table
        return;
    }
    if (!inControlGroup_ || !listing::HoldsStationText(line)) return;
    const std::optional<double> station = StationValue(listing::FieldText(line, listing::kStation));
    if (!station) return;
    bentLines_.push_back({listing::RowName(line), *station,
                          ff::Columns(line, kFractionalPoints.first, kFractionalPoints.width)});
}

std::optional<ListingTableEnd::BentLine> ListingTableEnd::NextBentLine(const BentLine& from,
                                                                       int step) const {
    std::optional<BentLine> next;
    for (const BentLine& bent : bentLines_) {
        const double ahead = (bent.station - from.station) * step;
        if (ahead > 0 && (!next || (bent.station - next->station) * step < 0)) next = bent;
    }
    return next;
}

bool ListingTableEnd::WithinLimits(double station) const {
    return *begin_ + kLimitMargin <= station && station <= *end_ - kLimitMargin;
}

std::optional<std::string> ListingTableEnd::CutShort(
    const std::vector<std::string_view>& rows) const {
    if (bentLines_.empty() || !begin_ || !end_) return std::nullopt;
    std::vector<std::string_view> points;
    for (std::string_view row : rows)
        if (listing::HoldsStationText(row)) points.push_back(row);
    if (points.empty()) {
        if (std::any_of(rows.begin(), rows.end(),
                        [](std::string_view row) { return listing::IsErrorBoxLine(row); }))
            return std::nullopt;  // the line's message box: it has no rows
        // A line has rows only where a bent line it crosses lies within the
        // limits of valid data; with none there, a table of no rows is whole.
        const bool rowDue =
            std::any_of(bentLines_.begin(), bentLines_.end(), [&](const BentLine& b) {
                return AppliesToEveryLine(b.fractionalPoints) && WithinLimits(b.station);
            });
        if (!rowDue) return std::nullopt;
        return std::string("ends before its first row");
    }
    // The last row that names a bent line of the group (one of that name).
    std::optional<BentLine> bent;
    size_t bentRow = 0;
    for (size_t i = points.size(); i-- > 0 && !bent;) {
        const std::string name = listing::RowName(points[i]);
        const auto named = [&](const BentLine& b) { return b.name == name; };
        if (std::count_if(bentLines_.begin(), bentLines_.end(), named) != 1) continue;
        bent = *std::find_if(bentLines_.begin(), bentLines_.end(), named);
        bentRow = i;
    }
    if (!bent) return std::nullopt;
    const auto stationOf = [](std::string_view row) {
        return StationValue(listing::FieldText(row, listing::kStation));
    };
    const std::optional<double> first = stationOf(points.front());
    const std::optional<double> last = stationOf(points.back());
    const std::optional<double> atBent = stationOf(points[bentRow]);
    if (!first || !last || !atBent) return std::nullopt;
    const int step = *last < *first ? -1 : 1;
    const std::optional<BentLine> next = NextBentLine(*bent, step);
    // The line crosses the next bent line about as far from the bent line's
    // own station as it crossed this one (a skew, an offset).
    if (!next || !WithinLimits(next->station + *atBent - bent->station)) return std::nullopt;
    const std::string span = "the span from " + bent->name + " to " + next->name;
    const bool nextApplies = AppliesToEveryLine(next->fractionalPoints);
    if (bentRow + 1 == points.size()) {
        const BentLine& spanStart = step > 0 ? *bent : *next;
        if (!nextApplies && !AsksForPoints(spanStart.fractionalPoints)) return std::nullopt;
        return "ends at " + listing::RowPlace(points.back()) + ", before " +
               (nextApplies ? "its row of " + next->name : "the fractional points of " + span);
    }
    if (!nextApplies) return std::nullopt;
    return "ends at " + listing::RowPlace(points.back()) + ", inside " + span;
}

}  // namespace quillon::converters
