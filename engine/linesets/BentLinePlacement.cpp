/*
 * Places and orders a line set's bent lines and reports the ones left over. PlaceBentLines seeds
 * the order with the reference line (slot 1). It locates every bent line not measured from a
 * secondary reference, each against the control and then the layout line, and lists suppressed
 * lines as it meets them. It then sorts the order by station and folds a neighbour that coincides
 * with slot 1 into slot 1. ReportBentLines runs after it on the same order and placement record:
 * it boxes lines never located and letters never placed, and marks the last line in the order as
 * the span end.
 */
#include "engine/linesets/BentLinePlacement.hpp"

#include <algorithm>
#include <string>

#include "engine/geometry/Lines.hpp"
#include "engine/geometry/TaggedSort.hpp"
#include "engine/linesets/BentLineLocation.hpp"
#include "engine/linesets/GirderLineOrder.hpp"
#include "engine/linesets/LineSetMessages.hpp"
#include "engine/linesets/SecondaryReferences.hpp"
#include "fixedform/RecordWriter.hpp"

namespace quillon::engine {

using geometry::Pair;
namespace ff = quillon::fixedform;

namespace {

// Room asked for the box of a line that could not be placed.
constexpr int kNotPlacedRoom = 5;
// Cap on the first page-heading room of the suppressed list: with 6 lines in the order so far it
// asks 6/3 + 9 = 11; with 30 it would ask 19 and gets 15.
constexpr int kMostSuppressRoom = 15;
constexpr int kSuppressHeadingLines = 8;
constexpr int kNameBlanks = 10;  // names stand from column 41 inside a box

// The suppressed bent lines, listed as the placing pass meets them.
struct SuppressList {
    EngineRun& run;
    const LineSetState& lineSet;
    bool girdersListed;
    bool started = false;

