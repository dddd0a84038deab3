// The walk of a girder line: from bent line to bent line with its
// fractional points and X points, segment by segment for a segmented line;
// and the girder lines of a line set walked and listed one after another.
#include "engine/points/GirderLineWalk.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "angles/Angles.hpp"
#include "engine/geometry/Lines.hpp"
#include "engine/geometry/Parallels.hpp"
#include "engine/geometry/StationOffset.hpp"
#include "engine/linesets/BentLineLocation.hpp"
#include "engine/linesets/LineSetMessages.hpp"
#include "engine/points/GirderWalk.hpp"
#include "engine/points/PointListing.hpp"

namespace quillon::engine {

namespace girder_walk {

using geometry::Dot2;

namespace {

constexpr double kTinyFootSquared = 1e-30;
constexpr double kTinyFoot = 1e-15;
constexpr double kSameXPointSquared = 4e-09;  // a projected bent crossing this close is not stored

// The foot form of the line through P across the control: P less its
// component along the control's normal N there; at the TS (a line through
// the origin) 1e-15 times the normal turned a quarter.
Pair CrossLineAcrossControl(Pair p, Pair normal) {
    const Pair f = p - Dot2(p, normal) * normal;
    return Dot2(f, f) < kTinyFootSquared ? kTinyFoot * (Pair(0.0, 1.0) * normal) : f;
}

// The line through P along unit direction `normal`, foot form.
Pair CrossLineThrough(Pair p, Pair normal) {
    const Pair along = Pair(0.0, 1.0) * normal;  // the line's own normal
    const Pair f = Dot2(p, along) * along;
    return Dot2(f, f) < kTinyFootSquared ? kTinyFoot * along : f;
}

// A fractional point labelled `letter`-`count`, at the crossing `c`.
PointFound FractionalPoint(PointKind kind, char letter, long long count, const Crossing& c) {
    PointFound p;
    p.kind = kind;
    p.label = {letter, count};
    p.stationOffset = c.stationOffset;
    p.point = c.point;
    p.elevationShift = c.elevationShift;
    return p;
}

}  // namespace

void GirderWalk::BoxOnce(GirderLineBox box, bool& fallen) {
    if (fallen) return;
    fallen = true;
    result_.boxes.push_back(box);
}

bool GirderWalk::Store(const PointFound& p) {
    if (result_.points.size() >= static_cast<size_t>(kMostLinePoints)) {
        full_ = true;
        BoxOnce(GirderLineBox::FractionalPointsCutShort, cutShort_);
        return false;
    }
    // A point between bent lines reads its span; a bent crossing moves it on.
    std::optional<double> deflection;
    if (DeadLoadPlaceOf(p.kind) == DeadLoadPlace::WithinSpan) {
        deflection = DeflectionWithinSpan(deadLoad_, span_, p.girderLength);
    } else {
        const DeadLoadStep step = DeflectionAtBentCrossing(geometry_, girder_, deadLoad_, span_,
                                                           p.position, p.girderLength);
        deadLoad_ = step.span;
        deflection = step.deflection;
    }
    result_.points.push_back(ComputeLinePoint(geometry_, p, deflection));
    return true;
}

void GirderWalk::WriteX(const XRecord& record) {
    if (WritesXRecords()) result_.xRecords.push_back(record);
}

bool GirderWalk::WritesXZero(int position, double skew, double station) const {
    return HasFractionalPoints(geometry_.BentAt(position).designation.fractionalPointKind) &&
           spanEndedOn_ != position && std::fabs(skew) >= kLeastXSkew && WritesXRecords() &&
           geometry_.lineSet.reference.xZeroPoints && station >= geometry_.Limits().begin;
}

bool GirderWalk::WritesSpanEndX() const {
    const BentLine& end = geometry_.BentAt(*span_.end);
    return WritesXRecords() &&
           !(DividesSpan(end.designation.fractionalPointKind) ||
             !geometry_.lineSet.reference.xZeroPoints || std::fabs(end.skewUsed) < kLeastXSkew);
}

// The walk at positions first .. last: each bent-line crossing stored, then
// the span to the next bent line with its fractional and X points. A segment's last
// position starts no span: the span beyond it belongs to the next segment.
void GirderWalk::Walk(int first, int last) {
    const ValidDataLimits& limits = geometry_.Limits();
    const int positions = geometry_.Positions();
    const bool xRequest = girder_.xPointRequest != 0;
    kept_.reset();
    for (int k = first; k <= last && !full_; ++k) {
        const BentLine& bent = geometry_.BentAt(k);
        if (!AppliesToLine(bent.designation.selection, girder_.xTypeRequest)) continue;
        const std::optional<Crossing> at = CrossBentOnce(k);
        if (!at) continue;
        const double s = at->stationOffset.station;
        if (s > limits.end) continue;
        if (bent.designation.fractionalPointKind != FractionalPointKind::None) span_.end.reset();
        std::optional<Crossing> next;
        const bool spanHere = k != positions && (kind_ != Kind::Segmented || k < last);
        if (spanHere && HasFractionalPoints(bent.designation.fractionalPointKind)) {
            const int j = NextApplying(k);
            next = CrossBent(j);
            kept_ = KeptCrossing{j, next};
            if (next) {
                span_.end = j;
                span_.length = Parallel() ? geometry::ParallelLength(H(), s, lineOffset_,
                                                                     next->stationOffset.station)
                                          : std::abs(next->point - at->point);
            }
        }
        const double g = GirderLengthTo(*at);
        if (s < limits.begin)
            deadLoad_ = OpenDeadLoadSpan(geometry_, girder_, deadLoad_, span_, k, g);
        if (s >= limits.begin) {
            PointFound p;
            p.position = k;
            p.stationOffset = at->stationOffset;
            p.point = at->point;
            p.elevationShift = at->elevationShift;
            if (Parallel()) {
                p.kind = PointKind::BentOnParallel;
                p.skew = at->skew;
                p.girderLength = g;
            } else {
                p.kind = PointKind::BentOnStraight;
                p.skew = SkewOf(bent.foot * (Pair(0.0, 1.0) / direction_));
                // A segmented line's length is summed along its segments.
                p.girderLength = kind_ == Kind::Segmented
                                     ? g
                                     : SignedLength(at->point - startPoint_, direction_);
            }
            if (!Store(p)) return;
        }
        if (xRequest) {
            // Segmented and type 4 lines project theirs after the segment or the line.
            if (kind_ != Kind::Segmented && kind_ != Kind::Type4 && span_.end)
                ProjectXPoints(*span_.end);
            continue;
        }
        if (!spanHere && k != positions) continue;  // a segment's end: the next segment's start
        if (Parallel()) {
            if (WritesXZero(k, at->skew, s))
                WriteX({0, false, span_.end, CrossLineAcrossControl(at->point, at->normal),
                        at->point});
            // A chained span here has its next crossing.
            if (span_.end && DividesSpan(bent.designation.fractionalPointKind) &&
                next->stationOffset.station >= std::max(s + kOnNextBent, limits.begin))
                ParallelFractionalPoints(k, *at, next->stationOffset.station);
        } else {
            StraightFractionalPoints(k, *at, next);
        }
    }
}

// The fractional points along a parallel: D, E or F points of the span from
// the crossing `at` to station s2.
void GirderWalk::ParallelFractionalPoints(int position, const Crossing& at, double s2) {
    const BentLine& bent = geometry_.BentAt(position);
    const ValidDataLimits& limits = geometry_.Limits();
    const double v = bent.designation.fractionalPoints;
    const double span = span_.length;
    char letter = 'D';
    double step = v;
    if (bent.designation.fractionalPointKind == FractionalPointKind::EqualParts) {
        letter = 'F';
        step = span / v;
    } else if (bent.designation.fractionalPointKind == FractionalPointKind::SpacingFromNextBent) {
        letter = 'E';
        step = std::fmod(span, v);
        if (step < kOnNextBent) step += v;
    }
    const double q = lineOffset_;
    double station = at.stationOffset.station;
    for (long long count = 1;; ++count) {
        const std::optional<double> along = geometry::StationAlongParallel(H(), station, q, step);
        if (!along) return;
        const double reached = *along;
        if (!(reached != station)) {  // a step too small to move (or not a number)
            BoxOnce(GirderLineBox::FractionalPointsCutShort, cutShort_);
            return;
        }
        station = reached;
        if (station > limits.end) return;
        if (letter == 'E') step = v;
        if (station < limits.begin) continue;
        if (station > s2 - kOnNextBent) station = s2;
        // A finite station-offset always has its point.
        const auto placed = geometry::PointAtStationOffset(H(), {q, station});
        if (!placed) return;
        std::optional<Crossing> c = CrossingAt(placed->point, {q, station}, placed->frame.normal);
        if (kind_ == Kind::Type4) c = SolveType4(*c, std::nullopt);
        if (!c) return;
        const bool atEnd = station == s2;
        if (atEnd ? WritesSpanEndX() : WritesXRecords()) {
            if (atEnd) spanEndedOn_ = span_.end;
            WriteX({static_cast<int>(count), atEnd, span_.end,
                    CrossLineAcrossControl(c->point, c->normal), c->point});
        }
        if (atEnd) return;
        PointFound p = FractionalPoint(PointKind::FractionalOnParallel, letter, count, *c);
        p.girderLength = GirderLengthTo(*c);
        if (!Store(p)) return;
    }
}

// The X-0 record at a straight line's crossing and the D,
// E or F points of the span to the next crossing.
void GirderWalk::StraightFractionalPoints(int position, const Crossing& at,
                                          const std::optional<Crossing>& next) {
    const BentLine& bent = geometry_.BentAt(position);
    const ValidDataLimits& limits = geometry_.Limits();
    const Pair u = direction_;
    const double s = at.stationOffset.station;
    // The bent line's normal against the line's direction: 0 for a square
    // crossing, either way round.
    const double crossingAngle = angles::WithinQuarterTurn(std::arg(bent.foot * std::conj(u)));
    if (WritesXZero(position, crossingAngle, s))
        WriteX({0, false, span_.end, CrossLineThrough(at.point, u), at.point});
    const FractionalPointKind fk = bent.designation.fractionalPointKind;
    if (!next || !DividesSpan(fk) || !span_.end ||
        next->stationOffset.station - kOnNextBent < std::max(s, limits.begin))
        return;
    const double v = bent.designation.fractionalPoints;
    const Pair span = next->point - at.point;
    const double length = std::abs(span);
    const Pair along = span / length;
    char letter = 'D';
    Pair step = v * along;
    Pair point = at.point;
    if (fk == FractionalPointKind::EqualParts) {
        letter = 'F';
        step = span / v;
    } else if (fk == FractionalPointKind::SpacingFromNextBent) {
        letter = 'E';
        point -= (v - std::fmod(length, v)) * along;
        if (std::abs(point + step - at.point) < kOnNextBent) point += step;
    }
    for (long long count = 1;; ++count) {
        const Pair reached = point + step;
        if (!(reached != point) || !geometry::IsFinite(reached)) {
            BoxOnce(GirderLineBox::FractionalPointsCutShort, cutShort_);
            return;
        }
        point = reached;
        const auto located = geometry::StationOffsetOfPoint(H(), point);
        if (!located) return;
        const double station = located->at.station;
        if (station > next->stationOffset.station - kOnNextBent) {
            if (WritesSpanEndX()) {
                spanEndedOn_ = span_.end;
                WriteX({static_cast<int>(count), true, span_.end, CrossLineThrough(next->point, u),
                        next->point});
            }
            return;
        }
        if (station > limits.end) return;
        if (station < limits.begin) continue;
        if (WritesXRecords())
            WriteX({static_cast<int>(count), false, span_.end, CrossLineThrough(point, u), point});
        const Crossing c = CrossingAt(point, located->at, Pair(1.0, 0.0));
        PointFound p = FractionalPoint(PointKind::FractionalOnStraight, letter, count, c);
        p.girderLength =
            kind_ == Kind::Segmented ? GirderLengthTo(c) : SignedLength(point - startPoint_, u);
        if (!Store(p)) return;
    }
}

// ProjectXPoints: X points of this line from the records of the line before,
// up to the records of the span ending at position `limit`.
void GirderWalk::ProjectXPoints(int limit) {
    const ValidDataLimits& limits = geometry_.Limits();
    for (; readIndex_ < before_.size(); ++readIndex_) {
        const XRecord& record = before_[readIndex_];
        if (record.spanEnd && *record.spanEnd > limit) return;
        std::optional<Crossing> c;
        if (Parallel()) {
            // The crossing starts from the control's frame at the line before's point.
            const auto nearby = geometry::LocatePoint(H(), record.point);
            if (!nearby) continue;
            const auto crossing = geometry::IntersectLineWithParallel(
                H(), nearby->frame, record.crossLine, lineOffset_);
            if (!crossing || !Reachable(crossing->point)) continue;
            const auto located = geometry::LocatePoint(H(), crossing->point);
            if (!located) continue;
            c = CrossingAt(crossing->point, {lineOffset_, located->at.station},
                           located->frame.normal);
            if (kind_ == Kind::Type4) c = SolveType4(*c, record.crossLine);
        } else {
            c = CrossStraight(record.crossLine);
        }
        if (!c) continue;
        if (c->stationOffset.station < limits.begin || c->stationOffset.station > limits.end)
            continue;
        const Pair a = c->point - record.point;
        PointFound p;
        p.label = {'X', record.count};
        p.stationOffset = c->stationOffset;
        p.point = c->point;
        p.elevationShift = c->elevationShift;
        p.girderLength = GirderLengthTo(*c);
        if (Parallel()) {
            p.kind = PointKind::XPoint;
            p.projection = SignedLength(a, c->normal);
            WriteX({record.count, record.endsSpan, record.spanEnd,
                    CrossLineAcrossControl(c->point, c->normal), c->point});
        } else {
            p.kind = PointKind::XPointOnStraight;
            p.projection = SignedLength(a, Pair(0.0, -1.0) * direction_);  // the line's normal
            WriteX({record.count, record.endsSpan, record.spanEnd,
                    CrossLineThrough(c->point, direction_), c->point});
        }
        if (record.OnBentLine() && Dot2(a, a) <= kSameXPointSquared) continue;
        if (!Store(p)) return;
    }
}

// SegmentedLinePoints: chord by chord, each walked as a straight line and
// its points sorted by station among themselves.
void GirderWalk::SegmentedLinePoints() {
    const SegmentTable& segments = geometry_.lineSet.segments;
    auto positionOf = [this](int slot) -> std::optional<int> {
        for (int k = 1; k <= geometry_.Positions(); ++k)
            if (geometry_.SlotAt(k) == slot) return k;
        return std::nullopt;
    };
    std::optional<int> startPosition = positionOf(segments.startSlot);
    bool firstSegment = true;
    const bool xRequest = girder_.xPointRequest != 0;
    for (const SegmentChord& chord : segments.chords) {
        const std::optional<int> endPosition = positionOf(chord.endSlot);
        if (!startPosition || !endPosition || *endPosition < *startPosition) {
            startPosition = endPosition;
            continue;
        }
        Pair foot = chord.foot * (1.0 + girder_.initialOffset * chord.sigma);
        if (Dot2(foot, foot) < kTinyFootSquared) foot = chord.foot * chord.sigma * kTinyFoot;
        foot_ = foot;
        direction_ = Pair(0.0, 1.0) * chord.sigma * chord.foot;
        const std::optional<Crossing> start = CrossStraight(geometry_.BentAt(*startPosition).foot);
        if (!start) {
            startPosition = endPosition;
            continue;
        }
        segmentStart_ = start->point;
        if (firstSegment) startPoint_ = start->point;
        const int firstPoint = static_cast<int>(result_.points.size());
        Walk(*startPosition, *endPosition);
        if (xRequest) ProjectXPoints(*endPosition);
        // A dead-load span never runs on into the next segment.
        spanEndedOn_.reset();
        span_.end.reset();
        deadLoad_.end.reset();
        const std::optional<Crossing> end = CrossStraight(geometry_.BentAt(*endPosition).foot);
        if (end) lengthBase_ += Dot2(end->point - start->point, direction_);
        const std::vector<int> sorted =
            SortedByStation(result_.points, firstPoint, static_cast<int>(result_.points.size()));
        result_.rowOrder.insert(result_.rowOrder.end(), sorted.begin(), sorted.end());
        firstSegment = false;
        startPosition = endPosition;
        if (full_) break;
    }
}

GirderLinePoints GirderWalk::Run() && {
    if (!Place()) {
        result_.boxes.push_back(GirderLineBox::ReferenceLineMissed);
        return std::move(result_);
    }
    if (kind_ == Kind::Segmented) {
        SegmentedLinePoints();
        return std::move(result_);
    }
    if (!StartFromReference()) {
        result_.boxes.push_back(GirderLineBox::ReferenceLineMissed);
        return std::move(result_);
    }
    Walk(1, geometry_.Positions());
    if (girder_.xPointRequest != 0 && !full_) ProjectXPoints(geometry_.Positions());
    result_.rowOrder = SortedByStation(result_.points, 0, static_cast<int>(result_.points.size()));
    return std::move(result_);
}

}  // namespace girder_walk

GirderLinePoints WalkGirderLine(const LineSetGeometry& geometry, const GirderLine& girder,
                                const std::vector<XRecord>& before, GirderLinePoints spent) {
    return girder_walk::GirderWalk(geometry, girder, before, std::move(spent)).Run();
}

namespace {

void WriteGirderLineBox(EngineRun& run, const GirderLine& girder, GirderLineBox box) {
    switch (box) {
        case GirderLineBox::ReferenceLineMissed: {
            ListingWriter& out = run.listing;
            for (int n = 0; n < 8; ++n) out.WriteEmpty();
            out.Write(ErrorBoxLine());
            out.Write(ErrorBoxLine({{58, "FATAL ERROR"}}));
            out.Write(ErrorBoxLine({{39, "REFERENCE LINE DOES NOT INTERSECT THIS GIRDER LINE"}}));
            out.Write(ErrorBoxLine());
            run.state.fatalFlag = true;
            run.state.runErrorFlag = true;
            return;
        }
        case GirderLineBox::FractionalPointsCutShort:
            run.state.runErrorFlag = true;
            WriteLineSetBox(run,
                            {{"FATAL ERROR"}, {"FRACTIONAL POINTS CUT SHORT ON THIS GIRDER LINE"}});
            return;
        case GirderLineBox::Type4NotConverged:
            WriteLineSetBox(run, {{GirderLineName(girder)},
                                  {"TYPE 4 OFFSET DOES NOT CONVERGE"},
                                  {"POINTS OMITTED"}});
            return;
    }
}

}  // namespace

void ListGirderLines(EngineRun& run, LineTableState& tables, const LineSetGeometry& geometry) {
    const LineSetState& lineSet = geometry.lineSet;
    std::vector<int> order = lineSet.girderOrder;
    if (order.empty())
        for (int i = 1; i <= lineSet.girders.Count(); ++i) order.push_back(i);
    const size_t count = std::min(static_cast<size_t>(lineSet.girders.Count()), order.size());
    // The X records of the last line that wrote them, which the next line
    // with X points reads.
    std::vector<XRecord> xRecords;
    GirderLinePoints line;  // the last line's, its storage reused by the next
    for (size_t n = 0; n < count; ++n) {
        const GirderLine& girder = lineSet.girders.Line(order[n]);
        WriteLongitudinalTitle(run, tables, girder, lineSet.type4);
        line = WalkGirderLine(geometry, girder, xRecords, std::move(line));
        for (GirderLineBox box : line.boxes) WriteGirderLineBox(run, girder, box);
        WriteLongitudinalRows(run, tables, geometry, line.points, line.rowOrder, true);
        if (girder.exteriorDesignation) std::swap(xRecords, line.xRecords);
    }
}

}  // namespace quillon::engine
