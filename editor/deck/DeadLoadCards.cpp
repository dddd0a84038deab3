/*
 * Reads each dead-load card into one DeadLoad row and writes the rows back, one card each. Besides
 * the codes, each card holds a deflection for each tenth point. In a metric deck, the row's unit
 * letter decides whether those deflections are read and written in metres or millimetres.
 */
#include "editor/deck/DeadLoadCards.hpp"

#include <string>

#include "cards/CardLayouts.hpp"

namespace quillon::editor {

namespace {

constexpr const cards::CardLayout& kCard = cards::kDeadLoadCard;

// In a metric deck the unit letter "M" (the only one the metric converter
// takes for metres) gives deflections in metres, anything else millimetres.
cards::MetricLength DeflectionLength(const DeadLoadRow& row) {
    // The test is exact, so a lowercase "m" gives millimetres.
    return row.deflectionUnits == "M" ? cards::MetricLength::Metres
                                      : cards::MetricLength::Millimetres;
}

constexpr cards::FieldName kDeflectionFields[DeadLoad::kTenthPoints] = {
    "Deflection0", "Deflection1", "Deflection2", "Deflection3", "Deflection4", "Deflection5",
    "Deflection6", "Deflection7", "Deflection8", "Deflection9", "Deflection10"};

// k is not checked, so callers pass only 0 up to kTenthPoints - 1.
cards::FieldName DeflectionField(int k) { return kDeflectionFields[static_cast<size_t>(k)]; }

}  // namespace

void ReadDeadLoadCard(DeckModel& deck, int row, std::string_view card, MessageSink&) {
    deck.ticks.deadLoad = true;
    // The tick is set even when a negative row leaves the form untouched.
    if (row < 0) return;
    DeadLoad& form = deck.deadLoad;
    DeadLoadRow& line = GrownRow(form.rows, row, [&] { form.AddRow(); });
    CardFieldTexts fields(kCard, card, deck.metric);
    line.girderCode = fields.Text("GirderCode");
    line.bentLineCode = fields.Text("BentLineCode");
    // Read before the deflections, because DeflectionLength(line) uses it to pick their length
    // unit.
    line.deflectionUnits = fields.Text("DeflectionUnits");
    line.hiddenCode = fields.Character("LabelSpare");
    for (int k = 0; k < DeadLoad::kTenthPoints; ++k) {
        const cards::FieldName name = DeflectionField(k);
        // A field that IsBlankField accepts leaves the box empty instead of showing "0".
        line.Deflection(k) = IsBlankField(fields.Text(name))
                                 ? std::string()
                                 : fields.NumberText(name, DeflectionLength(line));
    }
}

WrittenCard WriteDeadLoadCard(const DeckModel& deck, int row) {
    // at() throws std::out_of_range for a row outside the dead load rows.
    const DeadLoadRow& line = deck.deadLoad.rows.at(static_cast<size_t>(row));
    CardLineWriter out(kCard, deck.metric, "dead load row", row);
    out.Text("GirderCode", line.girderCode);
    out.Text("BentLineCode", line.bentLineCode);
    out.Text("DeflectionUnits", line.deflectionUnits);
    out.Character("LabelSpare", line.hiddenCode);
    // Every tenth point is written, empty boxes included; the label names the point, as in
    // "Deflection at tenth point 3".
    for (int k = 0; k < DeadLoad::kTenthPoints; ++k)
        out.Number(DeflectionField(k), "Deflection at tenth point " + std::to_string(k),
                   line.Deflection(k), DeflectionLength(line));
    return out.Finish();
}

WrittenCards WriteDeadLoadCards(const DeckModel& deck) {
    WrittenCards out;
    AddRows(
        out, deck.deadLoad.rows, [](const DeadLoadRow& row) { return !row.IsEmpty(); },
        [&](int row) { return WriteDeadLoadCard(deck, row); });
    return out;
}

}  // namespace quillon::editor
