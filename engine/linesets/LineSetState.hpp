// The state of the line sets of one Problem: the tables the 04-07 cards fill
// (girder lines, bent lines, dead-load records), the reference line, the
// layout line and the marks and choices the later steps read.
//
// Lifetime: a fresh LineSetState starts every Problem (so
// sameReferenceAllowed starts clear). StartLineSet renews it for each line
// set; a line set that reuses the previous reference line keeps the
// reference line, the layout line and slot 1.
//
// Units: lengths feet, angles radians (a skew to the left is negative),
// stations internal (feet from the TS). Points, directions and lines are the
// pairs and foot forms of engine/geometry. Indexes of girder lines and bent
// line slots count from 1, as the listing names them; 0 means none.
#pragma once

#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry/Pair.hpp"
#include "engine/linesets/LineOrderState.hpp"
#include "engine/run/CodePunch.hpp"

namespace quillon::engine {

using geometry::Pair;

inline constexpr int kMostGirderLines = 99;
inline constexpr int kMostBentLines = 80;  // the 06 cards fill slots 2 to 81
inline constexpr int kMostDeadLoadCards = 200;
inline constexpr int kTenthPoints = 11;  // deflections at tenth points 0 to 10
inline constexpr int kCurveTerms = 7;    // a DeadLoadCurve's coefficients A0 to A6

// The tangents of a curved control outside its curves.
enum class ControlTangent { Back, Ahead };

// The tangents the line set's reference and bent lines are placed on or
// skewed from: the bent-line table lists the bent lines' crossings with
// each of them.
struct TangentsUsed {
    bool back = false;
    bool ahead = false;

