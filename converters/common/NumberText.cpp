#include "converters/common/NumberText.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <span>
#include <string>

#include "fixedform/FieldReader.hpp"
#include "fixedform/RecordWriter.hpp"

namespace quillon::converters {

namespace ff = quillon::fixedform;

namespace {

// The text without its surrounding blanks, when it has no blank inside and at
// least one digit.
std::optional<std::string_view> NumberCore(std::string_view text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    size_t last = text.find_last_not_of(' ');
    std::string_view core = text.substr(first, last - first + 1);
    if (core.find(' ') != std::string_view::npos) return std::nullopt;
    if (std::none_of(core.begin(), core.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return core;
}

// The text after as many blanks as make it `width` columns (none when it is
// that wide already).
std::string RightJustified(std::string text, int width) {
    if (text.size() < static_cast<size_t>(std::max(width, 0)))
        text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
    return text;
}

}  // namespace

std::optional<double> ReadDecimalText(std::string_view text) {
    std::optional<std::string_view> core = NumberCore(text);
    if (!core) return std::nullopt;
    ff::FieldValue<double> value = ff::ReadFwd(*core, 0, ff::Blanks::Ignored);
    if (!value.ok()) return std::nullopt;
    return value.value;
}

std::optional<int> ReadWholeText(std::string_view text) {
    std::optional<std::string_view> core = NumberCore(text);
    if (!core) return std::nullopt;
    ff::FieldValue<int> value = ff::ReadIw(*core, ff::Blanks::Ignored);
    if (!value.ok()) return std::nullopt;
    return value.value;
}

std::string FormatDecimal(double value, int decimals) {
    return FormatDecimalIn(value, 0, decimals);
}

std::string FormatDecimalIn(double value, int width, int decimals) {
    std::string out;
    AppendDecimalIn(out, value, width, decimals);
    return out;
}

namespace {

// The text of an infinity or NaN, which no Fw.d field shows.
std::string_view NonFiniteText(double value) {
    if (std::isnan(value)) return "nan";
    return value < 0 ? "-inf" : "inf";
}

}  // namespace

namespace {

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr int kMostWholeDigits = static_cast<int>(std::size(kPowersOfTen)) - 1;

// True when the finite value surely shows whole in `width` columns with
// `decimals` decimals: its magnitude is below 10^k - 1 for the k whole digits
// the columns leave room for, so rounding cannot give it another.
bool SurelyFits(double value, int width, int decimals) {
    if (decimals < 0) return false;
    // Room for more whole digits than the table holds is room for as many.
    const int wholeDigits =
        std::min(width - decimals - 1 - (std::signbit(value) ? 1 : 0), kMostWholeDigits);
    if (wholeDigits < 1) return false;
    return std::fabs(value) < kPowersOfTen[wholeDigits] - 1.0;
}

// The fewest columns in which SurelyFits holds for the finite value (at most
// one blank before its text), when the table of powers reaches that far.
std::optional<int> SureWidth(double value, int decimals) {
    const double magnitude = std::fabs(value);
    int wholeDigits = 1;
    while (wholeDigits <= kMostWholeDigits && !(magnitude < kPowersOfTen[wholeDigits] - 1.0))
        ++wholeDigits;
    if (wholeDigits > kMostWholeDigits) return std::nullopt;
    return wholeDigits + decimals + 1 + (std::signbit(value) ? 1 : 0);
}

}  // namespace

int DecimalWidthIn(double value, int width, int decimals) {
    if (std::isfinite(value) && SurelyFits(value, width, decimals)) return width;
    const int needed = std::isfinite(value) ? ff::FwdWidth(value, decimals)
                                            : static_cast<int>(NonFiniteText(value).size());
    return std::max(width, needed);
}

void AppendDecimalIn(std::string& out, double value, int width, int decimals) {
    const size_t at = out.size();
    if (std::isfinite(value) && SurelyFits(value, width, decimals)) {
        out.resize(at + static_cast<size_t>(width));
        ff::WriteF(std::span<char>(out.data() + at, static_cast<size_t>(width)), value, decimals);
        return;
    }
    // A narrower field: the text of the narrowest field that surely shows
    // the value whole, cut after its blanks (every wide enough field shows
    // the same text after blanks).
    constexpr int kWide = 32;
    if (std::isfinite(value) && width < kWide && SurelyFits(value, kWide, decimals)) {
        char wide[kWide];
        const size_t sure = static_cast<size_t>(SureWidth(value, decimals).value_or(kWide));
        ff::WriteF(std::span<char>(wide, sure), value, decimals);
        std::string_view shown(wide, sure);
        while (!shown.empty() && shown.front() == ' ') shown.remove_prefix(1);
        if (shown.size() < static_cast<size_t>(std::max(width, 0)))
            out.append(static_cast<size_t>(width) - shown.size(), ' ');
        out.append(shown);
        return;
    }
    const int columns = DecimalWidthIn(value, width, decimals);
    out.resize(at + static_cast<size_t>(columns), ' ');
    const std::span<char> field(out.data() + at, static_cast<size_t>(columns));
    if (std::isfinite(value))
        ff::WriteF(field, value, decimals);
    else
        ff::WriteA(field, NonFiniteText(value));
}

std::string FormatWholeIn(long long value, int width) {
    return RightJustified(std::to_string(value), width);
}

}  // namespace quillon::converters
