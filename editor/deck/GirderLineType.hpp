// The line type of a girder line row and what it does to the row's other
// choices: the initial offset types that it offers, and whether the terminal
// offset and its type take edits. The choice acts on its row only.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "editor/deck/RowForms.hpp"

namespace quillon::editor {

// The four initial offset types that a row of line type `lineType` offers
// (none: no line type chosen).
std::array<std::string, 4> InitialOffsetTypes(std::optional<LineTypeItem> lineType);

// The segmented line's one initial offset type, "Normal from base", and three
// empty items.
std::array<std::string, 4> SegmentedOffsetTypes();

// Choosing `lineType` as the row's line type, by the user or by the card
// reader: the initial offset types become those of the line type, and its
// choice shows the prompt again; the terminal offset and its type take edits
// only on a flared line (their contents stay). Card characters kept for the
// initial and terminal offset types are dropped: the choice of line type
// counts as a choice there too.
void ChooseLineType(GirderLineRow& row, LineTypeItem lineType);

}  // namespace quillon::editor