    void Mark(ControlTangent tangent) { (tangent == ControlTangent::Back ? back : ahead) = true; }
    bool operator==(const TangentsUsed&) const = default;
};

// 05 column 3. A digit 5-9 reads as OutOfRange, which the girder-line
// checks refuse.
enum class GirderLineType {
    ParallelToControl,
    Segmented,
    ParallelToLayout,
    Flared,
    OffsetVariesWithSuper,  // type 4
    OutOfRange,
};

// The elevation shift of the line is punched in inches; a type 4 line's is
// in feet.
constexpr bool ShiftPunchedInInches(GirderLineType type) {
    return type == GirderLineType::ParallelToControl || type == GirderLineType::Segmented ||
           type == GirderLineType::ParallelToLayout || type == GirderLineType::Flared;
}

// 05 columns 12 and 21: where an offset is measured from and how. LOL is the
// layout line, HCL the horizontal control; "bent" is along the bent line
// (for the reference line, along it), "normal" square to the line it is
// measured from. A digit 6, 7 or 9 reads as OutOfRange, which the
// girder-line checks refuse.
enum class OffsetType {
    None,                  // 0: no terminal offset
    BentFromLayoutLine,    // 1
    NormalFromLayoutLine,  // 2
    BentFromControl,       // 3
    NormalFromControl,     // 4
    NormalFromBase,        // 5: segmented lines, from the base chord
    Type4Terminal,         // 8: allowed as the terminal offset type of a type 4 line
    OutOfRange,
};

// The offset is measured along the bent line (or the reference line).
constexpr bool MeasuredAlongBentLine(OffsetType type) {
    return type == OffsetType::BentFromLayoutLine || type == OffsetType::BentFromControl;
}

// The offset is measured from the horizontal control.
constexpr bool MeasuredFromControl(OffsetType type) {
    return type == OffsetType::BentFromControl || type == OffsetType::NormalFromControl;
}

// An initial offset type of a line that is not segmented, or a terminal
// offset type that names an offset.
constexpr bool IsOffsetFromLine(OffsetType type) {
    return type == OffsetType::BentFromLayoutLine || type == OffsetType::NormalFromLayoutLine ||
           MeasuredFromControl(type);
}

// 06 column 11: what a bent line's distance is measured along. A digit 8 or
// 9 reads as OutOfRange; it and Reserved are refused by the bent-line
// checks.
enum class DistanceType {
    OnControl,           // 0
    OnLayoutLine,        // 1
    OnBackTangent,       // 2
    OnAheadTangent,      // 3
    NormalToReference,   // 4
    Reserved,            // 5: no distance type; at a zero distance it reads as OnControl
    NormalOffset,        // 6: from a secondary reference line
    SegmentChordLength,  // 7: along a chord from a secondary reference line
    OutOfRange,
};

// The distance is measured from the reference line (not from a secondary
// reference line).
constexpr bool FromReferenceLine(DistanceType type) {
    return type == DistanceType::OnControl || type == DistanceType::OnLayoutLine ||
           type == DistanceType::OnBackTangent || type == DistanceType::OnAheadTangent ||
           type == DistanceType::NormalToReference;
}

// The bent line hangs on a secondary reference line (column 46).
constexpr bool FromSecondaryReference(DistanceType type) {
    return type == DistanceType::NormalOffset || type == DistanceType::SegmentChordLength;
}

// The distance is measured along the control, the layout line or a tangent.
constexpr bool AlongALine(DistanceType type) {
    return type == DistanceType::OnControl || type == DistanceType::OnLayoutLine ||
           type == DistanceType::OnBackTangent || type == DistanceType::OnAheadTangent;
}

// 06 column 21 and 04 column 24: what a skew is measured from. A digit 5-9
// reads as OutOfRange, which the bent-line and reference-line checks
// refuse (a straight control first makes any skew of its own one from the
// back tangent).
enum class SkewType {
    Default,           // 0: a bent line without a skew of its own
    FromControl,       // 1
    FromLayoutLine,    // 2
    FromBackTangent,   // 3
    FromAheadTangent,  // 4
    OutOfRange,
};

// 04 column 26. A digit 0 or 4-9 reads as OutOfRange, which the
// reference-line checks refuse.
enum class LayoutLineIs { BackTangent, Chord, AheadTangent, OutOfRange };

// 04 column 30: what of the layout line is reversed. Blank, "0" and the
// letters reverse nothing; "2" its stationing alone, "3" its X axis alone,
// any other digit or character both.
enum class LayoutLineReversal { None, Both, StationingOnly, XAxisOnly };

// The layout line's stationing is listed decreasing.
constexpr bool ReversesStationing(LayoutLineReversal reversal) {
    return reversal == LayoutLineReversal::Both || reversal == LayoutLineReversal::StationingOnly;
}

// The layout line's X axis points the other way.
constexpr bool ReversesXAxis(LayoutLineReversal reversal) {
    return reversal == LayoutLineReversal::Both || reversal == LayoutLineReversal::XAxisOnly;
}

// The skew type of a skew from a layout line on a tangent: from that
// tangent.
constexpr SkewType SkewFromTangentLayout(LayoutLineIs layout) {
    return layout == LayoutLineIs::BackTangent ? SkewType::FromBackTangent
                                               : SkewType::FromAheadTangent;
}

// 04 column 25: the direction of a bent line without a skew of its own (of
// SkewType Default). A digit 3-9 reads as OutOfRange, which the
// reference-line checks refuse. On a straight control every line set takes
// ParallelToReference.
enum class DefaultBentSkew {
    ParallelToReference,  // 0: parallel to the reference line, measured along any line
    SameAsReference,      // 1: the reference line's skew used, as a skew from the control
    ParallelOnControl,    // 2: parallel to the reference line, measured on the control
    OutOfRange,
};

// A bent line without a skew of its own takes the reference line's skew
// used, as a skew from the control.
constexpr bool TakesReferenceSkew(DefaultBentSkew skew) {
    return skew == DefaultBentSkew::SameAsReference;
}

// A bent line without a skew of its own may be measured along any line (the
// layout line, a tangent, square to the reference line); otherwise the
// bent-line checks let it be measured only on the control or from a
// secondary reference line.
constexpr bool DefaultSkewAlongAnyLine(DefaultBentSkew skew) {
    return skew == DefaultBentSkew::ParallelToReference;
}

// 04 column 14. A digit 4-9 reads as OutOfRange, which the reference-line
// checks refuse.
enum class StationOn { Control, BackTangent, AheadTangent, SameReferenceLine, OutOfRange };

// FractionalPointKind of a bent line.
enum class FractionalPointKind {
    None,                 // no fractional points
    SpanEnd,              // none, but the span of the points ends here (a break of the
                          // segmented lines once a chord exists, the last bent line)
    Single,               // a count below 1.001: the span ends here, no point inside it
    EqualParts,           // a count of equal parts
    SpacingFromBent,      // a spacing from the bent line
    SpacingFromNextBent,  // a spacing measured back from the next bent line
};

// The bent line ends a span of fractional points (it has fractional points,
// perhaps a single one).
constexpr bool HasFractionalPoints(FractionalPointKind kind) {
    return kind != FractionalPointKind::None && kind != FractionalPointKind::SpanEnd;
}

// The bent line's fractional points divide the span that starts at it.
constexpr bool DividesSpan(FractionalPointKind kind) {
    return kind == FractionalPointKind::EqualParts ||
           kind == FractionalPointKind::SpacingFromBent ||
           kind == FractionalPointKind::SpacingFromNextBent;
}

// 06 column 47, kept: "B" or "b", "S" or "s", anything else None.
enum class BentTypeCode { None, B, S };

// 06 column 43 (SelIntersect): which girder lines take a bent line's
// crossing and fractional points.
enum class SelectionKind {
    AllGirderLines,       // blank
    NoGirderLine,         // "*": no girder line, and the bent line has no fractional points
    OtherCharacterLines,  // "0": the lines whose letter is neither blank, "0" nor a letter
    SameCharacterLines,   // a letter or another character: the lines whose letter it is
};

struct GirderSelection {
    SelectionKind kind = SelectionKind::AllGirderLines;
    CodePunch character;  // the character of SameCharacterLines; none for the other kinds
    bool operator==(const GirderSelection&) const = default;
};

// The selection names the girder lines whose letter (05 column 53) is
// `letter`, as a request for X-type points may name a bent line's column 43.
constexpr bool Names(const GirderSelection& selection, const PunchedCharacter& letter) {
    return (selection.kind == SelectionKind::SameCharacterLines && selection.character == letter) ||
           (selection.kind == SelectionKind::OtherCharacterLines && !letter.IsAToZ());
}

// A girder line whose letter is `letter` takes the bent line's points.
constexpr bool AppliesToLine(const GirderSelection& selection, const CodePunch& letter) {
    if (selection.kind == SelectionKind::AllGirderLines) return true;
    return letter && Names(selection, *letter);
}

inline const std::string kBlankTen(10, ' ');

struct GirderLine {
    GirderLineType lineType = GirderLineType::ParallelToControl;
    double initialOffset = 0.0;  // feet
    OffsetType initialOffsetType = OffsetType::None;
    double terminalOffset = 0.0;  // feet
    OffsetType terminalOffsetType = OffsetType::None;
    // Feet for line types below 4 (inches on the card); as punched on type 4.
    double elevationShift = 0.0;
    std::array<std::string, 2> description{kBlankTen, kBlankTen};
    // Flags set by any punch in their column.
    bool baseLine = false;        // base line of the segmented girder lines
    bool chordOfLayout = false;   // chord of the layout line
    bool camberDiagram = false;   // kept (camber cutting diagram)
    bool constantOffset = false;  // line of constant offset of the type 4 lines
    bool suppressListing = false;
    CodePunch exteriorDesignation;  // column 52: it gives X-type points as this exterior girder
    CodePunch xTypeRequest;         // column 53: the designation whose X-type points it takes
    CodePunch deadLoadLetter;       // column 54: the girder code of its 07 cards
    int xPointRequest = 0;          // set by the segmented girder lines
};

// The girder lines of a line set in deck order, at most 99. A fault cuts
// the lines in use to the first or to none; the lines cut off are kept
// after them, as choices made before the cut (the chord girder line, the
// line of constant offset) still name them by their deck index.
struct GirderLineTable {
    std::vector<GirderLine> lines;     // the lines in use
    std::vector<GirderLine> cutLines;  // the stored lines that follow them
    // Whether a readable card of the line set gives a line of the type; taken
    // from the stored lines before any is cut.
    bool segmentedRead = false;
    bool flaredRead = false;
    bool offsetVariesWithSuperRead = false;

