#include "engine/linesets/LayoutChord.hpp"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/geometry/ChordPoint.hpp"
#include "engine/geometry/Lines.hpp"
#include "engine/geometry/Parallels.hpp"
#include "engine/linesets/BentLineLocation.hpp"
#include "engine/linesets/LayoutLine.hpp"
#include "engine/linesets/LayoutLineListing.hpp"

namespace quillon::engine {

namespace {

// A chord end on the parallel at offset q of a located line (foot form),
// starting the crossing from the control's point at `station`.
std::optional<Pair> OnParallel(LayoutLineWork& layout, Pair foot, double station, double q) {
    const auto start = layout.At(0.0, station);
    if (!start) return std::nullopt;
    const auto crossing = geometry::IntersectLineWithParallel(layout.h, start->frame, foot, q);
    if (!crossing) return std::nullopt;
    layout.lastAngle = crossing->frame.phi;
    return crossing->point;
}

// Bent line `slot` located, its crossing's angle kept as the last one found.
std::optional<BentLineCrossing> LocateBent(LayoutLineWork& layout, int slot) {
    const auto located = LocateBentLine(layout.h, layout.lineSet, slot);
    if (located) layout.lastAngle = located->phi;
    return located;
}

std::optional<Pair> PointOf(const std::optional<geometry::AlignmentPoint>& found) {
    if (!found) return std::nullopt;
    return found->point;
}

// The second chord bent line's point (general construction).
std::optional<Pair> SecondChordPoint(LayoutLineWork& layout, int slot, double q) {
    const ReferenceLine& reference = layout.Reference();
    if (slot == 1) {
        if (q == 0.0) return reference.point;
        if (reference.fromLayoutLine) return PointOf(layout.At(q, reference.station));
        return OnParallel(layout, reference.foot, reference.station, q);
    }
    const BentLine& bent = layout.lineSet.bents.Slot(slot);
    if (q == 0.0 && bent.distanceType == DistanceType::OnControl)
        return PointOf(layout.At(0.0, reference.station + bent.distance));
    if (bent.skewType == SkewType::FromLayoutLine) return std::nullopt;
    const auto located = LocateBent(layout, slot);
    if (!located) return std::nullopt;
    if (q != 0.0) return OnParallel(layout, bent.foot, located->station, q);
    return located->point;
}

// The first chord bent line's point: by chord distance from the second, on
// the control at its station, or located and crossed with the parallel.
std::optional<Pair> FirstChordPoint(LayoutLineWork& layout, int slot, double q, Pair second) {
    const BentLine& bent = layout.lineSet.bents.Slot(slot);
    const ReferenceLine& reference = layout.Reference();
    if (bent.distanceType == DistanceType::OnLayoutLine) {
        const auto found = geometry::PointAtChordDistance(layout.h, q, bent.distance, second);
        if (found) layout.lastAngle = found->frame.phi;
        return PointOf(found);
    }
    if (q == 0.0 && bent.distanceType == DistanceType::OnControl)
        return PointOf(layout.At(0.0, reference.station + bent.distance));
    if (bent.skewType == SkewType::FromLayoutLine) return std::nullopt;
    const auto located = LocateBent(layout, slot);
    if (!located) return std::nullopt;
    return OnParallel(layout, bent.foot, located->station, q);
}

// The chord between the two chord bent lines, at offset q.
std::optional<Pair> ChordBetweenBents(LayoutLineWork& layout, double q) {
    LineSetState& lineSet = layout.lineSet;
    const int first = lineSet.chordBentLines[0];
    const int second = lineSet.chordBentLines[1];
    const BentLine& one = lineSet.bents.Slot(first);
    const BentLine& two = lineSet.bents.Slot(second);
    const ReferenceLine& reference = layout.Reference();
    WriteChordBentNames(layout.run, one.designation.description, two.designation.description);
    std::optional<Pair> p1;
    std::optional<Pair> p2;
    if (reference.fromLayoutLine &&
        !(second == 1 && one.distanceType == DistanceType::OnLayoutLine)) {
        // The reference line waits for the layout line: the chord ends are
        // placed by station alone.
        if (one.distanceType != DistanceType::OnControl ||
            two.distanceType != DistanceType::OnControl ||
            std::abs(one.distance - two.distance) < kSameChordDistance)
            return std::nullopt;
        p1 = PointOf(layout.At(q, reference.station + one.distance));
        if (!p1) return std::nullopt;
        const double secondDistance =
            std::abs(two.distance) <= kSameChordDistance ? 0.0 : two.distance;
        p2 = PointOf(layout.At(q, reference.station + secondDistance));
    } else {
        p2 = SecondChordPoint(layout, second, q);
        if (p2) p1 = FirstChordPoint(layout, first, q, *p2);
    }
    if (!p1 || !p2) return std::nullopt;
    return geometry::LineThroughPoints(*p1, *p2);
}

// A flared offset bent line located for the chord (forChord: with the
// chord's restrictions) or for the flared girder lines: its station.
std::optional<double> LocateFlaredBent(LayoutLineWork& layout, int slot, bool forChord) {
    const ReferenceLine& reference = layout.Reference();
    if (slot == 1) {
        if (forChord && reference.fromLayoutLine) return std::nullopt;
        return reference.station;
    }
    const BentLine& bent = layout.lineSet.bents.Slot(slot);
    if (forChord) {
        if (bent.distanceType == DistanceType::OnLayoutLine ||
            bent.skewType == SkewType::FromLayoutLine)
            return std::nullopt;
        if (reference.fromLayoutLine &&
            !(bent.distanceType == DistanceType::OnControl && bent.skewType != SkewType::Default))
            return std::nullopt;
    }
    const auto located = LocateBent(layout, slot);
    if (!located) return std::nullopt;
    return located->station;
}

}  // namespace

// Both flared offset bent lines, the initial one before the terminal one in
// station.
bool LocateFlaredPair(LayoutLineWork& layout, bool forChord) {
    LineSetState& lineSet = layout.lineSet;
    int initial = lineSet.flaredInitialBent;
    int terminal = lineSet.flaredTerminalBent;
    const std::optional<double> terminalStation = LocateFlaredBent(layout, terminal, forChord);
    if (!terminalStation) return false;
    const std::optional<double> initialStation = LocateFlaredBent(layout, initial, forChord);
    if (!initialStation) return false;
    if (*terminalStation < *initialStation) std::swap(initial, terminal);
    lineSet.flaredInitialBent = initial;
    lineSet.flaredTerminalBent = terminal;
    lineSet.flaredBentsLocated = true;
    return true;
}

namespace {

// A flared girder line's end on a located bent line: normal offset from the
// control (type 4) or a distance along the bent line.
std::optional<Pair> FlaredEnd(LayoutLineWork& layout, int slot, double offset,
                              OffsetType offsetType) {
    const BentLine& bent = layout.lineSet.bents.Slot(slot);
    if (offsetType == OffsetType::NormalFromControl)
        return OnParallel(layout, bent.foot, bent.station, offset);
    return AlongBentLine(bent, offset);
}

// The chord between a flared chord girder line's ends on its offset bents.
std::optional<Pair> FlaredChord(LayoutLineWork& layout) {
    LineSetState& lineSet = layout.lineSet;
    if (!LocateFlaredPair(layout, true)) return std::nullopt;
    const int initial = lineSet.flaredInitialBent;
    const int terminal = lineSet.flaredTerminalBent;
    WriteChordBentNames(layout.run, lineSet.bents.Slot(initial).designation.description,
                        lineSet.bents.Slot(terminal).designation.description);
    const GirderLine& girder = lineSet.girders.Line(lineSet.chordGirderLine);
    const auto one = FlaredEnd(layout, initial, girder.initialOffset, girder.initialOffsetType);
    if (!one) return std::nullopt;
    const auto two = FlaredEnd(layout, terminal, girder.terminalOffset, girder.terminalOffsetType);
    if (!two) return std::nullopt;
    return geometry::LineThroughPoints(*one, *two);
}

}  // namespace

// The chord line in foot form.
std::optional<Pair> BuildChord(LayoutLineWork& layout) {
    LineSetState& lineSet = layout.lineSet;
    const int girder = lineSet.chordGirderLine;
    if (girder > 0 && lineSet.girders.Line(girder).lineType == GirderLineType::Flared)
        return FlaredChord(layout);
    double q = 0.0;
    if (girder > 0) {
        GirderLine& line = lineSet.girders.Line(girder);
        q = line.initialOffset;
        if (line.initialOffsetType != OffsetType::NormalFromControl) {
            // Along the reference line from its point on the control.
            if (layout.Reference().fromLayoutLine) return std::nullopt;
            const auto at = layout.Locate(AlongBentLine(lineSet.bents.Slot(1), q));
            if (!at) return std::nullopt;
            q = at->offset;
            line.initialOffset = q;
            line.initialOffsetType = OffsetType::NormalFromControl;
        }
        if (layout.Straight()) return Pair(q, 0.0);
        if (std::abs(q) < kNoChordOffset) q = 0.0;
    }
    if (lineSet.chordBentLines[0] == 0) return std::nullopt;
    return ChordBetweenBents(layout, q);
}

}  // namespace quillon::engine
