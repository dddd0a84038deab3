/*
 * Builds the chords for segmented girder lines. Breaks fall where bent lines, taken in order,
 * cross the line parallel to the control at the base chord offset, and each chord runs between two
 * successive breaks. BuildSegmentChords sets that offset and then repeats BreakPass::Run. Each
 * time a pass places a bent line of distance type 7, it appends that line to the order, so the
 * order is re-sorted and the whole pass rebuilt. On curves each pass also grades the skews at both
 * ends of every chord. The result is listed, collapsed to one chord on a tangent, or, when there
 * are no chords, reported as fatal with the girder lines cut.
 */
#include "engine/linesets/SegmentChords.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/alignment/ElevationListing.hpp"
#include "engine/geometry/ChordPoint.hpp"
#include "engine/geometry/Lines.hpp"
#include "engine/geometry/Parallels.hpp"
#include "engine/geometry/StationOffset.hpp"
#include "engine/geometry/TangentPoint.hpp"
#include "engine/linesets/BentLineLocation.hpp"
#include "engine/linesets/BentLinePlacement.hpp"
#include "engine/linesets/GirderLineOffset.hpp"
#include "engine/linesets/LineSetMessages.hpp"
#include "engine/linesets/SecondaryReferences.hpp"
#include "fixedform/RecordWriter.hpp"

namespace quillon::engine {

using geometry::Pair;
namespace ff = quillon::fixedform;

namespace {

constexpr int kChordBoxRoom = 6;
constexpr int kChordDistanceBoxRoom = 9;
constexpr int kNoChordBoxRoom = 5;
constexpr int kSevereBoxRoom = 5;
constexpr int kSectionLines = 10;
constexpr int kPastEndChords = 2;      // breaks beyond the ST that still end chords
constexpr int kChordsBeforeTheTs = 2;  // chords before breaks at or before the TS end none
constexpr double kSkewRatioScale = 2500.0;
constexpr double kKeepsDirection = 1e-15;
constexpr int kNameColumn = 42;
constexpr int kShiftWidth = 71;

// The sign that makes sigma * foot point to the right of `along`.
double SigmaToTheRight(Pair foot, Pair along) {
    const Pair right = along * Pair(0.0, -1.0);
    return (geometry::Dot2(foot, right) < 0.0 ? -1.0 : 1.0) / std::abs(foot);
}

// The references are fixed for all passes; the fields below are pass state that Run rebuilds from
// scratch each time it is called.
struct BreakPass {
    EngineRun& run;
    AlignmentState& alignment;
    LineSetState& lineSet;
    double largestOffset;

    const geometry::HorizontalAlignment& Horizontal() const { return alignment.horizontal; }
    bool Curved() const { return !alignment.horizontal.horizontalTangent; }
    double BaseOffset() const { return lineSet.segments.baseChordOffset; }

    // State of one pass.
    SkewVerdict verdict = SkewVerdict::Suitable;
    // The position (from 0) of the latest bent line that owns its letter.
    std::optional<size_t> latestReference{};
    // Set by the first break of a pass, which records the start slot and firstPoint instead of
    // ending a chord.
    bool started = false;
    Pair firstPoint{0.0, 0.0};
    // previous and previousSkew hold the latest break; they and firstPoint are always written
    // before they are read, so Reset leaves them alone.
    Pair previous{0.0, 0.0};
    double previousSkew = 0.0;
    // Counts breaks at or past the end of the control, letting only kPastEndChords of them end
    // chords.
    int pastEnd = 0;

    // The verdict restarts here, so only the last, complete pass decides the verdict that is
    // returned.
    void Reset() {
        lineSet.segments.chords.clear();
        lineSet.segments.startSlot = 0;
        verdict = SkewVerdict::Suitable;
        latestReference.reset();
        started = false;
        pastEnd = 0;
    }

    // Callers set noBreak right after this, so later passes skip the bent line instead of
    // reporting it again.
    void WriteNoChordLine(const BentLine& bent) {
        WriteLineSetBox(run,
                        {{BentLineName(bent)},
                         {"DOES NOT INTERSECT CHORD LINE FOR SEGMENTED GIRDERS"},
                         {"COL 39 IGNORED"}},
                        kChordBoxRoom);
    }

