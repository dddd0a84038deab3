// The placing of a girder line: where it lies by its type and offset type,
// and where it crosses the reference line and each bent line.
#include <cmath>

#include "engine/geometry/Lines.hpp"
#include "engine/geometry/Parallels.hpp"
#include "engine/geometry/StationOffset.hpp"
#include "engine/linesets/BentLineLocation.hpp"
#include "engine/linesets/GirderLineOffset.hpp"
#include "engine/points/GirderWalk.hpp"

namespace quillon::engine::girder_walk {

using geometry::Dot2;

std::optional<Crossing> GirderWalk::CrossParallel(Pair foot, double stationHint) const {
    const auto start = geometry::PointAtStationOffset(H(), {0.0, stationHint});
    if (!start) return std::nullopt;
    const auto crossing =
        geometry::IntersectLineWithParallelSkew(H(), start->frame, foot, lineOffset_);
    if (!crossing) return std::nullopt;
    const auto located = geometry::LocatePoint(H(), crossing->point);
    if (!located || !Reachable(crossing->point)) return std::nullopt;
    // The crossing lists the line's own offset.
    Crossing c =
        CrossingAt(crossing->point, {lineOffset_, located->at.station}, located->frame.normal);
    c.skew = crossing->skew;
    return c;
}

std::optional<Crossing> GirderWalk::CrossStraight(Pair foot) const {
    const std::optional<Pair> point = geometry::IntersectLines(foot, foot_);
    if (!point) return std::nullopt;
    const auto located = geometry::LocatePoint(H(), *point);
    if (!located || !Reachable(*point)) return std::nullopt;
    return CrossingAt(*point, located->at, located->frame.normal);
}

// The type 4 offset rule at the crossing: the offset and the crossing
// repeated until the station settles, the crossing following `crossLine`
// or, without one, keeping its station. The crossing keeps the elevation
// shift of its own cross slope: the walk solves the next bent line's
// crossing before it stores this one.
std::optional<Crossing> GirderWalk::SolveType4(const Crossing& c, std::optional<Pair> crossLine) {
    Type4Start start;
    start.point = c.point;
    start.elevationShift = c.elevationShift;
    if (crossLine)
        start.crossLine = *crossLine;
    else
        start.fixedStation = c.stationOffset.station;
    const Type4Solution solution =
        SolveType4PointOffset(H(), geometry_.alignment.crossSlope, type4_, start);
    if (solution.outcome == Type4Outcome::NotConverged)
        BoxOnce(GirderLineBox::Type4NotConverged, notConverged_);
    if (solution.outcome != Type4Outcome::Settled) return std::nullopt;
    Crossing solved = c;
    solved.point = solution.point;
    solved.stationOffset = {solution.offset, solution.at.station};
    solved.normal = solution.normal;
    solved.elevationShift = solution.elevationShift;
    return solved;
}

// The crossing at `position`, computed once when the span before it was
// walked. Straight lines place theirs afresh, and type 4 lines change the
// girder's elevation shift, so they cross again.
std::optional<Crossing> GirderWalk::CrossBentOnce(int position) {
    if (kind_ == Kind::Parallel && kept_ && kept_->position == position) return kept_->crossing;
    return CrossBent(position);
}

std::optional<Crossing> GirderWalk::CrossBent(int position) {
    const BentLine& bent = geometry_.BentAt(position);
    if (!Parallel()) return CrossStraight(bent.foot);
    const std::optional<Crossing> c = CrossParallel(bent.foot, geometry_.StationAt(position));
    if (c && kind_ == Kind::Type4) return SolveType4(*c, bent.foot);
    return c;
}

double GirderWalk::GirderLengthTo(const Crossing& c) const {
    if (Parallel())
        return geometry::ParallelLength(H(), startStation_, lineOffset_, c.stationOffset.station);
    const Pair from = kind_ == Kind::Segmented ? segmentStart_ : startPoint_;
    return lengthBase_ + Dot2(c.point - from, direction_);
}

int GirderWalk::NextApplying(int position) const {
    const FractionalSpans& spans = geometry_.lineSet.spans;
    auto step = [&spans](int k) {
        const int next = spans.NextAt(k);
        if (next > k) return next;
        return spans.next.Count() == 0 ? k + 1 : 0;
    };
    const int last = geometry_.Positions();
    for (int j = step(position); j > 0 && j <= last; j = step(j))
        if (AppliesToLine(geometry_.BentAt(j).designation.selection, girder_.xTypeRequest))
            return j;
    return last;
}

// The point for an offset from the layout line or the control on bent slot
// `onSlot` (the reference line or a flared bent), and for NormalFromLayoutLine
// the foot of the line parallel to the layout line at that offset.
std::optional<GirderWalk::StraightPlace> GirderWalk::PlaceStraight(OffsetType offsetType,
                                                                   double distance,
                                                                   int onSlot) const {
    const LineSetState& lineSet = geometry_.lineSet;
    if (onSlot < 1 || onSlot > lineSet.bents.Count()) return std::nullopt;
    const LayoutLine& layout = lineSet.layout;
    const BentLine& bent = lineSet.bents.Slot(onSlot);
    const Pair along = Pair(0.0, -1.0) * bent.sigma * bent.foot;  // toward positive offsets
    StraightPlace place;
    std::optional<Pair> found;
    switch (offsetType) {
        case OffsetType::NormalFromLayoutLine:
            place.foot = layout.foot + distance / layout.dir;
            found = geometry::IntersectLines(place.foot, bent.foot);
            break;
        case OffsetType::BentFromControl:
            found = bent.crossing + distance * along;
            break;
        case OffsetType::NormalFromControl:
            if (const auto start = geometry::PointAtStationOffset(H(), {0.0, bent.station}))
                if (const auto crossing =
                        geometry::IntersectLineWithParallel(H(), start->frame, bent.foot, distance))
                    found = crossing->point;
            break;
        default:
            found = bent.layoutPoint + distance * along;
            break;
    }
    if (!found) return std::nullopt;
    place.point = *found;
    return place;
}

bool GirderWalk::Place() {
    const LineSetState& lineSet = geometry_.lineSet;
    const GirderLineType type = girder_.lineType;
    const OffsetType k = girder_.initialOffsetType;
    const Pair layoutAlong = Pair(0.0, 1.0) / lineSet.layout.dir;  // the layout line's Y axis
    if (type == GirderLineType::Segmented ||
        (type == GirderLineType::ParallelToControl && k == OffsetType::NormalFromBase)) {
        kind_ = Kind::Segmented;
        return true;
    }
    if (type == GirderLineType::OffsetVariesWithSuper) {
        kind_ = Kind::Type4;
        const Type4Placing placing = Type4PlacingOf(girder_, lineSet.type4);
        lineOffset_ = placing.listedOffset;
        type4_ = placing.line;
        return true;
    }
    if (type == GirderLineType::ParallelToControl) {
        kind_ = Kind::Parallel;
        const std::optional<double> offset =
            ControlOffsetOfGirderLine(H(), lineSet, girder_.initialOffset, k);
        if (!offset) return false;
        lineOffset_ = *offset;
        return true;
    }
    kind_ = Kind::Straight;
    std::optional<StraightPlace> place;
    if (type == GirderLineType::ParallelToLayout) {
        place = PlaceStraight(k, girder_.initialOffset, 1);
        if (!place) return false;
        direction_ = layoutAlong;
    } else {  // flared: through its points on the two flare bents
        place = PlaceStraight(k, girder_.initialOffset, lineSet.flaredInitialBent);
        const std::optional<StraightPlace> second = PlaceStraight(
            girder_.terminalOffsetType, girder_.terminalOffset, lineSet.flaredTerminalBent);
        if (!place || !second) return false;
        const double length = std::abs(second->point - place->point);
        if (!(length > 0.0)) return false;
        direction_ = (second->point - place->point) / length;
    }
    // Station increasing along the direction.
    const auto a = geometry::StationOffsetOfPoint(H(), place->point);
    if (!a) return false;
    const auto b = geometry::StationOffsetOfPoint(H(), place->point + direction_);
    if (!b) return false;
    if (b->at.station < a->at.station) direction_ = -direction_;
    if (type == GirderLineType::ParallelToLayout && k == OffsetType::NormalFromLayoutLine) {
        foot_ = place->foot;
        return true;
    }
    const std::optional<Pair> line =
        geometry::LineThroughPointAndDirection(place->point, direction_);
    if (!line) return false;
    foot_ = *line;
    return true;
}

bool GirderWalk::StartFromReference() {
    const ReferenceLine& reference = geometry_.lineSet.reference;
    std::optional<Crossing> c;
    if (Parallel()) {
        c = CrossParallel(reference.foot, reference.station);
        if (c && kind_ == Kind::Type4) c = SolveType4(*c, reference.foot);
    } else {
        c = CrossStraight(reference.foot);
    }
    if (!c) return false;
    startStation_ = c->stationOffset.station;
    startPoint_ = c->point;
    return true;
}

}  // namespace quillon::engine::girder_walk