    int Count() const { return static_cast<int>(lines.size()); }
    int Stored() const { return Count() + static_cast<int>(cutLines.size()); }
    // Line i, 1 to Stored().
    GirderLine& Line(int i) {
        const auto at = static_cast<size_t>(i - 1);
        return at < lines.size() ? lines[at] : cutLines[at - lines.size()];
    }
    const GirderLine& Line(int i) const {
        const auto at = static_cast<size_t>(i - 1);
        return at < lines.size() ? lines[at] : cutLines[at - lines.size()];
    }
    // Keeps at most the first `keep` lines in use.
    void CutTo(int keep) {
        if (keep < 0 || keep >= Count()) return;
        const auto cut = lines.begin() + keep;
        cutLines.insert(cutLines.begin(), std::make_move_iterator(cut),
                        std::make_move_iterator(lines.end()));
        lines.erase(cut, lines.end());
    }
};

// How a bent line that hangs on a secondary reference letter stands.
enum class HangingPlacement {
    Waiting,  // not yet placed from its letter
    Placed,
    Failed,  // a crossing of its placement failed: it stays out of the bent-line order
};

// 06 column 46: the secondary reference line a bent line hangs on.
struct SecondaryHanging {
    bool punched = false;  // column 46 is not blank ("0" too)
    CodePunch letter;      // the letter it hangs on; none for "0"
    HangingPlacement placement = HangingPlacement::Waiting;

