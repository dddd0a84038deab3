/*
 * Gives the initial offset type list for each line type, and applies a line type choice to one
 * row, resetting the offset choices that depend on it.
 */
#include "editor/deck/GirderLineType.hpp"

namespace quillon::editor {

std::array<std::string, 4> SegmentedOffsetTypes() { return {"Normal from base", "", "", ""}; }

std::array<std::string, 4> InitialOffsetTypes(std::optional<LineTypeItem> lineType) {
    if (lineType == GirderLine::kSegmented) return SegmentedOffsetTypes();
    if (lineType == GirderLine::kOffsetVaries)
        return {"Fr HC at Nom. CS", "Fr HC at Level CS", "Fr Pivot at Nom. CS",
                "Fr Pivot at Level CS"};
    // Any other line type, or none at all, offers the four terminal offset type names.
    std::array<std::string, 4> items;
    for (size_t i = 0; i < items.size(); ++i)
        items[i] = std::string(GirderLine::kTerminalOffsetTypes[i]);
    return items;
}

void ChooseLineType(GirderLineRow& row, LineTypeItem lineType) {
    row.lineType.Choose(lineType);
    row.initialOffsetTypeItems = InitialOffsetTypes(lineType);
    row.initialOffsetType.chosen.reset();
    row.initialOffsetType.keptCode.reset();
    // The terminal type's chosen item stays as it is; only its kept card character is dropped.
    row.terminalOffsetType.keptCode.reset();
    row.terminalEnabled = lineType == GirderLine::kFlaredGirderLine;
}

}  // namespace quillon::editor
