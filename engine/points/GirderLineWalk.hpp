// The points of the girder lines of a line set: each line walked from bent
// line to bent line with its fractional and X points, and listed in its own
// LongitudinalLineTable.
//
// Units: lengths feet, angles radians, stations internal (feet from the TS);
// points of the HC frame are pairs, lines foot pairs.
#pragma once

#include <optional>
#include <vector>

#include "engine/geometry/Pair.hpp"
#include "engine/points/LinePoint.hpp"
#include "engine/points/LineSetGeometry.hpp"
#include "engine/points/LineTables.hpp"
#include "engine/run/EngineRun.hpp"

namespace quillon::engine {

// A line stops at this many points: a spacing or count punched with an
// exponent could otherwise fill memory (fields without one give at most
// about 80 000).
inline constexpr int kMostLinePoints = 100000;
// Fractional points this close before the next bent line (feet) fall on it.
inline constexpr double kOnNextBent = 0.0008;
// Crossings skewed less than this (radians) write no X-0 record.
inline constexpr double kLeastXSkew = 5e-06;

// A bent crossing or a fractional point of a girder line, with the line
// across the girder there, from which the next girder line projects an X
// point (labelled with the same number).
struct XRecord {
    int count = 0;          // the number on its span: 0 the bent crossing, k the k-th step
    bool endsSpan = false;  // the k-th step landed on the bent line that ends the span
    // The bent position that ends the span; none where the walk had no span
    // chained (the next line projects such a record at its first projection).
    std::optional<int> spanEnd;
    Pair crossLine{};  // foot form
    Pair point{};      // HC frame

    // The record lies on a bent line: the crossing itself or a step
    // that landed on the span's end.
    bool OnBentLine() const { return count == 0 || endsSpan; }
};

// The boxes a girder line's walk writes under the line's title, each at most
// once a line.
enum class GirderLineBox {
    ReferenceLineMissed,       // the line does not cross the reference line: no points
    FractionalPointsCutShort,  // a step too small to move, or the line's most points
    Type4NotConverged,         // a type 4 crossing still moving: that point omitted
};

// What the walk of one girder line gives.
struct GirderLinePoints {
    std::vector<LinePoint> points;  // in the order they were found
    // The point numbers (indexes into `points`) in the order of the rows:
    // by station, or segment by segment for a segmented line.
    std::vector<int> rowOrder;
    // The X records the line writes for the next line that takes X points
    // (a line with an exterior designation writes them, possibly none).
    std::vector<XRecord> xRecords;
    std::vector<GirderLineBox> boxes;  // in the order they fell
};

// Walks `girder` of the line set: places it by its type and offset type,
// crosses it with the bent lines, makes its fractional points and its X
// points from `before` (the X records of the last line that wrote them).
// The result is built in the storage of `spent`, a result done with (its
// contents are dropped), so that line after line keeps its memory.
GirderLinePoints WalkGirderLine(const LineSetGeometry& geometry, const GirderLine& girder,
                                const std::vector<XRecord>& before, GirderLinePoints spent = {});

// Every girder line of the line set in the girder-line order: its title, its
// boxes (setting the run's flags) and its rows.
void ListGirderLines(EngineRun& run, LineTableState& tables, const LineSetGeometry& geometry);

}  // namespace quillon::engine