    // The bent line still waits to be placed from its letter.
    bool Waiting() const { return placement == HangingPlacement::Waiting && letter.has_value(); }
    // ... from the line that defines `defined`.
    bool WaitsOn(const CodePunch& defined) const { return Waiting() && letter == defined; }
};

// BentOptions, each set by any punch in its column.
struct BentOptions {
    bool breakGirderLines = false;     // breaks the segmented girder lines
    bool flaredGirderOffsets = false;  // a bent line of the flared girder offsets
    bool chordLayoutLine = false;      // an end of the chord layout line
    bool suppressListing = false;
};

// What names a bent line and what it asks for: a bent line that coincides
// with the reference line hands all of it to slot 1.
struct BentLineDesignation {
    std::string description = kBlankTen;  // BentDescription
    double fractionalPoints = 0.0;        // absolute value
    FractionalPointKind fractionalPointKind = FractionalPointKind::None;
    GirderSelection selection;  // SelIntersect: the girder lines it applies to
    // DeadLoadFlag: the bent line code of its 07 cards; none once the checks
    // find no fractional points.
    CodePunch deadLoadLetter;
    CodePunch definesLetter;  // column 45: the secondary reference letter it defines
    BentTypeCode bentTypeCode = BentTypeCode::None;
    bool suppressed = false;  // no-listing flag
};

struct BentLine {
    // What names it and what it asks for.
    BentLineDesignation designation;
    double distance = 0.0;  // BentDistance, feet
    DistanceType distanceType = DistanceType::OnControl;
    SkewType skewType = SkewType::Default;
    double skew = 0.0;  // radians, signed
    BentOptions options;
    SecondaryHanging hangsOn;  // column 46
    bool noBreak = true;       // does not break the segmented girder lines

