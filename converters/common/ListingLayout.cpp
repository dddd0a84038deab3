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
