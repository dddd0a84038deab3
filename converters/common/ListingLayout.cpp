#include "converters/common/ListingLayout.hpp"

#include <algorithm>

#include "converters/common/NumberText.hpp"
#include "converters/common/TextRoutines.hpp"
#include "engine/run/EngineVariant.hpp"
#include "fixedform/FieldReader.hpp"

namespace quillon::converters::listing {

namespace ff = quillon::fixedform;

std::string FieldText(std::string_view row, RowField field) {
    return ff::Columns(row, field.first, field.width);
}

bool EndsAsListed(std::string_view text) {
    const size_t decimals = static_cast<size_t>(kListedDecimals);
    if (text.size() < decimals + 1) return false;
    const std::string_view end = text.substr(text.size() - decimals - 1);
    if (end[0] != '.') return false;
    for (char c : end.substr(1))
        if (c < '0' || c > '9') return false;
    return true;
}

ListedNumber ReadListedNumber(std::string_view row, RowField field) {
    const ff::ColumnsText columns(row, field.first, field.width);
    const std::string_view text = columns.view();
    if (ff::IsBlank(text)) return {};
    std::optional<double> value = EndsAsListed(text) ? ReadDecimalText(text) : std::nullopt;
    if (!value) return {ListedNumber::State::Unreadable, 0.0};
    return {ListedNumber::State::Read, *value};
}

std::string RowPlace(std::string_view row) {
    const auto trimmed = [](const std::string& text) { return RightTrim(LeftTrim(text)); };
    return trimmed(FieldText(row, kPointName)) + " at " + trimmed(FieldText(row, kStation));
}

std::string CannotBeRead(RowField field, std::string_view row) {
    const std::string_view caption = field.caption.text;
    // Said letter by letter, X begins with a vowel.
    const bool vowel = caption == "X" || caption.find_first_of("AEIOU") == 0;
    return std::string(vowel ? "has an " : "has a ") + std::string(caption) +
           " that cannot be read at " + RowPlace(row);
}

bool HeaderHoldsCaption(std::string_view header, RowField field) {
    const Caption& caption = field.caption;
    return ff::ColumnsAre(header, caption.first, caption.text);
}

engine::LengthUnit HeadingUnit(std::string_view heading) {
    const std::string_view metric = engine::VersionText(engine::EngineVariant::Metric);
    return ff::ColumnsAre(heading, kVersionColumn, metric) ? engine::LengthUnit::Metres
                                                           : engine::LengthUnit::Feet;
}

bool IsLongitudinalHeader(std::string_view line) {
    return ff::ColumnsAre(line, 2, kLongitudinalHeader);
}

bool IsLongitudinalTitle(std::string_view line) {
    return ff::ColumnsAre(line, 119, " FINISHED GRADE");
}

bool IsBentLineTableHeading(std::string_view line) {
    return ff::ColumnsAre(line, 27, kBentLineTableMarker);
}

bool IsBentLineGroupTitle(std::string_view line) { return ff::ColumnsAre(line, 26, "  LINE *"); }

bool IsErrorBoxLine(std::string_view line) {
    return ff::ColumnsAre(line, 26, "ERROR") && ff::ColumnsAre(line, 96, "ERROR");
}

bool HoldsStationText(std::string_view line) {
    const ff::ColumnsText columns(line, kStation.first, kStation.width);
    std::string_view text = columns.view();
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    size_t at = text.starts_with('-') ? 1 : 0;
    const auto digits = [&] {
        const size_t first = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        return at > first;
    };
    if (!digits() || at >= text.size() || text[at++] != '+') return false;
    if (!digits() || at >= text.size() || text[at++] != '.') return false;
    return digits() && at == text.size();
}

std::optional<int> HeadingPageNumber(std::string_view heading) {
    if (!ff::ColumnsAre(heading, 126, "PAGE") || ff::IsBlank(ff::Columns(heading, 130, 4)))
        return std::nullopt;
    const auto number = ff::ReadInteger(heading, 130, 4, ff::Blanks::Ignored);
    return number.ok() ? std::optional<int>(number.value) : std::nullopt;
}

std::string HeadingRunTime(std::string_view heading) { return ff::Columns(heading, 91, 16); }

bool IsFractionalPointRow(std::string_view row) {
    if (!ff::ColumnsAre(row, 2, "    ") || !ff::ColumnsAre(row, 7, "-")) return false;
    const char letter = row.size() >= 6 ? row[5] : ' ';
    return letter == 'F' || letter == 'X' || letter == 'D' || letter == 'E';
}

int PointsPerSpanAfter(std::string_view row, int pointsPerSpan) {
    const std::string number = ff::Columns(row, 7, 3);  // right after the letter
    if (number == "-19") return 20;
    if (number == "-9 " && pointsPerSpan != 20) return 10;
    return pointsPerSpan;
}

}  // namespace quillon::converters::listing