    // Where the line lies, once located.
    Pair foot{0.0, 0.0};         // the line, foot form
    double sigma = 0.0;          // orientation sign / |foot|: sigma * foot is a unit normal
    double skewUsed = 0.0;       // radians, at its crossing with the control
    Pair crossing{0.0, 0.0};     // its crossing with the control
    double station = 0.0;        // the crossing's station
    Pair layoutPoint{0.0, 0.0};  // its point on the layout line (segmented girder lines)
};

struct BentLineTable {
    std::vector<BentLine> slots;  // slot 1 is the reference line; 06 cards fill 2 on
    int Count() const { return static_cast<int>(slots.size()); }
    BentLine& Slot(int k) { return slots[static_cast<size_t>(k - 1)]; }
    const BentLine& Slot(int k) const { return slots[static_cast<size_t>(k - 1)]; }
};

// Bent lines in processing order, with the station of each (built by the
// segmented girder lines).
struct BentOrderEntry {
    int slot = 0;
    double station = 0.0;
};

// The entry at `position` of the bent-line order; positions count from 1,
// as the listing and the fractional-point spans name them.
inline const BentOrderEntry& EntryAt(const std::vector<BentOrderEntry>& order, int position) {
    return order[static_cast<size_t>(position - 1)];
}

// The codes of a 07 card's label as punched: its GirderCode, which the
// girder lines' DeadLoadGirderCode names, and its BentLineCode, which a bent
// line's DeadLoadFlag names; the BentLineCode is blank on a card that
// continues a set.
struct DeadLoadLabel {
    char girder = ' ';
    char bentLine = ' ';
    bool StartsSet() const { return bentLine != ' '; }
    bool operator==(const DeadLoadLabel&) const = default;
};

// The spans a dead-load set serves: those that start at a bent line whose
// DeadLoadFlag is the set's BentLineCode, on the girder lines whose
// DeadLoadGirderCode is its GirderCode (none: blank or "0" on both).
struct DeadLoadSpanKey {
    CodePunch girder;
    PunchedCharacter bentLine;
    bool operator==(const DeadLoadSpanKey&) const = default;
};

// A deflection of a 07 card, feet, downward positive; none when it is not
// given.
using Deflection = std::optional<double>;

struct DeadLoadRecord {
    DeadLoadLabel label;
    std::array<Deflection, kTenthPoints> deflections{};
    int cardCount = 0;  // on the initial record of a set: its cards

    // Left by the dead-load step: on the initial record of a set whose
    // BentLineCode some bent line carries, what it serves; none on every
    // other record.
    std::optional<DeadLoadSpanKey> serves;
    // DeadLoadCurve: deflection (feet) = curve[0] + curve[1] t + ... +
    // curve[6] t^6, t the fraction of the set's span (0 at its first tenth
    // point, 1 at its last); only on an initial record whose fit succeeded.
    bool fitted = false;
    std::array<double, kCurveTerms> curve{};
};

struct DeadLoadTable {
    std::vector<DeadLoadRecord> records;  // deck order, at most 200
};

// What a line set that reuses the reference line takes from its own 04
// card.
struct ReferenceLineOptions {
    DefaultBentSkew defaultBentSkew = DefaultBentSkew::ParallelToReference;
    bool breaksSegmentedLines = false;  // slot 1 breaks the segmented girder lines
    bool suppressed = false;            // slot 1 is not listed
    bool patternShiftOffset = false;    // the girder pattern shift's offset option
};

// The 04 card's fields and the reference line placed from them.
struct ReferenceLine {
    // As read (the reference-line checks may change the codes).
    double cardStation = 0.0;  // deck station
    StationOn staOn = StationOn::Control;
    double skew = 0.0;  // radians, signed
    SkewType skewRespTo = SkewType::Default;
    LayoutLineIs layoutLineIs = LayoutLineIs::OutOfRange;
    ReferenceLineOptions options;
    bool xZeroPoints = false;  // points X-0 requested
    bool spareFlag = false;    // column 32, kept; it changes nothing
    double transX = 0.0;       // feet
    double transY = 0.0;       // feet
    Pair axisSign{1.0, 0.0};   // (-1, 0) for a reversed layout X axis
    bool decreasing = false;   // stationing listed decreasing

