// The five forms that hold a card group occurring once per deck: Description
// (the first card and the 00 cards), Horizontal (01), Vertical (02), RefLine
// (04) and RoadAppr (08). Members are named for the card's fields; texts are
// the deck's single-byte characters (the degree sign is byte 176), as the
// controls show them. Default member values are the forms' start values.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/deck/Choice.hpp"

namespace quillon::editor {

// One of two sides, as a radio button pair "Left" / "Right" chooses it.
enum class Side { Left, Right };

// The default skew of the bent lines on the reference line card.
enum class BentSkew {
    ParallelToRefLine,  // "Parallel to Ref. Line"
    SameAsRefLine,      // "Same Skew as Ref. Line"
};

struct Description {
    std::string structureId;    // "Structure ID:", columns 3-12 of the first card
    std::string projectNumber;  // "Project Number:"
    std::string subaccount;     // "Subaccount:"
    std::string designer;       // "Designer:"
    std::string detailer;       // "Detailer:"
    std::string location;       // "Location:"
    // "General Description:", one 00 card per line. Typed line ends (LF, CR,
    // CRLF) only separate lines: see SplitTypedLines.
    std::vector<std::string> generalDescription;
    // The units buttons "Metric" / "English" are DeckModel::metric.
};

// A typed multi-line text as lines: LF, CR and CRLF each end a line; a text
// that ends with a line end has no empty line after it ("" has no line).
std::vector<std::string> SplitTypedLines(std::string_view text);
// The lines joined with line feeds, as the description box shows them; the
// text splits back into the same lines (an empty last line included).
std::string JoinLines(const std::vector<std::string> &lines);

struct Horizontal {
    // "Direction:" "Left" or "Right" of the curve; neither is chosen at start.
    std::optional<Side> direction;
    std::string delta;            // "Combined Delta:", angle text
    std::string piStation;        // "PI Station:", station text
    std::string degreeOfCurve;    // "Degree:", angle text (English decks only)
    std::string radius;           // "Radius:"
    std::string inSpiralLength;   // "In Spiral Length:"
    std::string outSpiralLength;  // "Out Spiral Length:"
    std::string profileOffset;    // "Profile Offset:" (negative values for left)
    std::string backStation;      // station equation "Back:", station text
    std::string aheadStation;     // station equation "Ahead:", station text
};

struct Vertical {
    std::string gradeIn;       // "% Grade In:", percent
    std::string inLength1;     // Vertical Curve #1 "In Length:"
    std::string outLength1;    // "Out Length:"
    std::string piStation1;    // "PI Station:", station text
    std::string piElevation1;  // "PI Elevation:"
    std::string inLength2;     // Vertical Curve #2 "In Length:"
    std::string outLength2;    // "Out Length:"
    std::string piStation2;    // "PI Station:", station text
    std::string piElevation2;  // "PI Elevation:"
    std::string gradeOut;      // "% Grade Out:", percent
};

// The lists of the Reference Line form, each a type of its own (Choice.hpp).
struct StationIsOnList;
struct SkewWithRespectToList;
struct LayoutLineIsList;
struct ReverseLayoutLineList;

struct RefLine {
    static constexpr std::array<std::string_view, 4> kStationIsOnItems = {
        "Horizontal Control", "Back Tangent", "Ahead Tangent", "Same Ref. as Before"};
    static constexpr std::array<std::string_view, 4> kSkewWithRespectToItems = {
        "Horizontal Control", "Layout Line", "Back Tangent", "Ahead Tangent"};
    static constexpr std::array<std::string_view, 3> kLayoutLineIsItems = {"Back Tangent", "Chord",
                                                                           "Ahead Tangent"};
    static constexpr std::array<std::string_view, 4> kReverseLayoutLineItems = {
        "Incr/Not", "Decr/Reversed", "Decr/Not", "Incr/Reversed"};

    std::string referenceStation;                     // "Reference Station:", station text
    Choice<StationIsOnList> stationIsOn;              // "Station is on:"
    Side skewSide = Side::Left;                       // skew "Left" or "Right", left at start
    std::string skewAngle;                            // "Angle:", angle text
    Choice<SkewWithRespectToList> skewWithRespectTo;  // "With Respect to:"
    // "Default Skew Angle for Bent  Lines:", parallel at start.
    BentSkew defaultBentSkew = BentSkew::ParallelToRefLine;
    Choice<LayoutLineIsList> layoutLineIs;            // "Layout Line Is:"
    Choice<ReverseLayoutLineList> reverseLayoutLine;  // "Reverse Layout Line:"
    std::string transformX;                           // transform constant "X:"
    std::string transformY;                           // transform constant "Y:"
    std::string limitBeginStation;      // valid data limits "Begin Station:", station text
    std::string limitEndStation;        // "End Station:", station text
    bool breakAtReferenceLine = false;  // "Segmented Girder Lines to Be Broken at Reference Line"
    bool suppressListing = false;       // "Supress Listing"
    bool patternShiftOffset = false;    // "Offset Option for Segmented Girder Pattern Shift"
    bool xZeroPoints = false;           // "Request X-0 Points"
};

struct RoadAppr {
    std::string beginStructure;          // "Begin Structure", station text
    std::string endStructure;            // "End Structure", station text
    std::string approachLength;          // "Approach Length"
    std::array<std::string, 7> offsets;  // "Offsets from Horizontal Control"
    // The 08 card was read from a deck: it is written back even when its
    // begin station is blank, as the deck held it.
    bool readFromDeck = false;
};

}  // namespace quillon::editor
