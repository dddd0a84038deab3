// The forms that hold repeated cards as rows: CrossTrans (the first 03 card
// and its override rows), GirderLine (05), BentLine (06) and DeadLoad (07).
// A row is one card; its members are named for the card's fields, each
// with the heading of its column on the form. Default member values and the
// design row counts are the forms' start values.
//
// Rows are added one at a time at the end, with no limit, and never removed.
//
// A row read from a deck carries a mark, `readFromDeck`: it is written back
// even when its key box (station, description) is blank, as the deck held it.
// The mark belongs to the row's contents and moves with them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "editor/deck/Choice.hpp"

namespace quillon::editor {

// The lists of the row forms, each a type of its own (Choice.hpp).
struct CrownTypeList;
struct LineTypeList;
struct InitialOffsetTypeList;
struct TerminalOffsetTypeList;
struct DistanceTypeList;
struct BentSkewTypeList;
using LineTypeItem = ListItem<LineTypeList>;

struct OverrideRow {
    std::string station;     // "Station", station text; an empty station is not written
    std::string leftSlope;   // "Left Slope"
    std::string rightSlope;  // "Right Slope"
    bool readFromDeck = false;
};

struct CrossTrans {
    static constexpr std::array<std::string_view, 4> kCrownTypeItems = {"A", "B", "C", "P"};
    static constexpr int kDesignOverrideRows = 6;

    Choice<CrownTypeList> crownType;       // "Crown Type:" list box
    std::string nominalCrossSlope;         // "Nominal Cross-Slope:"
    std::string superelevationRate;        // "Super Rate (e):"
    std::string pivotOffset;               // "Pivot Offset from Profile Line (-Left):"
    std::string inRunOut;                  // "Transition In" "Run-Out:"
    std::string inTransitionLength;        // "Transition Length:"
    std::string inTransitionPercent;       // "Percent of Transition:"
    std::string outRunOut;                 // "Transition Out" "Run-Out:"
    std::string outTransitionLength;       // "Transition Length:"
    std::string outTransitionPercent;      // "Percent of Transition:"
    std::string maxTransitionCurveLength;  // "Transition Vertical curve Maximum Length:"
    std::string crownWidth;                // parabolic crown "Width:"
    std::string crownHeight;               // parabolic crown "Height:" (inches, metric millimetres)
    std::string crownLeftSlope;            // crown "Left Slope:"
    std::string crownRightSlope;           // crown "Right Slope:"
    // The curve-length flag, which the engine reads and no control shows:
    // kept as read and written back in place.
    char curveLengthFlag = ' ';
    std::vector<OverrideRow> overrides = std::vector<OverrideRow>(kDesignOverrideRows);

    // "Add New Override": one more override row at the end.
    void AddOverride() { overrides.emplace_back(); }
};

struct GirderLineRow {
    Choice<LineTypeList> lineType;  // "Line Type": an item of GirderLine::kLineTypes
    std::string initialOffset;      // "Initial"
    // "Offset Type" of the initial offset: four items, whose texts the row's
    // line type sets (GirderLineType.hpp).
    Choice<InitialOffsetTypeList> initialOffsetType;
    std::array<std::string, 4> initialOffsetTypeItems;
    std::string terminalOffset;                         // "Terminal"
    Choice<TerminalOffsetTypeList> terminalOffsetType;  // "Offset Type": kTerminalOffsetTypes
    // The terminal offset and its type take edits (only a flared line has a
    // terminal offset).
    bool terminalEnabled = true;
    std::string elevationShift;         // "Elevation Shift"
    std::string description;            // "Description"; a row without one is not written
    std::string xTypeFractionalPoints;  // "X-Type Frac. Points", two columns
    std::string deadLoadCode;           // "DL Char.", one column
    std::array<bool, 5> options{};      // "Options", multiple selection: GirderLine::kOptions
    bool readFromDeck = false;
};

struct GirderLine {
    static constexpr std::array<std::string_view, 5> kLineTypes = {
        "Parallel to Horiz.", "Segmented", "Parallel to Layout", "Flared Girder Line",
        "Offset Varies"};
    static constexpr LineTypeItem kParallelToHoriz{0}, kSegmented{1}, kParallelToLayout{2},
        kFlaredGirderLine{3}, kOffsetVaries{4};
    static constexpr std::array<std::string_view, 4> kTerminalOffsetTypes = {
        "Bent from LOL", "Norm. from LOL", "Bent from HCL", "Norm. from HCL"};
    static constexpr std::array<std::string_view, 5> kOptions = {
        "Girder lines Parallel", "Layout line is a chord", "Camber cutting diagram",
        "Type 4 constant offset", "Suppress listing"};
    static constexpr std::string_view kLineTypePrompt = "Line Type";
    static constexpr std::string_view kOffsetTypePrompt = "Offset Type";
    static constexpr int kDesignRows = 20;

