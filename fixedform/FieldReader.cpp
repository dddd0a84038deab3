#include "fixedform/FieldReader.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

namespace quillon::fixedform {

std::string Columns(std::string_view card, int first, int width) {
    if (first < 1 || width <= 0) return std::string();
    std::string out(static_cast<size_t>(width), ' ');
    const size_t start = static_cast<size_t>(first - 1);
    if (start < card.size()) card.substr(start, out.size()).copy(out.data(), out.size());
    return out;
}

std::string_view ColumnsView(std::string_view card, int first, int width, std::span<char> room) {
    if (first < 1 || width <= 0) return {};
    const size_t start = static_cast<size_t>(first - 1);
    const size_t count = static_cast<size_t>(width);
    if (start + count <= card.size()) return card.substr(start, count);
    std::fill_n(room.data(), count, ' ');
    if (start < card.size()) card.substr(start).copy(room.data(), count);
    return {room.data(), count};
}

bool ColumnsAre(std::string_view card, int first, std::string_view text) {
    if (first < 1) return text.empty();
    const size_t start = static_cast<size_t>(first - 1);
    const std::string_view held =
        start < card.size() ? card.substr(start, text.size()) : std::string_view();
    return text.starts_with(held) && IsBlank(text.substr(held.size()));
}

bool IsBlank(std::string_view text) {
    for (char c : text)
        if (c != ' ') return false;
    return true;
}

namespace {

// The field with its blanks resolved: leading blanks dropped, later blanks
// turned into zeros or removed.
std::string ResolveBlanks(std::string_view field, Blanks blanks) {
    std::string out;
    size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    for (; i < field.size(); ++i) {
        char c = field[i];
        if (c == ' ') {
            if (blanks == Blanks::AsZeros) out.push_back('0');
        } else {
            out.push_back(c);
        }
    }
    return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct ParsedNumber {
    bool negative = false;
    std::string digits;  // all mantissa digits, the point removed
    bool hasPoint = false;
    int pointPosition = 0;  // digits before the point
    bool hasExponent = false;
    long exponent = 0;
};

bool Parse(const std::string& text, bool allowPointAndExponent, ParsedNumber& out) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        out.negative = text[i] == '-';
        ++i;
    }
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (IsDigit(c)) {
            out.digits.push_back(c);
        } else if (c == '.' && allowPointAndExponent && !out.hasPoint) {
            out.hasPoint = true;
            out.pointPosition = static_cast<int>(out.digits.size());
        } else {
            break;
        }
    }
    if (i == text.size()) return true;
    char e = text[i];
    if (!allowPointAndExponent || !(e == 'E' || e == 'e' || e == 'D' || e == 'd')) return false;
    if (out.digits.empty()) return false;  // an exponent needs a mantissa
    ++i;
    out.hasExponent = true;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negativeExponent = text[i] == '-';
        ++i;
    }
    if (i == text.size()) return false;  // an exponent letter needs digits
    long value = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i])) return false;
        if (value < 100000) value = value * 10 + (text[i] - '0');
    }
    out.exponent = negativeExponent ? -value : value;
    return true;
}

// The field of plain digits read in one pass, without a text: after the
// leading blanks an optional sign, then digits, blanks (zeros or dropped, as
// ResolveBlanks makes them) and, where `point` allows, one point. `digits`
// counts the mantissa's digits and `beforePoint` those before the point
// (-1 without one). False for anything else (an exponent, a second sign,
// a field without digits, a mantissa of more than 18 digits), which the
// general reader takes, reading it as it would have read it here.
struct PlainNumber {
    bool negative = false;
    std::uint64_t mantissa = 0;
    int digits = 0;
    int beforePoint = -1;
};

bool ReadPlain(std::string_view field, Blanks blanks, bool point, PlainNumber& out) {
    const char* c = field.data();
    const char* const end = c + field.size();
    while (c != end && *c == ' ') ++c;
    bool negative = false;
    if (c != end && (*c == '+' || *c == '-')) negative = *c++ == '-';
    std::uint64_t mantissa = 0;
    int digits = 0;
    int beforePoint = -1;
    const bool blanksAreZeros = blanks == Blanks::AsZeros;
    for (; c != end; ++c) {
        unsigned digit = static_cast<unsigned char>(*c) - unsigned{'0'};
        if (digit > 9) {
            if (*c == ' ' && blanksAreZeros) {
                digit = 0;
            } else if (*c == ' ') {
                continue;
            } else if (*c == '.' && point && beforePoint < 0) {
                beforePoint = digits;
                continue;
            } else {
                return false;
            }
        }
        if (digits == 18) return false;
        mantissa = mantissa * 10 + digit;
        ++digits;
    }
    out = {negative, mantissa, digits, beforePoint};
    return digits > 0;
}

// mantissa x 10^power correctly rounded, where both are exact doubles (a
// mantissa of at most 2^53, |power| <= 22): one multiplication or division
// then rounds once, as std::from_chars does. False beyond that.
bool ExactlyScaled(std::uint64_t mantissa, long power, double& value) {
    constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (mantissa > (std::uint64_t{1} << 53) || power < -22 || power > 22) return false;
    const double m = static_cast<double>(mantissa);
    value = power >= 0 ? m * kPowers[power] : m / kPowers[-power];
    return true;
}

