// The Description form's units buttons: choosing "Metric" or "English" sets
// the units the deck is written in and keeps every value the forms hold.
#pragma once

#include "editor/deck/DeckModel.hpp"

namespace quillon::editor {

// Sets the deck's units. Lengths, elevations and grades keep their number texts;
// a station keeps its value and is shown in the new units' station form
// ("24+50.00" in feet becomes "2+450.000" in metres, and back again).
void ChooseUnits(DeckModel& deck, bool metric);

}  // namespace quillon::editor
