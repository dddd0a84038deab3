/*
 * Turns the text of one alignment card into its record. Each public reader resets the record, then
 * walks constant tables that pair a layout field and its listing name with a member pointer.
 * ReadNumbers fills the plain numeric fields. ReadOptional first tests the field for blanks,
 * stores its default and given flag, and only then parses the text with the field's decimals,
 * scale and blank rule. A field that fails to parse is noted in the FieldFailure the reader
 * returns, and the remaining fields are still read. After the tables, each reader applies its
 * card's own rules: absolute values, the one-length rule at each vertical PI, and the pivot side
 * text.
 */
#include "engine/alignment/AlignmentCardReader.hpp"

#include <cmath>

#include "cards/CardFields.hpp"
#include "cards/CardLayouts.hpp"
#include "engine/run/TextHelpers.hpp"
#include "fixedform/FieldReader.hpp"
#include "fixedform/RecordWriter.hpp"

namespace quillon::engine {

namespace ff = quillon::fixedform;

namespace {

// A numeric field of the card, blanks as zeros, read into `member`.
template <class Card>
struct NumberField {
    NamedField named;
    // Pointer to the double member of Card that takes the value, so one loop over a table fills
    // every field of a card type.
    double Card::*member;
};

// A field read first as text: blank = not given (`member` takes
// `blankValue`), else the text read with the field's implied decimals, kP
// `scale` and the engine's blank rule.
template <class Card>
struct OptionalField {
    NamedField named;
    // Scale factor passed to ReadFwd: kPercent (2) for grades and transition percents, so 2.5 on
    // the card is held as 0.025; 0 everywhere else.
    int scale;
    ff::Blanks blanks;
    double Card::*member;
    // When set, this flag is written whether or not the text then parses.
    bool Card::*given;  // nullptr: the card keeps no flag
    // Stored before any parse, so it stays both for a blank field and for text that fails to read.
    double blankValue;
};

// Only tests whether cards::Number accepts the field; the value itself is read through the table.
bool Reads(std::string_view card, const cards::Field& field) {
    return cards::Number(card, field).ok();
}

// Fields are read in table order and each result is stored, even when ReadNumberField has just
// noted a failure; the loop never stops early.
template <class Card, size_t N>
void ReadNumbers(std::string_view card, const NumberField<Card> (&fields)[N], Card& out,
                 FieldFailure& failure) {
    for (const NumberField<Card>& field : fields) {
        out.*field.member = ReadNumberField(card, field.named, failure);
    }
}

template <class Card>
void ReadOptional(std::string_view card, const OptionalField<Card>& field, Card& out,
                  FieldFailure& failure) {
    const cards::Field& columns = field.named.field;
    // Blankness is judged on the raw columns, so a field of spaces counts as not given, even under
    // Blanks::Ignored.
    const bool given = !cards::IsBlank(card, columns);
    if (field.given != nullptr) out.*field.given = given;
    // The default goes in first: a blank field and an unreadable one both end with blankValue,
    // e.g. 0.6 for a transition percent.
    out.*field.member = field.blankValue;
    if (!given) return;
    // The implied decimals are those the layout gives for a deck in feet.
    auto read = ff::ReadFwd(cards::Text(card, columns), columns.Decimals(cards::DeckUnits::Feet),
                            field.blanks, field.scale);
    // On failure the given flag stays true while the member keeps its default.
    if (read.ok())
        out.*field.member = read.value;
    else
        NoteFieldFailure(failure, field.named);
}

// Grades and transition percents are percents on the card, fractions once read.
constexpr int kPercent = 2;

constexpr const cards::CardLayout& k01 = cards::kHorizontalAlignmentCard;
constexpr const cards::CardLayout& k02 = cards::kVerticalAlignmentCard;
constexpr const cards::CardLayout& k03 = cards::kCrossSlopeCard;
constexpr const cards::CardLayout& kOverride = cards::kCrossSlopeOverrideCard;

using H = HorizontalAlignmentCard;
// Held apart from the table because the equation check below reads these two fields a second time.
constexpr const cards::Field& kBackStation = k01["Horizontal.Back"];
constexpr const cards::Field& kAheadStation = k01["Horizontal.Ahead"];
constexpr NumberField<H> kHorizontalFields[] = {
    {{k01["Horizontal.Delta degrees"], "DELTA DEGREES"}, &H::deltaDegrees},
    {{k01["Horizontal.Delta minutes"], "DELTA MINUTES"}, &H::deltaMinutes},
    {{k01["Horizontal.Delta seconds"], "DELTA SECONDS"}, &H::deltaSeconds},
    {{k01["Horizontal.PIStation"], "PI STATION"}, &H::piStation},
    {{k01["Horizontal.Degree degrees"], "DEGREE OF CURVE DEGREES"}, &H::degreeDegrees},
    {{k01["Horizontal.Degree minutes"], "DEGREE OF CURVE MINUTES"}, &H::degreeMinutes},
    {{k01["Horizontal.Degree seconds"], "DEGREE OF CURVE SECONDS"}, &H::degreeSeconds},
    {{k01["Horizontal.InSpiral"], "ENTERING SPIRAL"}, &H::inSpiral},
    {{k01["Horizontal.OutSpiral"], "LEAVING SPIRAL"}, &H::outSpiral},
    {{k01["Horizontal.ProfOffset"], "PROFILE OFFSET"}, &H::profOffset},
    {{k01["Horizontal.Radius"], "RADIUS"}, &H::radius},
    {{kBackStation, "BACK STATION"}, &H::back},
    {{kAheadStation, "AHEAD STATION"}, &H::ahead},
};

using V = VerticalAlignmentCard;
constexpr NumberField<V> kVerticalFields[] = {
    {{k02["Vertical.InLength1"], "CURVE LENGTH BEFORE PI 1"}, &V::inLength1},
    {{k02["Vertical.PIElev1"], "ELEVATION OF PI 1"}, &V::piElev1},
    {{k02["Vertical.OutLength1"], "CURVE LENGTH AFTER PI 1"}, &V::outLength1},
    {{k02["Vertical.InLength2"], "CURVE LENGTH BEFORE PI 2"}, &V::inLength2},
    {{k02["Vertical.PIElev2"], "ELEVATION OF PI 2"}, &V::piElev2},
    {{k02["Vertical.OutLength2"], "CURVE LENGTH AFTER PI 2"}, &V::outLength2},
};
// A blank grade or PI station leaves 0.0 with its Given flag false; both grades go through the
// percent scale.
constexpr OptionalField<V> kVerticalOptionalFields[] = {
    {{k02["Vertical.GradeIn"], "GRADE IN"},
     kPercent,
     ff::Blanks::AsZeros,
     &V::gradeIn,
     &V::gradeInGiven,
     0.0},
    {{k02["Vertical.PISta1"], "STATION OF PI 1"},
     0,
     ff::Blanks::AsZeros,
     &V::piSta1,
     &V::pi1Given,
     0.0},
    {{k02["Vertical.PISta2"], "STATION OF PI 2"},
     0,
     ff::Blanks::AsZeros,
     &V::piSta2,
     &V::pi2Given,
     0.0},
    {{k02["Vertical.GradeOut"], "GRADE OUT"},
     kPercent,
     ff::Blanks::AsZeros,
     &V::gradeOut,
     &V::gradeOutGiven,
     0.0},
};

using C = CrossSlopeCard;
constexpr NumberField<C> kCrossSlopeFields[] = {
    {{k03["CrossTrans.CrossSlope"], "NORMAL CROSS SLOPE"}, &C::crossSlope},
    {{k03["CrossTrans.PivotOffset"], "PIVOT OFFSET"}, &C::pivotOffset},
    {{k03["CrossTrans.InTransLength"], "ENTERING TRANSITION LENGTH"}, &C::inTransLength},
    {{k03["CrossTrans.OutTransLength"], "LEAVING TRANSITION LENGTH"}, &C::outTransLength},
    {{k03["CrossTrans.CrownWidth"], "CROWN WIDTH"}, &C::crownWidth},
    {{k03["CrossTrans.CrownHeight"], "CROWN HEIGHT"}, &C::crownHeight},
    {{k03["CrossTrans.CrownLeft"], "CROWN SLOPE LEFT"}, &C::crownLeft},
    {{k03["CrossTrans.CrownRight"], "CROWN SLOPE RIGHT"}, &C::crownRight},
};
// The superelevation rate alone is read with its blanks ignored.
constexpr OptionalField<C> kSuperRateField = {{k03["CrossTrans.SuperRate"], "SUPERELEVATION RATE"},
                                              0,
                                              ff::Blanks::Ignored,
                                              &C::superRate,
                                              &C::superRateGiven,
                                              0.0};
// Also the CrossSlopeCard default, so the value is the same whether the field is blank or the card
// never set it.
constexpr double kTransitionOnTangent = 0.6;  // blank transition percents
// These two fields have no given flag; only the 0.6 default marks a blank.
constexpr OptionalField<C> kTransitionPercentFields[] = {
    {{k03["CrossTrans.InTransPer"], "ENTERING TRANSITION PERCENT"},
     kPercent,
     ff::Blanks::AsZeros,
     &C::inTransPer,
     nullptr,
     kTransitionOnTangent},
    {{k03["CrossTrans.OutTransPer"], "LEAVING TRANSITION PERCENT"},
     kPercent,
     ff::Blanks::AsZeros,
     &C::outTransPer,
     nullptr,
     kTransitionOnTangent},
};
// Same as the CrossSlopeCard default, so a parabolic card, which skips this field, holds 50.0 as
// well.
constexpr double kBlankMaxTransVC = 50.0;
constexpr OptionalField<C> kMaxTransVCField = {
    {k03["CrossTrans.MaxTransVC"], "MAXIMUM TRANSITION VC LENGTH"},
    0,
    ff::Blanks::AsZeros,
    &C::maxTransVC,
    nullptr,
    kBlankMaxTransVC};

using O = CrossSlopeOverrideRow;
constexpr NumberField<O> kOverrideFields[] = {
    {{kOverride["CrossTrans.OverSta"], "OVERRIDE STATION"}, &O::station},
    {{kOverride["CrossTrans.OverRight"], "OVERRIDE SLOPE RIGHT"}, &O::right},
};
// The left slope alone may be blank; its text is kept separately as leftText.
constexpr OptionalField<O> kOverrideLeftField = {
    {kOverride["CrossTrans.OverLeft"], "OVERRIDE SLOPE LEFT"},
    0,
    ff::Blanks::AsZeros,
    &O::left,
    nullptr,
    0.0};

// At a PI, a curve length before that is 0 or less takes the absolute value
// of the length after; then a length after that is 0 or less takes the
// length before.
void OneLengthServesBoth(double& before, double& after) {
    // Example: before 0 and after -300 give before 300, then after 300. Before 200 and after 0
    // give after 200. When both are 0, both stay 0.
    if (before <= 0.0) before = std::fabs(after);
    if (after <= 0.0) after = before;
}

}  // namespace

FieldFailure ReadHorizontalAlignmentCard(std::string_view card, HorizontalAlignmentCard& out) {
    FieldFailure failure;
    out = HorizontalAlignmentCard{};
    out.present = true;
    // Kept as the raw character; it is never parsed as a number.
    out.curveDirection = cards::Character(card, k01["CurveDirection"]);
    ReadNumbers(card, kHorizontalFields, out, failure);
    // An equation is never made up from a station that did not read.
    out.equationRead = Reads(card, kBackStation) && Reads(card, kAheadStation);
    // Signs on the six angle parts are dropped, so -3 reads as 3.
    for (double* angle : {&out.deltaDegrees, &out.deltaMinutes, &out.deltaSeconds,
                          &out.degreeDegrees, &out.degreeMinutes, &out.degreeSeconds})
        *angle = std::fabs(*angle);
    return failure;
}

FieldFailure ReadVerticalAlignmentCard(std::string_view card, VerticalAlignmentCard& out) {
    FieldFailure failure;
    out = VerticalAlignmentCard{};
    // The optional fields go first, setting the given flags; the plain lengths and elevations
    // follow.
    for (const auto& field : kVerticalOptionalFields) ReadOptional(card, field, out, failure);
    ReadNumbers(card, kVerticalFields, out, failure);
    // The raw PI 1 text plus one blank, kept beside the number so the station can be compared as
    // it stands.
    out.piSta1Text = cards::Text(card, k02["Vertical.PISta1"]) + " ";
    out.piSta2Text = cards::Text(card, k02["Vertical.PISta2"]) + " ";
    // Applied after all fields are read, so a failed length, read as 0, also takes the value from
    // the other side.
    OneLengthServesBoth(out.inLength1, out.outLength1);
    OneLengthServesBoth(out.inLength2, out.outLength2);
    return failure;
}

FieldFailure ReadCrossSlopeCard(std::string_view card, CrossSlopeCard& out) {
    FieldFailure failure;
    out = CrossSlopeCard{};
    out.crownType = CrownTypeOf(cards::Character(card, k03["CrossTrans.CrownType"]));
    ReadNumbers(card, kCrossSlopeFields, out, failure);
    ReadOptional(card, kSuperRateField, out, failure);
    for (const auto& field : kTransitionPercentFields) ReadOptional(card, field, out, failure);
    // For a parabolic crown the field is not read, and maxTransVC keeps the record's default.
    if (!IsParabolic(out.crownType)) ReadOptional(card, kMaxTransVCField, out, failure);
    out.crossSlope = std::fabs(out.crossSlope);
    out.superRate = std::fabs(out.superRate);
    out.maxTransVC = std::fabs(out.maxTransVC);
    out.vcLengthFlag = cards::Character(card, k03["VCLengthFlag"]);
    // Example: -4.5 becomes 4.5 with "LEFT      "; 0 gives ten blanks. Each side text is 10
    // characters.
    if (out.pivotOffset > 0.0) {
        out.pivotSide = "RIGHT     ";
    } else if (out.pivotOffset < 0.0) {
        out.pivotSide = "LEFT      ";
        out.pivotOffset = -out.pivotOffset;
    } else {
        out.pivotSide = std::string(10, ' ');
    }
    return failure;
}

FieldFailure ReadCrossSlopeOverrideCard(std::string_view card, CrossSlopeOverrideRow& out) {
    FieldFailure failure;
    out = CrossSlopeOverrideRow{};
    ReadNumbers(card, kOverrideFields, out, failure);
    ReadOptional(card, kOverrideLeftField, out, failure);
    // Padded to 10 characters even when blank, while `left` takes a value only from a field that
    // is not blank.
    out.leftText = ff::PadRight(cards::Text(card, kOverride["CrossTrans.OverLeft"]), 10);
    return failure;
}

}  // namespace quillon::engine
