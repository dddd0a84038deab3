#include "converters/common/ListingLayout.hpp"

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
    const std::string text = FieldText(row, field);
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
    return ff::Columns(header, caption.first, static_cast<int>(caption.text.size())) ==
           caption.text;
}

engine::LengthUnit HeadingUnit(std::string_view heading) {
    const std::string_view metric = engine::VersionText(engine::EngineVariant::Metric);
    return ff::Columns(heading, kVersionColumn, static_cast<int>(metric.size())) == metric
               ? engine::LengthUnit::Metres
               : engine::LengthUnit::Feet;
}

bool IsLongitudinalHeader(std::string_view line) {
    return ff::Columns(line, 2, static_cast<int>(kLongitudinalHeader.size())) ==
           kLongitudinalHeader;
}

bool IsLongitudinalTitle(std::string_view line) {
    return ff::Columns(line, 119, 15) == " FINISHED GRADE";
}

bool IsBentLineTableHeading(std::string_view line) {
    return ff::Columns(line, 27, static_cast<int>(kBentLineTableMarker.size())) ==
           kBentLineTableMarker;
}

bool IsBentLineGroupTitle(std::string_view line) { return ff::Columns(line, 26, 8) == "  LINE *"; }

bool IsErrorBoxLine(std::string_view line) {
    return ff::Columns(line, 26, 5) == "ERROR" && ff::Columns(line, 96, 5) == "ERROR";
}

bool HoldsStationText(std::string_view line) {
    const std::string text = LeftTrim(FieldText(line, kStation));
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
    if (ff::Columns(heading, 126, 4) != "PAGE" || ff::IsBlank(ff::Columns(heading, 130, 4)))
        return std::nullopt;
    const auto number = ff::ReadInteger(heading, 130, 4, ff::Blanks::Ignored);
    return number.ok() ? std::optional<int>(number.value) : std::nullopt;
}

std::string HeadingRunTime(std::string_view heading) { return ff::Columns(heading, 91, 16); }

bool IsFractionalPointRow(std::string_view row) {
    if (ff::Columns(row, 2, 4) != "    " || ff::Columns(row, 7, 1) != "-") return false;
    const std::string letter = ff::Columns(row, 6, 1);
    return letter == "F" || letter == "X" || letter == "D" || letter == "E";
}

int PointsPerSpanAfter(std::string_view row, int pointsPerSpan) {
    const std::string number = ff::Columns(row, 7, 3);  // right after the letter
    if (number == "-19") return 20;
    if (number == "-9 " && pointsPerSpan != 20) return 10;
    return pointsPerSpan;
}

}  // namespace quillon::converters::listing