// Iw of any field, through its digits as a text.
[[gnu::noinline]] FieldValue<int> ReadAnyIw(std::string_view field, Blanks blanks) {
    ParsedNumber number;
    if (!Parse(ResolveBlanks(field, blanks), false, number)) return {0, FieldStatus::NotANumber};
    long long value = 0;
    for (char c : number.digits) {
        value = value * 10 + (c - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) return {0, FieldStatus::OutOfRange};
    }
    if (number.negative) value = -value;
    if (value > INT_MAX || value < INT_MIN) return {0, FieldStatus::OutOfRange};
    return {static_cast<int>(value), FieldStatus::Ok};
}

}  // namespace

FieldValue<int> ReadIw(std::string_view field, Blanks blanks) {
    if (PlainNumber plain; ReadPlain(field, blanks, false, plain)) {
        const long long value = plain.negative ? -static_cast<long long>(plain.mantissa)
                                               : static_cast<long long>(plain.mantissa);
        if (value > INT_MAX || value < INT_MIN) return {0, FieldStatus::OutOfRange};
        return {static_cast<int>(value), FieldStatus::Ok};
    }
    return ReadAnyIw(field, blanks);
}

namespace {

// Fw.d of any field, through the decimal text std::from_chars reads.
[[gnu::noinline]] FieldValue<double> ReadAnyFwd(std::string_view field, int decimals, Blanks blanks,
                                                int scale) {
    ParsedNumber number;
    if (!Parse(ResolveBlanks(field, blanks), true, number)) return {0.0, FieldStatus::NotANumber};
    if (number.digits.empty()) return {0.0, FieldStatus::Ok};
    // value = digits x 10^power, built as a decimal text so that the one
    // rounding to binary is done by std::from_chars (which, unlike strtod,
    // reads the same whatever the locale).
    long power = number.hasPoint ? number.pointPosition - static_cast<long>(number.digits.size())
                                 : -static_cast<long>(decimals);
    if (number.hasExponent)
        power += number.exponent;
    else
        power -= scale;
    const std::string text =
        (number.negative ? "-" : "") + number.digits + "e" + std::to_string(power);
    double value = 0.0;
    const std::from_chars_result read =
        std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec == std::errc::result_out_of_range) {
        // Too small for a double it reads as zero; too large it is out of range.
        const size_t first = number.digits.find_first_not_of('0');
        const long wholeDigits =
            static_cast<long>(number.digits.size() - std::min(first, number.digits.size())) + power;
        if (wholeDigits > 0) return {0.0, FieldStatus::OutOfRange};
        value = number.negative ? -0.0 : 0.0;
    } else if (read.ec != std::errc() || !std::isfinite(value)) {
        return {0.0, FieldStatus::OutOfRange};
    }
    return {value, FieldStatus::Ok};
}

}  // namespace

FieldValue<double> ReadFwd(std::string_view field, int decimals, Blanks blanks, int scale) {
    if (PlainNumber plain; ReadPlain(field, blanks, true, plain)) {
        const long power =
            (plain.beforePoint >= 0 ? plain.beforePoint - plain.digits : -decimals) - scale;
        double value = 0.0;
        if (ExactlyScaled(plain.mantissa, power, value))
            return {plain.negative ? -value : value, FieldStatus::Ok};
    }
    return ReadAnyFwd(field, decimals, blanks, scale);
}

FieldValue<DecimalDigits> ReadFwdDigits(std::string_view field, int decimals, Blanks blanks,
                                        int scale) {
    constexpr long kMostDigits = 400;
    ParsedNumber number;
    if (!Parse(ResolveBlanks(field, blanks), true, number)) return {{}, FieldStatus::NotANumber};
    const long count = static_cast<long>(number.digits.size());
    // Digits before the point once implied decimals, exponent and scale are applied.
    long point = number.hasPoint ? number.pointPosition : count - decimals;
    if (number.hasExponent)
        point += number.exponent;
    else
        point -= scale;
    if (point > kMostDigits || count - point > kMostDigits) return {{}, FieldStatus::OutOfRange};
    DecimalDigits out;
    out.negative = number.negative;
    if (point <= 0) {
        out.fraction = std::string(static_cast<size_t>(-point), '0') + number.digits;
    } else if (point >= count) {
        out.whole = number.digits + std::string(static_cast<size_t>(point - count), '0');
    } else {
        out.whole = number.digits.substr(0, static_cast<size_t>(point));
        out.fraction = number.digits.substr(static_cast<size_t>(point));
    }
    // Drop leading zeros, and the sign of a zero.
    return {TruncateDigits(out, static_cast<int>(out.fraction.size())), FieldStatus::Ok};
}

namespace {

// The field's columns as a view of the card where the card holds them all;
// only a field that reaches past the card's end is copied and padded.
template <class Read>
auto ReadColumns(std::string_view card, int first, int width, Read read) {
    if (first >= 1 && width > 0 && card.size() >= static_cast<size_t>(first - 1 + width))
        return read(card.substr(static_cast<size_t>(first - 1), static_cast<size_t>(width)));
    return read(std::string_view(Columns(card, first, width)));
}

}  // namespace

FieldValue<int> ReadInteger(std::string_view card, int first, int width, Blanks blanks) {
    return ReadColumns(card, first, width,
                       [&](std::string_view field) { return ReadIw(field, blanks); });
}

FieldValue<double> ReadReal(std::string_view card, int first, int width, int decimals,
                            Blanks blanks, int scale) {
    return ReadColumns(card, first, width, [&](std::string_view field) {
        return ReadFwd(field, decimals, blanks, scale);
    });
}

}  // namespace quillon::fixedform
