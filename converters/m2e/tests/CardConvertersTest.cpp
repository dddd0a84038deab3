/*
 * Tests the card converters of the metric-to-English deck conversion against values worked by
 * hand. Each FieldCase puts one metric value on an otherwise blank card of one type, runs the
 * matching converter through Convert, and compares the same columns of the English card with the
 * expected text. Other tests check: blank cards and description cards; that each field table
 * covers its columns without gaps; the transition-curve limit; faults for values too wide or not
 * numbers; an exhaustive pass-through of four-digit slopes and seconds; and agreement of the field
 * tables with the card layouts. Every input card is built by Card.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "cards/CardLayouts.hpp"
#include "converters/m2e/CardConverters.hpp"
#include "fixedform/FieldReader.hpp"
#include "fixedform/RecordWriter.hpp"
#include "testsupport/CaseName.hpp"

namespace m2e = quillon::converters::m2e;
namespace ff = quillon::fixedform;

namespace {

// Hand values: 1 m = 3937/1200 ft = 3.280833.. ft; 1 mm = 0.03937 in. A
// "w,d" field holds the integer part (cut toward zero) in w columns and the
// first d decimals (cut, not rounded) after it, without a point.

// A metric card of the given type with `text` placed from column `first` on,
// padded to 80 columns as the card loop hands it on.
std::string Card(const std::string& type, int first, const std::string& text) {
    // Zero-based index of column `first`: a field starting in column 13 is written from index 12.
    const auto at = static_cast<size_t>(first - 1);
    std::string card = type;
    // Padding to 80 columns first means every card is 80 columns long, as the card loop gives it,
    // even when `text` is short or empty.
    card.resize(80, ' ');
    // Only text running past column 80 grows the card, so replace below never writes past the end.
    if (card.size() < at + text.size()) card.resize(at + text.size(), ' ');
    // Overwrites exactly text.size() characters, so the card length set above is kept.
    card.replace(at, text.size(), text);
    return card;
}

using Converter = std::function<m2e::CardConversion(std::string_view)>;

// "03" is the CrossSlopeCard, "03+" an override row, "05/4" a type 4 girder line.
m2e::CardConversion Convert(const std::string& kind, const std::string& card) {
    // Built once on first use. "05" and "05/4" share ConvertGirderLineCard; the type 4 case
    // differs only in the card handed over, which gets a '4' in column 3 from the test.
    static const std::map<std::string, Converter> converters = {
        {"01", m2e::ConvertHorizontalAlignmentCard},
        {"02", m2e::ConvertVerticalAlignmentCard},
        {"03", m2e::ConvertCrossSlopeCard},
        {"03+", m2e::ConvertCrossSlopeOverrideCard},
        {"04", m2e::ConvertReferenceLineCard},
        {"05", m2e::ConvertGirderLineCard},
        {"05/4", m2e::ConvertGirderLineCard},
        {"06", m2e::ConvertBentLineCard},
        {"07", m2e::ConvertDeadLoadCard},
        {"08", m2e::ConvertRoadApproachCard}};
    // at() throws std::out_of_range for a kind missing from the map, so a mistyped kind fails the
    // test instead of converting nothing.
    return converters.at(kind)(card);
}

// One row of a hand-worked table; `name` is the case name and `kind` a key of Convert.
struct FieldCase {
    const char* name;
    const char* kind;
    int first;        // first column of the metric text and of the expected text
    const char* in;   // placed on an otherwise blank card
    const char* out;  // the same columns of the English card
    // The hand working, printed with any failure of the case.
    const char* working;
};

// Parameterised over FieldCase; every INSTANTIATE below adds its rows to this one test.
class CardFieldTable : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CardFieldTable, WritesTheHandWorkedValueInTheSameColumns) {
    const FieldCase& c = GetParam();
    std::string kind = c.kind;
    // The card type is the first two characters, so "03+" builds an "03" card and "05/4" an "05"
    // card.
    std::string type = kind.substr(0, 2);
    std::string card = Card(type, c.first, c.in);
    // Index 2 is column 3, where a type 4 girder line carries its '4'.
    if (kind == "05/4") card[2] = '4';
    m2e::CardConversion converted = Convert(kind, card);
    // The message is only evaluated when the assertion fails, that is when a fault is present, so
    // dereferencing it there is sound.
    ASSERT_FALSE(converted.fault.has_value()) << c.working << ": " << converted.fault->field;
    // Columns 1-2 (the card type) must come out as they went in.
    EXPECT_EQ(converted.card.substr(0, 2), type);
    // Only the columns of the expected text are compared; the rest of the English card is left to
    // the other cases.
    std::string out = c.out;
    EXPECT_EQ(ff::Columns(converted.card, c.first, static_cast<int>(out.size())), out)
        << kind << " column " << c.first << ": " << c.working;
}

// PIStation "  125000000" reads as 1250.00000 m; times 3937/1200 is 4101.041666 ft; cut to 7,4 it
// becomes "   4101" and "0416". The radius goes through FormatRadius instead: 300 m = 984.25 ft
// lies above 99.9999, so three decimals with a point.
INSTANTIATE_TEST_SUITE_P(
    HorizontalAlignment, CardFieldTable,
    ::testing::Values(
        FieldCase{"CurveDirectionCopied", "01", 3, "L", "L", "CurveDirection copied"},
        FieldCase{"DeltaDegreesAsRead", "01", 4, " 30", " 30", "Delta degrees as read"},
        FieldCase{"DeltaDegreesBlankAfterDigitIsZero", "01", 4, " 3 ", " 30",
                  "a blank after a digit is a zero"},
        FieldCase{"DeltaSecondsAsRead", "01", 9, "1537", "1537", "seconds 15.37 as read"},
        FieldCase{"DeltaSecondsBelowOne", "01", 9, "0003", " 003",
                  "seconds 0.03: integer 0 in 2 columns, 03"},
        FieldCase{"PIStationToFeet", "01", 13, "  125000000", "   41010416",
                  "PI 1250 m = 4101.041666 ft, 7,4"},
        FieldCase{"DegreeDegreesAsRead", "01", 24, " 1", " 1", "Degree degrees as read"},
        FieldCase{"InSpiralToFeet", "01", 32, " 60000", " 19685", "spiral 60 m = 196.85 ft, 4,2"},
        FieldCase{"NegativeProfOffsetToFeet", "01", 44, " -150000", "  -49212",
                  "-1.5 m = -4.92125 ft, 4,4"},
        FieldCase{"RadiusThreeDecimals", "01", 52, "    300", "984.250",
                  "radius 300 m = 984.25 ft, three decimals"},
        FieldCase{"BlankRadius", "01", 52, "       ", "       ", "blank radius"},
        FieldCase{"BackToFeet", "01", 59, "  100000000", "   32808333",
                  "back 1000 m = 3280.833333 ft"},
        FieldCase{"AheadToFeet", "01", 70, "  100500000", "   32972375",
                  "ahead 1005 m = 3297.2375 ft"}),
    quillon::testsupport::CaseName());

// Grades are passed on as read. A negative value whose integer part is 0 keeps its minus in the
// first column with blanks after it, not a digit. PIElev1: " 10550000" is 105.5 m = 346.127916 ft,
// which becomes "  346" and "1279" in 5,4.
INSTANTIATE_TEST_SUITE_P(
    VerticalAlignment, CardFieldTable,
    ::testing::Values(
        FieldCase{"GradeInAsRead", "02", 3, "  2000000", "  2000000", "grade +2 % as read, 3,6"},
        FieldCase{"NegativeGradeIn", "02", 3, " -1500000", " -1500000",
                  "grade -1.5 %: -1 in 3 columns"},
        FieldCase{"NegativeGradeInBelowOne", "02", 3, "  -500000", "-  500000",
                  "grade -0.5 %: '-', 2 blanks, 500000"},
        FieldCase{"InLength1ToFeet", "02", 12, "120000", " 39370", "120 m = 393.7 ft, 4,2"},
        FieldCase{"PISta1ToFeet", "02", 18, "  1300000", "   426508",
                  "PI 1300 m = 4265.083333 ft, 7,2"},
        FieldCase{"PIElev1ToFeet", "02", 27, " 10550000", "  3461279",
                  "105.5 m = 346.127916 ft, 5,4"},
        FieldCase{"BlankPISta2StaysBlank", "02", 48, "         ", "         ",
                  "blank PI station stays blank"},
        FieldCase{"OutLength2ToFeet", "02", 66, " 80000", " 26246", "80 m = 262.466666 ft"},
        FieldCase{"GradeOutAsRead", "02", 72, " -1500000", " -1500000", "grade out as read"}),
    quillon::testsupport::CaseName());

// The super rate goes through FormatFourDecimals, so "-600" comes out as its size "0600".
// MaxTransVC goes through FormatTransitionCurve: 164.0416 ft lies above 99.99 and gets one rounded
// decimal, "164.0"; 9996.699 ft lies above 999.9 and rounds to "9997.". Crown height 100.00 mm =
// 3.937 in, in 2,3 " 3" and "937".
INSTANTIATE_TEST_SUITE_P(
    CrossSlope, CardFieldTable,
    ::testing::Values(
        FieldCase{"CrownTypeCopied", "03", 3, "B", "B", "CrownType copied"},
        FieldCase{"CrossSlopeAsRead", "03", 4, "00200", "00200", "cross slope 0.02, 1,4"},
        FieldCase{"NegativeCrossSlope", "03", 4, "-0200", "-0200", "cross slope -0.02"},
        FieldCase{"SuperRateFourDecimals", "03", 9, "0600", "0600",
                  "super rate 0.06: its four decimals"},
        FieldCase{"SuperRateBlanksAreZeros", "03", 9, "06  ", "0600",
                  "blanks after the digits are zeros"},
        FieldCase{"SuperRateTakesItsSize", "03", 9, "-600", "0600",
                  "the engine takes the size of the rate"},
        FieldCase{"PivotOffsetToFeet", "03", 13, " -350000", " -114829",
                  "pivot -3.5 m = -11.482916 ft, 4,4"},
        FieldCase{"InRunOutAsRead", "03", 21, " 5000", " 5000", "run-out 50.00 as read, 3,2"},
        FieldCase{"InTransLengthToFeet", "03", 26, "30000", " 9842",
                  "transition 30 m = 98.425 ft, 3,2"},
        FieldCase{"InTransPerAsRead", "03", 31, " 5000", " 5000", "percent as read"},
        FieldCase{"MaxTransVCOneDecimal", "03", 51, "50000", "164.0",
                  "MaxTransVC 50 m = 164.0416 ft, one decimal"},
        FieldCase{"MaxTransVCFourDigitsAndPoint", "03", 51, "3047.", "9997.",
                  "3047 m = 9996.699 ft passes: four digits and a point"},
        FieldCase{"BlankMaxTransVC", "03", 51, "     ", "     ", "blank MaxTransVC"},
        FieldCase{"VCLengthFlagCopied", "03", 56, "X", "X", "VCLengthFlag copied"},
        FieldCase{"CrownWidthToFeet", "03", 57, "  1200000", "   393700",
                  "crown width 12 m = 39.37 ft, 5,4"},
        FieldCase{"CrownHeightToInches", "03", 66, "10000", " 3937",
                  "crown height 100 mm = 3.937 in, 2,3"},
        FieldCase{"CrownLeftAlwaysNegative", "03", 71, " 0200", "-0200",
                  "crown slope always negative"},
        FieldCase{"CrownLeftColumn71NotRead", "03", 71, "X0200", "-0200", "column 71 is not read"},
        FieldCase{"BlankCrownLeft", "03", 71, "     ", "-    ",
                  "blank crown slope: '-' and 4 blanks"},
        FieldCase{"CrownRightAlwaysNegative", "03", 76, " 0150", "-0150", "right crown slope"}),
    quillon::testsupport::CaseName());

// The override card is 25 columns long: 1100 m = 3608.916666 ft, cut to 7,2, gives "   3608" and
// "91". Columns 22-25 are copied.
INSTANTIATE_TEST_SUITE_P(CrossSlopeOverride, CardFieldTable,
                         ::testing::Values(FieldCase{"OverStaToFeet", "03+", 3, "  1100000",
                                                     "   360891", "1100 m = 3608.916666 ft, 7,2"},
                                           FieldCase{"OverLeftAsRead", "03+", 12, "-0150", "-0150",
                                                     "left slope as read"},
                                           FieldCase{"OverRightAsRead", "03+", 17, "00150", "00150",
                                                     "right slope as read"},
                                           FieldCase{"Columns22To25Copied", "03+", 22, "ABCZ",
                                                     "ABCZ", "columns 22-25 copied"}),
                         quillon::testsupport::CaseName());

// 1080 m times 3937/1200 is 3543.3 ft with no remainder, so the cut to four decimals loses
// nothing. Columns 14-40 (codes, skew, direction) are passed on as characters.
INSTANTIATE_TEST_SUITE_P(
    ReferenceLine, CardFieldTable,
    ::testing::Values(FieldCase{"ReferenceStationToFeet", "04", 3, "  115000000", "   37729583",
                                "1150 m = 3772.958333 ft, 7,4"},
                      FieldCase{"StationIsOnDirectionSkewAndCodes", "04", 14, "2L123015503",
                                "2L123015503", "station is on, direction, skew 12 30 15.50, codes"},
                      FieldCase{"SkewRespToThroughRevLayoutLine", "04", 24, "3122XYZ1", "3122XYZ1",
                                "SkewRespTo .. RevLayoutLine"},
                      FieldCase{"LetterInCodeFieldPassedOn", "04", 30, "A", "A",
                                "a letter in a code field is passed on for the engine"},
                      FieldCase{"Columns31To40Copied", "04", 31, "1234567890", "1234567890",
                                "columns 31-40 copied"},
                      FieldCase{"TransXToFeet", "04", 41, "  1000000", "   328083",
                                "TransX 10 m = 32.808333 ft, 5,4"},
                      FieldCase{"NegativeTransY", "04", 50, " -1000000", "  -328083",
                                "TransY -10 m"},
                      FieldCase{"LimitBegStaExactFeet", "04", 59, "  108000000", "   35433000",
                                "1080 m = 3543.3 ft exactly"},
                      FieldCase{"LimitEndStaToFeet", "04", 70, "  142000000", "   46587833",
                                "1420 m = 4658.783333 ft"}),
    quillon::testsupport::CaseName());

// The elevation shift shows cutting, not rounding: 25.4 mm = 0.999998 in, which the 6-decimal
// rounding leaves as is. The cut to 4 decimals gives 0.9999 rather than 1.0000. On a type 4 card
// the same field is metres to feet.
INSTANTIATE_TEST_SUITE_P(
    GirderLine, CardFieldTable,
    ::testing::Values(FieldCase{"NegativeInitialOffsetToFeet", "05", 3, "0 -3500001", "0 -1148291",
                                "type, offset -3.5 m = -11.482916 ft, type 1"},
                      FieldCase{"TerminalOffsetToFeet", "05", 13, "  3500003", "  1148293",
                                "terminal 3.5 m, type 3"},
                      FieldCase{"ElevationShiftMillimetresCut", "05", 22, "   25400", "   09999",
                                "shift 25.4 mm = 0.999998 in, cut to 4 decimals"},
                      FieldCase{"TypeFourElevationShiftInFeet", "05/4", 22, "  150000", "   49212",
                                "type 4: shift 1.5 m = 4.92125 ft"},
                      FieldCase{"DescriptionAndOptionsCopied", "05", 30,
                                "GIRDER ONE          ABCDEFGHXY", "GIRDER ONE          ABCDEFGHXY",
                                "description, options and columns 58-59 copied"}),
    quillon::testsupport::CaseName());

INSTANTIATE_TEST_SUITE_P(
    BentLine, CardFieldTable,
    ::testing::Values(FieldCase{"BentDistanceToFeet", "06", 3, " 30000002L", "  9842502L",
                                "30 m = 98.425 ft, 4,4; columns 11-12 copied"},
                      FieldCase{"BentSkewAndSkewType", "06", 13, "45 7 0031", "45 7 0031",
                                "skew 45 7' 0.03\", skew type 1"},
                      FieldCase{"FractionalPointsCount", "06", 22, " 10    ", " 10    ",
                                "a count of 10: %3d and 4 blanks"},
                      FieldCase{"FractionalPointsLength", "06", 22, "  12500", "  41010",
                                "a length of 1.25 m = 4.101041 ft, 3,4"},
                      FieldCase{"DescriptionAndCodesCopied", "06", 29, "PIER 1    ABCDEFQR",
                                "PIER 1    ABCDEFQR", "description and codes copied"},
                      FieldCase{"Columns47To80Copied", "06", 47, "TAIL OF THE CARD",
                                "TAIL OF THE CARD", "columns 47-80 copied"}),
    quillon::testsupport::CaseName());

INSTANTIATE_TEST_SUITE_P(
    DeadLoad, CardFieldTable,
    ::testing::Values(FieldCase{"MetresToFeetWithLetterF", "07", 3, "A1M123456789  0125",
                                "A1F123456789  0041", "M: 0.0125 m = 0.041010 ft, 3,3, letter F"},
                      FieldCase{"millimetresToInches", "07", 3, "A1 123456789  1250",
                                "A1 123456789  0492", "mm: 12.50 mm = 0.492125 in"},
                      FieldCase{"LowerCaseMIsMillimetres", "07", 5, "m           1250",
                                "            0492", "lower-case m means millimetres"},
                      FieldCase{"LetterMBecomesF", "07", 5, "M", "F", "the letter F"},
                      FieldCase{"Deflection10ToInches", "07", 69, "        0125", "        0049",
                                "Deflection9 blank, Deflection10 1.25 mm = 0.049212 in"}),
    quillon::testsupport::CaseName());

// Begin and end stations keep no decimals: 1150 m = 3772.958 ft is written "   3772". The length
// keeps one: 164.041666 ft gives "    164" and "0".
INSTANTIATE_TEST_SUITE_P(
    RoadApproach, CardFieldTable,
    ::testing::Values(FieldCase{"BegStrAndEndStrWholeFeet", "08", 3, "   1150   1250",
                                "   3772   4101", "3772.958 and 4101.041 ft, whole"},
                      FieldCase{"LengthOneDecimal", "08", 17, "    5000", "    1640",
                                "50 m = 164.041666 ft, 7,1"},
                      FieldCase{"NegativeOff1ToFeet", "08", 25, " -500000", " -164041",
                                "-5 m = -16.404166 ft, 4,4"},
                      FieldCase{"Off7ToFeet", "08", 73, "  500000", "  164041", "Off7 5 m"}),
    quillon::testsupport::CaseName());

// A blank card must come out with its type and blanks up to the end of its last field: column 25
// for 03+, 59 for 05, 80 for the rest.
TEST(CardConverters, ABlankCardKeepsItsTypeAndBlanksToItsLastField) {
    struct Length {
        const char* kind;
        size_t columns;
    };
    for (Length c :
         {Length{"01", 80}, Length{"02", 80}, Length{"03", 80}, Length{"03+", 25}, Length{"04", 80},
          Length{"05", 59}, Length{"06", 80}, Length{"07", 80}, Length{"08", 80}}) {
        std::string type = std::string(c.kind).substr(0, 2);
        m2e::CardConversion out = Convert(c.kind, Card(type, 3, ""));
        ASSERT_FALSE(out.fault.has_value()) << c.kind;
        std::string expected = type + std::string(c.columns - 2, ' ');
        // Indices 70 and 75 are columns 71 and 76. The crown slopes are written negative even when
        // blank, so only their minus appears.
        if (std::string(c.kind) == "03") expected.replace(70, 1, "-").replace(75, 1, "-");
        EXPECT_EQ(out.card, expected) << c.kind;
    }
}

// The first 00 card loses column 80 and keeps column 66. Later 00 cards keep every column, column
// 80 included.
TEST(CardConverters, DescriptionCardsLoseTheMetricMark) {
    std::string first = Card("00", 3, "M2E-DEMO");
    // Index 65 is column 66, a character that must survive the conversion.
    first[65] = 'x';
    first[79] = 'M';
    std::string expected = first;
    expected[79] = ' ';
    EXPECT_EQ(m2e::ConvertFirstDescriptionCard(first), expected);
    EXPECT_EQ(m2e::ConvertDescriptionCard(first),
              first);  // later 00 cards: columns 3-80 as they stand
    EXPECT_EQ(m2e::ConvertDescriptionCard(Card("00", 3, "")),
              std::string("00") + std::string(78, ' '));
}

TEST(CardConverters, TheFieldTablesCoverTheirColumnsWithoutGapOrOverlap) {
    std::vector<std::pair<const char*, std::vector<m2e::CardField>>> tables = {
        {"01", m2e::HorizontalAlignmentFields()}, {"02", m2e::VerticalAlignmentFields()},
        {"03", m2e::CrossSlopeFields()},          {"03+", m2e::CrossSlopeOverrideFields()},
        {"04", m2e::ReferenceLineFields()},       {"05", m2e::GirderLineFields(false)},
        {"05/4", m2e::GirderLineFields(true)},    {"06", m2e::BentLineFields()},
        {"07", m2e::DeadLoadFields(true)},        {"08", m2e::RoadApproachFields()}};
    for (const auto& [kind, fields] : tables) {
        // Column 3 is the first after the two-column type, so each table must start there.
        int next = 3;
        for (const m2e::CardField& field : fields) {
            // The 07 table has no entry for column 5 (the unit letter), so its next field is
            // expected at column 6.
            if (std::string(kind) == "07" && field.first == 6)
                next = 6;  // column 5: the unit letter
            EXPECT_EQ(field.first, next) << kind << " " << field.name;
            // Each field must begin right after the previous one ends, which rules out both gaps
            // and overlaps.
            next = field.last + 1;
            bool widthAndDecimals = field.rule == m2e::FieldRule::AsRead ||
                                    field.rule == m2e::FieldRule::Metres ||
                                    field.rule == m2e::FieldRule::Millimetres;
            // For these rules the output "w,d" fills the field exactly: PIStation is 7 + 4 = 11
            // columns, 13-23.
            if (widthAndDecimals) {
                EXPECT_EQ(field.width + field.decimals, field.Columns())
                    << kind << " " << field.name;
            }
        }
    }
}

TEST(CardConverters, ATransitionCurveOver3047MetresStopsTheCard) {
    // 3048 m, -4000 m and 3100 m are all over kLongestTransitionCurve; the negative one shows that
    // its size is what is compared.
    for (const char* length : {"3048.", "-4.E3", "3.1E3"}) {
        m2e::CardConversion out = m2e::ConvertCrossSlopeCard(Card("03", 51, length));
        ASSERT_TRUE(out.fault.has_value()) << length;
        EXPECT_EQ(out.fault->kind, m2e::FieldFault::Kind::TransitionCurveTooLong) << length;
    }
    // 3047.1 and -3047.1 need more than five columns; the limit itself, on a
    // field wide enough for them:
    m2e::CardField wide{"CrossTrans.MaxTransVC", 51, 57, m2e::FieldRule::TransitionCurve, 3};
    for (const char* length : {"3047.1", "-3047.1"}) {
        // ConvertFields with a one-field table checks only that field.
        auto out = m2e::ConvertFields(Card("03", 51, length), "03", {wide});
        ASSERT_TRUE(out.fault.has_value()) << length;
        EXPECT_EQ(out.fault->kind, m2e::FieldFault::Kind::TransitionCurveTooLong);
    }
    // The limit is inclusive on both signs: exactly 3047 and -3047 pass.
    EXPECT_FALSE(m2e::ConvertFields(Card("03", 51, "3047.0"), "03", {wide}).fault.has_value());
    EXPECT_FALSE(m2e::ConvertFields(Card("03", 51, "-3047."), "03", {wide}).fault.has_value());
    // It is checked before any other field of the card.
    std::string card = Card("03", 13, "9999.999");  // a pivot offset too wide for 4,4
    // Index 50 is column 51, the start of MaxTransVC.
    card.replace(50, 5, "3048.");
    EXPECT_EQ(m2e::ConvertCrossSlopeCard(card).fault->kind,
              m2e::FieldFault::Kind::TransitionCurveTooLong);
}

TEST(CardConverters, AValueTooWideForItsColumnsStopsTheCardAndNamesTheField) {
    // 9999.999 m = 32808.330 ft: five integer digits in a 4,4 field.
    m2e::CardConversion out = m2e::ConvertCrossSlopeCard(Card("03", 13, "9999.999"));
    ASSERT_TRUE(out.fault.has_value());
    EXPECT_EQ(out.fault->kind, m2e::FieldFault::Kind::TooWide);
    EXPECT_EQ(out.fault->field, "CrossTrans.PivotOffset");
    EXPECT_EQ(out.fault->first, 13);
    EXPECT_EQ(out.fault->last, 20);
    EXPECT_EQ(out.fault->value, "32808.3300 ft");  // 32808.330052 ft cut to 4 decimals
    // A crown slope of 1 or more has no room for its integer part.
    EXPECT_EQ(m2e::ConvertCrossSlopeCard(Card("03", 72, "1.5")).fault->field,
              "CrossTrans.CrownLeft");
    // A seconds value of 100 or more has no room either.
    EXPECT_EQ(m2e::ConvertHorizontalAlignmentCard(Card("01", 9, "100.")).fault->field,
              "Horizontal.Delta seconds");
    // A negative radius has no form under FormatRadius, so the field faults.
    EXPECT_EQ(m2e::ConvertHorizontalAlignmentCard(Card("01", 52, "   -300")).fault->field,
              "Horizontal.Radius");
    // A value whose conversion leaves the range of doubles is not written as zero.
    EXPECT_EQ(m2e::ConvertHorizontalAlignmentCard(Card("01", 13, "    1.7E308")).fault->field,
              "Horizontal.PIStation");
    EXPECT_EQ(m2e::ConvertHorizontalAlignmentCard(Card("01", 52, "1.7E308")).fault->field,
              "Horizontal.Radius");
}

// Column 30 of the 04 card is a character code for the engine ("-" is code 60,
// so 33 after the offset of 27: stationing decreases and the layout axis turns,
// as for the digits 4-9). Writing it as a whole number made "-" a "0".
TEST(CardConverters, TheReversedLayoutCodeIsPassedOnAsItsCharacter) {
    // Signs, digits, a letter and a blank must all come out unchanged in column 30.
    for (const char* code : {"-", "+", ".", "0", "1", "9", "A", " "}) {
        m2e::CardConversion out = m2e::ConvertReferenceLineCard(Card("04", 30, code));
        ASSERT_FALSE(out.fault.has_value()) << code;
        EXPECT_EQ(ff::Columns(out.card, 30, 1), code);
    }
}

TEST(CardConverters, ALengthThatIsNoNumberStopsTheCardButACodeIsPassedOn) {
    // A stray letter in a converted length is a NotANumber fault. The value is reported quoted
    // with its blanks.
    m2e::CardConversion out = m2e::ConvertHorizontalAlignmentCard(Card("01", 13, "   12A45   "));
    ASSERT_TRUE(out.fault.has_value());
    EXPECT_EQ(out.fault->kind, m2e::FieldFault::Kind::NotANumber);
    EXPECT_EQ(out.fault->field, "Horizontal.PIStation");
    EXPECT_EQ(out.fault->value, "'   12A45   '");
    // The same kind of text in Delta degrees, which is passed on as read, is no fault. Its columns
    // come out as they stand, and the blank after "3X" is not made a zero.
    out = m2e::ConvertHorizontalAlignmentCard(Card("01", 4, "3X"));
    ASSERT_FALSE(out.fault.has_value());
    EXPECT_EQ(ff::Columns(out.card, 4, 3), "3X ");
}

// Every four-digit slope and every seconds value comes out with the digits
// it went in with (read back with blanks as zeros), however its binary
// value would round.
TEST(CardConverters, EveryFourDigitSlopeAndSecondsValuePassesThroughUnchanged) {
    // One field holding four digits: where the digits go in and out, and what stands before them
    // on each side.
    struct Place {
        const char* kind;
        int first;         // where the four digits go
        int outFirst;      // where they come out
        const char* lead;  // written before them in the input (in columns first - lead size ..)
        const char* outLead;
    };
    // Cross slope and override slopes sit one column after a lead character; the crown slopes gain
    // a written minus one column before their input digits.
    const Place places[] = {
        {"01", 9, 9, "", ""},       // Delta seconds
        {"01", 28, 28, "", ""},     // Degree seconds
        {"04", 20, 20, "", ""},     // skew seconds
        {"06", 17, 17, "", ""},     // bent skew seconds
        {"03", 9, 9, "", ""},       // super rate
        {"03", 5, 4, "0", "0"},     // cross slope 0.dddd
        {"03+", 13, 12, "-", "-"},  // override slope -0.dddd
        {"03", 72, 71, "", "-"},    // crown slope left
        {"03", 77, 76, "", "-"},    // crown slope right
    };
    for (const Place& place : places) {
        std::string kind = place.kind;
        // All 10000 digit strings at each of the nine places, with an ASSERT inside so the first
        // mismatch stops the test.
        for (int n = 0; n <= 9999; ++n) {
            std::string digits = ff::FormatI(n, 4, 4);
            std::string lead = place.lead;
            // The lead is placed so that the digits start at place.first: for the cross slope, "0"
            // in column 4 and the digits in 5-8.
            std::string card =
                Card(kind.substr(0, 2), place.first - static_cast<int>(lead.size()), lead + digits);
            m2e::CardConversion out = Convert(kind, card);
            ASSERT_FALSE(out.fault.has_value()) << kind << " " << digits;
            std::string outLead = place.outLead;
            // A zero override slope is written with no minus, so after blanks become zeros its
            // lead column is expected as "0".
            if (n == 0 && outLead == "-" && kind == "03+") outLead = "0";  // a zero has no sign
            std::string written =
                ff::Columns(out.card, place.outFirst, static_cast<int>(outLead.size()) + 4);
            // Written fields may hold blanks where zeros were read (" 003" for seconds 0.03), so
            // both sides are compared with blanks as zeros.
            for (char& c : written)
                if (c == ' ') c = '0';
            ASSERT_EQ(written, outLead + digits) << kind << " column " << place.first;
        }
    }
}

// The converted fields keep the columns of the card layouts, are read with the
// decimals of a metric deck and written with those of a deck in feet.
TEST(CardConverters, TheFieldTablesTakeColumnsAndDecimalsFromTheCardLayouts) {
    namespace cards = quillon::cards;
    using Length = cards::MetricLength;
    // A card layout, the converter's table for it, and the metric length unit that sets its input
    // decimals.
    struct Table {
        const cards::CardLayout* layout;
        std::vector<m2e::CardField> fields;
        Length length;
    };
    // Type 4 girder lines and dead loads with an 'M' are read in metres; all other tables in
    // millimetres.
    const Table tables[] = {
        {&cards::kHorizontalAlignmentCard, m2e::HorizontalAlignmentFields(), Length::Millimetres},
        {&cards::kVerticalAlignmentCard, m2e::VerticalAlignmentFields(), Length::Millimetres},
        {&cards::kCrossSlopeCard, m2e::CrossSlopeFields(), Length::Millimetres},
        {&cards::kCrossSlopeOverrideCard, m2e::CrossSlopeOverrideFields(), Length::Millimetres},
        {&cards::kReferenceLineCard, m2e::ReferenceLineFields(), Length::Millimetres},
        {&cards::kGirderLineCard, m2e::GirderLineFields(false), Length::Millimetres},
        {&cards::kGirderLineCard, m2e::GirderLineFields(true), Length::Metres},
        {&cards::kBentLineCard, m2e::BentLineFields(), Length::Millimetres},
        {&cards::kDeadLoadCard, m2e::DeadLoadFields(false), Length::Millimetres},
        {&cards::kDeadLoadCard, m2e::DeadLoadFields(true), Length::Metres},
        {&cards::kRoadApproachCard, m2e::RoadApproachFields(), Length::Millimetres}};
    int converted = 0;
    for (const Table& table : tables) {
        for (const m2e::CardField& field : table.fields) {
            // Copied fields are passed on as characters, so they need no entry in the layout.
            if (field.rule == m2e::FieldRule::Copied) continue;
            ASSERT_TRUE(table.layout->Has(field.name)) << field.name;
            const cards::Field& layout = table.layout->Find(field.name);
            EXPECT_EQ(field.first, layout.first) << field.name;
            EXPECT_EQ(field.last, layout.last) << field.name;
            // Input decimals must match the layout's metric decimals for the table's length unit,
            // and output decimals its decimals in feet.
            EXPECT_EQ(field.decimalsIn, layout.Decimals(cards::DeckUnits::Metric, table.length))
                << field.name;
            EXPECT_EQ(field.decimals, layout.Decimals(cards::DeckUnits::Feet)) << field.name;
            ++converted;
        }
    }
    // This keeps the test from passing if every field were skipped as Copied.
    EXPECT_GT(converted, 0);
}

}  // namespace
