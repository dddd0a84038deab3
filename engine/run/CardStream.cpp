/*
 * Turns the deck's lines into accepted cards, one per ReadNextCard call. Comment cards are
 * skipped, and lines whose type is unreadable, unknown or not allowed after the last accepted type
 * are recorded as ignored. RunState carries the shared state: currentCardType, which
 * FollowsInOrder checks each new type against, and the ignored count with its kept card images,
 * which RecordIgnoredLine fills and WriteIgnoredLinesReport lists in a boxed fatal-error report
 * and then empties. ProcessDescriptionCard writes that report when a 00 card arrives with lines
 * pending, then takes the card's structure ID and sets the section number of the headings.
 * CardsStillExpected tells the engine whether the deck may end where it did.
 */
#include "engine/run/CardStream.hpp"

#include <algorithm>

#include "cards/CardFields.hpp"
#include "cards/CardLayouts.hpp"
#include "cards/DeckRules.hpp"
#include "engine/run/TextHelpers.hpp"
#include "fixedform/FieldReader.hpp"
#include "fixedform/RecordWriter.hpp"
#include "fixedform/TextLines.hpp"

namespace quillon::engine {

namespace ff = quillon::fixedform;

namespace {

// The deck's card types, as their layouts number them.
constexpr int kDescription = cards::kDescriptionCard.type;
constexpr int kHorizontal = cards::kHorizontalAlignmentCard.type;
constexpr int kVertical = cards::kVerticalAlignmentCard.type;
constexpr int kCrossSlope = cards::kCrossSlopeCard.type;
constexpr int kReferenceLine = cards::kReferenceLineCard.type;
constexpr int kGirderLine = cards::kGirderLineCard.type;
constexpr int kBentLine = cards::kBentLineCard.type;
constexpr int kDeadLoad = cards::kDeadLoadCard.type;
constexpr int kRoadApproach = cards::kRoadApproachCard.type;

// An unknown type code makes the line ignored; it never becomes a new card type.
bool IsCardType(int type) {
    for (int known : {kDescription, kHorizontal, kVertical, kCrossSlope, kReferenceLine,
                      kGirderLine, kBentLine, kDeadLoad, kRoadApproach})
        if (type == known) return true;
    return false;
}

// May a card of type `next` follow one of type `last`? The 01 card may be
// left out; a line set (04, 05 ...) may follow the 06 and 07 cards of the
// one before; after a Problem's 08 card only a 00 card.
bool FollowsInOrder(int last, int next) {
    switch (last) {
        case kDescription:
            return next == kDescription || next == kHorizontal || next == kVertical;
        case kHorizontal:
            return next == kVertical;
        case kVertical:
            return next == kCrossSlope;
        case kCrossSlope:
            // The 03 card may repeat, and so may the girder-line, bent-line and dead-load cards
            // below.
            return next == kCrossSlope || next == kReferenceLine;
        case kReferenceLine:
            return next == kGirderLine;
        case kGirderLine:
            return next == kGirderLine || next == kBentLine;
        case kBentLine:
            // After bent lines may come more of them, the dead loads, the approaches, a new line
            // set or a new Problem.
            return next == kBentLine || next == kDeadLoad || next == kRoadApproach ||
                   next == kDescription || next == kReferenceLine;
        case kDeadLoad:
            return next == kDeadLoad || next == kRoadApproach || next == kDescription ||
                   next == kReferenceLine;
        default:
            return next == kDescription;  // after a Problem's end only a 00 card
    }
}

}  // namespace

std::optional<int> ReadNextCard(EngineRun& run) {
    RunState& state = run.state;
    // Once the end has been found, later calls return none at once without reading.
    if (run.deck.Ended()) return std::nullopt;
    std::string line;
    while (run.deck.NextLine(line)) {
        state.cardImage = ff::CardColumns(line);
        // Comment cards are skipped without a trace: they are not typed, not counted as ignored,
        // and currentCardType is left as it was.
        if (cards::IsCommentCard(state.cardImage)) continue;
        auto read = cards::Integer(state.cardImage, cards::kCardType);
        // An unreadable, unknown or out-of-order type makes the line ignored, and currentCardType
        // stays at the last accepted card, so the next line is checked against it too; after an 08
        // card, for example, a second 08 is ignored.
        if (!read.ok() || !IsCardType(read.value) ||
            !FollowsInOrder(state.currentCardType, read.value)) {
            RecordIgnoredLine(state);
            continue;
        }
        state.currentCardType = read.value;
        return read.value;
    }
    // Marked so that Ended() stops any later call at the check above.
    run.deck.MarkEnded();
    return std::nullopt;
}

// The deck may end without a missing-card box only after a bent-line, dead-load or road-approach
// card.
bool CardsStillExpected(const RunState& state) {
    const int last = state.currentCardType;
    return last != kBentLine && last != kDeadLoad && last != kRoadApproach;
}

void RecordIgnoredLine(RunState& state) {
    ++state.ignored.count;
    // count keeps growing past kKept so the report can state how many more there were; only the
    // first kKept images are stored.
    if (state.ignored.count <= IgnoredLines::kKept) state.ignored.lines.push_back(state.cardImage);
}

void WriteIgnoredLinesReport(EngineRun& run) {
    IgnoredLines& ignored = run.state.ignored;
    ListingWriter& out = run.listing;
    out.WriteEmpty();
    out.WriteEmpty();
    out.Write(ErrorBoxLine());
    out.Write(ErrorBoxLine({{58, "FATAL ERROR"}}));
    out.Write(ErrorBoxLine({{44, "THE FOLLOWING INPUT LINES WERE IGNORED:"}}));
    out.Write(ErrorBoxLine());
    // The loop also checks lines.size(), so a count larger than the stored lines never indexes
    // past them.
    int listed = std::min<int>(ignored.count, IgnoredLines::kKept);
    for (int k = 0; k < listed && k < static_cast<int>(ignored.lines.size()); ++k)
        out.Write(
            ff::Record().X(30).Text(ff::CardColumns(ignored.lines[static_cast<size_t>(k)])).str());
    // A short list gets one empty line after it; a full list gets none here.
    if (listed < IgnoredLines::kKept) out.WriteEmpty();
    // For example, the tests' 12 ignored lines, with eight kept, list eight, then an empty line
    // and "-- AND  4 OTHER(S)", with the count right-aligned in three columns.
    if (ignored.count > IgnoredLines::kKept) {
        out.WriteEmpty();
        out.Write(ff::Record()
                      .X(30)
                      .Text("-- AND")
                      .I(ignored.count - IgnoredLines::kKept, 3)
                      .Text(" OTHER(S)")
                      .str());
    }
    // Cleared so that the next report lists only lines ignored after this one.
    ignored.count = 0;
    ignored.lines.clear();
}

void ProcessDescriptionCard(EngineRun& run) {
    RunState& state = run.state;
    // Lines ignored before this 00 card are reported first, and they make the run end with an
    // error.
    if (state.ignored.count > 0) {
        run.listing.WritePageHeading(IgnoredReportLines(state.ignored.count), 0);
        WriteIgnoredLinesReport(run);
        // An earlier Problem has reached its alignment (strictly above the
        // floor): the next Problem starts on a new page.
        if (state.alignmentMarker > kAlignmentMarkerFloor) run.listing.WritePageHeading(-1, 0);
        state.runErrorFlag = true;
    }
    // Taken before the new ID may overwrite it, for the comparison below.
    std::string previous = state.headings.StructureId();
    std::string id =
        cards::Text(state.cardImage, cards::kDescriptionCard["Description.StructureID"]);
    bool blankId = ff::IsBlank(id);
    if (!blankId) state.headings.StructureId() = id;
    // Before any alignment is reached only the ID is taken; the section number and counter stay
    // untouched.
    if (state.NoAlignmentReached()) return;
    if (blankId || WithoutBlanks(id) == WithoutBlanks(previous)) {
        // From 0, the first repeat gives max(1, 2) = 2, shown as "(2)", and the next gives 3;
        // blanks are removed before comparing, so "BRIDGE 1" and "BRIDGE1" match.
        state.sectionCounter = std::max(state.sectionCounter + 1, 2);
        state.headings.SectionNumber() = MakeSectionNumberText(state.sectionCounter);
    } else {
        // A different ID blanks the 10-column section number and restarts the counting.
        state.headings.SectionNumber() = std::string(10, ' ');
        state.sectionCounter = 0;
    }
}

}  // namespace quillon::engine
