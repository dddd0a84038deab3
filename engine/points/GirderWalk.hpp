// The walk of one girder line, shared by the two files that make it:
// GirderLinePlacing.cpp places the line and finds its crossings,
// GirderLineWalk.cpp walks it with its fractional and X points.
#pragma once

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/geometry/AlignmentFrame.hpp"
#include "engine/geometry/Lines.hpp"
#include "engine/linesets/BentLineLocation.hpp"
#include "engine/points/ElevationWithDeadLoad.hpp"
#include "engine/points/GirderLineWalk.hpp"
#include "engine/points/LineSetGeometry.hpp"
#include "engine/points/PointStore.hpp"
#include "engine/points/Type4PointOffset.hpp"

namespace quillon::engine::girder_walk {

// A crossing this far from the TS or farther (feet) comes from lines all but
// parallel: no station text could show it, and it counts as none.
inline bool Reachable(Pair point) { return std::abs(point) < kFarthestCrossing; }

// Where the girder line crosses a line (a bent line, the reference line or
// the cross line of an X record).
struct Crossing {
    Pair point{0.0, 0.0};
    geometry::StationOffset stationOffset;  // feet, internal station
    double skew = 0.0;                      // parallels: the crossing's skew
    Pair normal{1.0, 0.0};                  // the control's unit normal at the crossing
    // The girder line's elevation shift at the crossing, feet: a type 4
    // line's changes with the cross slope there.
    double elevationShift = 0.0;
};

// One girder line's walk: constructed on what it reads, run once for what
// it returns.
class GirderWalk {
public:
    // The walk's result is built in the storage of `spent`.
    GirderWalk(const LineSetGeometry& geometry, const GirderLine& girder,
               const std::vector<XRecord>& before, GirderLinePoints spent)
        : geometry_(geometry), girder_(girder), before_(before), result_(std::move(spent)) {
        result_.points.clear();
        result_.rowOrder.clear();
        result_.xRecords.clear();
        result_.boxes.clear();
    }

    GirderLinePoints Run() &&;

private:
    // Lines and their crossings.
    bool Parallel() const { return kind_ == Kind::Parallel || kind_ == Kind::Type4; }
    const geometry::HorizontalAlignment& H() const { return geometry_.H(); }
    // A crossing at `point`, with the line's own elevation shift (a type 4
    // solve replaces it with the shift at the crossing's cross slope).
    Crossing CrossingAt(Pair point, geometry::StationOffset stationOffset, Pair normal) const {
        return {point, stationOffset, 0.0, normal, girder_.elevationShift};
    }
    std::optional<Crossing> CrossBent(int position);
    std::optional<Crossing> CrossBentOnce(int position);
    std::optional<Crossing> CrossParallel(Pair foot, double stationHint) const;
    std::optional<Crossing> CrossStraight(Pair foot) const;
    std::optional<Crossing> SolveType4(const Crossing& c, std::optional<Pair> crossLine);
    double GirderLengthTo(const Crossing& c) const;
    int NextApplying(int position) const;
    bool Place();
    // A point of a straight line, and for NormalFromLayoutLine the line
    // itself (foot form; (0, 0) otherwise).
    struct StraightPlace {
        Pair point{0.0, 0.0};
        Pair foot{0.0, 0.0};
    };
    std::optional<StraightPlace> PlaceStraight(OffsetType offsetType, double distance,
                                               int onSlot) const;
    bool StartFromReference();

    // The walk.
    void Walk(int firstPosition, int lastPosition);
    void ParallelFractionalPoints(int position, const Crossing& at, double s2);
    void StraightFractionalPoints(int position, const Crossing& at,
                                  const std::optional<Crossing>& next);
    void ProjectXPoints(int limit);
    void SegmentedLinePoints();
    // Keeps the point as the line's next one, its dead-load span moved on.
    // Returns false (nothing kept) when the line already holds its most
    // points; the first time, the FRACTIONAL POINTS CUT SHORT box falls.
    bool Store(const PointFound& p);
    // The box, unless `fallen` says it fell already on this line.
    void BoxOnce(GirderLineBox box, bool& fallen);
    // X records for the next girder line.
    void WriteX(const XRecord& record);
    // A line writes X records for the next one when it carries an exterior
    // designation (column 52).
    bool WritesXRecords() const { return girder_.exteriorDesignation.has_value(); }
    // The X-0 record at the crossing with the bent line at `position`: the
    // bent line has fractional points, no fractional step of the span before
    // landed on it, the crossing is skewed by at least kLeastXSkew (radians,
    // either way), the line writes X records, the line set asks for X-0
    // points, and the station lies within the valid data.
    bool WritesXZero(int position, double skew, double station) const;
    // The X record of a fractional step that lands on the bent line that
    // ends the span (the walked span's end): the line writes X records, that
    // bent line's fractional points divide no span, the line set asks for
    // X-0 points, and that bent line's skew is at least kLeastXSkew
    // (radians, either way).
    bool WritesSpanEndX() const;

    enum class Kind { Parallel, Straight, Segmented, Type4 };

    const LineSetGeometry& geometry_;
    const GirderLine& girder_;
    const std::vector<XRecord>& before_;  // the X records of the line before
    GirderLinePoints result_;

    // The line.
    Kind kind_ = Kind::Parallel;
    double lineOffset_ = 0.0;    // q of a line parallel to the control
    Type4Line type4_;            // the offset rule of a type 4 line
    double startStation_ = 0.0;  // Sr: its crossing with the reference line
    Pair startPoint_{0.0, 0.0};  // that crossing, HC frame
    Pair direction_{0.0, 1.0};   // unit direction of a straight line, station increasing
    Pair foot_{0.0, 0.0};        // a straight line, foot form
    double lengthBase_ = 0.0;    // segmented lines: the length of the segments before this one
    Pair segmentStart_{0.0, 0.0};

    // Where the walk stands.
    WalkedSpan span_;                 // the span being walked: its end and length
    std::optional<int> spanEndedOn_;  // a fractional step landed on this position
    DeadLoadSpan deadLoad_;           // the dead-load span open
    size_t readIndex_ = 0;            // the next X record of the line before
    // The crossing at the end of the span just walked, for the walk's next
    // position. On a parallel a crossing depends only on its bent line.
    struct KeptCrossing {
        int position = 0;
        std::optional<Crossing> crossing;
    };
    std::optional<KeptCrossing> kept_;
    bool full_ = false;          // the line has its most points
    bool cutShort_ = false;      // the FRACTIONAL POINTS CUT SHORT box fell
    bool notConverged_ = false;  // the type 4 box fell
};

}  // namespace quillon::engine::girder_walk
