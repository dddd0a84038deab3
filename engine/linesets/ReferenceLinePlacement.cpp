// Placing the reference line of a line set from its 04 card.
#include <algorithm>
#include <cmath>

#include "cards/CardLayouts.hpp"
#include "engine/geometry/Lines.hpp"
#include "engine/geometry/Parallels.hpp"
#include "engine/geometry/StationOffset.hpp"
#include "engine/linesets/BentLineLocation.hpp"
#include "engine/linesets/LineSetCardChecks.hpp"
#include "engine/linesets/LineSetMessages.hpp"
#include "engine/run/StationEquation.hpp"
#include "engine/run/StationText.hpp"

namespace quillon::engine {

namespace {

// The internal distance of a deck station given on a tangent's extension
// into the curve system: the station less the TS station and the shift of
// every equation that its printed form (MakeStationTextAllEquations) adds.
double DistanceOnTangentExtension(const Stationing& stationing, double station) {
    double distance = station - stationing.originStation;
    const size_t used = stationing.usedCount > 0 ? static_cast<size_t>(stationing.usedCount) : 0;
    for (size_t i = 0; i < used && i < stationing.equations.size(); ++i)
        distance -= stationing.equations[i].shift;
    return distance;
}

constexpr const char* kReferenceCode = "(B21)";

void WriteReferenceRecursion(EngineRun& run) {
    WriteLineSetBox(run, {{"FATAL ERROR -- LAYOUT LINE IS RECURSIVELY DEFINED"}}, 0,
                    kReferenceCode);
}

void WriteReferenceIllConditioned(EngineRun& run) {
    WriteLineSetBox(run,
                    {{"FATAL ERROR -- INTERSECTION OF REFERENCE LINE"},
                     {"WITH HORIZONTAL CONTROL OR WITH LAYOUT LINE"},
                     {"OR WITH TANGENT LINE IS ILL-CONDITIONED"}},
                    0, kReferenceCode);
}

// The codes on a straight control, where a tangent is the control itself,
// and their ranges; a skew from a tangent layout line becomes one from that
// tangent. False, after the fatal line, when a code is out of range.
bool SettleReferenceCodes(EngineRun& run, const AlignmentState& alignment, LineSetState& lineSet) {
    ReferenceLine& reference = lineSet.reference;
    if (alignment.horizontal.horizontalTangent) {
        // A station on a tangent is a station on the control; "same reference
        // line" stays, to be refused below: there is none to reuse here.
        if (reference.staOn != StationOn::SameReferenceLine) reference.staOn = StationOn::Control;
        if (reference.skewRespTo != SkewType::FromLayoutLine)
            reference.skewRespTo = SkewType::FromBackTangent;
        if (!FlaredChordOffsetsDiffer(lineSet)) {
            reference.skewRespTo = SkewType::FromBackTangent;
            const bool chordStays =
                lineSet.chordGirderLine > 0 &&
                std::abs(lineSet.girders.Line(lineSet.chordGirderLine).initialOffset) > kZeroLength;
            if (!chordStays) {
                reference.layoutLineIs = LayoutLineIs::BackTangent;
                lineSet.chordGirderLine = 0;
            }
        }
    }
    const bool inRange =
        reference.layoutLineIs != LayoutLineIs::OutOfRange &&
        lineSet.defaultBentSkew != DefaultBentSkew::OutOfRange &&
        reference.skewRespTo != SkewType::Default && reference.skewRespTo != SkewType::OutOfRange &&
        (reference.staOn == StationOn::Control || reference.staOn == StationOn::BackTangent ||
         reference.staOn == StationOn::AheadTangent);
    if (!inRange) {
        WritePlainFatal(run,
                        {"COL 14, 24, 25 OR 26 OUT OF RANGE (OR LAYOUT"
                         " LINE NOT FOUND ON PREVIOUS SECTION)"},
                        cards::kReferenceLineCard.type);
        return false;
    }
    if (reference.skewRespTo == SkewType::FromLayoutLine &&
        reference.layoutLineIs != LayoutLineIs::Chord)
        reference.skewRespTo = SkewFromTangentLayout(reference.layoutLineIs);
    return true;
}

void AddMark(LineSetState& lineSet, int mark) {
    lineSet.tangentsUsed |= mark;
    lineSet.reference.tangentMarks |= mark;
}

}  // namespace

bool PlaceReferenceLine(EngineRun& run, AlignmentState& alignment, LineSetState& lineSet,
                        const FieldFailure& failure) {
    if (failure.failed) {
        WritePlainFatal(run, {FieldFailureText(failure)}, cards::kReferenceLineCard.type);
        return false;
    }
    if (!SettleReferenceCodes(run, alignment, lineSet)) return false;
    ReferenceLine& reference = lineSet.reference;
    const geometry::HorizontalAlignment& h = alignment.horizontal;
    geometry::AlignmentFrame& frame = alignment.frame;
    geometry::KernelStatus status;

    // The reference point: on a tangent's extension beyond the curves, else
    // at its station on the control.
    bool onExtension = false;
    if (reference.staOn == StationOn::BackTangent || reference.staOn == StationOn::AheadTangent) {
        const double distance =
            DistanceOnTangentExtension(alignment.Stationing(), reference.cardStation);
        const bool back = reference.staOn == StationOn::BackTangent;
        AddMark(lineSet, back ? kBackTangentMark : kAheadTangentMark);
        if (back && distance > 0.0) {
            reference.point = Pair(0.0, distance);
            onExtension = true;
        } else if (!back && distance < h.length) {
            reference.point = (Pair(0.0, distance - h.length) - h.stOffset) / h.stFromHc;
            onExtension = true;
        }
        if (onExtension && reference.skewRespTo == SkewType::FromControl) {
            WritePlainFatal(run, {"COL 14 CONFLICTS WITH COL 24"}, cards::kReferenceLineCard.type);
            return false;
        }
        if (!onExtension) reference.staOn = StationOn::Control;
    }
    double phi = 0.0;
    if (reference.staOn == StationOn::Control) {
        reference.station = StationToDistance(run, alignment.Stationing(), reference.cardStation,
                                              cards::kReferenceLineCard.type);
        reference.point =
            geometry::PointAtStationOffset(h, frame, Pair(0.0, reference.station), status);
        phi = frame.phi;
    }

    // Its direction from its skew. One skewed from the layout line is left
    // to the layout line, so its point must be a station on the control.
    Pair direction;
    switch (reference.skewRespTo) {
        case SkewType::FromControl:
            direction = TurnedBySkew(geometry::UnitAt(-phi), reference.skew);
            reference.skewUsed = reference.skew;
            break;
        case SkewType::FromLayoutLine:
            if (reference.staOn != StationOn::Control) {
                WriteReferenceRecursion(run);
                return false;
            }
            if (status.failed) {
                WriteReferenceIllConditioned(run);
                return false;
            }
            reference.fromLayoutLine = true;
            return true;
        case SkewType::FromBackTangent:
            direction = TurnedBySkew(Pair(1.0, 0.0), reference.skew);
            AddMark(lineSet, kBackTangentMark);
            break;
        default:
            direction = TurnedBySkew(h.aheadNormal, reference.skew);
            AddMark(lineSet, kAheadTangentMark);
            break;
    }
    reference.foot = geometry::LineThroughPointAndDirection(reference.point, direction, status);
    if (onExtension) {
        geometry::LocatePoint(h, frame, reference.point, status);
        reference.point = geometry::IntersectLineWithParallelSkew(
            h, frame, reference.foot, Pair(0.0, 0.0), reference.skewUsed, status);
        reference.station =
            geometry::StationOffsetOfPoint(h, frame, reference.point, status).imag();
        phi = frame.phi;
        if (!(std::abs(reference.station) < kFarthestCrossing)) status.failed = true;
    } else if (reference.skewRespTo != SkewType::FromControl) {
        reference.skewUsed = SkewOfDirection(h, direction, phi);
    }
    if (status.failed) {
        WriteReferenceIllConditioned(run);
        return false;
    }
    reference.sigma = OrientationSigma(h, reference.foot, phi, reference.skewUsed);
    return true;
}

}  // namespace quillon::engine