    // The first call writes the heading, so nothing is written when no line is suppressed.
    void Add(int slot) {
        if (!started) Start();
        if (slot == 1) return;  // named in the heading
        run.listing.WritePageHeading(1, 1);
        WriteSuppressedName(run, lineSet.bents.Slot(slot).designation.description);
    }
    void Start() {
        started = true;
        // This counts only the lines in the order so far, because the list starts during the
        // placing pass.
        const int placed = static_cast<int>(lineSet.bentLineOrder.size());
        run.listing.WritePageHeading(std::min(placed / 3 + 9, kMostSuppressRoom), 0);
        // When the girder lines were listed just before, a blank line takes the place of the
        // section title.
        if (girdersListed)
            run.listing.WriteEmpty();
        else
            WriteSuppressTitle(run);
        WriteSuppressHeading(run, " BENT ");
        if (lineSet.bents.Slot(1).designation.suppressed)
            WriteSuppressedName(run, kReferenceLineName);
        run.listing.WritePageHeading(0, kSuppressHeadingLines);
    }
};

// Locates bent line k and its point on the layout line; false (slot
// marked) when either fails.
bool PlaceBentLine(EngineRun& run, AlignmentState& alignment, LineSetState& lineSet,
                   BentLinePlacement& placement, int k) {
    BentLine& bent = lineSet.bents.Slot(k);
    // The entry goes in before locating and is popped on failure, so the order holds only located
    // lines; its station is filled in once known.
    lineSet.bentLineOrder.push_back({k, 0.0});
    const auto located = LocateBentLine(alignment.horizontal, lineSet, k);
    // A line that locates but has no crossing with the layout line fails the same way as one that
    // cannot be located.
    const std::optional<Pair> onLayout =
        located ? geometry::IntersectLines(bent.foot, lineSet.layout.foot) : std::nullopt;
    if (!onLayout) {
        WriteLineSetBox(run,
                        {{"FATAL ERROR -- " + BentLineName(bent)},
                         {"DOES NOT INTERSECT HORIZ CONTROL OR LAYOUT LINE"}},
                        kNotPlacedRoom);
        run.state.fatalFlag = true;
        run.state.runErrorFlag = true;
        lineSet.bentLineOrder.pop_back();
        // Dropping the letter means a failed line can never serve as a secondary reference for
        // later cards.
        bent.designation.definesLetter.reset();
        placement.failedSlots.push_back(k);
        return false;
    }
    lineSet.bentLineOrder.back().station = located->station;
    bent.layoutPoint = *onLayout;
    return true;
}

// The bent line at `other` takes the reference line's place: slot 1 takes
// its name, fractional points and codes.
void MergeIntoReference(LineSetState& lineSet, int other) {
    BentLine& reference = lineSet.bents.Slot(1);
    const BentLine& bent = lineSet.bents.Slot(other);
    reference.designation = bent.designation;
    // The merged line breaks girder lines unless both lines are flagged not to break them.
    reference.noBreak = reference.noBreak && bent.noBreak;
    // The letter's owner moves to slot 1, so lines measured from that letter find it on the
    // reference line.
    if (DefinesOwnLetter(lineSet, other))
        lineSet.letterOwners.at(*bent.designation.definesLetter).slot = 1;
}

// The neighbour of slot 1 in the sorted order that is the same line.
int CoincidentNeighbour(const LineSetState& lineSet, size_t& at) {
    const std::vector<BentOrderEntry>& order = lineSet.bentLineOrder;
    const auto found = std::find_if(order.begin(), order.end(),
                                    [](const BentOrderEntry& e) { return e.slot == 1; });
    // The result is 0 and `at` is left unchanged when no neighbour qualifies.
    if (found == order.end()) return 0;
    const size_t p = static_cast<size_t>(found - order.begin());
    const double station = order[p].station;
    const Pair foot = lineSet.bents.Slot(1).foot;
    auto footDistance = [&](size_t i) {
        // std::norm gives the squared length, so kSameBentFoot is compared against a squared foot
        // distance.
        return std::norm(lineSet.bents.Slot(order[i].slot).foot - foot);
    };
    // The neighbour before is checked first, so it wins when both neighbours qualify.
    if (p > 0 && order[p - 1].station >= station - kSameBentStation &&
        footDistance(p - 1) <= kSameBentFoot) {
        at = p - 1;
        return order[at].slot;
    }
    if (p + 1 < order.size() && order[p + 1].station <= station + kSameBentStation &&
        footDistance(p + 1) < kSameBentFoot) {
        at = p + 1;
        return order[at].slot;
    }
    return 0;
}

}  // namespace

// SortWithTags takes keys and tags as separate spans, so the entries are split and rebuilt. Its
// Shell sort is not stable, so lines on equal stations may come out of slot order.
void SortBentLineOrder(std::vector<BentOrderEntry>& order) {
    std::vector<double> stations;
    std::vector<int> slots;
    for (const BentOrderEntry& entry : order) {
        stations.push_back(entry.station);
        slots.push_back(entry.slot);
    }
    geometry::SortWithTags(stations, slots);
    for (size_t i = 0; i < order.size(); ++i) order[i] = {slots[i], stations[i]};
}

BentLinePlacement PlaceBentLines(EngineRun& run, AlignmentState& alignment, LineSetState& lineSet,
                                 bool suppressedListed) {
    BentLineTable& bents = lineSet.bents;
    const int last = bents.Count();
    BentLinePlacement placement;

    BentLine& reference = bents.Slot(1);
    // The reference line sits at the layout line's origin and at the reference station.
    reference.layoutPoint = PointOfLayoutCoordinates(lineSet.layout, Pair(0.0, 0.0));
    reference.station = lineSet.reference.station;
    lineSet.bentLineOrder = {{1, reference.station}};

    SuppressList suppressed{run, lineSet, suppressedListed};
    if (reference.designation.suppressed) suppressed.Add(1);
    for (int k = 2; k <= last; ++k) {
        BentLine& bent = bents.Slot(k);
        const bool fromLetter = FromSecondaryReference(bent.distanceType);
        // Lines measured from a secondary reference are skipped here. Secondary references are
        // checked only after a line that defines a letter places successfully. The appended count
        // is not used afterwards.
        if (!fromLetter && PlaceBentLine(run, alignment, lineSet, placement, k) &&
            bent.designation.definesLetter) {
            int appended = 0;
            CheckSecondaryReferences(run, alignment, lineSet, k, appended, last);
        }
        // A slot whose placing failed in this pass is not listed as suppressed.
        if (bent.designation.suppressed && !placement.Failed(k)) suppressed.Add(k);
    }

    // On a straight control no tangent is recorded as used. With the layout line on the ahead
    // tangent, the ahead tangent is not recorded either.
    if (alignment.horizontal.horizontalTangent) lineSet.tangentsUsed = {};
    if (lineSet.reference.layoutLineIs == LayoutLineIs::AheadTangent)
        lineSet.tangentsUsed.ahead = false;

    // The reference line's station is set again before the sort, so slot 1 sorts at the reference
    // station.
    reference.station = lineSet.reference.station;
    SortBentLineOrder(lineSet.bentLineOrder);
    size_t at = 0;
    const int other = CoincidentNeighbour(lineSet, at);
    if (other != 0) {
        MergeIntoReference(lineSet, other);
        // The merged line leaves the order. Its slot is kept in `merged` so ReportBentLines does
        // not count it as unlocated.
        lineSet.bentLineOrder.erase(lineSet.bentLineOrder.begin() + static_cast<long>(at));
        placement.merged = other;
    }
    return placement;
}

void ReportBentLines(EngineRun& run, LineSetState& lineSet, const BentLinePlacement& placement) {
    BentLineTable& bents = lineSet.bents;
    const std::vector<BentOrderEntry>& order = lineSet.bentLineOrder;
    auto inOrder = [&order](int slot) {
        return std::any_of(order.begin(), order.end(),
                           [slot](const BentOrderEntry& entry) { return entry.slot == slot; });
    };
    std::vector<BoxText> names;
    // A slot missing from the order, not failed and not merged is a line whose secondary reference
    // was never found.
    for (int k = 2; k <= bents.Count(); ++k)
        if (!inOrder(k) && !placement.Failed(k) && k != placement.merged)
            names.push_back({bents.Slot(k).designation.description, kNameBlanks});
    const int waiting = static_cast<int>(names.size());
    if (waiting > 0) {
        std::vector<BoxText> lines{
            {"FATAL ERROR -- THE FOLLOWING" + ff::FormatI(waiting, 3) + " BENT LINE(S)"},
            {"NOT LOCATED BECAUSE SECONDARY REFERENCE LINE WAS NOT FOUND"}};
        lines.insert(lines.end(), names.begin(), names.end());
        // The room is the name count plus 4: three waiting names ask for 7.
        WriteLineSetBox(run, lines, waiting + 4);
        run.state.fatalFlag = true;
        run.state.runErrorFlag = true;
        // After this fatal error only the first girder line is kept.
        lineSet.girders.CutTo(1);
    }

    for (const auto& [letter, owner] : lineSet.letterOwners) {
        if (owner.placed) continue;
        BentLine& bent = bents.Slot(owner.slot);
        // A letter whose slot no longer defines it has already been handled, so it is skipped.
        if (bent.designation.definesLetter != letter) continue;
        run.listing.WritePageHeading(kLineBoxRoom, kLineBoxRoom);
        WriteBoxLines(run,
                      {{BentLineName(bent)},
                       {"IMPROPER USE OF SECONDARY REFERENCE LINE"},
                       {"COL 45 IGNORED"}},
                      "(B23)", CodePlace::ClosingLine);
        bent.designation.definesLetter.reset();
    }

    if (lineSet.bentLineOrder.empty()) return;
    // Only the line with the highest station in the sorted order changes: one with fractional
    // points keeps a single set, and one without becomes a span end.
    BentLine& lastBent = bents.Slot(lineSet.bentLineOrder.back().slot);
    // No points lie beyond the last bent line.
    lastBent.designation.fractionalPointKind =
        HasFractionalPoints(lastBent.designation.fractionalPointKind)
            ? FractionalPointKind::Single
            : FractionalPointKind::SpanEnd;
}

}  // namespace quillon::engine
