// What the constructions of one line set's layout line share: the run, the
// alignment with its stationing, the line set, and the tangent angle of the
// last position they found. The layout line (LayoutLine.cpp) and its chord
// (LayoutChord.cpp) work on it.
#pragma once

#include <optional>

#include "engine/alignment/AlignmentState.hpp"
#include "engine/geometry/AlignmentFrame.hpp"
#include "engine/geometry/HorizontalAlignment.hpp"
#include "engine/geometry/Pair.hpp"
#include "engine/geometry/StationOffset.hpp"
#include "engine/linesets/LineSetState.hpp"
#include "engine/run/EngineRun.hpp"
#include "engine/run/Stationing.hpp"

namespace quillon::engine {

struct LayoutLineWork {
    EngineRun& run;
    AlignmentState& alignment;
    LineSetState& lineSet;
    const geometry::HorizontalAlignment& h;
    Stationing stationing;
    // The tangent angle (radians) of the control at the last position the
    // constructions found; before the first, the angle at the reference
    // line's crossing. A layout line whose orientation probes cannot be
    // located lists its crossings with it.
    std::optional<double> lastAngle;

    ReferenceLine& Reference() { return lineSet.reference; }
    bool Straight() const { return h.horizontalTangent; }

    // The point at a station-offset, with the frame there.
    std::optional<geometry::AlignmentPoint> At(double offset, double station) {
        auto found = geometry::PointAtStationOffset(h, {offset, station});
        if (found) lastAngle = found->frame.phi;
        return found;
    }
    // The station-offset of a point.
    std::optional<geometry::StationOffset> Locate(Pair z) {
        const auto found = geometry::StationOffsetOfPoint(h, z);
        if (!found) return std::nullopt;
        lastAngle = found->phi;
        return found->at;
    }
    double LastAngle() const;
};

}  // namespace quillon::engine
