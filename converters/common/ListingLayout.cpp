/*
 * Reads a geometry listing by fixed columns. Row fields are cut out by their first column and
 * width, and each line kind is recognised by text placed at known columns. Numbers count as read
 * only in the listed decimal form. Heading lines give the variant, page number and run time. Point
 * labels on longitudinal rows change the points per span, and error texts name a row by its point
 * name and station.
 */
#include "converters/common/ListingLayout.hpp"

#include <algorithm>

#include "converters/common/NumberText.hpp"
#include "converters/common/TextRoutines.hpp"
#include "fixedform/FieldReader.hpp"

namespace quillon::converters::listing {

namespace ff = quillon::fixedform;

namespace {

std::string Columns(std::string_view line, layout::Field field) {
    return ff::Columns(line, field.first, field.width);
}

// True when the line holds the text at its column.
bool HoldsAt(std::string_view line, layout::PlacedText placed) {
    return ff::ColumnsAre(line, placed.first, placed.text);
}

}  // namespace

std::string FieldText(std::string_view row, RowField field) {
    return ff::Columns(row, field.first, field.width);
}

bool EndsAsListed(std::string_view text) {
    const size_t decimals = static_cast<size_t>(kListedDecimals);
    // The text must end in "." and exactly kListedDecimals digits. With 3 decimals, "-12.500"
    // passes while "12.5" and "12" fail.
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
    // A blank field returns the default-built ListedNumber, kept apart from an unreadable one.
    if (ff::IsBlank(text)) return {};
    // ReadDecimalText is reached only for text in listed form, so a value with the wrong number of
    // decimals counts as unreadable.
    std::optional<double> value = EndsAsListed(text) ? ReadDecimalText(text) : std::nullopt;
    if (!value) return {ListedNumber::State::Unreadable, 0.0};
    return {ListedNumber::State::Read, *value};
}

std::string RowName(std::string_view row) { return Trim(FieldText(row, kPointName)); }

std::string RowPlace(std::string_view row) {
    return RowName(row) + " at " + Trim(FieldText(row, kStation));
}

std::string CannotBeRead(RowField field, std::string_view row) {
    const std::string_view caption = field.caption.text;
    // Said letter by letter, X begins with a vowel.
    const bool vowel = caption == "X" || caption.find_first_of("AEIOU") == 0;
    return std::string(vowel ? "has an " : "has a ") + std::string(caption) +
           " that cannot be read at " + RowPlace(row);
}

bool HeaderHoldsCaption(std::string_view header, RowField field) {
    return HoldsAt(header, field.caption);
}

layout::ListingVariant HeadingVariant(std::string_view heading) {
    return layout::VariantOfVersionText(Columns(heading, layout::heading_line::kVersion));
}

bool IsLongitudinalHeader(std::string_view line) {
    return HoldsAt(line, {kLongitudinalHeader, layout::longitudinal_header::kName.first});
}

bool IsLongitudinalTitle(std::string_view line) {
    return HoldsAt(line, layout::line_title::kFinishedGrade);
}

bool IsBentLineTableHeading(std::string_view line) {
    return HoldsAt(line, layout::bent_line_heading::kIntersectionPoint);
}

bool IsBentLineGroupTitle(std::string_view line) {
    return HoldsAt(line, layout::group_title::kMarker);
}

bool IsErrorBoxLine(std::string_view line) {
    return HoldsAt(line, layout::error_box::kLeft) && HoldsAt(line, layout::error_box::kRight);
}

bool HoldsStationText(std::string_view line) {
    const ff::ColumnsText columns(line, kStation.first, kStation.width);
    std::string_view text = columns.view();
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    // After leading blanks, the accepted form is an optional "-", digits, "+", digits, ".", digits
    // and nothing more. "12+34.56" and "-0+05.0" pass, while "12+34" and an all-blank field fail.
    size_t at = text.starts_with('-') ? 1 : 0;
    // Advances the shared index past a run of digits and reports whether at least one was found.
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
    namespace h = layout::heading_line;
    // A missing page label, a blank page field or a number ReadInteger rejects each gives nothing.
    if (!HoldsAt(heading, h::kPageLabel) ||
        ff::IsBlank(ff::ColumnsText(heading, h::kPageNumber.first, h::kPageNumber.width).view()))
        return std::nullopt;
    const auto number =
        ff::ReadInteger(heading, h::kPageNumber.first, h::kPageNumber.width, ff::Blanks::Ignored);
    return number.ok() ? std::optional<int>(number.value) : std::nullopt;
}

std::string HeadingRunTime(std::string_view heading) {
    return Columns(heading, layout::heading_line::kRunTime);
}

namespace {

namespace label = layout::point_label;
// The columns of a point label's letter and of the "-" after it.
constexpr int kLabelLetterColumn = layout::longitudinal_row::kName.first + label::kIndent;
constexpr int kLabelSeparatorColumn = kLabelLetterColumn + 1;

}  // namespace

bool IsFractionalPointRow(std::string_view row) {
    const int first = layout::longitudinal_row::kName.first;
    // The row needs kIndent blanks at the start of the name field, then a letter, then the
    // separator, and the letter must be one of the four label kinds.
    if (!ff::ColumnsAre(row, first, std::string(static_cast<size_t>(label::kIndent), ' ')) ||
        !ff::ColumnsAre(row, kLabelSeparatorColumn, std::string_view(&label::kSeparator, 1)))
        return false;
    const size_t at = static_cast<size_t>(kLabelLetterColumn - 1);
    // A row too short to reach the letter column is taken to have a blank there rather than being
    // indexed past its end.
    const char letter = row.size() > at ? row[at] : ' ';
    return letter == label::kEqualParts || letter == label::kFromLineBefore ||
           letter == label::kFromBent || letter == label::kFromNextBent;
}

int PointsPerSpanAfter(std::string_view row, int pointsPerSpan) {
    const ff::ColumnsText columns(row, kLabelSeparatorColumn, 3);  // after the letter
    const std::string_view number = columns.view();
    // "-19" always gives 20, and "-9 " gives 10 unless the count is already 20. Anything else
    // keeps the count, so after "-9 " a count of 20 stays 20.
    if (number == "-19") return 20;
    if (number == "-9 " && pointsPerSpan != 20) return 10;
    return pointsPerSpan;
}

}  // namespace quillon::converters::listing
