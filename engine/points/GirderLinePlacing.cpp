// The placing of a girder line: where it lies by its type and offset type,
// where it crosses the reference line and each bent line, and the error
// boxes of a line that cannot be placed.
#include <cmath>

#include "engine/geometry/Lines.hpp"
#include "engine/geometry/Parallels.hpp"
#include "engine/geometry/StationOffset.hpp"
#include "engine/linesets/BentLineLocation.hpp"
#include "engine/linesets/GirderLineOffset.hpp"
#include "engine/linesets/LineSetMessages.hpp"
#include "engine/points/GirderWalk.hpp"
#include "engine/points/PointListing.hpp"
#include "engine/points/PointStore.hpp"

namespace quillon::engine::girder_walk {

using geometry::Dot2;

Crossing GirderWalk::CrossParallel(Pair foot, double stationHint) {
    Crossing c = NewCrossing();
    const auto start = geometry::PointAtStationOffset(w_.H(), {0.0, stationHint});
    if (!start) return c;
    const auto crossing =
        geometry::IntersectLineWithParallelSkew(w_.H(), start->frame, foot, walk_.lineOffset);
    if (!crossing) return c;
    c.point = crossing->point;
    c.skew = crossing->skew;
    const auto located = geometry::LocatePoint(w_.H(), c.point);
    if (!located) return c;
    c.stationOffset = located->at;
    c.normal = located->frame.normal;
    c.ok = Reachable(c.point);
    if (c.ok) c.stationOffset = {walk_.lineOffset, located->at.station};  // the line's own offset
    return c;
}

Crossing GirderWalk::CrossStraight(Pair foot) {
    Crossing c = NewCrossing();
    const std::optional<Pair> point = geometry::IntersectLines(foot, walk_.foot);
    if (!point) return c;
    c.point = *point;
    const auto located = geometry::LocatePoint(w_.H(), c.point);
    if (!located) return c;
    c.stationOffset = located->at;
    c.normal = located->frame.normal;
    c.ok = Reachable(c.point);
    return c;
}

// The type 4 offset rule at the crossing: the offset and the crossing
// repeated until the station settles, the crossing following `crossLine`
// or, without one, keeping its station. The crossing keeps the elevation
// shift of its own cross slope: the walk solves the next bent line's
// crossing before it stores this one.
bool GirderWalk::SolveType4(Crossing& c, std::optional<Pair> crossLine) {
    Type4Start start;
    start.point = c.point;
    start.elevationShift = c.elevationShift;
    if (crossLine)
        start.crossLine = *crossLine;
    else
        start.fixedStation = c.stationOffset.station;
    const Type4Solution solution =
        SolveType4PointOffset(w_.H(), w_.alignment.crossSlope, walk_.type4, start);
    if (solution.outcome == Type4Outcome::NotConverged) WriteNotConverged();
    if (solution.outcome != Type4Outcome::Settled) return false;
    c.point = solution.point;
    c.stationOffset = {solution.offset, solution.at.station};
    c.normal = solution.normal;
    c.elevationShift = solution.elevationShift;
    return true;
}

// The crossing at `position`, computed once when the span before it was
// walked. Straight lines place theirs afresh, and type 4 lines change the
// girder's elevation shift, so they cross again.
Crossing GirderWalk::CrossBentOnce(int position) {
    if (kind_ == Kind::Parallel && kept_.position == position) return kept_.crossing;
    return CrossBent(position);
}

Crossing GirderWalk::CrossBent(int position) {
    const BentLine& bent = w_.BentAt(position);
    if (!Parallel()) return CrossStraight(bent.foot);
    Crossing c = CrossParallel(bent.foot, w_.StationAt(position));
    if (c.ok && kind_ == Kind::Type4) c.ok = SolveType4(c, bent.foot);
    return c;
}

double GirderWalk::GirderLengthTo(const Crossing& c) const {
    if (Parallel())
        return geometry::ParallelLength(w_.H(), walk_.startStation, walk_.lineOffset,
                                        c.stationOffset.station);
    const Pair from = kind_ == Kind::Segmented ? segmentStart_ : walk_.startPoint;
    return lengthBase_ + Dot2(c.point - from, walk_.direction);
}

int GirderWalk::NextApplying(int position) const {
    const FractionalSpans& spans = w_.lineSet.spans;
    auto step = [&spans](int k) {
        const int next = spans.NextAt(k);
        if (next > k) return next;
        return spans.next.Count() == 0 ? k + 1 : 0;
    };
    const int last = w_.Positions();
    for (int j = step(position); j > 0 && j <= last; j = step(j))
        if (AppliesToLine(w_.BentAt(j).designation.selection, girder_.xTypeRequest)) return j;
    return last;
}

void GirderWalk::WriteReferenceBox() {
    ListingWriter& out = w_.run.listing;
    for (int n = 0; n < 8; ++n) out.WriteEmpty();
    out.Write(ErrorBoxLine());
    out.Write(ErrorBoxLine({{58, "FATAL ERROR"}}));
    out.Write(ErrorBoxLine({{39, "REFERENCE LINE DOES NOT INTERSECT THIS GIRDER LINE"}}));
    out.Write(ErrorBoxLine());
    w_.run.state.fatalFlag = true;
    w_.run.state.runErrorFlag = true;
}

void GirderWalk::WriteNotConverged() {
    if (walk_.notConverged) return;
    walk_.notConverged = true;
    WriteLineSetBox(
        w_.run,
        {{GirderLineName(girder_)}, {"TYPE 4 OFFSET DOES NOT CONVERGE"}, {"POINTS OMITTED"}});
}

// The point for an offset from the layout line or the control on bent slot
// `onSlot` (the reference line or a flared bent), and for NormalFromLayoutLine
// the foot of the line parallel to the layout line at that offset.
bool GirderWalk::PlaceStraight(OffsetType offsetType, double distance, int onSlot, Pair& point,
                               Pair& foot) {
    if (onSlot < 1 || onSlot > w_.lineSet.bents.Count()) return false;
    const LayoutLine& layout = w_.lineSet.layout;
    const BentLine& bent = w_.lineSet.bents.Slot(onSlot);
    const Pair along = Pair(0.0, -1.0) * bent.sigma * bent.foot;  // toward positive offsets
    foot = Pair(0.0, 0.0);
    std::optional<Pair> found;
    switch (offsetType) {
        case OffsetType::NormalFromLayoutLine:
            foot = layout.foot + distance / layout.dir;
            found = geometry::IntersectLines(foot, bent.foot);
            break;
        case OffsetType::BentFromControl:
            found = bent.crossing + distance * along;
            break;
        case OffsetType::NormalFromControl:
            if (const auto start = geometry::PointAtStationOffset(w_.H(), {0.0, bent.station}))
                if (const auto crossing = geometry::IntersectLineWithParallel(w_.H(), start->frame,
                                                                              bent.foot, distance))
                    found = crossing->point;
            break;
        default:
            found = bent.layoutPoint + distance * along;
            break;
    }
    if (!found) return false;
    point = *found;
    return true;
}

bool GirderWalk::Place() {
    const GirderLineType type = girder_.lineType;
    const OffsetType k = girder_.initialOffsetType;
    const LayoutLine& layout = w_.lineSet.layout;
    const Pair layoutAlong = Pair(0.0, 1.0) / layout.dir;  // the layout line's Y axis, HC frame
    if (type == GirderLineType::Segmented ||
        (type == GirderLineType::ParallelToControl && k == OffsetType::NormalFromBase)) {
        kind_ = Kind::Segmented;
        return true;
    }
    if (type == GirderLineType::OffsetVariesWithSuper) {
        kind_ = Kind::Type4;
        walk_.lineOffset = girder_.initialOffset;
        return true;
    }
    if (type == GirderLineType::ParallelToControl) {
        kind_ = Kind::Parallel;
        const std::optional<double> offset =
            ControlOffsetOfGirderLine(w_.H(), w_.lineSet, girder_.initialOffset, k);
        if (!offset) return false;
        walk_.lineOffset = *offset;
        return true;
    }
    kind_ = Kind::Straight;
    Pair point, foot;
    if (type == GirderLineType::ParallelToLayout) {
        if (!PlaceStraight(k, girder_.initialOffset, 1, point, foot)) return false;
        walk_.direction = layoutAlong;
    } else {  // flared: through its points on the two flare bents
        Pair second, unused;
        if (!PlaceStraight(k, girder_.initialOffset, w_.lineSet.flaredInitialBent, point, unused) ||
            !PlaceStraight(girder_.terminalOffsetType, girder_.terminalOffset,
                           w_.lineSet.flaredTerminalBent, second, unused))
            return false;
        const double length = std::abs(second - point);
        if (!(length > 0.0)) return false;
        walk_.direction = (second - point) / length;
        foot = Pair(0.0, 0.0);
    }
    // Station increasing along the direction.
    const auto a = geometry::StationOffsetOfPoint(w_.H(), point);
    if (!a) return false;
    const auto b = geometry::StationOffsetOfPoint(w_.H(), point + walk_.direction);
    if (!b) return false;
    if (b->at.station < a->at.station) walk_.direction = -walk_.direction;
    if (type == GirderLineType::ParallelToLayout && k == OffsetType::NormalFromLayoutLine) {
        walk_.foot = foot;
        return true;
    }
    const std::optional<Pair> line = geometry::LineThroughPointAndDirection(point, walk_.direction);
    if (!line) return false;
    walk_.foot = *line;
    return true;
}

bool GirderWalk::StartFromReference() {
    const ReferenceLine& reference = w_.lineSet.reference;
    Crossing c;
    if (Parallel()) {
        c = CrossParallel(reference.foot, reference.station);
        if (c.ok && kind_ == Kind::Type4) c.ok = SolveType4(c, reference.foot);
    } else {
        c = CrossStraight(reference.foot);
    }
    if (!c.ok) return false;
    walk_.startStation = c.stationOffset.station;
    walk_.startPoint = c.point;
    return true;
}

}  // namespace quillon::engine::girder_walk