    std::vector<GirderLineRow> rows = DesignRows();
    int currentRow = 0;  // the row whose control last lost the focus

    // "Add New Row": one more row at the end, a new row.
    void AddRow() { rows.push_back(NewRow()); }

    // A row as the form starts with it: nothing chosen, so its initial offset
    // type offers the four design items whatever row 0 offers, and its
    // terminal offset takes edits.
    static GirderLineRow NewRow();
    static std::vector<GirderLineRow> DesignRows();
};

struct BentLineRow {
    std::string distance;                   // "Distance"
    Choice<DistanceTypeList> distanceType;  // "Distance Type": BentLine::kDistanceTypes
    std::string skewDirection;              // "L" on the design rows
    std::string skewAngle;                  // "Skew", angle text
    Choice<BentSkewTypeList> skewType;      // "Skew Type": BentLine::kSkewTypes
    std::string fractionalPoints;           // "Fractional Points"
    std::string description;                // "Description"; a row without one is not written
    std::string selectedIntersection;       // "Sel. Intersect", one column
    std::string deadLoadFlag;               // "DL", one column
    std::string secondaryReference;         // "Sec. Ref.", two columns
    std::array<bool, 4> options{};          // "Options", multiple selection: BentLine::kOptions
    // The columns behind the secondary reference that the engine reads and no
    // control shows: kept as read and written back in place.
    std::string hiddenCodes;
    bool readFromDeck = false;
};

struct BentLine {
    static constexpr std::array<std::string_view, 7> kDistanceTypes = {
        "Horiz. Control", "Layout Line",   "Back Tangent",     "Ahead Tangent",
        "Normal to Ref.", "Normal Offset", "Seg. Chord Length"};
    static constexpr std::array<std::string_view, 5> kSkewTypes = {
        "Default", "Horiz. Control", "Layout Line", "Back Tangent", "Ahead Tangent"};
    static constexpr std::array<std::string_view, 4> kOptions = {
        "Break Girder Lines", "Flared Girder Offsets", "Chord Layout Line", "Suppress Listing"};
    static constexpr std::string_view kDistanceTypePrompt = "Distance Type";
    static constexpr std::string_view kSkewTypePrompt = "Skew Type";
    static constexpr int kDesignRows = 20;

    std::vector<BentLineRow> rows = DesignRows();
    int currentRow = 0;

    // "Add Row": one more row at the end, all empty (also its skew direction).
    void AddRow() { rows.emplace_back(); }

    static std::vector<BentLineRow> DesignRows();
};

struct DeadLoadRow {
    static constexpr int kTenthPoints = 11;

    std::string girderCode;       // "Girder Code", one column
    std::string bentLineCode;     // "Bent Line Code", one column
    std::string deflectionUnits;  // "Units", the units letter
    // "Deflections at Tenth Points" 0 to 10.
    std::array<std::string, kTenthPoints> deflections;
    // The label character behind the units letter, which the engine keeps and
    // no control shows: kept as read and written back in place.
    char hiddenCode = ' ';

    // Deflection at tenth point k (0 to 10).
    std::string& Deflection(int k) { return deflections.at(static_cast<size_t>(k)); }
    const std::string& Deflection(int k) const { return deflections.at(static_cast<size_t>(k)); }
    // All fourteen boxes are empty (a blank is not empty).
    bool IsEmpty() const;
};

struct DeadLoad {
    static constexpr int kDesignRows = 20;
    static constexpr int kTenthPoints = DeadLoadRow::kTenthPoints;

    std::vector<DeadLoadRow> rows = std::vector<DeadLoadRow>(kDesignRows);
    int currentRow = 0;

    // "Add Row": one more row at the end.
    void AddRow() { rows.emplace_back(); }
};

}  // namespace quillon::editor