    // The chord from the previous break to B (at internal station
    // `station`), ended by bent line k.
    void EndChord(int k, Pair b, double station, double skew) {
        BentLine& bent = lineSet.bents.Slot(k);
        const int made = static_cast<int>(lineSet.segments.chords.size());
        // !(station > 0.0) also refuses a NaN station; the first two chords are never refused this
        // way.
        if (made >= kChordsBeforeTheTs && !(station > 0.0)) return;
        // ++pastEnd runs only for stations at or past the length; the third such break and later
        // ones return here. Run still moves `previous` to a refused break, so the next chord
        // starts from it.
        if (station >= Horizontal().length && ++pastEnd > kPastEndChords) return;
        const Pair along = b - previous;
        SegmentChord chord;
        chord.endSlot = k;
        // When no line can be formed, the ending bent line is reported and dropped from later
        // passes.
        const std::optional<Pair> foot = geometry::LineThroughPointAndDirection(previous, along);
        if (!foot) {
            WriteNoChordLine(bent);
            bent.noBreak = true;
            return;
        }
        chord.foot = *foot;
        chord.sigma = SigmaToTheRight(chord.foot, along);
        // On a tangent there is no middle ordinate, so no pattern shift and a zero d in the skew
        // check.
        const double d = Curved() ? MiddleOrdinate(chord.foot) : 0.0;
        if (lineSet.patternShift && d != 0.0) {
            // For d 0.4 and f 1 the shift is -0.2, moving the chord 0.2 against sigma * foot, to
            // its left.
            chord.shift = -(d * Horizontal().f) / 2.0;
            Pair moved = chord.foot * (1.0 + chord.sigma * chord.shift);
            // Same guard against passing through the origin as in ParallelAtDistance.
            if (std::norm(moved) < kThroughOrigin)
                moved = kKeepsDirection * chord.sigma * chord.foot;
            chord.foot = moved;
            // A negative scale factor flips the foot to the other side of the origin, so the sign
            // is recomputed rather than kept.
            chord.sigma = SigmaToTheRight(moved, along);
        }
        lineSet.segments.chords.push_back(chord);
        // The skews compared are those of this chord's two ends, the previous break and this one.
        if (Curved()) CheckSkews(previousSkew, skew, d, std::abs(along));
    }

    // The chord's middle ordinate from the base line: the offset of the
    // chord where the control runs parallel to it.
    double MiddleOrdinate(Pair foot) const {
        // The offset of the control point where the control runs parallel to the chord, measured
        // from the base line and scaled by f.
        const auto touching = geometry::TangentPointOnCurve(Horizontal(), foot);
        if (!touching) return 0.0;
        const double d = (touching->offset - BaseOffset()) * Horizontal().f;
        // Ordinates below kNoMiddleOrdinate, negative ones included, count as zero and so add no
        // shift.
        return d < kNoMiddleOrdinate ? 0.0 : d;
    }

    // Only skews that both exceed kSquareSkew with the same sign are graded. Skews of 0.7854 (tan
    // 1), d 0.5, largestOffset 20 and length 100 give 1 * 2500 * 0.5 * 20 / 10000 = 2.5. The
    // verdict only escalates: Marginal never replaces Severe.
    void CheckSkews(double a, double b, double d, double length) {
        if (!(std::abs(a) > kSquareSkew && std::abs(b) > kSquareSkew && (a > 0.0) == (b > 0.0)))
            return;
        const double ratio = std::tan(std::max(std::abs(a), std::abs(b))) * kSkewRatioScale * d *
                             largestOffset / (length * length);
        if (ratio > kSevereSkewRatio)
            verdict = SkewVerdict::Severe;
        else if (ratio > kMarginalSkewRatio && verdict != SkewVerdict::Severe)
            verdict = SkewVerdict::Marginal;
    }

    // Linear search for the first entry of the slot; nullopt when the slot is not in the order.
    std::optional<size_t> PositionOf(int slot) const {
        const auto& order = lineSet.bentLineOrder;
        for (size_t i = 0; i < order.size(); ++i)
            if (order[i].slot == slot) return i;
        return std::nullopt;
    }

    // A bent line of distance type 7 placed at its chord distance from the
    // first break, parallel to the first break's bent line.
    bool PlaceByChord(int slot) {
        // Uses the first break's bent line for direction and firstPoint as the origin of the chord
        // distance along the base line.
        const BentLine& first = lineSet.bents.Slot(lineSet.segments.startSlot);
        const auto point = geometry::PointAtChordDistance(
            Horizontal(), BaseOffset(), lineSet.bents.Slot(slot).distance, firstPoint);
        if (!point) return false;
        const auto foot =
            geometry::LineThroughPointAndDirection(point->point, DirectionOfLine(first.foot));
        // On any failure the order is untouched and the caller marks the bent line Failed.
        if (!foot || !PutBentLineOn(Horizontal(), point->frame, lineSet, slot, *foot)) return false;
        lineSet.bentLineOrder.push_back({slot, lineSet.bents.Slot(slot).station});
        return true;
    }