    // Placed.
    double station = 0.0;  // the reference station on the control
    Pair point{0.0, 0.0};  // its point on the control
    Pair foot{0.0, -1.0};  // the line, foot form ((0, -1) until placed)
    double sigma = 0.0;    // orientation sign / |foot|
    double skewUsed = 0.0;
    bool fromLayoutLine = false;  // its direction is left to the layout line
    TangentsUsed tangentsUsed;    // by its placement
};

// The line of constant offset, from which the offsets of the type 4 girder
// lines are measured: the girder line of column 56, or the control.
struct ConstantOffsetLine {
    int girderLine = 0;  // 0: the control itself
    bool IsControl() const { return girderLine == 0; }
    bool operator==(const ConstantOffsetLine&) const = default;
};

// The layout line: a point Z of the HC frame has layout coordinates
// W = Z * dir + a (W = X + iY); Y grows with station along it.
struct LayoutLine {
    Pair foot{0.0, 0.0};  // the line, foot form
    Pair dir{1.0, 0.0};
    Pair a{0.0, 0.0};
};

struct LineSetState {
    // Lives from one line set to the next within a Problem: set by a
    // computed layout line, narrowed by each following 04 card.
    bool sameReferenceAllowed = false;
    bool reusing = false;  // this line set keeps the previous reference line

    ReferenceLine reference;
    LayoutLine layout;
    GirderLineTable girders;
    BentLineTable bents;
    DeadLoadTable deadLoad;
    std::vector<BentOrderEntry> bentLineOrder;

    TangentsUsed tangentsUsed;
    // The reference line's default bent skew; ParallelToReference on a
    // straight control.
    DefaultBentSkew defaultBentSkew = DefaultBentSkew::ParallelToReference;
    // Set when the line set has type 4 girder lines to process.
    std::optional<ConstantOffsetLine> constantOffsetLine;
    int chordGirderLine = 0;
    std::array<int, 2> chordBentLines{0, 0};  // slots: (larger |distance|, smaller)
    int flaredInitialBent = 0;                // slots of the flared offset bent lines
    int flaredTerminalBent = 0;
    bool flaredBentsLocated = false;
    int baseGirderLine = 0;  // first line with column 50 punched and kept
    bool patternShift = false;
    bool deadLoadUnreadable = false;  // an 07 card with a field that is not a number

    // Left by the segmented and type 4 girder lines.
    std::vector<int> girderOrder;  // girder lines in the order their points are computed
    LetterOwners letterOwners{};
    SegmentTable segments;
    FractionalSpans spans;
    Type4Values type4;
};

// The description of slot 1.
inline const std::string kReferenceLineName = "*REF LINE*";

// Renews the state for the next line set. With `reuse`, the reference line,
// the layout line and slot 1 stay; everything else starts afresh. The bent
// table then holds slot 1 alone.
inline void StartLineSet(LineSetState& state, bool reuse) {
    LineSetState fresh;
    fresh.sameReferenceAllowed = state.sameReferenceAllowed;
    fresh.reusing = reuse;
    if (reuse) {
        fresh.reference = state.reference;
        fresh.layout = state.layout;
        if (!state.bents.slots.empty()) fresh.bents.slots.push_back(state.bents.slots.front());
    }
    if (fresh.bents.slots.empty()) fresh.bents.slots.emplace_back();
    state = std::move(fresh);
}

}  // namespace quillon::engine
