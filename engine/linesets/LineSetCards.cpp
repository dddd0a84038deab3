// Reading the 04-07 cards of a line set into its tables; the checks that
// follow are in GirderLineChecks.cpp, ReferenceLinePlacement.cpp and
// BentLineChecks.cpp.
#include "engine/linesets/LineSetCards.hpp"

#include <cmath>
#include <optional>

#include "cards/CardLayouts.hpp"
#include "engine/linesets/LineSetCardChecks.hpp"
#include "engine/linesets/LineSetCardFields.hpp"
#include "engine/linesets/LineSetMessages.hpp"
#include "engine/run/CardStream.hpp"
#include "engine/run/TextHelpers.hpp"
#include "fixedform/FieldReader.hpp"
#include "fixedform/RecordWriter.hpp"

namespace quillon::engine {

namespace ff = quillon::fixedform;

namespace {

// Reads the 05 cards, up to the first card of another type (none at the end
// of the deck).
std::optional<int> ReadGirderLineCards(EngineRun& run, LineSetState& lineSet,
                                       LineSetReadFailures& failures) {
    RunState& state = run.state;
    std::optional<int> type = state.currentCardType;
    while (type == cards::kGirderLineCard.type) {
        if (lineSet.girders.Stored() < kMostGirderLines) {
            GirderLine line;
            failures.girders.push_back(ReadGirderLineCard(state.cardImage, line));
            lineSet.girders.lines.push_back(line);
        } else {
            RecordIgnoredLine(state);
        }
        type = ReadNextCard(run);
    }
    return type;
}

// The box of a 06 card whose skew conflicts with its distance type.
void WriteSkewConflict(EngineRun& run, const BentLine& bent) {
    WriteLineSetBox(
        run, {{BentLineName(bent)}, {"COL 11 CONFLICTS WITH COL 21"}, {"COLS 12-21 IGNORED"}},
        kLineBoxRoom);
}

// A readable 06 card's bent line as the checks take it: a leading "*" of its
// description listed as a blank, a bent line on a tangent of a straight
// control put on the control; a skew kept only with a skew type of its own
// on a distance from the reference line (one that conflicts with the
// distance type is boxed and dropped); a zero distance on a tangent marks
// the tangent used and puts the bent line on the control.
void SettleBentLine(EngineRun& run, bool straight, LineSetState& lineSet, BentLine& bent) {
    if (bent.designation.description[0] == '*') bent.designation.description[0] = ' ';
    if (straight && (bent.distanceType == DistanceType::OnBackTangent ||
                     bent.distanceType == DistanceType::OnAheadTangent))
        bent.distanceType = DistanceType::OnControl;
    if (bent.skewType != SkewType::Default && FromReferenceLine(bent.distanceType)) {
        if (straight && bent.skewType != SkewType::FromLayoutLine)
            bent.skewType = SkewType::FromBackTangent;
    } else {
        if (bent.skewType != SkewType::Default) WriteSkewConflict(run, bent);
        bent.skewType = SkewType::Default;
        bent.skew = 0.0;
    }
    if ((FromReferenceLine(bent.distanceType) || bent.distanceType == DistanceType::Reserved) &&
        std::abs(bent.distance) <= kZeroLength) {
        MarkTangentUsed(lineSet, bent.distanceType);
        bent.distance = 0.0;
        bent.distanceType = DistanceType::OnControl;
    }
}

// Reads the 06 cards. Returns the type of the card that ended them (none
// at the end of the deck).
std::optional<int> ReadBentLineCards(EngineRun& run, const AlignmentState& alignment,
                                     LineSetState& lineSet, LineSetReadFailures& failures) {
    RunState& state = run.state;
    const bool straight = alignment.horizontal.horizontalTangent;
    std::optional<int> type = state.currentCardType;
    while (type == cards::kBentLineCard.type) {
        if (lineSet.bents.Count() <= kMostBentLines) {
            BentLine bent;
            const FieldFailure failure = ReadBentLineCard(state.cardImage, bent);
            failures.bents.push_back(failure);
            if (!failure.failed) SettleBentLine(run, straight, lineSet, bent);
            lineSet.bents.slots.push_back(bent);
        } else {
            RecordIgnoredLine(state);
        }
        type = ReadNextCard(run);
    }
    return type;
}

// The dead-load box that drops the cards before the first initial card (or
// all of them).
void WriteImproperDeadLoad(EngineRun& run, const std::string& dropped) {
    WriteLineSetBox(run,
                    {{"IMPROPER USE OF DEAD LOAD DEFLECTION DATA CARDS"},
                     {"INITIAL CARD (FOR EACH SET OF DEFLECTIONS)"},
                     {"MUST NOT BE BLANK IN COL 4"},
                     {dropped}},
                    kDeadLoadBoxRoom);
}

// A deflection punched larger than this (feet) reads as not given.
constexpr double kMostGivenDeflection = 9000.0;

// Ends the set of the last card read: a last deflection of 0 on its last
// card ends the set there and reads as not given.
void EndDeadLoadSet(std::vector<DeadLoadRecord>& records) {
    if (!records.empty() && records.back().deflections[kTenthPoints - 1] == 0.0)
        records.back().deflections[kTenthPoints - 1].reset();
}

// A deflection as punched in the card's unit, in feet: none where the set's
// first value is 0, where the field is blank, or where it exceeds
// kMostGivenDeflection feet.
Deflection DeflectionOf(double punched, bool setStart, bool blank, double unitsPerFoot) {
    if (punched == 0.0 && (setStart || blank)) return std::nullopt;
    const double feet = punched / unitsPerFoot;
    if (!(feet <= kMostGivenDeflection)) return std::nullopt;
    return feet;
}

struct DeadLoadReading {
    bool initialSeen = false;
    size_t setStart = 0;        // record of the current set's initial card
    double unitsPerFoot = 1.0;  // of the current set's deflections
};

// Stores one 07 card: an initial card starts a set (one before the first
// initial card is dropped), and blank deflections read as not given.
void StoreDeadLoadCard(EngineRun& run, LineSetState& lineSet, DeadLoadReading& reading) {
    std::vector<DeadLoadRecord>& records = lineSet.deadLoad.records;
    DeadLoadFields fields;
    const FieldFailure failure = ReadDeadLoadFields(run.state.cardImage, fields);
    if (failure.failed) {
        WriteLineSetBox(run, {{"FATAL ERROR -- 07 CARD"}, {FieldFailureText(failure)}},
                        kDeadLoadBoxRoom);
        run.state.runErrorFlag = true;
        lineSet.deadLoadUnreadable = true;
    }
    const bool initial = fields.label.StartsSet();
    if (initial) {
        if (!reading.initialSeen && !records.empty()) {
            const std::string dropped = records.size() == 1
                                            ? std::string("FIRST 07 CARD IGNORED")
                                            : ff::Record()
                                                  .Text("FIRST")
                                                  .I(static_cast<long long>(records.size()), 3)
                                                  .Text(" 07 CARDS IGNORED")
                                                  .str();
            WriteImproperDeadLoad(run, dropped);
            records.clear();
        }
        EndDeadLoadSet(records);
        reading.initialSeen = true;
        reading.setStart = records.size();
        reading.unitsPerFoot = UnitsPerFoot(fields.units);
    }
    DeadLoadRecord record;
    record.label = fields.label;
    for (size_t k = 0; k < record.deflections.size(); ++k)
        record.deflections[k] = DeflectionOf(fields.deflections[k], k == 0 && initial,
                                             fields.blank[k], reading.unitsPerFoot);
    records.push_back(record);
    ++records[reading.setStart].cardCount;
}

// Reads the 07 cards. Returns the type of the card that ended them (none
// at the end of the deck).
std::optional<int> ReadDeadLoadCards(EngineRun& run, LineSetState& lineSet) {
    RunState& state = run.state;
    std::vector<DeadLoadRecord>& records = lineSet.deadLoad.records;
    DeadLoadReading reading;
    std::optional<int> type = state.currentCardType;
    while (type == cards::kDeadLoadCard.type) {
        if (static_cast<int>(records.size()) < kMostDeadLoadCards)
            StoreDeadLoadCard(run, lineSet, reading);
        else
            RecordIgnoredLine(state);
        type = ReadNextCard(run);
    }
    EndDeadLoadSet(records);
    if (!reading.initialSeen && !records.empty()) {
        WriteImproperDeadLoad(run, "ALL 07 CARDS IGNORED");
        records.clear();
    }
    return type;
}

}  // namespace

StepEnd ReadLineSetCards(EngineRun& run, AlignmentState& alignment, LineSetState& lineSet) {
    RunState& state = run.state;
    state.fatalFlag = true;
    const bool reuse = lineSet.sameReferenceAllowed;
    StartLineSet(lineSet, reuse);
    LineSetReadFailures failures;
    failures.bents.emplace_back();  // slot 1
    if (reuse) {
        lineSet.tangentsUsed = lineSet.reference.tangentsUsed;
    } else {
        failures.reference = ReadReferenceLineCard(state.cardImage, lineSet.reference);
        if (!ReadNextCard(run)) return StepEnd::AtDeckEnd;
    }
    lineSet.defaultBentSkew = alignment.horizontal.horizontalTangent
                                  ? DefaultBentSkew::ParallelToReference
                                  : lineSet.reference.options.defaultBentSkew;

    std::optional<int> type = ReadGirderLineCards(run, lineSet, failures);
    if (!type) return StepEnd::AtDeckEnd;  // the deck ended where 06 cards were expected
    if (type == cards::kBentLineCard.type)
        type = ReadBentLineCards(run, alignment, lineSet, failures);
    if (type == cards::kDeadLoadCard.type) type = ReadDeadLoadCards(run, lineSet);
    const StepEnd end = type ? StepEnd::AtNextCard : StepEnd::AtDeckEnd;

    CheckGirderLines(run, alignment, lineSet, failures);
    if (!reuse && !PlaceReferenceLine(run, alignment, lineSet, failures.reference)) return end;
    if (!CheckBentLines(run, alignment, lineSet, failures)) return end;
    if (!reuse && !CheckChordDefinition(run, alignment, lineSet)) return end;
    state.fatalFlag = !CheckFlaredOffsetBents(run, lineSet);
    return end;
}

}  // namespace quillon::engine
