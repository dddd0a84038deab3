/*
 * Builds the forms' start rows. A girder row starts with the offset-type items of no line type, a
 * bent design row with skew direction "L", and a dead load row can test whether all its boxes are
 * empty.
 */
#include "editor/deck/RowForms.hpp"

#include "editor/deck/GirderLineType.hpp"

namespace quillon::editor {

GirderLineRow GirderLine::NewRow() {
    GirderLineRow row;
    row.initialOffsetTypeItems = InitialOffsetTypes(std::nullopt);
    return row;
}

std::vector<GirderLineRow> GirderLine::DesignRows() {
    // Every design row is a copy of the same NewRow.
    return std::vector<GirderLineRow>(kDesignRows, NewRow());
}

std::vector<BentLineRow> BentLine::DesignRows() {
    BentLineRow design;
    design.skewDirection = "L";
    return std::vector<BentLineRow>(kDesignRows, design);
}

bool DeadLoadRow::IsEmpty() const {
    // Only truly empty strings count: a box holding a space makes the row non-empty. hiddenCode is
    // not looked at.
    if (!girderCode.empty() || !bentLineCode.empty() || !deflectionUnits.empty()) return false;
    for (const std::string& deflection : deflections)
        if (!deflection.empty()) return false;
    return true;
}

}  // namespace quillon::editor
