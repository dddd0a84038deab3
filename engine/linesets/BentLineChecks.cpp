// The checks of the 06 cards of a line set, the chord of a chord layout line
// and the flared offset bent lines.
#include <algorithm>
#include <cmath>

#include "cards/CardLayouts.hpp"
#include "engine/linesets/LineSetCardChecks.hpp"
#include "engine/linesets/LineSetMessages.hpp"
#include "engine/run/TextHelpers.hpp"

namespace quillon::engine {

namespace {

void WriteBentFatal(EngineRun& run, const std::string& message, const BentLine& bent) {
    WritePlainFatal(run, {message + " -- " + BentLineName(bent)}, cards::kBentLineCard.type);
}

void WriteChordEndIgnored(EngineRun& run, BentLine& bent) {
    WriteLineSetBox(
        run, {{BentLineName(bent)}, {"COL 41 CONFLICTS WITH COL 11 OR 21"}, {"COL 41 IGNORED"}},
        kLineBoxRoom);
    bent.options.chordLayoutLine = false;
}

bool AtReferenceLine(const BentLine& bent) {
    return bent.distance == 0.0 && bent.skewType == SkewType::Default;
}

// What the checks keep while they go through the slots.
struct BentChoices {
    int chordEnds = 0;
    int flaredBents = 0;
};

// Column 41: the ends of the chord of a chord layout line. The first end
// pairs with the reference line until a second comes; a pair is kept with
// the larger |distance| first (the later card on equal distances). A flared
// chord girder line defines the chord itself. A bent line measured from a
// secondary reference line cannot end the chord, nor can one skewed from
// the layout line it would help define (unless no chord girder line does
// and it is measured on the control or the layout line), nor a second end
// when either is measured on the layout line: their column 41 is boxed as
// ignored.
void TakeChordEnd(EngineRun& run, LineSetState& lineSet, BentChoices& choices, int k) {
    BentLine& bent = lineSet.bents.Slot(k);
    if (choices.chordEnds >= 2 || lineSet.reusing ||
        lineSet.reference.layoutLineIs != LayoutLineIs::Chord || !bent.options.chordLayoutLine)
        return;
    const int chord = lineSet.chordGirderLine;
    if (chord > 0 && lineSet.girders.Line(chord).lineType == GirderLineType::Flared) return;
    const DistanceType type = bent.distanceType;
    if (FromSecondaryReference(type) ||
        (bent.skewType == SkewType::FromLayoutLine &&
         (chord > 0 || !(type == DistanceType::OnControl || type == DistanceType::OnLayoutLine)))) {
        WriteChordEndIgnored(run, bent);
        return;
    }
    if (AtReferenceLine(bent)) return;
    if (choices.chordEnds == 0) {
        lineSet.chordBentLines = {k, 1};  // with the reference line, until a second comes
        choices.chordEnds = 1;
        return;
    }
    const int first = lineSet.chordBentLines[0];
    const BentLine& other = lineSet.bents.Slot(first);
    if (other.distanceType == DistanceType::OnLayoutLine ||
        bent.distanceType == DistanceType::OnLayoutLine) {
        WriteChordEndIgnored(run, bent);
        return;
    }
    // The one with the larger |distance| first; on equal distances the later card.
    if (std::abs(bent.distance) >= std::abs(other.distance))
        lineSet.chordBentLines = {k, first};
    else
        lineSet.chordBentLines = {first, k};
    choices.chordEnds = 2;
}

// Column 40: in a line set with flared girder lines, the first two bent
// lines with it punched, the reference line itself aside, carry the initial
// and terminal offsets of the flared lines, so they must be measured from
// the reference line. False when the line set is fatal.
bool TakeFlaredBent(EngineRun& run, LineSetState& lineSet, BentChoices& choices, int k) {
    const BentLine& bent = lineSet.bents.Slot(k);
    if (!lineSet.girders.flaredRead || choices.flaredBents >= 2 ||
        !bent.options.flaredGirderOffsets || AtReferenceLine(bent))
        return true;
    if (!FromReferenceLine(bent.distanceType)) {
        WriteBentFatal(run, "COL 11 CONFLICTS WITH COL 40", bent);
        return false;
    }
    if (choices.flaredBents == 0)
        lineSet.flaredInitialBent = k;
    else
        lineSet.flaredTerminalBent = k;
    ++choices.flaredBents;
    return true;
}

// The flags that follow from the codes: a bent line without fractional
// points may be left out of the listing (column 42); "*" in column 43 takes
// its fractional points away; a selection or a suppressed listing keeps it
// from breaking the segmented girder lines; a dead-load letter needs
// fractional points.
void SetBentFlags(BentLine& bent) {
    bent.designation.suppressed =
        bent.designation.fractionalPointKind == FractionalPointKind::None &&
        bent.options.suppressListing;
    if (bent.designation.selection.kind == SelectionKind::NoGirderLine)
        bent.designation.fractionalPointKind = FractionalPointKind::None;
    bent.noBreak = bent.designation.suppressed ||
                   bent.designation.selection.kind != SelectionKind::AllGirderLines ||
                   !bent.options.breakGirderLines;
    if (!HasFractionalPoints(bent.designation.fractionalPointKind))
        bent.designation.deadLoadLetter.reset();
}

// The checks of slot k, in the order their messages appear: its skew type
// settled against the layout line and a straight control, a bent line that
// is the reference line itself put on it, a card that did not read, the
// ranges of columns 11 and 21, the chord ends and the flared offset bent
// lines, the distance and skew types allowed together, the flags and codes,
// the secondary reference line it hangs on, and the default bent skew.
// False when the line set is fatal.
bool CheckBentLine(EngineRun& run, bool straight, LineSetState& lineSet, BentChoices& choices,
                   const FieldFailure& failure, int k) {
    BentLine& bent = lineSet.bents.Slot(k);
    const ReferenceLine& reference = lineSet.reference;
    if (!failure.failed) {
        if (bent.skewType != SkewType::Default) {
            if (bent.skewType == SkewType::FromLayoutLine &&
                reference.layoutLineIs != LayoutLineIs::Chord)
                bent.skewType = SkewFromTangentLayout(reference.layoutLineIs);
            if (straight && !lineSet.reusing &&
                !(bent.skewType == SkewType::FromLayoutLine && FlaredChordOffsetsDiffer(lineSet)))
                bent.skewType = SkewType::FromBackTangent;
        }
        if (bent.skewType == reference.skewRespTo && std::abs(bent.distance) <= kZeroLength &&
            std::abs(bent.skew - reference.skew) <= kSameSkew) {
            MarkTangentUsed(lineSet, bent.distanceType);
            bent.distance = 0.0;
            bent.distanceType = DistanceType::OnControl;
            bent.skewType = SkewType::Default;
        }
    }
    if (failure.failed) {
        WriteBentFatal(run, FieldFailureText(failure), bent);
        return false;
    }
    if (bent.skewType == SkewType::OutOfRange ||
        !(FromReferenceLine(bent.distanceType) || FromSecondaryReference(bent.distanceType))) {
        WriteBentFatal(run, "COL 11 OR 21 OUT OF RANGE", bent);
        return false;
    }
    TakeChordEnd(run, lineSet, choices, k);
    if (!TakeFlaredBent(run, lineSet, choices, k)) return false;

    const bool heldFirstOnLayout = choices.chordEnds > 0 && lineSet.chordBentLines[0] == k &&
                                   bent.distanceType == DistanceType::OnLayoutLine;
    const bool allowed =
        heldFirstOnLayout ||
        (DefaultSkewAlongAnyLine(lineSet.defaultBentSkew) && bent.skewType == SkewType::Default) ||
        !(bent.skewType == SkewType::Default || bent.skewType == SkewType::FromControl) ||
        bent.distanceType == DistanceType::OnControl || FromSecondaryReference(bent.distanceType);
    if (!allowed) {
        WriteBentFatal(run, "COL 11 CONFLICTS WITH COL 21", bent);
        return false;
    }
    SetBentFlags(bent);
    const bool hangsOk = bent.hangsOn.punched
                             ? FromSecondaryReference(bent.distanceType) &&
                                   bent.hangsOn.letter != bent.designation.definesLetter
                             : FromReferenceLine(bent.distanceType);
    if (!hangsOk) {
        WriteBentFatal(run, "COL 46 CONFLICTS WITH COL 11 OR 45", bent);
        return false;
    }
    if (!reference.fromLayoutLine && TakesReferenceSkew(lineSet.defaultBentSkew) &&
        bent.skewType == SkewType::Default) {
        bent.skewType = SkewType::FromControl;
        bent.skew = reference.skewUsed;
    }
    return true;
}

}  // namespace

bool CheckBentLines(EngineRun& run, const AlignmentState& alignment, LineSetState& lineSet,
                    const LineSetReadFailures& failures) {
    const bool straight = alignment.horizontal.horizontalTangent;
    BentChoices choices;
    for (int k = 2; k <= lineSet.bents.Count(); ++k)
        if (!CheckBentLine(run, straight, lineSet, choices, failures.OfSlot(k), k)) return false;
    return true;
}

bool CheckChordDefinition(EngineRun& run, const AlignmentState& alignment,
                          const LineSetState& lineSet) {
    if (lineSet.chordBentLines[1] > 1) return true;  // two chord ends
    const int chord = lineSet.chordGirderLine;
    const bool applies =
        (lineSet.reference.layoutLineIs == LayoutLineIs::Chord && lineSet.chordBentLines[0] == 0) ||
        (chord > 0 && lineSet.reference.skewRespTo == SkewType::FromLayoutLine);
    if (!applies) return true;
    if (chord > 0) {
        const GirderLineType type = lineSet.girders.Line(chord).lineType;
        if (type == GirderLineType::Flared ||
            (type == GirderLineType::ParallelToControl && alignment.horizontal.horizontalTangent))
            return true;
    }
    WritePlainFatal(run,
                    {"EITHER  (1) 04 CARD HAS ERROR IN COL 24 OR 26",
                     "    OR  (2) NOT ENOUGH 06 CARDS HAVE PUNCH IN COL 41"},
                    cards::kReferenceLineCard.type);
    return false;
}

bool CheckFlaredOffsetBents(EngineRun& run, LineSetState& lineSet) {
    if (!lineSet.girders.flaredRead) return true;
    if (lineSet.flaredInitialBent == 0) {
        WritePlainFatal(run, {"NOT ENOUGH 06 CARDS HAVE PUNCH IN COL 40"},
                        cards::kBentLineCard.type);
        return false;
    }
    if (lineSet.flaredTerminalBent == 0) lineSet.flaredTerminalBent = 1;
    return true;
}

}  // namespace quillon::engine
