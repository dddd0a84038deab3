/*
 * Reads the first cross-slope card and the override cards after it into the CrossTrans form, and
 * writes them back in the same column order. The reader fills the first card's number boxes from
 * two Box tables. The curve length and its flag sit between the two tables and are handled by
 * hand. The crown letter picks a CrownType item by its place in kCrownLetters. Override cards fill
 * rows from 0 upward as the deck reader hands them over. The writer always writes the first card,
 * then one override card for each row that was read from a deck or has a station.
 */
#include "editor/deck/CrossSlopeCards.hpp"

#include <array>

#include "cards/CardLayouts.hpp"

namespace quillon::editor {

namespace {

constexpr const cards::CardLayout& kFirst = cards::kCrossSlopeCard;
constexpr const cards::CardLayout& kOverride = cards::kCrossSlopeOverrideCard;

// The crown letters of the CrownType items, tested in item order.
constexpr std::array<char, 4> kCrownLetters = {'A', 'B', 'C', 'P'};
constexpr char kDefaultCrownLetter = 'A';

// Only ASCII lowercase letters are raised, so 'p' matches 'P'; any other byte stays as it is and
// selects no item.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// One number box: `text` is a pointer to a CrossTrans member, so a single table drives both
// reading (form.*box.text = ...) and writing.
struct Box {
    cards::FieldName field;
    std::string_view label;
    std::string CrossTrans::*text;
    bool blankIsEmpty;  // a blank field empties the box, else it shows "0"
};

// The number boxes of the first card in column order, before and after the
// maximum transition curve length.
constexpr std::array<Box, 9> kBoxesBeforeCurve = {{
    {"CrossTrans.CrossSlope", "Nominal Cross-Slope", &CrossTrans::nominalCrossSlope, false},
    {"CrossTrans.SuperRate", "Super Rate (e)", &CrossTrans::superelevationRate, true},
    {"CrossTrans.PivotOffset", "Pivot Offset from Profile Line", &CrossTrans::pivotOffset, false},
    {"CrossTrans.InRunOut", "Transition In Run-Out", &CrossTrans::inRunOut, true},
    {"CrossTrans.InTransLength", "Transition In Transition Length", &CrossTrans::inTransitionLength,
     true},
    {"CrossTrans.InTransPer", "Transition In Percent of Transition",
     &CrossTrans::inTransitionPercent, true},
    {"CrossTrans.OutRunout", "Transition Out Run-Out", &CrossTrans::outRunOut, true},
    {"CrossTrans.OutTransLength", "Transition Out Transition Length",
     &CrossTrans::outTransitionLength, true},
    {"CrossTrans.OutTransPer", "Transition Out Percent of Transition",
     &CrossTrans::outTransitionPercent, true},
}};
// The maximum transition curve length and the curve length flag lie between these two tables on
// the card, so both are read and written between the two loops.
constexpr std::array<Box, 4> kBoxesAfterCurve = {{
    {"CrossTrans.CrownWidth", "Parabolic Crown Width", &CrossTrans::crownWidth, false},
    {"CrossTrans.CrownHeight", "Parabolic Crown Height", &CrossTrans::crownHeight, false},
    {"CrossTrans.CrownLeft", "Crown Left Slope", &CrossTrans::crownLeftSlope, false},
    {"CrossTrans.CrownRight", "Crown Right Slope", &CrossTrans::crownRightSlope, false},
}};

// Kept out of the tables because its writing goes through WithoutTrailingZeroPair rather than a
// plain out.Number.
constexpr cards::FieldName kMaxCurveLength("CrossTrans.MaxTransVC");

// The maximum transition curve length is written as it is read, but with
// its last two columns blank where they would hold zeros (the way decks
// have long been written, with one decimal).
std::string WithoutTrailingZeroPair(std::string field) {
    // Only the last two columns are tested: "  1500" becomes "  15  ", while "  1505" and a field
    // shorter than two characters come back unchanged.
    if (field.size() >= 2 && field.compare(field.size() - 2, 2, "00") == 0)
        field.replace(field.size() - 2, 2, "  ");
    return field;
}

}  // namespace

void ReadCrossSectionCard(DeckModel& deck, std::string_view card, MessageSink&) {
    deck.ticks.crossTrans = true;
    CrossTrans& form = deck.crossTrans;
    CardFieldTexts fields(kFirst, card, deck.metric);
    const char crown = fields.Character("CrossTrans.CrownType");
    bool chosen = false;
    // The loop stops at the first letter that matches: 'c' or 'C' chooses item 2.
    for (size_t item = 0; item < kCrownLetters.size() && !chosen; ++item) {
        if (Upper(crown) != kCrownLetters[item]) continue;
        form.crownType.Choose(ListItem<CrownTypeList>{static_cast<int>(item)});
        chosen = true;
    }
    // A blank, digit or other letter is kept as it stood, not raised, so the card writes it back
    // unchanged. The crown choice keeps its value from Reset.
    if (!chosen) form.crownType.Keep(crown);
    // A box with blankIsEmpty shows an empty text for a blank field; the others show "0".
    auto read = [&](const Box& box) {
        form.*box.text =
            box.blankIsEmpty ? fields.NumberTextOrEmpty(box.field) : fields.NumberText(box.field);
    };
    for (const Box& box : kBoxesBeforeCurve) read(box);
    form.maxTransitionCurveLength = fields.NumberTextOrEmpty(kMaxCurveLength);
    // The flag is kept as its raw character, with no check, and written back the same way.
    form.curveLengthFlag = fields.Character("VCLengthFlag");
    for (const Box& box : kBoxesAfterCurve) read(box);
}

void ReadOverrideCard(DeckModel& deck, int row, std::string_view card, MessageSink&) {
    CrossTrans& form = deck.crossTrans;
    // A negative row still leaves the tick set by ReadCrossSectionCard, but it changes no override
    // row.
    if (row < 0) return;
    OverrideRow& over = GrownRow(form.overrides, row, [&] { form.AddOverride(); });
    CardFieldTexts fields(kOverride, card, deck.metric);
    over.station = fields.StationText("CrossTrans.OverSta");
    over.leftSlope = fields.NumberTextOrEmpty("CrossTrans.OverLeft");
    over.rightSlope = fields.NumberTextOrEmpty("CrossTrans.OverRight");
    // Marks the row so that WriteCrossSlopeCards writes it back even if its station is later
    // emptied.
    over.readFromDeck = true;
}

WrittenCard WriteCrossSectionCard(const DeckModel& deck) {
    const CrossTrans& form = deck.crossTrans;
    CardLineWriter out(kFirst, deck.metric);
    out.Character("CrossTrans.CrownType",
                  CodeOf(
                      form.crownType,
                      [](ListItem<CrownTypeList> item) {
                          // The item's place in kCrownLetters gives its letter. An index outside
                          // 0..3 gives 'A'.
                          return item.index >= 0 &&
                                         item.index < static_cast<int>(kCrownLetters.size())
                                     ? kCrownLetters[static_cast<size_t>(item.index)]
                                     : kDefaultCrownLetter;
                      },
                      kDefaultCrownLetter));
    for (const Box& box : kBoxesBeforeCurve) out.Number(box.field, box.label, form.*box.text);
    const cards::Field& curveLengthField = out[kMaxCurveLength];
    // The curve length is formatted here with the field's own width and the decimals of the deck's
    // units, so that its trailing zero pair can be blanked. A text that fails goes through
    // out.Number with its label, like any other box.
    WrittenField curve = FormatNumberField(form.maxTransitionCurveLength, curveLengthField.Width(),
                                           curveLengthField.Decimals(UnitsOf(deck.metric)),
                                           Point::Implied, deck.metric);
    if (curve.ok())
        out.Put(curveLengthField, WithoutTrailingZeroPair(curve.text));
    else
        out.Number(kMaxCurveLength, "Transition Vertical curve Maximum Length",
                   form.maxTransitionCurveLength);
    out.Character("VCLengthFlag", form.curveLengthFlag);
    for (const Box& box : kBoxesAfterCurve) out.Number(box.field, box.label, form.*box.text);
    return out.Finish();
}

WrittenCard WriteOverrideCard(const DeckModel& deck, int row) {
    // at() throws std::out_of_range for a row outside the overrides.
    const OverrideRow& over = deck.crossTrans.overrides.at(static_cast<size_t>(row));
    CardLineWriter out(kOverride, deck.metric, "override row", row);
    out.Number("CrossTrans.OverSta", "Station", over.station);
    out.Number("CrossTrans.OverLeft", "Left Slope", over.leftSlope);
    out.Number("CrossTrans.OverRight", "Right Slope", over.rightSlope);
    return out.Finish();
}

WrittenCards WriteCrossSlopeCards(const DeckModel& deck) {
    WrittenCards out;
    out.Add(WriteCrossSectionCard(deck));
    AddRows(
        out, deck.crossTrans.overrides,
        [](const OverrideRow& row) { return row.readFromDeck || !row.station.empty(); },
        [&](int row) { return WriteOverrideCard(deck, row); });
    return out;
}

}  // namespace quillon::editor
