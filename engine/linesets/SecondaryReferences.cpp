/*
 * Places bent lines that hang on a secondary reference letter. PlaceOnParent takes the control's
 * frame at the parent's station and offsets the parent's line by the child's BentDistance through
 * ParallelAtDistance. PutBentLineOn then records the point on the layout line, the crossing with
 * the control, the skew, the station and the orientation sign. CheckSecondaryReferences walks the
 * letter chains breadth-first from one defining bent line. lineSet.letterOwners is the shared
 * record of which slot owns each letter and whether anything has been placed on it.
 */
#include "engine/linesets/SecondaryReferences.hpp"

#include <vector>

#include "engine/geometry/Lines.hpp"
#include "engine/geometry/Parallels.hpp"
#include "engine/geometry/StationOffset.hpp"
#include "engine/linesets/BentLineLocation.hpp"
#include "engine/linesets/LineSetMessages.hpp"

namespace quillon::engine {

using geometry::Pair;

namespace {

constexpr double kKeepsDirection = 1e-15;
constexpr int kLetterBoxRoom = 6;
constexpr int kLetterCodeColumn = 89;  // "(LBNT)" stands in columns 89-94

// Writes six lines (one empty line, two box lines and three text lines), the same count the
// heading reserves through kLetterBoxRoom, so a line added here needs the constant raised.
void WriteLetterDefinedTwice(EngineRun& run, const BentLine& bent) {
    ListingWriter& out = run.listing;
    out.WritePageHeading(kLetterBoxRoom, kLetterBoxRoom);
    out.WriteEmpty();
    out.Write(ErrorBoxLine());
    out.Write(BoxTextLine({BentLineName(bent)}));
    out.Write(BoxTextLine({"IMPROPER USE OF SECONDARY REFERENCE LINE"}));
    out.Write(BoxTextLine({"COL 45 IGNORED"}));
    out.Write(ErrorBoxLine({{kLetterCodeColumn, "(LBNT)"}}));
}

// Bent line `slot` parallel to `parent` at its BentDistance, crossed with
// the control from the parent's station.
bool PlaceOnParent(AlignmentState& alignment, LineSetState& lineSet, const BentLine& parent,
                   int slot) {
    // Offset 0.0 puts the point on the control itself at the parent's station; its frame seeds the
    // crossing search for the child, and a miss returns false before the slot is touched.
    const auto onParent =
        geometry::PointAtStationOffset(alignment.horizontal, {0.0, parent.station});
    if (!onParent) return false;
    // The distance is the hanging bent line's own, read from `slot`, not the parent's.
    const Pair foot =
        ParallelAtDistance(parent.foot, parent.sigma, lineSet.bents.Slot(slot).distance);
    return PutBentLineOn(alignment.horizontal, onParent->frame, lineSet, slot, foot);
}

}  // namespace

// Both intersections are computed before any field is written, which is what keeps the slot
// unchanged on failure; the offset 0.0 crosses the control itself, where BreakPass passes the base
// chord offset instead.
bool PutBentLineOn(const geometry::HorizontalAlignment& h, const geometry::AlignmentFrame& start,
                   LineSetState& lineSet, int slot, Pair foot) {
    const std::optional<Pair> layoutPoint = geometry::IntersectLines(foot, lineSet.layout.foot);
    if (!layoutPoint) return false;
    const auto crossing = geometry::IntersectLineWithParallelSkew(h, start, foot, 0.0);
    if (!crossing) return false;
    BentLine& bent = lineSet.bents.Slot(slot);
    bent.foot = foot;
    bent.layoutPoint = *layoutPoint;
    bent.crossing = crossing->point;
    bent.skewUsed = crossing->skew;
    bent.station = crossing->at.station;
    bent.sigma = OrientationSigma(h, foot, crossing->phi, crossing->skew);
    return true;
}

Pair ParallelAtDistance(Pair foot, double sigma, double distance) {
    const Pair moved = foot * (1.0 + distance * sigma);
    // With a factor near zero, for example distance -100 with sigma 0.01, the scaled foot
    // vanishes, so sigma * foot (unit length) shrunk by 1e-15 is kept to retain the side.
    if (std::norm(moved) < kThroughOrigin) return foot * sigma * kKeepsDirection;
    return moved;
}

// False when the slot defines no letter, when the letter has no owner yet, or when another slot
// owns it.
bool DefinesOwnLetter(const LineSetState& lineSet, int slot) {
    const CodePunch& letter = lineSet.bents.Slot(slot).designation.definesLetter;
    if (!letter) return false;
    const auto owner = lineSet.letterOwners.find(*letter);
    return owner != lineSet.letterOwners.end() && owner->second.slot == slot;
}

bool CheckSecondaryReferences(EngineRun& run, AlignmentState& alignment, LineSetState& lineSet,
                              int defining, int& appended, int lastSlot) {
    BentLine& first = lineSet.bents.Slot(defining);
    // A bent line without a letter has nothing hanging on it, so nothing can break the girder
    // lines.
    if (!first.designation.definesLetter) return true;
    const PunchedCharacter letter = *first.designation.definesLetter;
    LetterOwners& owners = lineSet.letterOwners;
    // try_emplace registers `defining` as owner only if the letter is new; calling again with the
    // same slot finds itself and goes on, while any other owner means a second definition.
    if (owners.try_emplace(letter, LetterOwner{defining}).first->second.slot != defining) {
        WriteLetterDefinedTwice(run, first);
        first.designation.definesLetter.reset();
        return true;
    }
    // Folds in noBreak of every bent line placed here, so one that breaks the segmented lines
    // makes the result false.
    bool unbroken = true;
    // Each level holds the slots whose letters were newly registered in the previous round; the
    // loop ends when a round registers none.
    std::vector<int> level{defining};
    while (!level.empty()) {
        std::vector<int> nextLevel;
        for (const int parentSlot : level) {
            const CodePunch code = lineSet.bents.Slot(parentSlot).designation.definesLetter;
            for (int j = 2; j <= lastSlot; ++j) {
                BentLine& bent = lineSet.bents.Slot(j);
                if (bent.distanceType != DistanceType::NormalOffset || !bent.hangsOn.WaitsOn(code))
                    continue;
                // A failed placement adds no order entry and leaves the letter's owner unmarked.
                if (!PlaceOnParent(alignment, lineSet, lineSet.bents.Slot(parentSlot), j)) {
                    bent.hangsOn.placement = HangingPlacement::Failed;
                    continue;
                }
                ++appended;
                // Appended unsorted at the end; the order has to be re-sorted by station before it
                // is read in station order.
                lineSet.bentLineOrder.push_back({j, bent.station});
                owners.at(*code).placed = true;
                bent.hangsOn.placement = HangingPlacement::Placed;
                unbroken = unbroken && bent.noBreak;
                if (!bent.designation.definesLetter) continue;
                // Only a letter not yet owned makes j a parent for the next level; a taken letter
                // is refused and dropped from this bent line.
                if (owners.try_emplace(*bent.designation.definesLetter, LetterOwner{j}).second) {
                    nextLevel.push_back(j);
                } else {
                    WriteLetterDefinedTwice(run, bent);
                    bent.designation.definesLetter.reset();
                }
            }
        }
        level = std::move(nextLevel);
    }
    return unbroken;
}

}  // namespace quillon::engine
