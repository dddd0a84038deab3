/*
 * Converts between the fixed-column texts of a card and the texts typed into form controls,
 * keeping every value as exact decimal digits. Reading takes a card field's sign out, counts
 * blanks as zeros and applies implied decimals (CardDigits), then shows the plain number, a
 * station "W+R" or an angle in degrees, minutes and seconds. Writing splits a typed text
 * (SplitNumber), reads it as a station or a plain number, then shifts and rounds it into whole
 * digits right-justified in the columns (WholeField). A value that cannot fit comes back as blanks
 * with a FieldFault, whose words FaultText gives.
 */
#include "editor/deck/CardFieldConversions.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "fixedform/DecimalDigits.hpp"
#include "fixedform/FieldReader.hpp"
#include "fixedform/RecordWriter.hpp"

namespace quillon::editor {

namespace ff = quillon::fixedform;

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSign(char c) { return c == '+' || c == '-'; }

// Only blanks are cut; a tab or other character stays and makes the text no number.
std::string_view Trimmed(std::string_view text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// A text that passes the numeric test, taken apart: its sign and its digits
// with at most one point, blanks around them cut.
struct SignedBody {
    // negative is set only by a '-' sign; signed_ is set by either sign, so a station's remainder
    // can turn down "+34".
    bool negative = false;
    bool signed_ = false;
    std::string body;
};

std::optional<SignedBody> SplitNumber(std::string_view text) {
    std::string_view core = Trimmed(text);
    if (core.empty()) return std::nullopt;
    SignedBody out;
    // One sign is taken from the front or else from the back, so "12.5-" reads as minus 12.5. A
    // text with both, "-12-", keeps its trailing '-' and fails the digit check below.
    if (IsSign(core.front())) {
        out.signed_ = true;
        out.negative = core.front() == '-';
        core = Trimmed(core.substr(1));
    } else if (IsSign(core.back())) {
        out.signed_ = true;
        out.negative = core.back() == '-';
        core = Trimmed(core.substr(0, core.size() - 1));
    }
    bool point = false, digit = false;
    for (char c : core) {
        if (IsDigit(c)) {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    // At least one digit is needed, so "." and "-" alone are no number; a second point also ends
    // the text as no number.
    if (!digit) return std::nullopt;
    out.body = std::string(core);
    return out;
}

// The exact value of a card field: the sign taken out, every blank a zero
// digit, `decimals` implied decimals unless a point is punched.
std::optional<ff::DecimalDigits> CardDigits(std::string_view field, int decimals) {
    std::optional<SignedBody> number = SplitNumber(field);
    if (!number) return std::nullopt;
    // SplitNumber checks the field's shape, but the digits are rebuilt from the full field. Blanks
    // before or after the digits become zeros, so "12  " with 2 implied decimals reads as the
    // digits 1200, that is 12.00. A blank between digits has already failed the check.
    std::string digits = number->negative ? "-" : "";
    for (char c : field) {
        if (c == ' ')
            digits.push_back('0');
        else if (!IsSign(c))
            digits.push_back(c);
    }
    auto read = ff::ReadFwdDigits(digits, decimals);
    if (!read.ok()) return std::nullopt;
    return read.value;
}

ff::DecimalDigits CardDigitsOrZero(std::string_view field, int decimals) {
    // Any text that is no number, a blank field among them, reads as the default DecimalDigits
    // value rather than failing.
    return CardDigits(field, decimals).value_or(ff::DecimalDigits{});
}

// The exact value of a typed number (blanks around it cut, a point honoured).
std::optional<ff::DecimalDigits> TypedDigits(const SignedBody& number) {
    // A typed text is read with no implied decimals, so "12.5" stays 12.5 and "125" stays 125.
    auto read = ff::ReadFwdDigits((number.negative ? "-" : "") + number.body, 0);
    if (!read.ok()) return std::nullopt;
    return read.value;
}

std::optional<ff::DecimalDigits> TypedDigits(std::string_view text) {
    std::optional<SignedBody> number = SplitNumber(text);
    if (!number) return std::nullopt;
    return TypedDigits(*number);
}

// A typed station "W+R" (a "+" after the first character, with digits after
// it): the sign of W times (|W| x 10^k + R). R has exactly k whole digits: a
// remainder of another width ("1+234.5" in feet) is a typing slip, not a
// station. Nothing when the text holds no such "+".
struct StationValue {
    bool isStation = false;
    std::optional<ff::DecimalDigits> value;
    FieldFault fault = FieldFault::None;
};

StationValue TypedStation(std::string_view text, bool metric) {
    // The search starts at the second character, so a leading "+" is a sign and not a station's
    // mark.
    size_t plus = text.find('+', 1);
    // A "+" that ends the text is a trailing sign ("12+"), so the text is read as a plain number.
    if (plus == std::string_view::npos || plus + 1 >= text.size()) return {};
    std::optional<SignedBody> whole = SplitNumber(text.substr(0, plus));
    std::optional<SignedBody> rest = SplitNumber(text.substr(plus + 1));
    // A sign on the remainder ("12+-34") or a part that is no number makes a station that cannot
    // be read, not a plain number.
    if (!whole || !rest || rest->signed_) return {true, std::nullopt, FieldFault::NotANumber};
    if (whole->body.find('.') != std::string::npos)
        return {true, std::nullopt, FieldFault::PointInStations};
    // Whole digits of the remainder, before any point. With k = StationRemainderDigits(metric) =
    // 2, "12+34.5" passes and "12+4" fails as the wrong station for this deck.
    const size_t remainderDigits = std::min(rest->body.find('.'), rest->body.size());
    if (remainderDigits != static_cast<size_t>(StationRemainderDigits(metric)))
        return {true, std::nullopt,
                metric ? FieldFault::NotAMetricStation : FieldFault::NotAFeetStation};
    std::optional<ff::DecimalDigits> stations = TypedDigits(*whole);
    std::optional<ff::DecimalDigits> remainder = TypedDigits(*rest);
    if (!stations || !remainder) return {true, std::nullopt, FieldFault::NotANumber};
    // With k = 2, "12+34.5" gives 12 shifted 2 places (1200) plus 34.5, so 1234.5.
    ff::DecimalDigits value =
        ff::AddMagnitudes(ff::ShiftPoint(*stations, StationRemainderDigits(metric)), *remainder);
    // The whole stations carry the sign: "-0+50" is minus 50, and a value of zero is never
    // negative.
    value.negative = whole->negative && !value.IsZero();
    return {true, value};
}

// A station's exact value as station text, with at least `decimals` decimals.
std::string StationTextOf(const ff::DecimalDigits& value, int decimals, bool metric) {
    // Whole digits are padded to at least k + 1 so that at least one station digit stands before
    // the "+". With k = 2 and decimals 2, 5.5 becomes "005", then "0+05.50".
    const size_t k = static_cast<size_t>(StationRemainderDigits(metric));
    std::string whole = value.whole;
    if (whole.size() < k + 1) whole.insert(0, k + 1 - whole.size(), '0');
    std::string fraction = value.fraction;
    size_t last = fraction.find_last_not_of('0');
    // Trailing zeros of the fraction go, then it is padded back to at least max(decimals, 1)
    // places, so the fraction never shrinks below what the field holds.
    fraction.erase(last == std::string::npos ? 0 : last + 1);
    size_t shown = static_cast<size_t>(decimals > 1 ? decimals : 1);
    if (fraction.size() < shown) fraction.resize(shown, '0');
    std::string stations = whole.substr(0, whole.size() - k);
    // Leading zeros of the stations are cut but the last digit is always kept, so zero stations
    // show as "0".
    stations.erase(0, std::min(stations.find_first_not_of('0'), stations.size() - 1));
    return (value.negative ? "-" : "") + stations + "+" + whole.substr(whole.size() - k) + "." +
           fraction;
}

std::string Blanks(int width) { return std::string(static_cast<size_t>(width), ' '); }

// A fault fills the columns with blanks, so a caller that puts it anyway leaves the other fields
// in place.
WrittenField Fault(int width, FieldFault fault) { return {Blanks(width), fault}; }

// Whole digits of a value already rounded to 0 decimals, with at least
// `minDigits` digits and its sign, right-justified in `width`.
WrittenField WholeField(const ff::DecimalDigits& whole, int width, size_t minDigits) {
    std::string digits = whole.whole;
    // Zeros go before the sign, so -5 with 3 minimum digits is "-005"; the sign counts toward the
    // width.
    if (digits.size() < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    if (whole.negative) digits.insert(0, 1, '-');
    if (static_cast<int>(digits.size()) > width) return Fault(width, FieldFault::TooWide);
    return {ff::FormatA(digits, width), FieldFault::None};
}

bool IsWhole(const ff::DecimalDigits& value) {
    // An empty fraction also counts as whole.
    return value.fraction.find_first_not_of('0') == std::string::npos;
}

// The decimals a value needs: its fraction without trailing zeros.
int SignificantDecimals(const ff::DecimalDigits& value) {
    // 1.250 needs 2 decimals; 3.000 needs 0.
    const size_t last = value.fraction.find_last_not_of('0');
    return last == std::string::npos ? 0 : static_cast<int>(last + 1);
}

// A degrees or minutes part: a whole number, right-justified in `width`.
WrittenField WholePart(std::string_view part, int width) {
    // "12.0" passes as whole; "12.5" is NotWhole, not rounded.
    std::optional<ff::DecimalDigits> value = TypedDigits(part);
    if (!value) return Fault(width, FieldFault::NotANumber);
    if (!IsWhole(*value)) return Fault(width, FieldFault::NotWhole);
    return WholeField(ff::RoundDigits(*value, 0), width, 1);
}

// Minutes and seconds count up to 60 and carry no sign: the angle's
// direction is a field of its own.
constexpr int kSixty = 60;

bool IsMinutesOrSeconds(const SignedBody& part) {
    if (part.signed_) return false;
    std::optional<ff::DecimalDigits> value = TypedDigits(part);
    // The whole part must have at most two digits and be below 60, so 59.99 passes and 60 fails.
    // ".5" has no whole digits and passes.
    return value && value->whole.size() <= 2 &&
           (value->whole.empty() || std::stoi(value->whole) < kSixty);
}

std::string_view WithoutTrailing(std::string_view part, char mark) {
    if (!part.empty() && part.back() == mark) part.remove_suffix(1);
    return part;
}

std::vector<std::string_view> BlankSeparatedParts(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t i = 0;
    while (i < text.size()) {
        // Runs of blanks separate parts, and blanks before or after the text make no empty part.
        size_t first = text.find_first_not_of(' ', i);
        if (first == std::string_view::npos) break;
        size_t end = text.find(' ', first);
        if (end == std::string_view::npos) end = text.size();
        parts.push_back(text.substr(first, end - first));
        i = end;
    }
    return parts;
}

// The angle field of FormatAngleField, or why not.
WrittenField AngleField(std::string_view text, int degreeWidth, int secondDecimals) {
    // Width is the degrees columns, 2 minutes columns, and the seconds kept as whole digits
    // shifted by their decimals in 2 + secondDecimals columns.
    const int width = degreeWidth + 2 + secondDecimals + 2;
    std::vector<std::string_view> parts = BlankSeparatedParts(text);
    if (parts.size() > 3) return Fault(width, FieldFault::NotAnAngle);
    // Missing parts read as zero, so "12" is 12 degrees, 0 minutes and 0 seconds.
    parts.resize(3, "0");
    const std::string_view minutesText = WithoutTrailing(parts[1], '\'');
    WrittenField degrees = WholePart(WithoutTrailing(parts[0], kDegreeSign), degreeWidth);
    WrittenField minutes = WholePart(minutesText, 2);
    // Degrees are checked before minutes, so a text wrong in both reports the degrees' fault.
    if (!degrees.ok()) return Fault(width, degrees.fault);
    if (!minutes.ok()) return Fault(width, minutes.fault);
    // The seconds up to and including their last digit (a closing mark dropped).
    std::string_view secondsText = parts[2];
    size_t lastDigit = secondsText.find_last_of("0123456789");
    secondsText = lastDigit == std::string_view::npos ? std::string_view()
                                                      : secondsText.substr(0, lastDigit + 1);
    std::optional<SignedBody> secondsPart = SplitNumber(secondsText);
    // Seconds with no digit (a lone mark) are empty here and read as no number, which
    // FormatAngleField turns into NotAnAngle.
    if (!secondsPart) return Fault(width, FieldFault::NotANumber);
    const std::optional<SignedBody> minutesPart = SplitNumber(minutesText);
    if (!minutesPart || !IsMinutesOrSeconds(*minutesPart) || !IsMinutesOrSeconds(*secondsPart))
        return Fault(width, FieldFault::NotAnAngle);
    std::optional<ff::DecimalDigits> seconds = TypedDigits(*secondsPart);
    if (!seconds) return Fault(width, FieldFault::NotANumber);
    if (SignificantDecimals(*seconds) > secondDecimals)
        return Fault(width, FieldFault::TooManyDecimals);
    // With secondDecimals 2, 15.5 seconds shift to 1550 in 4 columns, and at least 3 digits give
    // 0.5 seconds as "050". With degree width 3, "12 30 15.5" writes " 12301550".
    WrittenField secondsField =
        WholeField(ff::RoundDigits(ff::ShiftPoint(*seconds, secondDecimals), 0), secondDecimals + 2,
                   static_cast<size_t>(secondDecimals + 1));
    if (!secondsField.ok()) return Fault(width, secondsField.fault);
    return {degrees.text + minutes.text + secondsField.text, FieldFault::None};
}

}  // namespace

double ParseCardNumber(std::string_view field, int decimals) {
    std::optional<ff::DecimalDigits> value = CardDigits(field, decimals);
    // A field that is no number reads as 0.0, the same as a blank field; callers that must tell
    // them apart need the text itself.
    if (!value) return 0.0;
    return ff::ReadFwd(ff::PlainText(*value), 0).value;
}

std::string CardNumberText(std::string_view field, int decimals) {
    // The exact digits are kept through the plain text, so no binary rounding enters, unlike
    // ParseCardNumber.
    return ff::PlainText(CardDigitsOrZero(field, decimals));
}

std::string CardWholeNumberText(std::string_view field) {
    // Read with no implied decimals; a punched fraction is rounded away to 0 decimals.
    return ff::PlainText(ff::RoundDigits(CardDigitsOrZero(field, 0), 0));
}

bool IsWholeNumberText(std::string_view text) {
    std::optional<ff::DecimalDigits> value = TypedDigits(text);
    return value && IsWhole(*value);
}

// A field longer than 20 columns is never taken as blank, whatever it holds.
bool IsBlankField(std::string_view field) { return field.size() <= 20 && ff::IsBlank(field); }

std::string FormatStationText(std::string_view field, int decimals, bool metric) {
    // A blank field shows as an empty station, not as "0+00".
    if (ff::IsBlank(field)) return std::string();
    return StationTextOf(CardDigitsOrZero(field, decimals), decimals, metric);
}

std::string StationTextInUnits(std::string_view text, int decimals, bool fromMetric,
                               bool toMetric) {
    const StationValue station = TypedStation(Trimmed(text), fromMetric);
    // The text is returned as typed when it is no station in fromMetric's grouping or when both
    // units match. Otherwise only the digit grouping changes: with k going from 2 to 3, "12+34.5"
    // (1234.5) becomes "1+234.5", padded to `decimals`.
    if (!station.value || fromMetric == toMetric) return std::string(text);
    return StationTextOf(*station.value, decimals, toMetric);
}

std::string FormatAngleText(std::string_view field, int degreeDigits, int secondDecimals) {
    const size_t n = static_cast<size_t>(degreeDigits);
    // A part that starts past the field's end reads as empty, and so as zero.
    auto part = [&](size_t first, size_t count) {
        return first < field.size() ? field.substr(first, count) : std::string_view();
    };
    ff::DecimalDigits seconds =
        ff::RoundDigits(CardDigitsOrZero(part(n + 2, std::string_view::npos), secondDecimals), 2);
    std::string secondsText = (seconds.negative ? "-" : "") +
                              (seconds.whole.empty() ? "0" : seconds.whole) + "." +
                              seconds.fraction;
    return CardWholeNumberText(part(0, n)) + kDegreeSign + " " + CardWholeNumberText(part(n, 2)) +
           "' " + secondsText + "\"";
}

std::string_view FaultText(FieldFault fault) {
    switch (fault) {
        case FieldFault::None:
            return "can be written";
        case FieldFault::NotANumber:
            return "is not a number";
        // TooWide and TooManyDecimals share these words; the detail from CardLineWriter tells the
        // limit apart.
        case FieldFault::TooWide:
            return "does not fit its columns";
        case FieldFault::NotWhole:
            return "has decimals in its degrees or minutes";
        case FieldFault::NotAnAngle:
            return "is not degrees, minutes and seconds with blanks between, as the box takes "
                   "them (\"12 30 15.5\"; minutes and seconds below 60, no sign)";
        case FieldFault::NotAFeetStation:
            return "is not a station: a deck in feet takes two digits after the \"+\"";
        case FieldFault::NotAMetricStation:
            return "is not a station: a metric deck takes three digits after the \"+\"";
        case FieldFault::PointInStations:
            return "is not a station: the whole stations before the \"+\" take no point";
        case FieldFault::TooManyDecimals:
            return "does not fit its columns";
        case FieldFault::NoMetricColumns:
            return "does not fit its columns: the card of a metric deck has none for it";
        case FieldFault::NotChosen:
            return "has no item chosen";
        case FieldFault::NotASkewDirection:
            return "is not L or R";
        case FieldFault::BeginsWithAKey:
            return "begins with a key of the boxes above and would be read back into its box";
        case FieldFault::SetsTheUnits:
            return "holds \"Units:\", which sets the units of the deck's run wherever it stands";
    }
    // Reached only for a value outside the listed enumerators, which the switch returns for.
    return "cannot be written";
}

WrittenField FormatAngleField(std::string_view text, int degreeWidth, int secondDecimals) {
    WrittenField field = AngleField(text, degreeWidth, secondDecimals);
    // A part that is no number ("12-30-15.5" is one part) makes the whole
    // text no angle as the box takes it.
    if (field.fault == FieldFault::NotANumber) field.fault = FieldFault::NotAnAngle;
    return field;
}

WrittenField FormatNumberField(std::string_view text, int width, int decimals, Point point,
                               bool metric) {
    std::string_view typed = Trimmed(text);
    // An empty or all-blank text writes blank columns with no fault, so a cleared box empties its
    // field.
    if (typed.empty()) return {Blanks(width), FieldFault::None};
    // A station is tried first; a text holding a "+" after its first character is judged only as a
    // station, and its fault is kept.
    StationValue station = TypedStation(typed, metric);
    std::optional<ff::DecimalDigits> value = station.isStation ? station.value : TypedDigits(typed);
    if (!value) return Fault(width, station.isStation ? station.fault : FieldFault::NotANumber);
    const int needed = SignificantDecimals(*value);
    // A value with more significant decimals than the field is refused rather than rounded;
    // trailing zeros do not count.
    if (needed > decimals) return Fault(width, FieldFault::TooManyDecimals);
    if (point == Point::Implied) {
        ff::DecimalDigits scaled = ff::RoundDigits(ff::ShiftPoint(*value, decimals), 0);
        // A positive value in a field wider than its decimals gets decimals + 1 digits, so 0.5 at
        // 2 decimals writes "050". Otherwise at least max(decimals, 1) digits: -0.5 writes "-50".
        // 12.5 at 2 decimals in width 6 writes "  1250".
        size_t minDigits = static_cast<size_t>(
            width > decimals && !scaled.negative ? decimals + 1 : (decimals > 1 ? decimals : 1));
        return WholeField(scaled, width, minDigits);
    }
    // A punched point: as many of the decimals as fit, down to those the
    // value needs (only zeros are left out).
    for (int places = decimals; places >= needed; --places) {
        ff::DecimalDigits exact = ff::RoundDigits(*value, places);
        std::string digits = (exact.negative ? "-" : "") +
                             (exact.whole.empty() ? "0" : exact.whole) + "." + exact.fraction;
        if (static_cast<int>(digits.size()) <= width) return {ff::FormatA(digits, width)};
        // With no decimals left the point is dropped and the whole digits tried; this may still be
        // TooWide.
        if (places == 0) return WholeField(exact, width, 1);
    }
    // Reached only when the value needs some decimals and no form that keeps them fits the width.
    return Fault(width, FieldFault::TooWide);
}

}  // namespace quillon::editor
