/*
 * Builds alignment.horizontal from the stored 01 card fields and writes the HORIZONTAL ALIGNMENT
 * DATA section as it goes. BuildHorizontalAlignment enters the station equation first. It then
 * either computes the curve and places the equation against it with PlaceStationEquation, or sets
 * a horizontal tangent at the first 04 card's reference station. The tangent is taken when there
 * is no curve, the card failed or the curve reported an error. An equation used before the TS is
 * listed ahead of the curve lines, and any other entered equation is listed after the alignment's
 * lines.
 */
#include "engine/alignment/HorizontalAlignmentStep.hpp"

#include "angles/Angles.hpp"
#include "cards/CardFields.hpp"
#include "cards/CardLayouts.hpp"
#include "engine/alignment/AlignmentCardReader.hpp"
#include "engine/alignment/CrossSlopeTable.hpp"
#include "engine/alignment/HorizontalAlignmentListing.hpp"
#include "engine/geometry/Tolerance.hpp"
#include "engine/run/StationEquation.hpp"
#include "engine/run/StationText.hpp"

namespace quillon::engine {

using geometry::HorizontalAlignment;

namespace {

constexpr int kTitleBlanks = 22;
// The ST side of a moved equation lies this far (feet) past the ST.
constexpr double kPastTheST = 0.0000001;

bool IsLeftHand(char curveDirection) {
    // Any other character, a blank included, makes the curve right-handed (f = +1).
    return curveDirection == 'L' || curveDirection == 'l' || curveDirection == '-';
}

int MessageBlanks(geometry::CurveError error) {
    switch (error) {
        case geometry::CurveError::DegreeOrDeltaOutOfRange:
            return 11;
        case geometry::CurveError::SpiralLengthOutOfRange:
            return 20;
        case geometry::CurveError::SpiralsLap:
            return 27;
        case geometry::CurveError::None:
            break;
    }
    return 0;
}

// The station equation of the 01 card; an invalid one is reported and removed.
void EnterStationEquation(EngineRun& run, AlignmentState& alignment) {
    const HorizontalAlignmentCard& card = alignment.cards.horizontal;
    geometry::AlignmentEquation& equation = alignment.horizontal.equation;
    // Clearing first means an absent card, an unread equation or an invalid one leaves flag 0 and
    // no equation for the later steps.
    equation = geometry::AlignmentEquation{};
    if (!card.present || !card.equationRead) return;
    const EnteredEquation entered = MakeStationEquation(run.state, card.back, card.ahead);
    if (entered.entry == EquationEntry::Invalid) {
        WriteFatalCardBox(run, cards::kHorizontalAlignmentCard.type, kTitleBlanks,
                          "INVALID STATION EQUATION", 21);
        run.state.runErrorFlag = true;
        alignment.limits.valid = false;
        return;
    }
    // Entries other than Invalid and Entered keep the cleared equation.
    if (entered.entry != EquationEntry::Entered) return;
    equation.flag = 1;
    equation.backDeck = entered.equation.backStation;
    equation.length = entered.equation.length;
    equation.shift = entered.equation.shift;
    // This internal back is measured from whatever TS station h holds now; PlaceStationEquation
    // and the tangent branch both derive it again once the TS is final.
    equation.back = equation.backDeck - alignment.horizontal.tsStation;
}

// The reference station of the first 04 card, resolved through the
// equation. A field that does not read counts as 0 here; the line-set reader
// reports the card.
double ReferenceLineStation(EngineRun& run, const AlignmentState& alignment) {
    auto read =
        cards::Number(run.state.cardImage, cards::kReferenceLineCard["RefLine.ReferenceStation"]);
    return ResolveStation(run, alignment.Stationing(), read.ok() ? read.value : 0.0,
                          cards::kReferenceLineCard.type);
}

// The curve lines, with the superelevation points of the curve after the
// first one; a too short entering transition ends the lines there.
void WriteCurve(EngineRun& run, AlignmentState& alignment, bool superelevation) {
    const HorizontalAlignment& h = alignment.horizontal;
    const Stationing stationing = alignment.Stationing();
    const std::vector<CurveLine> lines = CurveLines(h);
    for (size_t i = 0; i < lines.size(); ++i) {
        WriteCurveLine(run, stationing, h, lines[i]);
        // Superelevation points follow the first line (TS, PC or TSC); a true return from
        // AddCurveSuperelevation ends this curve's lines there.
        if (i == 0 && superelevation &&
            AddCurveSuperelevation(run, stationing, h, alignment.crossSlope))
            return;
    }
}

}  // namespace

bool PlaceStationEquation(HorizontalAlignment& h) {
    geometry::AlignmentEquation& equation = h.equation;
    double back = equation.backDeck;
    bool used = false;
    // For example, backDeck 1000 and equation length 50 put the ahead end at 1050. A TS at 1060
    // gives 10, so the TS becomes 1010 and the internal back is -10. A TS at 1050.01 is within
    // 0.032, so the back becomes 1000.01 and the internal back is 0.
    const int tsAgainstAhead = geometry::CompareWithTolerance(
        (h.tsStation - back) - equation.length, 0.0, kEquationPlacementTolerance);
    if (tsAgainstAhead >= 0) {
        if (tsAgainstAhead == 0) back = h.tsStation - equation.length;
        h.tsStation -= equation.length;
        equation.usedCount = 1;
        used = true;
    } else if (geometry::CompareWithTolerance((h.tsStation + h.length) - back, 0.0,
                                              kEquationPlacementTolerance) >= 0) {
        back = h.tsStation + h.length + kPastTheST;
        equation.backDeck = back;
    }
    // Where neither test holds nothing moves, and the internal back is simply back minus
    // tsStation.
    equation.back = back - h.tsStation;
    return used;
}

void BuildHorizontalAlignment(EngineRun& run, AlignmentState& alignment, bool cardFailed,
                              bool superelevation) {
    const HorizontalAlignmentCard& card = alignment.cards.horizontal;
    HorizontalAlignment& h = alignment.horizontal;
    const bool curve =
        card.present && !cardFailed && card.piStation > geometry::kCurvePIStationMinimum;
    // The heading is kept with the curve's lines or the tangent's.
    const int spiralLines =
        (card.inSpiral > kNoSpiralLength ? 1 : 0) + (card.outSpiral > kNoSpiralLength ? 1 : 0);
    // A curve keeps CurveLines' count, 3 plus one per spiral; a tangent keeps its blank and
    // "HORIZONTAL TANGENT".
    WriteHorizontalHeading(run, curve ? 3 + spiralLines : 2);
    h.profOffset = card.profOffset;
    // The equation is entered before the curve so both later branches find backDeck and length
    // set.
    EnterStationEquation(run, alignment);

    bool assumed = cardFailed;
    bool computed = false;
    if (curve) {
        const double f = IsLeftHand(card.curveDirection) ? -1.0 : 1.0;
        const double degree = angles::AngleFromDegreesMinutesSeconds(
            card.degreeDegrees, card.degreeMinutes, card.degreeSeconds);
        const double delta = angles::AngleFromDegreesMinutesSeconds(
            card.deltaDegrees, card.deltaMinutes, card.deltaSeconds);
        const geometry::CurveError error = geometry::ComputeHorizontalCurve(
            h, f, degree, card.radius, delta, card.inSpiral, card.outSpiral, card.piStation);
        if (error == geometry::CurveError::None) {
            computed = true;
        } else {
            WriteFatalCardBox(run, cards::kHorizontalAlignmentCard.type, kTitleBlanks,
                              geometry::CurveErrorMessage(error), MessageBlanks(error));
            run.state.fatalFlag = true;
            // A curve error falls through to the tangent path with the ASSUMED line, just as a
            // failed card does.
            assumed = true;
        }
    }

    if (computed) {
        // A used equation lies before the TS, so its line comes first; its usedCount of 1 keeps
        // the check below from listing it again.
        if (h.equation.flag != 0 && PlaceStationEquation(h))
            WriteStationEquationLine(run, alignment.Stationing(), h);
        WriteCurve(run, alignment, superelevation);
    } else {
        const double station = ReferenceLineStation(run, alignment);
        geometry::SetHorizontalTangent(h, station);
        // SetHorizontalTangent moves the TS, so the internal back is derived again from the deck
        // station.
        h.equation.back = h.equation.backDeck - h.tsStation;
        WriteTangentLines(run, assumed);
    }
    if (h.equation.flag != 0 && h.equation.usedCount == 0)
        WriteStationEquationLine(run, alignment.Stationing(), h);
    // A zero offset writes no line.
    if (h.profOffset != 0.0) WriteProfileOffsetLine(run, h.profOffset);
}

}  // namespace quillon::engine