    // The bent lines of distance type 7 waiting on a letter of a bent line at
    // or before the latest reference position: placed from the first break,
    // refused from any other. True when one was placed.
    bool PlaceChordDistanceBents() {
        // Until a pass reaches a bent line that owns its letter, nothing can be placed by chord
        // distance.
        if (!latestReference) return false;
        bool placed = false;
        BentLineTable& bents = lineSet.bents;
        for (int j = 2; j <= bents.Count(); ++j) {
            BentLine& bent = bents.Slot(j);
            if (bent.distanceType != DistanceType::SegmentChordLength || bent.noBreak ||
                !bent.hangsOn.Waiting())
                continue;
            const auto owner = lineSet.letterOwners.find(*bent.hangsOn.letter);
            // A letter with no owner leaves the bent line waiting for a later pass.
            if (owner == lineSet.letterOwners.end()) continue;
            const int from = owner->second.slot;
            const std::optional<size_t> position = PositionOf(from);
            // The owner must sit at or before the latest reference already passed, so its break is
            // known in this pass.
            if (!position || *position > *latestReference) continue;
            if (from != lineSet.segments.startSlot) {
                WriteLineSetBox(run,
                                {{BentLineName(bent)},
                                 {"A BENT LINE WHERE SEGMENTED GIRDER LINES"},
                                 {"ARE BROKEN MAY BE REFERENCED BY A CHORD DISTANCE"},
                                 {"(DISTANCE TYPE 7) ONLY FROM A SECONDARY"},
                                 {"REFERENCE LINE WHERE SEGMENTS ARE BROKEN"},
                                 {"COL 39 IGNORED"}},
                                kChordDistanceBoxRoom);
                // noBreak keeps the refused bent line out of every later pass, so the box is
                // written once.
                bent.noBreak = true;
                continue;
            }
            if (!PlaceByChord(j)) {
                bent.hangsOn.placement = HangingPlacement::Failed;
                continue;
            }
            owner->second.placed = true;
            bent.hangsOn.placement = HangingPlacement::Placed;
            placed = true;
            if (bent.designation.definesLetter) {
                // Bent lines hanging on this one's letter are appended as well; their count and
                // the unbroken result are not used here.
                int appended = 0;
                CheckSecondaryReferences(run, alignment, lineSet, j, appended, bents.Count());
            }
        }
        return placed;
    }

