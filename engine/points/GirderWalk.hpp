// The walk of one girder line, shared by the two files that make it:
// GirderLinePlacing.cpp places the line and finds its crossings,
// GirderLineWalk.cpp walks it with its fractional and X points.
#pragma once

#include <cmath>
#include <optional>

#include "engine/geometry/AlignmentFrame.hpp"
#include "engine/geometry/Lines.hpp"
#include "engine/linesets/BentLineLocation.hpp"
#include "engine/points/PointsWork.hpp"

namespace quillon::engine::girder_walk {

// A crossing this far from the TS or farther (feet) comes from lines all but
// parallel: no station text could show it, and it counts as none.
inline bool Reachable(Pair point) { return std::abs(point) < kFarthestCrossing; }

struct Crossing {
    bool ok = false;
    Pair point{0.0, 0.0};
    geometry::StationOffset stationOffset;  // feet, internal station
    double skew = 0.0;                      // parallels: the crossing's skew
    Pair normal{1.0, 0.0};                  // the control's unit normal at the crossing
    // The girder line's elevation shift at the crossing, feet: a type 4
    // line's changes with the cross slope there.
    double elevationShift = 0.0;
};

class GirderWalk {
public:
    GirderWalk(PointsWork& w) : w_(w), walk_(w.walk), girder_(w.Girder()) {}

    void Run();

private:
    // Lines and their crossings.
    bool Parallel() const { return kind_ == Kind::Parallel || kind_ == Kind::Type4; }
    // A crossing not yet found, with the line's own elevation shift (a type 4
    // solve replaces it with the shift at the crossing's cross slope).
    Crossing NewCrossing() const {
        Crossing c;
        c.elevationShift = girder_.elevationShift;
        return c;
    }
    Crossing CrossBent(int position);
    Crossing CrossBentOnce(int position);
    Crossing CrossParallel(Pair foot, double stationHint);
    Crossing CrossStraight(Pair foot);
    bool SolveType4(Crossing& c, std::optional<Pair> crossLine);
    double GirderLengthTo(const Crossing& c) const;
    int NextApplying(int position) const;
    bool Place();
    bool PlaceStraight(OffsetType offsetType, double distance, int onSlot, Pair& point, Pair& foot);
    bool StartFromReference();

    // The walk.
    void Walk(int firstPosition, int lastPosition);
    void ParallelFractionalPoints(int position, const Crossing& at, double s2);
    void StraightFractionalPoints(int position, const Crossing& at, const Crossing& next);
    void ProjectXPoints(int limit);
    void SegmentedLinePoints();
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
    // ends the span (the walk's chained position): the line writes X
    // records, that bent line's fractional points divide no span, the line
    // set asks for X-0 points, and that bent line's skew is at least
    // kLeastXSkew (radians, either way).
    bool WritesSpanEndX() const;
    void WriteReferenceBox();
    void WriteNotConverged();

    enum class Kind { Parallel, Straight, Segmented, Type4 };

    PointsWork& w_;
    LineWalk& walk_;
    GirderLine& girder_;
    Kind kind_ = Kind::Parallel;
    double lengthBase_ = 0.0;  // segmented lines: the length of the segments before this one
    Pair segmentStart_{0.0, 0.0};
    // The crossing at the end of the span just walked, for the walk's next
    // position. On a parallel a crossing depends only on its bent line.
    struct KeptCrossing {
        int position = 0;
        Crossing crossing;
    } kept_;
};

}  // namespace quillon::engine::girder_walk
