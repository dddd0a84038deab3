/*
 * Turns one metric card into its English form, field by field. ConvertFields starts a record with
 * the card type text. For each CardField, in order, ConvertField takes the field's columns from
 * the card, applies the field's rule and writes the result at the field's first column. The first
 * fault ends the card with empty text. Copied and blank fields pass through unchanged. Other
 * fields are rewritten as they were read, converted from metres to feet or from millimetres to
 * inches, or formatted by size or to four decimals.
 */
#include "converters/m2e/FieldConversion.hpp"

#include <cmath>

#include "cards/CardFields.hpp"
#include "cards/CardLayouts.hpp"
#include "converters/m2e/MetricValues.hpp"
#include "fixedform/FieldReader.hpp"
#include "fixedform/ImpliedDecimal.hpp"
#include "fixedform/RecordWriter.hpp"
#include "units/LengthUnits.hpp"

namespace quillon::converters::m2e {

namespace ff = quillon::fixedform;

namespace {

// Holds either text to write or a fault; when there is a fault, the text is empty.
struct FieldOutput {
    std::string text;
    std::optional<FieldFault> fault;
};

FieldFault Fault(FieldFault::Kind kind, const CardField& field, std::string value) {
    return {kind, field.name, field.first, field.last, std::move(value)};
}

// Builds the value shown in a message. A negative value with whole "12", fraction "5" and unit
// "ft" gives "-12.5 ft"; an empty whole part is shown as "0".
std::string Shown(const ff::DecimalDigits& value, std::string_view unit) {
    std::string text = value.negative ? "-" : "";
    text += value.whole.empty() ? "0" : value.whole;
    if (!value.fraction.empty()) text += "." + value.fraction;
    return unit.empty() ? text : text + " " + std::string(unit);
}

FieldOutput TooWide(const CardField& field, const ff::DecimalDigits& value, std::string_view unit) {
    return {{}, Fault(FieldFault::Kind::TooWide, field, Shown(value, unit))};
}

// A value so large that its conversion leaves the range of numbers.
FieldOutput TooLarge(const CardField& field, std::string_view text) {
    return {{}, Fault(FieldFault::Kind::TooWide, field, "'" + std::string(text) + "'")};
}

FieldOutput NotANumber(const CardField& field, std::string_view text) {
    return {{}, Fault(FieldFault::Kind::NotANumber, field, "'" + std::string(text) + "'")};
}

// Reads the digits with the metric decimals and writes them again with the English width and
// decimals, without converting the unit.
FieldOutput AsRead(const CardField& field, const std::string& text) {
    auto read = ff::ReadFwdDigits(text, field.decimalsIn);
    if (!read.ok()) return {text, {}};  // not a number: the engine judges it
    auto written = ff::FormatImpliedDecimal(read.value, field.width, field.decimals);
    if (!written) return TooWide(field, read.value, "");
    return {*written, {}};
}

// A length in metres (or millimetres), converted to feet (or inches) and
// written "w,d".
FieldOutput Converted(const CardField& field, const std::string& text, bool millimetres) {
    // Blank columns inside the field count as zeros. Unlike AsRead, text that is not a number is a
    // fault here.
    auto read = ff::ReadFwd(text, field.decimalsIn, ff::Blanks::AsZeros);
    if (!read.ok()) return NotANumber(field, text);
    double value =
        millimetres ? MillimetresToInches(read.value) : units::MetresToFeetByFactor(read.value);
    if (!std::isfinite(value)) return TooLarge(field, text);
    ff::DecimalDigits digits = ConvertedDigits(value, field.decimals);
    auto written = ff::FormatImpliedDecimal(digits, field.width, field.decimals);
    if (!written) return TooWide(field, digits, millimetres ? "in" : "ft");
    return {*written, {}};
}

// The limit is tested on the absolute value in metres, before conversion. When the feet value does
// not fit, it is shown with 6 decimals.
FieldOutput BySize(const CardField& field, const std::string& text) {
    auto read = ff::ReadFwd(text, field.decimalsIn, ff::Blanks::AsZeros);
    if (!read.ok()) return NotANumber(field, text);
    if (field.rule == FieldRule::TransitionCurve && std::fabs(read.value) > kLongestTransitionCurve)
        return {{}, Fault(FieldFault::Kind::TransitionCurveTooLong, field, text)};
    double feet = units::MetresToFeetByFactor(read.value);
    if (!std::isfinite(feet)) return TooLarge(field, text);
    auto written =
        field.rule == FieldRule::Radius ? FormatRadius(feet) : FormatTransitionCurve(feet);
    if (!written) return TooWide(field, ConvertedDigits(feet, 6), "ft");
    return {*written, {}};
}

FieldOutput FourDigits(std::string_view card, const CardField& field, const std::string& text,
                       bool crown) {
    // With crown set, the text read starts one column after the field, and the "-" is put back in
    // front of the four digits.
    auto read = ff::ReadFwdDigits(text, field.decimalsIn);
    // Not a number: the columns are passed on as they stand, for the engine to judge.
    if (!read.ok()) return {ff::Columns(card, field.first, field.Columns()), {}};
    auto digits = FormatFourDecimals(read.value);
    if (!digits) return TooWide(field, read.value, "");
    return {crown ? "-" + *digits : *digits, {}};
}

// A count of equal parts when the field's decimals are blank (the count is
// written in the count's columns, the decimals stay blank), else a length.
FieldOutput PartsOrLength(std::string_view card, const CardField& field, const std::string& text) {
    constexpr const cards::CardLayout& layout = cards::kBentLineCard;
    if (!cards::IsBlank(card, layout["FractionalPoints decimals"]))
        return Converted(field, text, false);
    auto read = ff::ReadFwdDigits(text, field.decimalsIn);
    if (!read.ok()) return {text, {}};
    auto count = ff::FormatImpliedDecimal(read.value, layout["FractionalPoints count"].Width(), 0);
    if (!count) return TooWide(field, read.value, "");
    return {ff::PadRight(*count, field.Columns()), {}};
}

// Copied is handled before the blank test, so copied columns are returned exactly as they are,
// blanks included. A blank crown slope is one column shorter than the field, and the "-" in front
// restores the full width.
FieldOutput ConvertField(std::string_view card, const CardField& field) {
    const bool crown = field.rule == FieldRule::CrownSlope;
    // A crown slope is read without its first column, which is written "-".
    std::string text = crown ? ff::Columns(card, field.first + 1, field.Columns() - 1)
                             : ff::Columns(card, field.first, field.Columns());
    if (field.rule == FieldRule::Copied) return {text, {}};
    if (ff::IsBlank(text)) return {(crown ? "-" : "") + text, {}};
    switch (field.rule) {
        case FieldRule::AsRead:
            return AsRead(field, text);
        case FieldRule::Metres:
            return Converted(field, text, false);
        case FieldRule::Millimetres:
            return Converted(field, text, true);
        case FieldRule::Radius:
        case FieldRule::TransitionCurve:
            return BySize(field, text);
        case FieldRule::CrownSlope:
        case FieldRule::FourDecimals:
            return FourDigits(card, field, text, crown);
        case FieldRule::PartsOrLength:
            return PartsOrLength(card, field, text);
        // Listed so that the switch names every rule. A copied field has already returned above.
        case FieldRule::Copied:
            break;
    }
    return {text, {}};
}

}  // namespace

// Each field is placed at its own first column, so the record does not depend on how wide the
// previous field's text was.
CardConversion ConvertFields(std::string_view card, std::string_view type,
                             const std::vector<CardField>& fields) {
    ff::Record record;
    record.Text(type);
    for (const CardField& field : fields) {
        FieldOutput out = ConvertField(card, field);
        if (out.fault) return {{}, out.fault};
        record.Column(field.first).Text(out.text);
    }
    return {record.str(), std::nullopt};
}

}  // namespace quillon::converters::m2e
