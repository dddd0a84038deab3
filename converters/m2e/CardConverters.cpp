/*
 * Builds, for each numbered card type of a metric deck, the list of fields to rewrite and the rule
 * for each, then passes the card and that list to ConvertFields, which gives the English card or a
 * fault. A Conversion names one field, or a run of fields from `field` to `through`, in a card
 * layout. Resolve looks up its columns there and derives the metric decimals to read and the width
 * and decimals to write in a deck in feet. Most lists are built on their first use and kept in
 * function-local statics; the girder-line and dead-load lists depend on a character of the card,
 * so they are built again for each card. The two description converters write through a CardWriter
 * instead of a field list.
 */
#include "converters/m2e/CardConverters.hpp"

#include <initializer_list>

#include "cards/CardFields.hpp"
#include "cards/CardLayouts.hpp"

namespace quillon::converters::m2e {

namespace {

using cards::MetricLength;

// How one field of a card, or a run of fields passed on as they stand, is
// written on the English card. Columns and the decimals read come from the
// card layout; a converted number is written with the implied decimals of a
// deck in feet, its integer part in the rest of its columns.
struct Conversion {
    // The layout name of the field, or of the first field of a copied run.
    cards::FieldName field;
    // A Conversion written with a name alone passes its columns on as they were read.
    FieldRule rule = FieldRule::Copied;
    cards::FieldName through = {};  // Copied: the last field of the run (none: the field alone)
    int columns = 0;                // Copied: only the run's first columns (0: all)
};

// A single field is found by name; with `through` set, Span covers every column from the first
// field to the last. The field is a copy, so cutting it to `columns` leaves the layout unchanged:
// a run that starts at column 73 with columns 4 ends at 76. The integer width is what is left
// after the feet decimals, so a field 10 columns wide with 3 decimals gets 7 columns for its
// integer part.
CardField Resolve(const cards::CardLayout& layout, const Conversion& conversion,
                  MetricLength length) {
    cards::Field field = conversion.through.View().empty()
                             ? layout.Find(conversion.field.View())
                             : layout.Span(conversion.field.View(), conversion.through.View());
    if (conversion.columns > 0) field.last = field.first + conversion.columns - 1;
    // The decimals read depend on the metric length unit (metres or millimetres), while the
    // decimals written are those of a deck in feet.
    const int decimals = field.Decimals(cards::DeckUnits::Feet);
    return {std::string(field.name),
            field.first,
            field.last,
            conversion.rule,
            field.Decimals(cards::DeckUnits::Metric, length),
            field.Width() - decimals,
            decimals};
}

// Resolves the conversions in the order given. ConvertFields writes them in that order and stops
// at the first fault, so the order of a list decides which fault a card reports. Unless a caller
// passes another unit, metric lengths are read with the decimals for millimetres.
std::vector<CardField> Fields(const cards::CardLayout& layout,
                              std::initializer_list<Conversion> conversions,
                              MetricLength length = MetricLength::Millimetres) {
    std::vector<CardField> fields;
    for (const Conversion& conversion : conversions)
        fields.push_back(Resolve(layout, conversion, length));
    return fields;
}

// Short names that keep the field tables below narrow.
constexpr FieldRule kCopied = FieldRule::Copied;
constexpr FieldRule kAsRead = FieldRule::AsRead;
constexpr FieldRule kMetres = FieldRule::Metres;
constexpr FieldRule kMillimetres = FieldRule::Millimetres;

// The English cards of these types carry a few of the columns that no
// program reads (copied as they stand), so that a converted deck is the
// reference conversion byte for byte.
constexpr int kOverrideTailColumns = 4;
constexpr int kGirderLineTailColumns = 2;

// The English card starts with the layout's type text, and the converted fields follow it.
CardConversion Convert(std::string_view card, const cards::CardLayout& layout,
                       const std::vector<CardField>& fields) {
    return ConvertFields(card, cards::TypeText(layout), fields);
}

}  // namespace

// Copies the structure ID and the unused columns unchanged. The MetricMark field is always written
// as a blank, whatever the metric card held there.
std::string ConvertFirstDescriptionCard(std::string_view card) {
    constexpr const cards::CardLayout& layout = cards::kDescriptionCard;
    return cards::CardWriter(layout)
        .Put("Description.StructureID", cards::Text(card, layout["Description.StructureID"]))
        .Put("Unused", cards::Text(card, layout["Unused"]))
        .Put("MetricMark", " ")
        .str();
}

// Only the description text is carried over; the writer supplies every other column of the card.
std::string ConvertDescriptionCard(std::string_view card) {
    const cards::Field& text = cards::kDescriptionTextCard["Description.Text"];
    return cards::CardWriter(cards::kDescriptionTextCard).Put(text, cards::Text(card, text)).str();
}

// Built once, on the first call. The direction is copied, the angle parts are kept as numbers but
// rewritten, the stations and lengths are converted from metres, and the radius is written in a
// layout chosen by its size.
const std::vector<CardField>& HorizontalAlignmentFields() {
    static const std::vector<CardField> fields =
        Fields(cards::kHorizontalAlignmentCard, {
                                                    {"CurveDirection"},
                                                    {"Horizontal.Delta degrees", kAsRead},
                                                    {"Horizontal.Delta minutes", kAsRead},
                                                    {"Horizontal.Delta seconds", kAsRead},
                                                    {"Horizontal.PIStation", kMetres},
                                                    {"Horizontal.Degree degrees", kAsRead},
                                                    {"Horizontal.Degree minutes", kAsRead},
                                                    {"Horizontal.Degree seconds", kAsRead},
                                                    {"Horizontal.InSpiral", kMetres},
                                                    {"Horizontal.OutSpiral", kMetres},
                                                    {"Horizontal.ProfOffset", kMetres},
                                                    {"Horizontal.Radius", FieldRule::Radius},
                                                    {"Horizontal.Back", kMetres},
                                                    {"Horizontal.Ahead", kMetres},
                                                });
    return fields;
}

// The grades are rewritten without conversion, and each length, station and elevation is converted
// from metres.
const std::vector<CardField>& VerticalAlignmentFields() {
    static const std::vector<CardField> fields =
        Fields(cards::kVerticalAlignmentCard, {
                                                  {"Vertical.GradeIn", kAsRead},
                                                  {"Vertical.InLength1", kMetres},
                                                  {"Vertical.PISta1", kMetres},
                                                  {"Vertical.PIElev1", kMetres},
                                                  {"Vertical.OutLength1", kMetres},
                                                  {"Vertical.InLength2", kMetres},
                                                  {"Vertical.PISta2", kMetres},
                                                  {"Vertical.PIElev2", kMetres},
                                                  {"Vertical.OutLength2", kMetres},
                                                  {"Vertical.GradeOut", kAsRead},
                                              });
    return fields;
}

// CrownHeight is read in millimetres and written in inches. CrownLeft and CrownRight are read
// without their first column and written with a leading "-". MaxTransVC is checked against a
// longest allowed length before it is converted.
const std::vector<CardField>& CrossSlopeFields() {
    static const std::vector<CardField> fields =
        Fields(cards::kCrossSlopeCard, {
                                           {"CrossTrans.CrownType"},
                                           {"CrossTrans.CrossSlope", kAsRead},
                                           {"CrossTrans.SuperRate", FieldRule::FourDecimals},
                                           {"CrossTrans.PivotOffset", kMetres},
                                           {"CrossTrans.InRunOut", kAsRead},
                                           {"CrossTrans.InTransLength", kMetres},
                                           {"CrossTrans.InTransPer", kAsRead},
                                           {"CrossTrans.OutRunout", kAsRead},
                                           {"CrossTrans.OutTransLength", kMetres},
                                           {"CrossTrans.OutTransPer", kAsRead},
                                           {"CrossTrans.MaxTransVC", FieldRule::TransitionCurve},
                                           {"VCLengthFlag"},
                                           {"CrossTrans.CrownWidth", kMetres},
                                           {"CrossTrans.CrownHeight", kMillimetres},
                                           {"CrossTrans.CrownLeft", FieldRule::CrownSlope},
                                           {"CrossTrans.CrownRight", FieldRule::CrownSlope},
                                       });
    return fields;
}

// Only the station is a length. The two override values are rewritten without conversion, and only
// the first kOverrideTailColumns columns of Unused are copied.
const std::vector<CardField>& CrossSlopeOverrideFields() {
    static const std::vector<CardField> fields =
        Fields(cards::kCrossSlopeOverrideCard, {
                                                   {"CrossTrans.OverSta", kMetres},
                                                   {"CrossTrans.OverLeft", kAsRead},
                                                   {"CrossTrans.OverRight", kAsRead},
                                                   {"Unused", kCopied, {}, kOverrideTailColumns},
                                               });
    return fields;
}

// Two runs of flags are copied as one block each, from BreakAtReferenceLine through
// PatternShiftOffset and from XZeroPoints through Unused.
const std::vector<CardField>& ReferenceLineFields() {
    static const std::vector<CardField> fields =
        Fields(cards::kReferenceLineCard,
               {
                   {"RefLine.ReferenceStation", kMetres},
                   {"RefLine.StationIsOn", kAsRead},
                   {"RefLine.SkewDirection"},
                   {"RefLine.SkewAngle degrees", kAsRead},
                   {"RefLine.SkewAngle minutes", kAsRead},
                   {"RefLine.SkewAngle seconds", kAsRead},
                   {"RefLine.SkewRespTo", kAsRead},
                   {"RefLine.DefaultBentSkew", kAsRead},
                   {"RefLine.LayoutLineIs", kAsRead},
                   {"RefLine.BreakAtReferenceLine", kCopied, "RefLine.PatternShiftOffset"},
                   // Read by the engine as a character code: "-"
                   // reverses the layout line as a digit 4-9 does,
                   // so the character is passed on as it stands,
                   // never turned into "0".
                   {"RefLine.RevLayoutLine"},
                   {"RefLine.XZeroPoints", kCopied, "Unused"},
                   {"RefLine.TransX", kMetres},
                   {"RefLine.TransY", kMetres},
                   {"RefLine.LimitBegSta", kMetres},
                   {"RefLine.LimitEndSta", kMetres},
               });
    return fields;
}

// Not cached, because the list depends on the line type. With type 4 the elevation shift is read
// in metres and written in feet, and the decimals read for every field are those for metres. With
// any other type it is read in millimetres and written in inches.
std::vector<CardField> GirderLineFields(bool lineTypeFour) {
    return Fields(cards::kGirderLineCard,
                  {
                      {"LineType"},
                      {"InitialOffset", kMetres},
                      {"InitialOffsetType", kAsRead},
                      {"TerminalOffset", kMetres},
                      {"TerminalOffsetType", kAsRead},
                      {"ElevationShift", lineTypeFour ? kMetres : kMillimetres},
                      {"GirderDescription"},
                      {"BaseLineFlag", kCopied, "SuppressListingFlag"},
                      {"Unused", kCopied, {}, kGirderLineTailColumns},
                  },
                  lineTypeFour ? MetricLength::Metres : MetricLength::Millimetres);
}

// FractionalPoints is either a count of parts or a length, and the card's decimal columns decide
// which it is when it is converted.
const std::vector<CardField>& BentLineFields() {
    static const std::vector<CardField> fields =
        Fields(cards::kBentLineCard, {
                                         {"BentDistance", kMetres},
                                         {"DistanceType", kCopied, "SkewDirection"},
                                         {"BentSkew degrees", kAsRead},
                                         {"BentSkew minutes", kAsRead},
                                         {"BentSkew seconds", kAsRead},
                                         {"SkewType", kAsRead},
                                         {"FractionalPoints", FieldRule::PartsOrLength},
                                         {"BentDescription"},
                                         {"BentOptions", kCopied, "DeadLoadFlag"},
                                         {"SecondaryRef"},
                                         {"BentTypeCode", kCopied, "Unused"},
                                     });
    return fields;
}

// The unit letter decides two things: the rule for all eleven deflections, and the metric decimals
// read for every field.
std::vector<CardField> DeadLoadFields(bool metres) {
    const FieldRule deflection = metres ? kMetres : kMillimetres;
    // DeflectionUnits, the unit letter, is written by the converter itself.
    return Fields(cards::kDeadLoadCard,
                  {
                      {"GirderCode"},
                      {"BentLineCode"},
                      {"LabelSpare", kCopied, "Unused"},
                      {"Deflection0", deflection},
                      {"Deflection1", deflection},
                      {"Deflection2", deflection},
                      {"Deflection3", deflection},
                      {"Deflection4", deflection},
                      {"Deflection5", deflection},
                      {"Deflection6", deflection},
                      {"Deflection7", deflection},
                      {"Deflection8", deflection},
                      {"Deflection9", deflection},
                      {"Deflection10", deflection},
                  },
                  metres ? MetricLength::Metres : MetricLength::Millimetres);
}

// Every field is a station, length or offset converted from metres.
const std::vector<CardField>& RoadApproachFields() {
    static const std::vector<CardField> fields =
        Fields(cards::kRoadApproachCard, {
                                             {"RoadAppr.BegStr", kMetres},
                                             {"RoadAppr.EndStr", kMetres},
                                             {"RoadAppr.Length", kMetres},
                                             {"RoadAppr.Offset1", kMetres},
                                             {"RoadAppr.Offset2", kMetres},
                                             {"RoadAppr.Offset3", kMetres},
                                             {"RoadAppr.Offset4", kMetres},
                                             {"RoadAppr.Offset5", kMetres},
                                             {"RoadAppr.Offset6", kMetres},
                                             {"RoadAppr.Offset7", kMetres},
                                         });
    return fields;
}

CardConversion ConvertHorizontalAlignmentCard(std::string_view card) {
    return Convert(card, cards::kHorizontalAlignmentCard, HorizontalAlignmentFields());
}

CardConversion ConvertVerticalAlignmentCard(std::string_view card) {
    return Convert(card, cards::kVerticalAlignmentCard, VerticalAlignmentFields());
}

// The ordinary list reaches MaxTransVC only after ten other fields. Running that field alone first
// means a transition curve that is too long is reported before the fault of any earlier field. If
// the check passes, the whole card is converted again from the start.
CardConversion ConvertCrossSlopeCard(std::string_view card) {
    // The transition curve is checked before anything of the card is written.
    for (const CardField& field : CrossSlopeFields()) {
        if (field.rule != FieldRule::TransitionCurve) continue;
        CardConversion check = Convert(card, cards::kCrossSlopeCard, {field});
        if (check.fault) return check;
    }
    return Convert(card, cards::kCrossSlopeCard, CrossSlopeFields());
}

CardConversion ConvertCrossSlopeOverrideCard(std::string_view card) {
    return Convert(card, cards::kCrossSlopeOverrideCard, CrossSlopeOverrideFields());
}

CardConversion ConvertReferenceLineCard(std::string_view card) {
    return Convert(card, cards::kReferenceLineCard, ReferenceLineFields());
}

CardConversion ConvertGirderLineCard(std::string_view card) {
    // Only the character '4' in the LineType column selects metres; any other character, blank
    // included, selects millimetres.
    const bool lineTypeFour = cards::Character(card, cards::kGirderLineCard["LineType"]) == '4';
    return Convert(card, cards::kGirderLineCard, GirderLineFields(lineTypeFour));
}

CardConversion ConvertBentLineCard(std::string_view card) {
    return Convert(card, cards::kBentLineCard, BentLineFields());
}

CardConversion ConvertDeadLoadCard(std::string_view card) {
    const cards::Field& units = cards::kDeadLoadCard["DeflectionUnits"];
    // Only a capital "M" gives metres; the English card says "F" for feet then.
    const bool metres = cards::Character(card, units) == 'M';
    // DeflectionUnits is not in the field list, so the converted card leaves it for the line
    // below.
    CardConversion out = Convert(card, cards::kDeadLoadCard, DeadLoadFields(metres));
    // Written only on success: after a fault the card text is empty and is not used.
    if (!out.fault) cards::Put(out.card, units, metres ? "F" : " ");
    return out;
}

CardConversion ConvertRoadApproachCard(std::string_view card) {
    return Convert(card, cards::kRoadApproachCard, RoadApproachFields());
}

}  // namespace quillon::converters::m2e
