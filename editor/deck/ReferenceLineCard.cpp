/*
 * Reads the reference line (04) card into the deck's RefLine form and writes the form back as a
 * card line. The four coded lists share one table-driven path. ReadList turns a card digit into a
 * list item by subtracting the list's first digit, and warns when the digit names no item.
 * WriteList adds the first digit back. The check boxes likewise go through the kChecks table.
 * Reading marks deck.ticks.refLine, and both directions use deck.metric for the field texts.
 */
#include "editor/deck/ReferenceLineCard.hpp"

#include <optional>

#include "cards/CardLayouts.hpp"

namespace quillon::editor {

namespace {

constexpr const cards::CardLayout& kCard = cards::kReferenceLineCard;

// Lists whose item is the card digit itself, and lists whose item is the
// digit less one.
template <class List>
struct CodedList {
    cards::FieldName field;
    Choice<List> RefLine::*list;
    // Example: "Skew is with respect to" starts at 1, so digit 3 is item 2; "Station is on" starts
    // at 0, so digit 3 is item 3.
    int firstDigit;  // the digit of item 0
    // Number of list items: a digit maps to an item only when digit minus firstDigit lies in 0 to
    // items-1.
    int items;
    const char* warning;
};

const CodedList<StationIsOnList> kStationIsOnField = {
    "RefLine.StationIsOn", &RefLine::stationIsOn, 0, 4,
    "Warning: (04) Reference line data, bad \"Station is on\" value.  "
    "Valid values are 0 to 3"};
const CodedList<SkewWithRespectToList> kSkewWithRespectToField = {
    "RefLine.SkewRespTo", &RefLine::skewWithRespectTo, 1, 4,
    "Warning: (04) Reference line data, bad \"Skew is with respect to\" value.  Valid values "
    "are 1 to 4."};
const CodedList<LayoutLineIsList> kLayoutLineIsField = {
    "RefLine.LayoutLineIs", &RefLine::layoutLineIs, 1, 3,
    "Warning: (04) Reference line data, bad \"Layout line is\" "
    "value."};
const CodedList<ReverseLayoutLineList> kReverseLayoutLineField = {
    "RefLine.RevLayoutLine", &RefLine::reverseLayoutLine, 0, 4,
    "Warning: (04) Reference line data, bad \"Reverse layout "
    "line\" value."};

template <class List>
void ReadList(const CardFieldTexts& fields, const CodedList<List>& coded, RefLine& form,
              MessageSink& sink) {
    // Example: on the layout line list (first digit 1, three items), digit 4 gives item 3, which
    // is out of range, so the result is nullopt; digit 0 gives -1, also nullopt.
    auto toItem = [&](int digit) -> std::optional<ListItem<List>> {
        const int item = digit - coded.firstDigit;
        if (item < 0 || item >= coded.items) return std::nullopt;
        return ListItem<List>{item};
    };
    int value = ReadCode(fields.Character(coded.field), form.*coded.list, toItem);
    // The value ReadCode returns is checked again with the same mapping, so a digit that names no
    // item adds this list's warning to the sink.
    if (!toItem(value)) sink.Warning(coded.warning);
}

// The selected item's digit; `none` when no item is selected.
template <class List>
void WriteList(CardLineWriter& out, const CodedList<List>& coded, const RefLine& form, char none) {
    // The digit written is the item index plus firstDigit: item 2 of the skew list writes '3',
    // item 2 of "Station is on" writes '2'.
    out.Character(
        coded.field,
        CodeOf(
            form.*coded.list,
            [&](ListItem<List> item) { return Digit(item.index + coded.firstDigit); }, none));
}

// The form's check boxes and the card fields they set.
struct Check {
    cards::FieldName field;
    bool RefLine::*box;
};
constexpr Check kChecks[] = {{"RefLine.BreakAtReferenceLine", &RefLine::breakAtReferenceLine},
                             {"RefLine.SuppressListing", &RefLine::suppressListing},
                             {"RefLine.PatternShiftOffset", &RefLine::patternShiftOffset},
                             {"RefLine.XZeroPoints", &RefLine::xZeroPoints}};

}  // namespace

void ReadReferenceLineCard(DeckModel& deck, std::string_view card, MessageSink& sink) {
    deck.ticks.refLine = true;
    RefLine& form = deck.refLine;
    CardFieldTexts fields(kCard, card, deck.metric);
    form.referenceStation = fields.StationText("RefLine.ReferenceStation");
    ReadList(fields, kStationIsOnField, form, sink);
    const char skew = fields.Character("RefLine.SkewDirection");
    // Only 'L', 'l' or '-' give Left; a blank or any other character gives Right.
    form.skewSide = skew == 'L' || skew == 'l' || skew == '-' ? Side::Left : Side::Right;
    form.skewAngle = fields.AngleText("RefLine.SkewAngle");
    ReadList(fields, kSkewWithRespectToField, form, sink);
    // Only '1' gives SameAsRefLine; a blank or any other character gives ParallelToRefLine, which
    // the writer puts back as '0'.
    form.defaultBentSkew = fields.Character("RefLine.DefaultBentSkew") == '1'
                               ? BentSkew::SameAsRefLine
                               : BentSkew::ParallelToRefLine;
    ReadList(fields, kLayoutLineIsField, form, sink);
    ReadList(fields, kReverseLayoutLineField, form, sink);
    form.transformX = fields.NumberText("RefLine.TransX");
    form.transformY = fields.NumberText("RefLine.TransY");
    form.limitBeginStation = fields.StationText("RefLine.LimitBegSta");
    form.limitEndStation = fields.StationText("RefLine.LimitEndSta");
    // A non-blank field ticks its box, but a blank field leaves the box as it stood, so reading a
    // card never clears a tick.
    for (const Check& check : kChecks)
        if (!fields.IsBlank(check.field)) form.*check.box = true;
}

WrittenCard WriteReferenceLineCard(const DeckModel& deck) {
    const RefLine& form = deck.refLine;
    CardLineWriter out(kCard, deck.metric);
    out.Number("RefLine.ReferenceStation", "Reference Station", form.referenceStation);
    // With nothing chosen, "Station is on" and "Reverse layout line" write a blank, while the skew
    // and layout line lists write '0'.
    WriteList(out, kStationIsOnField, form, ' ');
    // Left always writes 'L', so a '-' or 'l' read from the card comes back as 'L'.
    out.Character("RefLine.SkewDirection", form.skewSide == Side::Right ? 'R' : 'L');
    out.Angle("RefLine.SkewAngle", "Skew Angle", form.skewAngle);
    WriteList(out, kSkewWithRespectToField, form, '0');
    out.Character("RefLine.DefaultBentSkew",
                  form.defaultBentSkew == BentSkew::SameAsRefLine ? '1' : '0');
    WriteList(out, kLayoutLineIsField, form, '0');
    // Each check box writes its flag field, whether ticked or not.
    for (const Check& check : kChecks) out.Flag(check.field, form.*check.box);
    WriteList(out, kReverseLayoutLineField, form, ' ');
    out.Number("RefLine.TransX", "Transform Constant X", form.transformX);
    out.Number("RefLine.TransY", "Transform Constant Y", form.transformY);
    out.Number("RefLine.LimitBegSta", "Begin Station", form.limitBeginStation);
    out.Number("RefLine.LimitEndSta", "End Station", form.limitEndStation);
    return out.Finish();
}

}  // namespace quillon::editor
