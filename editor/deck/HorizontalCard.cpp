/*
 * Reads and writes the 01 horizontal alignment card, converting between its fixed columns and the
 * Horizontal form's texts. Reading sets each box from its field, and the metric flag, read
 * earlier, decides whether the degree of curve has columns. Writing formats the same fields back,
 * and it fails the card when a metric deck holds a degree of curve that it cannot keep.
 */
#include "editor/deck/HorizontalCard.hpp"

#include "cards/CardLayouts.hpp"

namespace quillon::editor {

namespace {

constexpr const cards::CardLayout& kCard = cards::kHorizontalAlignmentCard;

// The radius is written with its point punched and two decimals, fewer when
// they do not fit; it is read with none implied.
constexpr int kRadiusDecimals = 2;

}  // namespace

bool IsNoDegreeOfCurve(std::string_view text) {
    const WrittenField field =
        FormatAngleField(text, kCard["Horizontal.Degree degrees"].Width(),
                         kCard["Horizontal.Degree seconds"].Decimals(cards::DeckUnits::Feet));
    // The text is formatted as the card would write it: one that formats to blanks and zeros only,
    // such as a zero angle, counts as none, and one that fails to format does not.
    return field.ok() && field.text.find_first_not_of(" 0") == std::string::npos;
}

void ReadHorizontalCard(DeckModel& deck, std::string_view card, MessageSink&) {
    deck.ticks.horizontal = true;
    Horizontal& form = deck.horizontal;
    CardFieldTexts fields(kCard, card, deck.metric);
    const char direction = fields.Character("CurveDirection");
    if (direction == 'L' || direction == 'l' || direction == '-') {
        form.direction = Side::Left;
    } else if (direction == 'R' || direction == 'r') {
        form.direction = Side::Right;
    } else {
        form.direction.reset();
    }
    form.delta = fields.AngleText("Horizontal.Delta");
    form.piStation = fields.StationText("Horizontal.PIStation");
    if (!deck.metric) form.degreeOfCurve = fields.AngleText("Horizontal.Degree");
    // Read with no implied decimals, to match the punched point that the writer gives it.
    form.radius = fields.NumberText("Horizontal.Radius");
    if (!fields.IsBlank("Horizontal.InSpiral"))
        form.inSpiralLength = fields.NumberText("Horizontal.InSpiral");
    if (!fields.IsBlank("Horizontal.OutSpiral"))
        form.outSpiralLength = fields.NumberText("Horizontal.OutSpiral");
    form.profileOffset = fields.NumberText("Horizontal.ProfOffset");
    form.backStation = fields.StationText("Horizontal.Back");
    form.aheadStation = fields.StationText("Horizontal.Ahead");
}

WrittenCard WriteHorizontalCard(const DeckModel& deck) {
    const Horizontal& form = deck.horizontal;
    CardLineWriter out(kCard, deck.metric);
    // Anything but Left, including no direction at all, writes R.
    out.Character("CurveDirection", form.direction == Side::Left ? 'L' : 'R');
    out.Angle("Horizontal.Delta", "Combined Delta", form.delta);
    out.Number("Horizontal.PIStation", "PI Station", form.piStation);
    if (!deck.metric)
        out.Angle("Horizontal.Degree", "Degree", form.degreeOfCurve);
    else if (!IsNoDegreeOfCurve(form.degreeOfCurve))
        out.Fail("Degree", form.degreeOfCurve, FieldFault::NoMetricColumns);
    out.Number("Horizontal.InSpiral", "In Spiral Length", form.inSpiralLength);
    out.Number("Horizontal.OutSpiral", "Out Spiral Length", form.outSpiralLength);
    out.Number("Horizontal.ProfOffset", "Profile Offset", form.profileOffset);
    // Unlike the other numbers, the radius gets an explicit two decimals and a punched point; for
    // example, 1432.5 is written as 1432.50 when the field has room.
    out.NumberWith(out["Horizontal.Radius"], "Radius", form.radius, kRadiusDecimals,
                   Point::Punched);
    out.Number("Horizontal.Back", "Back", form.backStation);
    out.Number("Horizontal.Ahead", "Ahead", form.aheadStation);
    return out.Finish();
}

}  // namespace quillon::editor
