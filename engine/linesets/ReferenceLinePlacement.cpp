// Placing the reference line of a line set from its 04 card.
#include <algorithm>
#include <cmath>
#include <optional>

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

void MarkTangent(LineSetState& lineSet, ControlTangent tangent) {
    lineSet.tangentsUsed.Mark(tangent);
    lineSet.reference.tangentsUsed.Mark(tangent);
}

// Where the reference point was put.
struct ReferencePoint {
    bool onExtension = false;  // on a tangent's extension beyond the curves
    double phi = 0.0;          // the control's tangent angle there, when on the control (else 0)
    // Whether the point on the control was found (a station that is not a
    // number has none): the line is then ill-conditioned.
    bool found = true;
};

// The reference point: on a tangent's extension beyond the curves, else at
// its station on the control. None, after the fatal line, when a point on an
// extension is skewed from the control.
std::optional<ReferencePoint> PlaceReferencePoint(EngineRun& run, AlignmentState& alignment,
                                                  LineSetState& lineSet) {
    ReferenceLine& reference = lineSet.reference;
    const geometry::HorizontalAlignment& h = alignment.horizontal;
    ReferencePoint placed;
    if (reference.staOn == StationOn::BackTangent || reference.staOn == StationOn::AheadTangent) {
        const double distance =
            DistanceOnTangentExtension(alignment.Stationing(), reference.cardStation);
        const bool back = reference.staOn == StationOn::BackTangent;
        MarkTangent(lineSet, back ? ControlTangent::Back : ControlTangent::Ahead);
        if (back && distance > 0.0) {
            reference.point = Pair(0.0, distance);
            placed.onExtension = true;
        } else if (!back && distance < h.length) {
            reference.point = (Pair(0.0, distance - h.length) - h.stOffset) / h.stFromHc;
            placed.onExtension = true;
        }
        if (placed.onExtension && reference.skewRespTo == SkewType::FromControl) {
            WritePlainFatal(run, {"COL 14 CONFLICTS WITH COL 24"}, cards::kReferenceLineCard.type);
            return std::nullopt;
        }
        if (!placed.onExtension) reference.staOn = StationOn::Control;
    }
    if (reference.staOn == StationOn::Control) {
        reference.station = StationToDistance(run, alignment.Stationing(), reference.cardStation,
                                              cards::kReferenceLineCard.type);
        const auto onControl = geometry::PointAtStationOffset(h, {0.0, reference.station});
        placed.found = onControl.has_value();
        if (onControl) {
            reference.point = onControl->point;
            placed.phi = onControl->frame.phi;
        }
    }
    return placed;
}

// A reference line skewed from the layout line is left to the layout line,
// so its point must be a station on the control. False after the fatal box.
bool LeaveToLayoutLine(EngineRun& run, ReferenceLine& reference, ReferencePoint placed) {
    if (reference.staOn != StationOn::Control) {
        WriteReferenceRecursion(run);
        return false;
    }
    if (!placed.found) {
        WriteReferenceIllConditioned(run);
        return false;
    }
    reference.fromLayoutLine = true;
    return true;
}

// The reference line's direction from its skew (from the control at the
// point, or from a tangent), marking the tangent it uses.
Pair ReferenceDirection(const geometry::HorizontalAlignment& h, LineSetState& lineSet, double phi) {
    ReferenceLine& reference = lineSet.reference;
    switch (reference.skewRespTo) {
        case SkewType::FromControl:
            reference.skewUsed = reference.skew;
            return TurnedBySkew(geometry::UnitAt(-phi), reference.skew);
        case SkewType::FromBackTangent:
            MarkTangent(lineSet, ControlTangent::Back);
            return TurnedBySkew(Pair(1.0, 0.0), reference.skew);
        default:
            MarkTangent(lineSet, ControlTangent::Ahead);
            return TurnedBySkew(h.aheadNormal, reference.skew);
    }
}

// The reference line through its point in `direction`: a point on an
// extension moves to where the line crosses the control, whose station it
// takes. False after the fatal box when a step fails.
bool DrawReferenceLine(EngineRun& run, const geometry::HorizontalAlignment& h,
                       ReferenceLine& reference, Pair direction, ReferencePoint placed) {
    const std::optional<Pair> foot =
        placed.found ? geometry::LineThroughPointAndDirection(reference.point, direction)
                     : std::nullopt;
    if (!foot) {
        WriteReferenceIllConditioned(run);
        return false;
    }
    reference.foot = *foot;
    double phi = placed.phi;
    if (placed.onExtension) {
        const auto start = geometry::LocatePoint(h, reference.point);
        const auto crossing =
            start ? geometry::IntersectLineWithParallelSkew(h, start->frame, *foot, 0.0)
                  : std::nullopt;
        if (!crossing || !(std::abs(crossing->at.station) < kFarthestCrossing)) {
            WriteReferenceIllConditioned(run);
            return false;
        }
        reference.point = crossing->point;
        reference.skewUsed = crossing->skew;
        reference.station = crossing->at.station;
        phi = crossing->phi;
    } else if (reference.skewRespTo != SkewType::FromControl) {
        reference.skewUsed = SkewOfDirection(h, direction, phi);
    }
    reference.sigma = OrientationSigma(h, reference.foot, phi, reference.skewUsed);
    return true;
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
    const std::optional<ReferencePoint> placed = PlaceReferencePoint(run, alignment, lineSet);
    if (!placed) return false;
    if (reference.skewRespTo == SkewType::FromLayoutLine)
        return LeaveToLayoutLine(run, reference, *placed);
    const Pair direction = ReferenceDirection(alignment.horizontal, lineSet, placed->phi);
    return DrawReferenceLine(run, alignment.horizontal, reference, direction, *placed);
}

}  // namespace quillon::engine
