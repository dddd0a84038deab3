/*
 * Reads the roadway approach card from its fixed columns. The field table pairs each layout field
 * with the name a failure reports, and the reader fills a RoadApproachCard field by field, passing
 * one failure record through every read.
 */
#include "engine/approaches/ApproachCard.hpp"

#include "cards/CardFields.hpp"
#include "cards/CardLayouts.hpp"

namespace quillon::engine {

namespace {

constexpr const cards::CardLayout& kCard = cards::kRoadApproachCard;

const NamedField kBeginField{kCard["RoadAppr.BegStr"], "BEGIN STATION"};
const NamedField kEndField{kCard["RoadAppr.EndStr"], "END STATION"};
const NamedField kLengthField{kCard["RoadAppr.Length"], "APPROACH LENGTH"};
const NamedField kOffsetFields[kApproachOffsets] = {
    {kCard["RoadAppr.Offset1"], "OFFSET 1"}, {kCard["RoadAppr.Offset2"], "OFFSET 2"},
    {kCard["RoadAppr.Offset3"], "OFFSET 3"}, {kCard["RoadAppr.Offset4"], "OFFSET 4"},
    {kCard["RoadAppr.Offset5"], "OFFSET 5"}, {kCard["RoadAppr.Offset6"], "OFFSET 6"},
    {kCard["RoadAppr.Offset7"], "OFFSET 7"},
};

}  // namespace

FieldFailure ReadRoadApproachCard(std::string_view card, RoadApproachCard& out) {
    FieldFailure failure;
    out = RoadApproachCard{};
    out.begStr = ReadNumberField(card, kBeginField, failure);
    out.endStr = ReadNumberField(card, kEndField, failure);
    out.length = ReadNumberField(card, kLengthField, failure);
    for (size_t i = 0; i < kApproachOffsets; ++i) {
        out.offsets[i] = ReadNumberField(card, kOffsetFields[i], failure);
        // Kept apart from the value because a blank offset reads as 0; ApproachOffsets skips
        // offsets not given, so a punched 0 still counts as an offset while a blank one does not.
        out.offsetGiven[i] = !cards::IsBlank(card, kOffsetFields[i].field);
    }
    return failure;
}

}  // namespace quillon::engine
