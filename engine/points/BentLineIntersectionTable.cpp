// The BentLineIntersectionTable: where the bent lines cross the horizontal
// control, and their points on the layout line and the two tangents.
#include "engine/points/BentLineIntersectionTable.hpp"

#include <vector>

#include "engine/alignment/RoadwaySurface.hpp"
#include "engine/geometry/Lines.hpp"
#include "engine/geometry/StationOffset.hpp"
#include "engine/points/PointListing.hpp"
#include "engine/points/PointStore.hpp"

namespace quillon::engine {

namespace {

constexpr int kGroupPageLines = 3;  // pages are this much shorter for the further groups

double ReferenceStation(const LineSetGeometry& g) {
    for (const BentOrderEntry& entry : g.lineSet.bentLineOrder)
        if (entry.slot == 1) return entry.station;
    return g.lineSet.reference.station;
}

// The unit direction of the ahead tangent, station increasing.
Pair AheadDirection(const LineSetGeometry& g) { return Pair(0.0, 1.0) * g.H().aheadNormal; }

// A bent line's own point (its point on the layout line), a BentOnLayout point.
LinePoint BentOnLayout(const LineSetGeometry& g, int position) {
    const BentLine& bent = g.BentAt(position);
    // A layout point that cannot be located lists at station 0, offset 0.
    const auto located = geometry::StationOffsetOfPoint(g.H(), bent.layoutPoint);
    PointFound p;
    p.kind = PointKind::BentOnLayout;
    p.position = position;
    p.stationOffset = located ? located->at : geometry::StationOffset{};
    p.point = bent.layoutPoint;
    p.skew = SkewOf(bent.foot * g.lineSet.layout.dir);
    return ComputeLinePoint(g, p);
}

// The horizontal-control rows, in the order the line set lists; returns the
// bent lines' own points when the layout groups are listed.
std::vector<LinePoint> WriteControlRows(EngineRun& run, const LineTableState& tables,
                                        const LineSetGeometry& g) {
    const RunState& state = run.state;
    const Stationing stationing = g.alignment.Stationing();
    const int n = g.Positions();
    const double referenceStation = ReferenceStation(g);
    ListingWriter& out = run.listing;
    std::vector<LinePoint> ownPoints;
    for (int k = 1; k <= n; ++k) {
        const int position = g.lineSet.reference.decreasing ? n + 1 - k : k;
        const BentLine& bent = g.BentAt(position);
        const double s = g.StationAt(position);
        const geometry::StationOffset at{0.0, s};
        // A bent line's station is finite, so it always has its point.
        const auto onControl = geometry::PointAtStationOffset(g.H(), at);
        const Pair z = onControl ? onControl->point : Pair(0.0, 0.0);
        if (g.layoutGroupsListed) ownPoints.push_back(BentOnLayout(g, position));
        BentLineRowValues row;
        row.station = s;
        row.surface = RoadwaySurfaceAt(g.alignment, at);
        row.planePoint = g.Printed(z);
        row.bentLength = g.BentLength(g.SlotAt(position), z);
        row.girderLength = s - referenceStation;
        if (ControlGroupBreaksBefore(k, out.PageLength())) WriteContinuationTitle(out, tables);
        out.Write(BentLineRow(state, stationing, bent, row).view());
    }
    return ownPoints;
}

// Every bent line's crossing with a tangent (foot form `tangent`) as a
// BentOnTangent point, its girder length from the reference line's crossing `from`
// along `along`.
void AddTangentCrossings(const LineSetGeometry& g, Pair tangent, Pair from, Pair along,
                         std::vector<LinePoint>& points) {
    for (int k = 1; k <= g.Positions(); ++k) {
        const BentLine& bent = g.BentAt(k);
        const std::optional<Pair> c = geometry::IntersectLines(bent.foot, tangent);
        if (!c) continue;
        const auto located = geometry::StationOffsetOfPoint(g.H(), *c);
        if (!located) continue;
        PointFound p;
        p.kind = PointKind::BentOnTangent;
        p.position = k;
        p.stationOffset = located->at;
        p.point = *c;
        p.skew = SkewOf(bent.foot * g.lineSet.layout.dir);
        p.girderLength = geometry::Dot2(*c - from, along);
        points.push_back(ComputeLinePoint(g, p));
    }
}

// The ST's girder length: minus the ahead tangent's ST term and the
// reference crossing's component along the ahead tangent.
double StGirderLength(const LineSetGeometry& g, Pair referenceCrossing) {
    return -(g.H().stOffset.imag() + geometry::Dot2(referenceCrossing, AheadDirection(g)));
}

// A group's points, listed in station order.
void ListGroup(EngineRun& run, const LineTableState& tables, const LineSetGeometry& g,
               std::vector<LinePoint>& points) {
    WriteLongitudinalRows(run, tables, g, points,
                          SortedByStation(points, 0, static_cast<int>(points.size())), false);
    points.clear();
}

void WriteFurtherGroups(EngineRun& run, LineTableState& tables, const LineSetGeometry& g,
                        std::vector<LinePoint> points) {
    ListingWriter& out = run.listing;
    const ReferenceLine& reference = g.lineSet.reference;
    const Pair aheadFoot = g.H().aheadFoot;
    WriteBentLineGroupTitle(out, tables, BentLineGroup::LayoutLine);
    const std::optional<Pair> backCrossing =
        geometry::IntersectLines(reference.foot, Pair(0.0, 0.0));
    if (backCrossing && !g.H().horizontalTangent &&
        reference.layoutLineIs == LayoutLineIs::BackTangent) {
        points.push_back(CurveEndPoint(g, true, -backCrossing->imag()));
        ListGroup(run, tables, g, points);
    } else {
        if (reference.layoutLineIs == LayoutLineIs::AheadTangent)
            if (const auto aheadCrossing = geometry::IntersectLines(reference.foot, aheadFoot))
                points.push_back(CurveEndPoint(g, false, StGirderLength(g, *aheadCrossing)));
        ListGroup(run, tables, g, points);
        if (backCrossing && (g.lineSet.tangentsUsed & kBackTangentMark) != 0) {
            AddTangentCrossings(g, Pair(0.0, 0.0), *backCrossing, Pair(0.0, 1.0), points);
            WriteBentLineGroupTitle(out, tables, BentLineGroup::BackTangent);
            points.push_back(CurveEndPoint(g, true, -backCrossing->imag()));
            ListGroup(run, tables, g, points);
        }
    }
    if ((g.lineSet.tangentsUsed & kAheadTangentMark) != 0) {
        if (const auto aheadCrossing = geometry::IntersectLines(reference.foot, aheadFoot)) {
            AddTangentCrossings(g, aheadFoot, *aheadCrossing, AheadDirection(g), points);
            WriteBentLineGroupTitle(out, tables, BentLineGroup::AheadTangent);
            points.push_back(CurveEndPoint(g, false, StGirderLength(g, *aheadCrossing)));
            ListGroup(run, tables, g, points);
        }
    }
}

}  // namespace

void WriteBentLineIntersectionTable(EngineRun& run, LineTableState& tables,
                                    const LineSetGeometry& geometry) {
    WriteBentLineTableHeading(run.listing, tables, geometry.Positions() + 1);
    std::vector<LinePoint> ownPoints = WriteControlRows(run, tables, geometry);
    ListingWriter::ShorterPages shorter(run.listing, kGroupPageLines);
    if (geometry.layoutGroupsListed)
        WriteFurtherGroups(run, tables, geometry, std::move(ownPoints));
}

}  // namespace quillon::engine
