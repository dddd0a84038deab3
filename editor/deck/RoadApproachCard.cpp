/*
 * Reads the road approach (08) card into the deck's RoadAppr form and writes it back. The seven
 * offsets go through kOffsets, indexed in step with RoadAppr::offsets. Reading sets
 * deck.ticks.roadAppr and the form's readFromDeck mark. Writing produces no card when the form was
 * not read from a deck and its begin station is empty or all blanks.
 */
#include "editor/deck/RoadApproachCard.hpp"

#include <array>

#include "cards/CardLayouts.hpp"

namespace quillon::editor {

namespace {

constexpr const cards::CardLayout& kCard = cards::kRoadApproachCard;

// The card fields of RoadAppr::offsets, in order, with their labels.
struct Offset {
    cards::FieldName field;
    std::string_view label;
};
// Sized from RoadAppr::offsets, so the read and write loops can use the same index k into both
// this table and the form's array.
constexpr std::array<Offset, std::tuple_size_v<decltype(RoadAppr::offsets)>> kOffsets = {{
    {"RoadAppr.Offset1", "Offset 1 from Horizontal Control"},
    {"RoadAppr.Offset2", "Offset 2 from Horizontal Control"},
    {"RoadAppr.Offset3", "Offset 3 from Horizontal Control"},
    {"RoadAppr.Offset4", "Offset 4 from Horizontal Control"},
    {"RoadAppr.Offset5", "Offset 5 from Horizontal Control"},
    {"RoadAppr.Offset6", "Offset 6 from Horizontal Control"},
    {"RoadAppr.Offset7", "Offset 7 from Horizontal Control"},
}};

}  // namespace

void ReadRoadApproachCard(DeckModel& deck, std::string_view card, MessageSink&) {
    deck.ticks.roadAppr = true;
    RoadAppr& form = deck.roadAppr;
    CardFieldTexts fields(kCard, card, deck.metric);
    form.beginStructure = fields.StationText("RoadAppr.BegStr");
    form.endStructure = fields.StationText("RoadAppr.EndStr");
    form.approachLength = fields.NumberText("RoadAppr.Length");
    for (size_t k = 0; k < kOffsets.size(); ++k)
        form.offsets[k] = fields.NumberTextOrEmpty(kOffsets[k].field);
    form.readFromDeck = true;
}

WrittenCards WriteRoadApproachCard(const DeckModel& deck) {
    const RoadAppr& form = deck.roadAppr;
    WrittenCards out;
    // The blank test compares against a run of spaces as wide as the begin-structure field. A form
    // typed by hand with a station is written, a read form is always written, and an untouched new
    // form writes nothing.
    if (!form.readFromDeck &&
        (form.beginStructure.empty() ||
         form.beginStructure ==
             std::string(static_cast<size_t>(kCard["RoadAppr.BegStr"].Width()), ' ')))
        return out;
    CardLineWriter line(kCard, deck.metric);
    line.Number("RoadAppr.BegStr", "Begin Structure", form.beginStructure);
    line.Number("RoadAppr.EndStr", "End Structure", form.endStructure);
    line.Number("RoadAppr.Length", "Approach Length", form.approachLength);
    for (size_t k = 0; k < kOffsets.size(); ++k)
        line.Number(kOffsets[k].field, kOffsets[k].label, form.offsets[k]);
    // The result holds either this one card or, from the early return above, none.
    out.Add(line.Finish());
    return out;
}

}  // namespace quillon::editor
