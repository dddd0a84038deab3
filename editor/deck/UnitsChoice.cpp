/*
 * Switches the deck between metric and English units and rewrites every station box so it keeps
 * its value in the new units. StationBoxes gathers references to the fixed station boxes of the
 * horizontal, vertical, reference line and road approach forms, plus one per cross-slope override
 * row. Each reference is paired with the card field whose decimals set the precision of the new
 * text.
 */
#include "editor/deck/UnitsChoice.hpp"

#include <vector>

#include "cards/CardLayouts.hpp"
#include "editor/deck/CardFieldAccess.hpp"

namespace quillon::editor {

namespace {

// A box that holds a station, and the card field it is written into.
struct StationBox {
    const cards::CardLayout& card;
    cards::FieldName field;
    // A reference into the deck's forms, written through by ChooseUnits; it points into the
    // override vector, so rows must not be added while the list is in use.
    std::string& text;
};

std::vector<StationBox> StationBoxes(DeckModel& deck) {
    Horizontal& horizontal = deck.horizontal;
    Vertical& vertical = deck.vertical;
    RefLine& refLine = deck.refLine;
    RoadAppr& roadAppr = deck.roadAppr;
    std::vector<StationBox> boxes = {
        {cards::kHorizontalAlignmentCard, "Horizontal.PIStation", horizontal.piStation},
        {cards::kHorizontalAlignmentCard, "Horizontal.Back", horizontal.backStation},
        {cards::kHorizontalAlignmentCard, "Horizontal.Ahead", horizontal.aheadStation},
        {cards::kVerticalAlignmentCard, "Vertical.PISta1", vertical.piStation1},
        {cards::kVerticalAlignmentCard, "Vertical.PISta2", vertical.piStation2},
        {cards::kReferenceLineCard, "RefLine.ReferenceStation", refLine.referenceStation},
        {cards::kReferenceLineCard, "RefLine.LimitBegSta", refLine.limitBeginStation},
        {cards::kReferenceLineCard, "RefLine.LimitEndSta", refLine.limitEndStation},
        {cards::kRoadApproachCard, "RoadAppr.BegStr", roadAppr.beginStructure},
        {cards::kRoadApproachCard, "RoadAppr.EndStr", roadAppr.endStructure},
    };
    // One box per override row, including rows added beyond the design count.
    for (OverrideRow& row : deck.crossTrans.overrides)
        boxes.push_back({cards::kCrossSlopeOverrideCard, "CrossTrans.OverSta", row.station});
    return boxes;
}

}  // namespace

void ChooseUnits(DeckModel& deck, bool metric) {
    const bool was = deck.metric;
    deck.metric = metric;
    // deck.metric is set first; choosing the units already in force changes no text.
    if (was == metric) return;
    for (const StationBox& box : StationBoxes(deck)) {
        // The precision is the field's decimal count in the new units, looked up on its card by
        // the field's name.
        const int decimals = box.card.Find(box.field.View()).Decimals(UnitsOf(metric));
        box.text = StationTextInUnits(box.text, decimals, was, metric);
    }
}

}  // namespace quillon::editor
