/*
 * Table tests for the conversions between card fields and the texts the editor shows. They cover
 * numbers with implied or punched decimal points, blank checks, stations, and angles in degrees,
 * minutes and seconds. One parameterised test runs each ConversionCase through the function its Op
 * names, comparing the text and, for the field writers, the fault. A second table checks
 * StationTextInUnits, which moves a station between feet and metric form. Each failing field write
 * in the table expects blanks of the field's full width along with its fault.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "editor/deck/CardFieldConversions.hpp"
#include "testsupport/CaseName.hpp"

namespace ed = quillon::editor;

namespace {

// Picks which conversion a case calls. Number checks both the text and the parsed value;
// AngleField and NumberField also check the fault.
enum class Op { Number, Blank, Station, AngleText, AngleField, NumberField };

// One row of the conversion table. Fields that the case's Op does not pass on, such as width for
// Number, have no effect.
struct ConversionCase {
    const char* name;
    Op op;
    std::string input;
    int width;     // NumberField: the field width; AngleText, AngleField: degree digits
    int decimals;  // implied decimals, or second decimals of an angle
    bool metric;
    // Punched writes the decimal point into the field; Implied leaves it out and lets the column
    // count carry the decimals. Only NumberField passes it on.
    ed::Point point;
    std::string expected;  // Number: the number text; Blank: "true" / "false"
    // Only AngleField and NumberField compare it. It stays None for a field written without fault.
    ed::FieldFault fault = ed::FieldFault::None;
};

constexpr auto I = ed::Point::Implied;
constexpr auto P = ed::Point::Punched;
constexpr bool E = false;  // English deck
constexpr bool M = true;   // metric deck
// The degree sign as a one-character string, used to build the angle texts.
const std::string kDeg(1, ed::kDegreeSign);

class Conversions : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Conversions, GiveTheWorkedText) {
    const ConversionCase& c = GetParam();
    switch (c.op) {
        // Implied decimals move the point left: "  1234" with 2 is 12.34. Blanks after the digits
        // are zeros, so "12  " is 1200, shown as 12, and a trailing sign counts, so " 12-" is
        // -0.12. A punched point wins over the implied count. Blanks between digits, letters,
        // exponents, separators and a lone sign all give 0.
        case Op::Number:
            EXPECT_EQ(ed::CardNumberText(c.input, c.decimals), c.expected);
            // The parsed value must equal the expected text read by strtod, so every non-number
            // case here parses as 0, the same as a blank field.
            EXPECT_EQ(ed::ParseCardNumber(c.input, c.decimals),
                      std::strtod(c.expected.c_str(), nullptr));
            break;
        // An empty or all-blank input counts as blank and "  0" does not. The cases make twenty
        // blanks the longest run still counted as blank.
        case Op::Blank:
            EXPECT_EQ(ed::IsBlankField(c.input), c.expected == "true");
            break;
        // A station splits its value k digits before the point, 2 in English and 3 in metric: "
        // 1234567" with 2 decimals is 12345.67, shown as 123+45.67. The remainder is zero-padded
        // to k, so "      567" shows 0+05.67. A value without decimals shows one, and a punched
        // point keeps all its decimals. A blank field gives "", and a negative keeps its sign
        // before the whole stations, as in -0+50.00.
        case Op::Station:
            EXPECT_EQ(ed::FormatStationText(c.input, c.decimals, c.metric), c.expected);
            break;
        // The field is width degree columns, then two minute columns, then 2 + decimals second
        // columns. "012345678" with 3 and 2 splits into 012, 34 and 5678, shown as 12° 34' 56.78".
        // Blank columns read as zeros.
        case Op::AngleText:
            EXPECT_EQ(ed::FormatAngleText(c.input, c.width, c.decimals), c.expected);
            break;
        // The text splits on runs of blanks into at most three parts. Missing minutes or seconds
        // are zero, seconds without a point are whole, and each part is right-aligned in its
        // columns, so "12 3" with 3 and 2 gives " 12 3 000". Minutes or seconds of 60 or more, a
        // signed part, a fourth part, letters or dashes give NotAnAngle. Decimals in degrees or
        // minutes give NotWhole, a third decimal of seconds gives TooManyDecimals, and degrees
        // wider than their columns give TooWide.
        case Op::AngleField: {
            ed::WrittenField field = ed::FormatAngleField(c.input, c.width, c.decimals);
            EXPECT_EQ(field.text, c.expected);
            EXPECT_EQ(field.fault, c.fault);
            break;
        }
        // Implied fields write the digits without a point. A positive value gets at least decimals
        // + 1 digits ("0.5" with 4 is "05000"), but a negative one only decimals digits ("-0.05"
        // with 2 is "-05"), and minus zero loses its sign. Punched fields pad to the decimals and
        // drop only trailing zeros to fit: "11459.10" fits seven columns as "11459.1", while
        // "11459.16" is TooWide. A third decimal reports TooManyDecimals even when the value is
        // also too wide.
        case Op::NumberField: {
            // A station text is turned into its value first: "123+04.5" is 12304.5, written as
            // "1230450". The part after the plus needs exactly k digits before any point (2 for
            // feet, 3 for metric), or the fault is NotAFeetStation or NotAMetricStation. A point
            // in the whole stations gives PointInStations and a signed remainder gives NotANumber.
            // A plus at the end is a sign, not a station.
            ed::WrittenField field =
                ed::FormatNumberField(c.input, c.width, c.decimals, c.point, c.metric);
            EXPECT_EQ(field.text, c.expected);
            EXPECT_EQ(field.fault, c.fault);
            break;
        }
    }
}

// The edge cases of the field conversions, then the cases of faults they once
// had; values
// worked by hand from the digits (implied decimals move the point, k = 2
// remainder digits in an English deck and 3 in a metric one).
INSTANTIATE_TEST_SUITE_P(
    Table, Conversions,
    ::testing::Values(
        ConversionCase{"BlankFieldIsZero", Op::Number, "      ", 0, 2, E, I, "0"},
        ConversionCase{"ImpliedDecimals", Op::Number, "  1234", 0, 2, E, I, "12.34"},
        ConversionCase{"TrailingBlanksAreZeroDigits", Op::Number, "12  ", 0, 2, E, I, "12"},
        ConversionCase{"NegativeImplied", Op::Number, "-123", 0, 1, E, I, "-12.3"},
        ConversionCase{"PunchedPointWins", Op::Number, " 12.5", 0, 3, E, I, "12.5"},
        ConversionCase{"LonePlusIsZero", Op::Number, "+", 0, 0, E, I, "0"},
        ConversionCase{"LoneMinusIsZero", Op::Number, "-", 0, 0, E, I, "0"},
        ConversionCase{"BlankBetweenDigitsIsZero", Op::Number, "1 2", 0, 0, E, I, "0"},
        ConversionCase{"LettersAreZero", Op::Number, "AB", 0, 0, E, I, "0"},
        ConversionCase{"ExponentIsNotANumber", Op::Number, "  1E3", 0, 0, E, I, "0"},
        ConversionCase{"SeparatorIsNotANumber", Op::Number, " 1,5", 0, 0, E, I, "0"},
        ConversionCase{"TrailingSignIsASign", Op::Number, " 12-", 0, 2, E, I, "-0.12"},
        ConversionCase{"MetricProfileOffsetKeepsItsDigits", Op::Number, "  000001", 0, 5, M, I,
                       "0.00001"},
        ConversionCase{"GradeAsPercent", Op::Number, "  2500000", 0, 6, E, I, "2.5"},
        ConversionCase{"EmptyIsBlank", Op::Blank, "", 0, 0, E, I, "true"},
        ConversionCase{"BlanksAreBlank", Op::Blank, "   ", 0, 0, E, I, "true"},
        ConversionCase{"ZeroIsNotBlank", Op::Blank, "  0", 0, 0, E, I, "false"},
        ConversionCase{"TwentyBlanksAreBlank", Op::Blank, std::string(20, ' '), 0, 0, E, I, "true"},
        ConversionCase{"TwentyOneBlanksAreNotBlank", Op::Blank, std::string(21, ' '), 0, 0, E, I,
                       "false"},
        ConversionCase{"EnglishStation", Op::Station, "  1234567", 0, 2, E, I, "123+45.67"},
        ConversionCase{"MetricStation", Op::Station, " 12345678", 0, 3, M, I, "12+345.678"},
        ConversionCase{"StationBelowOneStation", Op::Station, "      567", 0, 2, E, I, "0+05.67"},
        ConversionCase{"StationWithoutDecimals", Op::Station, "  12345", 0, 0, E, I, "123+45.0"},
        ConversionCase{"MetricStationWithoutDecimals", Op::Station, "   1234", 0, 0, M, I,
                       "1+234.0"},
        ConversionCase{"BlankStationIsEmpty", Op::Station, "         ", 0, 2, E, I, ""},
        ConversionCase{"NegativeStationKeepsItsSign", Op::Station, "    -5000", 0, 2, E, I,
                       "-0+50.00"},
        ConversionCase{"StationHonoursAPunchedPoint", Op::Station, " 12345.67", 0, 2, E, I,
                       "123+45.67"},
        ConversionCase{"StationShowsPunchedDecimalsBeyondItsOwn", Op::Station, "1234.5678", 0, 2, E,
                       I, "12+34.5678"},
        ConversionCase{"AngleTextThreeDegreeDigits", Op::AngleText, "012345678", 3, 2, E, I,
                       "12" + kDeg + " 34' 56.78\""},
        ConversionCase{"AngleTextTwoDegreeDigits", Op::AngleText, " 5 0 000", 2, 2, E, I,
                       "5" + kDeg + " 0' 0.00\""},
        ConversionCase{"BlankAngleTextIsZero", Op::AngleText, "        ", 2, 2, E, I,
                       "0" + kDeg + " 0' 0.00\""},
        ConversionCase{"AngleFieldThreeDegreeColumns", Op::AngleField, "12" + kDeg + " 34' 56.78\"",
                       3, 2, E, I, " 12345678"},
        ConversionCase{"AngleFieldTwoDegreeColumns", Op::AngleField, "5" + kDeg + " 0' 0.00\"", 2,
                       2, E, I, " 5 0 000"},
        ConversionCase{"EmptyAngleIsZero", Op::AngleField, "", 3, 2, E, I, "  0 0 000"},
        ConversionCase{"OneDigitMinutesCount", Op::AngleField, "12 3", 3, 2, E, I, " 12 3 000"},
        ConversionCase{"SecondsWithoutPointAreWhole", Op::AngleField, "12 34 56", 3, 2, E, I,
                       " 12345600"},
        ConversionCase{"AnglePartsSplitOnRunsOfBlanks", Op::AngleField, "  12   34  56.5 ", 3, 2, E,
                       I, " 12345650"},
        ConversionCase{"SecondsOfOneHundredAreNoAngle", Op::AngleField, "0 0 100", 3, 2, E, I,
                       "         ", ed::FieldFault::NotAnAngle},
        ConversionCase{"MinutesOfSixtyAreNoAngle", Op::AngleField, "12 60 0", 2, 2, E, I,
                       "        ", ed::FieldFault::NotAnAngle},
        ConversionCase{"MinutesOfSeventyFiveAreNoAngle", Op::AngleField, "12 75 0", 3, 2, E, I,
                       "         ", ed::FieldFault::NotAnAngle},
        ConversionCase{"SecondsOfSixtyAreNoAngle", Op::AngleField, "12 30 60", 2, 2, E, I,
                       "        ", ed::FieldFault::NotAnAngle},
        ConversionCase{"SecondsJustBelowSixty", Op::AngleField, "12 59 59.99", 2, 2, E, I,
                       "12595999"},
        ConversionCase{"SignedSecondsAreNoAngle", Op::AngleField, "0 0 -5", 2, 2, E, I, "        ",
                       ed::FieldFault::NotAnAngle},
        ConversionCase{"SignedMinutesAreNoAngle", Op::AngleField, "0 +5 0", 2, 2, E, I, "        ",
                       ed::FieldFault::NotAnAngle},
        ConversionCase{"ThirdDecimalOfSecondsDoesNotFit", Op::AngleField, "12 30 15.555", 2, 2, E,
                       I, "        ", ed::FieldFault::TooManyDecimals},
        ConversionCase{"DegreesWithDecimals", Op::AngleField, "12.5 0 0", 3, 2, E, I, "         ",
                       ed::FieldFault::NotWhole},
        ConversionCase{"MinutesWithDecimals", Op::AngleField, "12 30.5", 2, 2, E, I, "        ",
                       ed::FieldFault::NotWhole},
        ConversionCase{"DegreesTooWide", Op::AngleField, "100 0 0", 2, 2, E, I, "        ",
                       ed::FieldFault::TooWide},
        ConversionCase{"FourPartsAreNoAngle", Op::AngleField, "1 2 3 4", 3, 2, E, I, "         ",
                       ed::FieldFault::NotAnAngle},
        ConversionCase{"LettersAreNoAngle", Op::AngleField, "ab", 3, 2, E, I, "         ",
                       ed::FieldFault::NotAnAngle},
        ConversionCase{"PartsJoinedByDashesAreNoAngle", Op::AngleField, "12-30-15.5", 2, 2, E, I,
                       "        ", ed::FieldFault::NotAnAngle},
        ConversionCase{"ImpliedFourDecimals", Op::NumberField, "12.5", 8, 4, E, I, "  125000"},
        ConversionCase{"LeadingZeroBelowOne", Op::NumberField, "0.5", 8, 4, E, I, "   05000"},
        ConversionCase{"ZeroHasDecimalsPlusOneDigits", Op::NumberField, "0", 5, 2, E, I, "  000"},
        ConversionCase{"NegativeHasDecimalsDigits", Op::NumberField, "-0.05", 6, 2, E, I, "   -05"},
        ConversionCase{"StationTextLosesItsPlus", Op::NumberField, "123+45.67", 9, 2, E, I,
                       "  1234567"},
        ConversionCase{"PunchedPoint", Op::NumberField, "1234.56", 7, 2, E, P, "1234.56"},
        ConversionCase{"PunchedPointTakesNoThirdDecimal", Op::NumberField, "1234.567", 7, 2, E, P,
                       "       ", ed::FieldFault::TooManyDecimals},
        ConversionCase{"EmptyTextIsBlank", Op::NumberField, "", 6, 3, E, I, "      "},
        ConversionCase{"BlankTextIsBlank", Op::NumberField, "   ", 6, 3, E, I, "      "},
        ConversionCase{"LettersAreNotANumber", Op::NumberField, "abc", 6, 3, E, I, "      ",
                       ed::FieldFault::NotANumber},
        ConversionCase{"BlanksAroundANumberAreCut", Op::NumberField, "12 ", 6, 0, E, I, "    12"},
        ConversionCase{"ThirdDecimalDoesNotFitTwo", Op::NumberField, "1.005", 5, 2, E, I, "     ",
                       ed::FieldFault::TooManyDecimals},
        ConversionCase{"NegativeThirdDecimalDoesNotFitTwo", Op::NumberField, "-1.005", 5, 2, E, I,
                       "     ", ed::FieldFault::TooManyDecimals},
        ConversionCase{"TrailingZerosBeyondTheDecimalsFit", Op::NumberField, "1.2500", 5, 2, E, I,
                       "  125"},
        ConversionCase{"FeetStationWithAPointInItsWholeStations", Op::NumberField, "12.5+34", 9, 2,
                       E, I, "         ", ed::FieldFault::PointInStations},
        ConversionCase{"MetricStationWithAPointInItsWholeStations", Op::NumberField, "1.2+345.678",
                       9, 3, M, I, "         ", ed::FieldFault::PointInStations},
        ConversionCase{"StationRemainderIsAddedToWholeStations", Op::NumberField, "123+04.5", 9, 2,
                       E, I, "  1230450"},
        ConversionCase{"StationOfOneHundredFeet", Op::NumberField, "1+00", 9, 2, E, I, "    10000"},
        ConversionCase{"StationWithOneDecimal", Op::NumberField, "2+00.5", 9, 2, E, I, "    20050"},
        ConversionCase{"StationWithPointAndNoDecimals", Op::NumberField, "12+34.", 9, 2, E, I,
                       "   123400"},
        ConversionCase{"FeetStationWithThreeRemainderDigits", Op::NumberField, "1+234.5", 9, 2, E,
                       I, "         ", ed::FieldFault::NotAFeetStation},
        ConversionCase{"FeetStationWithOneRemainderDigit", Op::NumberField, "12+3", 9, 2, E, I,
                       "         ", ed::FieldFault::NotAFeetStation},
        ConversionCase{"FeetStationWithOnlyDecimalsAfterThePlus", Op::NumberField, "12+.5", 9, 2, E,
                       I, "         ", ed::FieldFault::NotAFeetStation},
        ConversionCase{"MetricStationWithTwoRemainderDigits", Op::NumberField, "24+50.00", 9, 3, M,
                       I, "         ", ed::FieldFault::NotAMetricStation},
        ConversionCase{"MetricStationWithLeadingZeroInItsRemainder", Op::NumberField, "24+050.000",
                       9, 3, M, I, " 24050000"},
        ConversionCase{"NegativeStationBelowOneStation", Op::NumberField, "-0+50.00", 9, 2, E, I,
                       "    -5000"},
        ConversionCase{"MetricStationHasThreeRemainderDigits", Op::NumberField, "12+345.678", 9, 3,
                       M, I, " 12345678"},
        ConversionCase{"StationWithSignedRemainder", Op::NumberField, "12+-5", 9, 2, E, I,
                       "         ", ed::FieldFault::NotANumber},
        ConversionCase{"MetricProfileOffset", Op::NumberField, "0.00001", 8, 5, M, I, "  000001"},
        ConversionCase{"RadiusLosesNoDigitToFit", Op::NumberField, "11459.16", 7, 2, E, P,
                       "       ", ed::FieldFault::TooWide},
        ConversionCase{"RadiusLeavesOutOnlyZerosToFit", Op::NumberField, "11459.10", 7, 2, E, P,
                       "11459.1"},
        ConversionCase{"RadiusTooWideByItsThirdDecimal", Op::NumberField, "12345.678", 7, 2, E, P,
                       "       ", ed::FieldFault::TooManyDecimals},
        ConversionCase{"NegativeRadiusTooWide", Op::NumberField, "-12345.67", 7, 2, E, P, "       ",
                       ed::FieldFault::TooWide},
        ConversionCase{"RadiusOfZero", Op::NumberField, "0", 7, 2, E, P, "   0.00"},
        ConversionCase{"RadiusWithTwoDecimals", Op::NumberField, "716.2", 7, 2, E, P, " 716.20"},
        ConversionCase{"RadiusTooWideEvenWhole", Op::NumberField, "123456789", 7, 2, E, P,
                       "       ", ed::FieldFault::TooWide},
        ConversionCase{"MetricTransitionOfOneHundredMetres", Op::NumberField, "100", 5, 3, M, I,
                       "     ", ed::FieldFault::TooWide},
        ConversionCase{"TrailingMinusIsASign", Op::NumberField, "12-", 5, 0, E, I, "  -12"},
        ConversionCase{"TrailingPlusIsASign", Op::NumberField, "12+", 5, 0, E, I, "   12"},
        ConversionCase{"TypedExponentIsNotANumber", Op::NumberField, "1E3", 5, 0, E, I, "     ",
                       ed::FieldFault::NotANumber},
        ConversionCase{"LoneSignIsNotANumber", Op::NumberField, "-", 3, 0, E, I, "   ",
                       ed::FieldFault::NotANumber},
        ConversionCase{"NegativeZeroIsUnsigned", Op::NumberField, "-0.00", 5, 2, E, I, "  000"}),
    quillon::testsupport::CaseName());

// A station typed in one deck's units, shown in the other's with its value
// kept: 2450 feet is 24+50 in feet and 2+450 in metres' station form.
struct UnitsCase {
    const char* name;
    std::string text;
    // This is also the least number of decimals shown: "-1+20.50" in metric with 5 becomes
    // -0+120.50000, while "24+50.125" with 3 keeps its .125.
    int decimals;  // in the new units
    // These are the units the text was typed in and the units to show it in. When they match, the
    // text comes back exactly as typed, so "24+50.0" is not padded to 2 decimals.
    bool fromMetric;
    bool toMetric;
    // Any text that is not a station of the from units comes back unchanged. This covers plain
    // numbers, empty text, a feet station with three remainder digits, and letters.
    std::string expected;
};

class StationInOtherUnits : public ::testing::TestWithParam<UnitsCase> {};

// Blanks around the text are trimmed first. Then the same value is split at the new unit's
// remainder width and given at least the new number of decimals.
TEST_P(StationInOtherUnits, KeepsTheValue) {
    const UnitsCase& c = GetParam();
    EXPECT_EQ(ed::StationTextInUnits(c.text, c.decimals, c.fromMetric, c.toMetric), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StationInOtherUnits,
    ::testing::Values(UnitsCase{"FeetToMetres", "24+50.00", 3, E, M, "2+450.000"},
                      UnitsCase{"MetresToFeet", "2+450.000", 2, M, E, "24+50.00"},
                      UnitsCase{"MoreDecimalsThanTheFieldStay", "24+50.125", 3, E, M, "2+450.125"},
                      UnitsCase{"BelowOneMetricStation", "0+50.00", 3, E, M, "0+050.000"},
                      UnitsCase{"BelowOneFeetStation", "0+050.000", 2, M, E, "0+50.00"},
                      UnitsCase{"NegativeStation", "-1+20.50", 5, E, M, "-0+120.50000"},
                      UnitsCase{"BlanksAroundAreCut", " 24+50.00 ", 3, E, M, "2+450.000"},
                      UnitsCase{"SameUnitsStandAsTyped", "24+50.0", 2, E, E, "24+50.0"},
                      UnitsCase{"PlainNumberStands", "2450", 3, E, M, "2450"},
                      UnitsCase{"EmptyTextStands", "", 3, E, M, ""},
                      UnitsCase{"MalformedStationStands", "1+234.5", 3, E, M, "1+234.5"},
                      UnitsCase{"LettersStand", "ab+cd", 3, E, M, "ab+cd"}),
    quillon::testsupport::CaseName());

}  // namespace