    // One pass over the order; true when it placed a bent line (the order
    // then holds it and the pass must run again).
    bool Run() {
        // Chords are rebuilt from the first position because placements since the last pass may
        // have re-sorted the order.
        Reset();
        const auto& order = lineSet.bentLineOrder;
        for (size_t position = 0; position < order.size(); ++position) {
            const int k = order[position].slot;
            BentLine& bent = lineSet.bents.Slot(k);
            // Recorded before the noBreak test, so a reference bent line that breaks nothing still
            // enables chord-distance placement.
            if (DefinesOwnLetter(lineSet, k)) latestReference = position;
            if (bent.noBreak) continue;
            // The search starts on the base line at the entry's station; the crossing is with the
            // line parallel to the control at the base chord offset.
            const auto start = geometry::PointAtStationOffset(
                Horizontal(), {BaseOffset(), order[position].station});
            const auto crossing = start ? geometry::IntersectLineWithParallelSkew(
                                              Horizontal(), start->frame, bent.foot, BaseOffset())
                                        : std::nullopt;
            if (!crossing) {
                WriteNoChordLine(bent);
                bent.noBreak = true;
                continue;
            }
            const Pair b = crossing->point;
            const double skew = crossing->skew;
            if (!started) {
                started = true;
                lineSet.segments.startSlot = k;
                firstPoint = b;
            } else {
                EndChord(k, b, crossing->at.station, skew);
            }
            previous = b;
            previousSkew = skew;
            // Bent lines that end a chord while at least one chord exists and have no
            // fractional-point kind become span ends; the first break of a pass does not.
            if (!lineSet.segments.chords.empty() &&
                bent.designation.fractionalPointKind == FractionalPointKind::None)
                bent.designation.fractionalPointKind = FractionalPointKind::SpanEnd;
            // Stops at once after a placement because the appended entries leave the order
            // unsorted; the caller sorts and calls Run again.
            if (PlaceChordDistanceBents()) return true;
        }
        return false;
    }
};

// Each chord writes two lines (its shift and its end name) and the fixed part writes ten, so three
// chords reserve 16 lines; the warning or box at the end is not counted.
void WriteSection(EngineRun& run, const LineSetState& lineSet, SkewVerdict verdict) {
    ListingWriter& out = run.listing;
    const SegmentTable& segments = lineSet.segments;
    const int chords = static_cast<int>(segments.chords.size());
    out.WritePageHeading(2 * chords + kSectionLines, 2 * chords + kSectionLines);
    out.WriteEmpty();
    out.WriteEmpty();
    out.Write(" SEGMENTED GIRDER LINE DATA");
    out.WriteEmpty();
    std::string base = " HORIZONTAL CONTROL LINE";
    // With no base girder line the chords are described as lying on the control.
    if (lineSet.baseGirderLine > 0) {
        const GirderLine& line = lineSet.girders.Line(lineSet.baseGirderLine);
        base = " GIRDER LINE:  " + ff::PadRight(line.description[0], 10) +
               ff::PadRight(line.description[1], 10);
    }
    out.Write(ff::Record()
                  .Column(9)
                  .Text("SEGMENTED GIRDER LINES ARE PARALLEL TO CHORDS ON")
                  .Text(base)
                  .str());
    out.WriteEmpty();
    out.Write(ff::Record()
                  .Column(19)
                  .Text("SEGMENTED GIRDER LINES ARE BROKEN")
                  .X(12)
                  .Text("OFFSET OF BASE CHORD FOR")
                  .str());
    out.Write(ff::Record()
                  .Column(25)
                  .Text("AT THE FOLLOWING BENT LINES")
                  .X(12)
                  .Text("GIRDER PATTERN SHIFT")
                  .str());
    out.WriteEmpty();
    auto name = [&](int slot) {
        return ff::Record()
            .Column(kNameColumn)
            .Text(lineSet.bents.Slot(slot).designation.description)
            .str();
    };
    out.Write(name(segments.startSlot));
    for (const SegmentChord& chord : segments.chords) {
        // Each shift is listed between the names of the two breaks that bound its chord.
        out.Write(ff::Record().F(ListedLength(run.state, chord.shift), kShiftWidth, 6).str());
        out.Write(name(chord.endSlot));
    }
    if (verdict == SkewVerdict::Marginal) {
        WriteWarningLine(run,
                         "WARNING:  DUE TO LARGE SKEW ANGLES, USE OF SEGMENTED GIRDER LINES IS "
                         "MARGINALLY SUITABLE");
    } else if (verdict == SkewVerdict::Severe) {
        WriteLineSetBox(
            run,
            {{"DUE TO SEVERE SKEW ANGLES, USE OF SEGMENTED"}, {"GIRDER LINES IS NOT APPROPRIATE"}},
            kSevereBoxRoom);
    }
}

// The base line's offset from the control; the base girder line takes it
// as a normal offset from the control.
void SetBaseChordOffset(AlignmentState& alignment, LineSetState& lineSet) {
    double offset = 0.0;
    const int base = lineSet.baseGirderLine;
    if (base > 0 && base <= lineSet.girders.Count()) {
        GirderLine& line = lineSet.girders.Line(base);
        offset = ControlOffsetOfGirderLine(alignment.horizontal, lineSet, line.initialOffset,
                                           line.initialOffsetType)
                     .value_or(line.initialOffset);
        line.initialOffset = offset;
        line.initialOffsetType = OffsetType::NormalFromControl;
    }
    lineSet.segments.baseChordOffset = offset;
}

}  // namespace

SkewVerdict BuildSegmentChords(EngineRun& run, AlignmentState& alignment, LineSetState& lineSet,
                               double largestSegmentedOffset) {
    SetBaseChordOffset(alignment, lineSet);
    // Each pass that returns true has appended bent lines, so the order is re-sorted before the
    // next pass; the loop ends with a pass that places nothing.
    BreakPass pass{run, alignment, lineSet, largestSegmentedOffset};
    while (pass.Run()) SortBentLineOrder(lineSet.bentLineOrder);

    SegmentTable& segments = lineSet.segments;
    GirderLineTable& girders = lineSet.girders;
    if (segments.chords.empty()) {
        WriteLineSetBox(run,
                        {{"FATAL ERROR -- NOT ENOUGH 06 CARDS HAVE PUNCH IN COL 39"},
                         {"SEGMENTED GIRDER LINES NOT RESOLVED"}},
                        kNoChordBoxRoom);
        run.state.fatalFlag = true;
        run.state.runErrorFlag = true;
        // Keeps at most one girder line, and none when the first ordered girder line is itself
        // segmented.
        int keep = std::min(girders.Count(), 1);
        if (!lineSet.girderOrder.empty() &&
            girders.Line(lineSet.girderOrder.front()).lineType == GirderLineType::Segmented)
            keep = 0;
        girders.CutTo(keep);
        return SkewVerdict::Suitable;
    }
    // On a tangent the chords collapse into one: the first chord's line, ending at the last bent
    // line in the order, with no shift; no section is listed.
    if (alignment.horizontal.horizontalTangent) {
        SegmentChord chord = segments.chords.front();
        chord.endSlot = lineSet.bentLineOrder.back().slot;
        chord.shift = 0.0;
        segments.chords = {chord};
        return SkewVerdict::Suitable;
    }
    WriteSection(run, lineSet, pass.verdict);
    return pass.verdict;
}

}  // namespace quillon::engine
