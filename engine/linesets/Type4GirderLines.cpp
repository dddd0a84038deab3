/*
 * Checks bent-line descriptions and prepares the values of type 4 girder lines.
 * BuildFractionalSpans walks the bent-line order by 1-based position and fills lineSet.spans. It
 * also returns, for each position, the position before the latest one with fractional points,
 * which CheckBentDescriptions uses to limit its duplicate search. Only when the line set has a
 * line of constant offset does ProcessType4GirderLines go on. It then lists that line's offset,
 * works out the pivot offset and the first-row values, and integrates the average right cross
 * slope, storing all of them in lineSet.type4.
 */
#include "engine/linesets/Type4GirderLines.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/alignment/ElevationListing.hpp"
#include "engine/alignment/RoadwaySurface.hpp"
#include "engine/geometry/Simpson.hpp"
#include "engine/linesets/GirderLineOffset.hpp"
#include "engine/linesets/LineSetLoop.hpp"
#include "engine/linesets/LineSetMessages.hpp"
#include "engine/run/TextHelpers.hpp"
#include "fixedform/RecordWriter.hpp"

namespace quillon::engine {

namespace ff = quillon::fixedform;

namespace {

constexpr size_t kFullName = 10;      // a squeezed description this long is invalid
constexpr int kLateComparisons = 10;  // comparisons this near the last position are tested
constexpr int kEarlyPositions = 11;   // for a bent line at one of the first positions
constexpr int kDescriptionBoxRoom = 5;
constexpr int kDescriptionBlanks = 14;
constexpr int kFirstAveragePosition = 6;
constexpr int kLastAveragePositions = 5;

// Positions are 1-based, as in every loop of this file.
const BentLine& AtPosition(const LineSetState& lineSet, int position) {
    return lineSet.bents.Slot(EntryAt(lineSet.bentLineOrder, position).slot);
}

// Blanks are removed after padding to ten, so "PIER 1" gives "PIER1" (five characters), while ten
// characters with no blank give ten and are invalid.
std::string Squeezed(const std::string& description) {
    return WithoutBlanks(ff::PadRight(description, kFullName));
}

bool Compared(const BentLine& bent) {
    return !bent.designation.suppressed &&
           bent.designation.selection.kind != SelectionKind::NoGirderLine;
}

// Whether the description at position i repeats at a later position.
bool Duplicated(const LineSetState& lineSet, const PositionNumbers& beforeLatestPoints, int i) {
    const int count = static_cast<int>(lineSet.bentLineOrder.size());
    const BentLine& bent = AtPosition(lineSet, i);
    const std::string name = Squeezed(bent.designation.description);
    // Early means no fractional-point position lies before it, it is within the first
    // kEarlyPositions positions, and it does not itself divide a span.
    const bool early = beforeLatestPoints.At(i) == 0 && i <= kEarlyPositions &&
                       !DividesSpan(bent.designation.fractionalPointKind);
    for (int j = i + 1; j <= count; ++j) {
        const BentLine& other = AtPosition(lineSet, j);
        if (!Compared(other) ||
            !SelectionsMeet(bent.designation.selection, other.designation.selection))
            continue;
        // For an early bent line, a match near the end counts only if a span divider lies from j -
        // 1 to count - 1; otherwise the whole search ends with no duplicate.
        if (early && j >= count - kLateComparisons) {
            bool pointsFollow = false;
            for (int p = j - 1; p <= count - 1; ++p)
                pointsFollow = pointsFollow ||
                               DividesSpan(AtPosition(lineSet, p).designation.fractionalPointKind);
            if (!pointsFollow) return false;
        }
        const std::string otherName = Squeezed(other.designation.description);
        // Only valid names shorter than kFullName can match.
        if (otherName.size() < kFullName && otherName == name) return true;
    }
    return false;
}

// The last position is still checked for an invalid name but never for duplicates. Each failure
// writes a box, sets runErrorFlag and cuts the girder lines to one, without setting fatalFlag.
void CheckBentDescriptions(EngineRun& run, LineSetState& lineSet,
                           const PositionNumbers& beforeLatestPoints) {
    const int count = static_cast<int>(lineSet.bentLineOrder.size());
    for (int i = 1; i <= count; ++i) {
        const BentLine& bent = AtPosition(lineSet, i);
        const bool invalid = Squeezed(bent.designation.description).size() >= kFullName;
        if (!invalid &&
            (!Compared(bent) || i == count || !Duplicated(lineSet, beforeLatestPoints, i)))
            continue;
        WriteLineSetBox(run,
                        {{"FATAL ERROR -- " + BentLineName(bent)},
                         {"INVALID OR DUPLICATE DESCRIPTION FIELD", kDescriptionBlanks}},
                        kDescriptionBoxRoom);
        run.state.runErrorFlag = true;
        lineSet.girders.CutTo(1);
    }
}

void WriteCounted(EngineRun& run, int need, const std::vector<std::string>& records) {
    const int count = static_cast<int>(records.size());
    // A negative need reserves as many lines as there are records.
    run.listing.WritePageHeading(need < 0 ? count : need, count);
    for (const std::string& record : records) run.listing.Write(record);
}

// The line of constant offset and its offset from the control.
double LineOfConstantOffset(EngineRun& run, AlignmentState& alignment, LineSetState& lineSet,
                            const ConstantOffsetLine& constant) {
    const int g = constant.girderLine;
    // Naming the control, or a girder line beyond those stored, gives offset 0 from the control.
    if (constant.IsControl() || g > lineSet.girders.Stored()) {
        WriteCounted(run, 0,
                     {"", ff::Record()
                              .Column(9)
                              .Text("LINE OF CONSTANT OFFSET IS HORIZONTAL "
                                    "CONTROL")
                              .str()});
        return 0.0;
    }
    GirderLine& line = lineSet.girders.Line(g);
    // Same conversion as the base chord offset: the offset becomes a normal offset from the
    // control and is written back to the girder line.
    const double offset = ControlOffsetOfGirderLine(alignment.horizontal, lineSet,
                                                    line.initialOffset, line.initialOffsetType)
                              .value_or(line.initialOffset);
    line.initialOffset = offset;
    line.initialOffsetType = OffsetType::NormalFromControl;
    const bool metric = ListsMetres(run.state.variant);
    WriteCounted(
        run, -1,
        {"",
         ff::Record()
             .Column(9)
             .Text("LINE OF CONSTANT OFFSET IS GIRDER LINE:  ")
             .Text(ff::PadRight(line.description[0], 10))
             .Text(ff::PadRight(line.description[1], 10))
             .str(),
         ff::Record()
             .F(ListedLength(run.state, offset), 48, 4)
             .Text(metric ? " m    FROM HORIZONTAL CONTROL" : " FEET FROM HORIZONTAL CONTROL")
             .str()});
    return offset;
}

// The average right cross slope between the line set's outer stations.
double AverageCrossSlope(EngineRun& run, const AlignmentState& alignment,
                         const LineSetState& lineSet, double firstRowSlope) {
    const CrossSlopeBreakTable& table = alignment.crossSlope;
    const int count = static_cast<int>(lineSet.bentLineOrder.size());
    // With fewer than two rows or positions there is nothing to average, so the first row's slope
    // is used.
    if (table.rows.size() < 2 || count < 2) return firstRowSlope;
    const FractionalSpans& spans = lineSet.spans;
    auto station = [&](int position) {
        // Clamped so that positions computed from the constants stay inside 1..count.
        position = std::clamp(position, 1, count);
        return EntryAt(lineSet.bentLineOrder, position).station;
    };
    const double reference = lineSet.reference.station;
    // For count 20, spans.first 3 and spans.last 20, a comes from position 3 and b from position
    // max(15, 20) = 20; both ranges are widened to take in the reference station and cut to the
    // alignment limits.
    const double a =
        std::max(alignment.limits.begin,
                 std::min(reference, station(std::min(spans.first, kFirstAveragePosition))));
    const double b =
        std::min(alignment.limits.end,
                 std::max(reference, station(std::max(count - kLastAveragePositions, spans.last))));
    auto slope = [&](double s) { return CrossSlopeAt(table, s, CrossSlopeSide::Right); };
    // A span no longer than kShortestAverageSpan, or a NaN one, takes the slope at its midpoint
    // instead of integrating.
    if (!(b - a > kShortestAverageSpan)) return slope((a + b) * 0.5);

    const Stationing stationing = alignment.Stationing();
    WriteCounted(run, -1,
                 {"",
                  ff::Record()
                      .Column(9)
                      .Text("AVERAGE CROSS-SLOPE CALCULATED BETWEEN STATION ")
                      .Text(StationColumnText(run.state, stationing, a, 3))
                      .str(),
                  ff::Record()
                      .Column(44)
                      .Text("AND STATION ")
                      .Text(StationColumnText(run.state, stationing, b, 3))
                      .str()});
    const geometry::HorizontalAlignment& h = alignment.horizontal;
    const double middle = h.length * 0.5;
    double integral = 0.0;
    // On a curve whose midpoint lies strictly inside the range, each side of the midpoint is
    // integrated separately.
    if (!h.horizontalTangent && a < middle && middle < b)
        integral = geometry::IntegrateSimpson(slope, a, middle, kAverageSlopeTolerance) +
                   geometry::IntegrateSimpson(slope, middle, b, kAverageSlopeTolerance);
    else
        integral = geometry::IntegrateSimpson(slope, a, b, kAverageSlopeTolerance);
    // The integral over the width gives the mean slope over a to b.
    return integral / (b - a);
}

}  // namespace

bool SelectionsMeet(const GirderSelection& a, const GirderSelection& b) {
    using enum SelectionKind;
    // Equal selections, or either one covering all girder lines, always meet.
    if (a == b || a.kind == AllGirderLines || b.kind == AllGirderLines) return true;
    auto namesALetter = [](const GirderSelection& s) {
        return s.kind == SameCharacterLines && s.character->IsAToZ();
    };
    // OtherCharacterLines meets any selection that does not name a letter A to Z; two selections
    // naming different characters never meet.
    return (a.kind == OtherCharacterLines && !namesALetter(b)) ||
           (b.kind == OtherCharacterLines && !namesALetter(a));
}

// For five positions with span-dividing points at 2 and 4: next becomes 4, 4, 4, 4, 0 (position 2
// first gets 2, then 4), beforeLatestPoints becomes 0, 1, 1, 3, 3, first is 2, and last defaults
// to 5.
PositionNumbers BuildFractionalSpans(LineSetState& lineSet) {
    const int count = static_cast<int>(lineSet.bentLineOrder.size());
    FractionalSpans& spans = lineSet.spans;
    spans.next.byPosition.assign(static_cast<size_t>(count), 0);
    PositionNumbers beforeLatestPoints{std::vector<int>(static_cast<size_t>(count), 0)};
    int first = -1, last = -1, k = 0;
    for (int i = 1; i <= count; ++i) {
        const FractionalPointKind kind = AtPosition(lineSet, i).designation.fractionalPointKind;
        if (HasFractionalPoints(kind)) {
            // Only when the last position has points and a line of constant offset exists: k + 1
            // is then the previous position with points, and last moves back to it when it does
            // not divide a span.
            if (lineSet.constantOffsetLine && i == count) {
                if (first == -1) first = 1;
                last = count;
                if (k > 0 &&
                    !DividesSpan(AtPosition(lineSet, k + 1).designation.fractionalPointKind))
                    last = k + 1;
            }
            for (int p = k + 1; p <= i; ++p) spans.next.At(p) = i;
            k = i - 1;
            if (first == -1 && DividesSpan(kind)) first = i;
        }
        beforeLatestPoints.At(i) = k;
    }
    // With no span dividers, spans cover the whole order from 1 to count.
    spans.first = first == -1 ? 1 : first;
    spans.last = last == -1 ? count : last;
    return beforeLatestPoints;
}

void ProcessType4GirderLines(EngineRun& run, AlignmentState& alignment, LineSetState& lineSet) {
    const PositionNumbers beforeLatestPoints = BuildFractionalSpans(lineSet);
    CheckBentDescriptions(run, lineSet, beforeLatestPoints);
    // Without a line of constant offset only the span table and the description check are needed.
    if (!lineSet.constantOffsetLine) return;

    WriteCounted(run, 12, {"", "", "  TYPE 4  GIRDER LINE DATA", " (OFFSET VARIES WITH SUPER)"});
    Type4Values& type4 = lineSet.type4;
    type4.baseOffset = LineOfConstantOffset(run, alignment, lineSet, *lineSet.constantOffsetLine);

    const CrossSlopeBreakTable& table = alignment.crossSlope;
    // The card gives the pivot's distance from the profile control line made
    // positive: a pivot on the left lies at minus that distance.
    const double pivotFromControl =
        table.pivotLeft ? -table.card.pivotOffset : table.card.pivotOffset;
    // The pivot is taken to the control by adding the profile control line's offset profOffset.
    type4.pivotOffset = pivotFromControl + alignment.horizontal.profOffset;
    type4.firstRowSlope = table.rows.empty() ? 0.0 : table.rows.front().right;
    // Slope length factor: a first-row slope of 0.02 gives sqrt(1.0004), about 1.0002.
    type4.firstRowFactor = std::sqrt(1.0 + type4.firstRowSlope * type4.firstRowSlope);

    const double average = AverageCrossSlope(run, alignment, lineSet, type4.firstRowSlope);
    const bool metric = ListsMetres(run.state.variant);
    WriteCounted(run, -1,
                 {"", ff::Record()
                          .Column(9)
                          .Text("AVERAGE CROSS-SLOPE =")
                          .F(average, 9, 6)
                          .Text(metric ? "  m/m  (RIGHT OF PROFILE CONTROL LINE)"
                                       : " FT/FT (RIGHT OF PROFILE CONTROL LINE)")
                          .str()});
    type4.averageCrossSlope = average;
    const double theta = std::atan(average);
    // An average of 0.02 gives theta about 0.019997 and unit about (0.9998, 0.0200); an average at
    // or below kFlatAverage gives (1, 0).
    type4.unit = std::abs(average) > kFlatAverage ? geometry::Pair(std::cos(theta), std::sin(theta))
                                                  : geometry::Pair(1.0, 0.0);
}

}  // namespace quillon::engine
