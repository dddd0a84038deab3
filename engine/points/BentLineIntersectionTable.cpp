// The BentLineIntersectionTable: where the bent lines cross the horizontal
// control, and their points on the layout line and the two tangents.
#include "engine/points/BentLineIntersectionTable.hpp"

#include <cmath>

#include "engine/alignment/RoadwaySurface.hpp"
#include "engine/geometry/Lines.hpp"
#include "engine/geometry/StationOffset.hpp"
#include "engine/points/PointListing.hpp"
#include "engine/points/PointStore.hpp"
#include "engine/run/ListedLength.hpp"
#include "engine/run/TextHelpers.hpp"
#include "fixedform/RecordWriter.hpp"

namespace quillon::engine {

namespace ff = quillon::fixedform;

namespace {

constexpr int kGroupPageLines = 3;      // pages are this much shorter for the further groups
constexpr double kCountRound = 0.0004;  // a count is the integer part of v + 0.0004
constexpr double kLargestCount = 9999.0;

bool LayoutGroupsListed(const PointsWork& w) {
    return !(w.H().horizontalTangent &&
             w.lineSet.reference.layoutLineIs == LayoutLineIs::BackTangent);
}

double ReferenceStation(const PointsWork& w) {
    for (const BentOrderEntry& entry : w.lineSet.bentLineOrder)
        if (entry.slot == 1) return entry.station;
    return w.lineSet.reference.station;
}

// The unit direction of the ahead tangent, station increasing.
Pair AheadDirection(const PointsWork& w) { return Pair(0.0, 1.0) * w.H().aheadNormal; }

// A bent line's own point (its point on the layout line), a BentOnLayout point.
void StoreBentOnLayout(PointsWork& w, int position) {
    const BentLine& bent = w.BentAt(position);
    // A layout point that cannot be located lists at station 0, offset 0.
    const auto located = geometry::StationOffsetOfPoint(w.H(), bent.layoutPoint);
    PointFound p;
    p.kind = PointKind::BentOnLayout;
    p.position = position;
    p.stationOffset = located ? located->at : geometry::StationOffset{};
    p.point = bent.layoutPoint;
    p.direction = bent.foot * w.lineSet.layout.dir;
    StoreLinePoint(w, p);
}

void WriteControlRows(PointsWork& w) {
    const RunState& state = w.run.state;
    const int n = w.Positions();
    const bool layoutGroups = LayoutGroupsListed(w);
    const double referenceStation = ReferenceStation(w);
    ListingWriter& out = w.run.listing;
    for (int k = 1; k <= n; ++k) {
        const int position = w.lineSet.reference.decreasing ? n + 1 - k : k;
        const BentLine& bent = w.BentAt(position);
        const double s = w.StationAt(position);
        const geometry::StationOffset at{0.0, s};
        const SurfaceTexts surface =
            ListedSurfaceTexts(state, RoadwaySurfaceAt(w.alignment, at), 0.0);
        // A bent line's station is finite, so it always has its point.
        const auto onControl = geometry::PointAtStationOffset(w.H(), at);
        const Pair z = onControl ? onControl->point : Pair(0.0, 0.0);
        const Pair layout = z * w.lineSet.layout.dir + w.lineSet.layout.a;
        if (layoutGroups) StoreBentOnLayout(w, position);
        BentLineRowValues row;
        row.description = bent.designation.description;
        row.station = MakeStationText(state, w.alignment.Stationing(), s);
        row.elevation = surface.elevation;
        row.fractionalPoints = FractionalPointsText(state, bent);
        const Pair printed = w.Printed(z);
        row.x = printed.real();
        row.y = printed.imag();
        const double distance = std::abs(z - bent.layoutPoint);
        row.bentLength =
            (std::signbit(layout.real()) ? -distance : distance) + w.BaseLength(w.SlotAt(position));
        row.skew = MakeAngleText(bent.skewUsed);
        row.girderLength = s - referenceStation;
        row.crossSlope = surface.crossSlope;
        if (ControlGroupBreaksBefore(k, out.PageLength())) WriteContinuationTitle(out, w.tables);
        out.Write(BentLineRow(state, row));
    }
}

// Every bent line's crossing with a tangent (foot form `tangent`) as a
// BentOnTangent point, its girder length from the reference line's crossing `from`
// along `along`.
void StoreTangentCrossings(PointsWork& w, Pair tangent, Pair from, Pair along) {
    for (int k = 1; k <= w.Positions(); ++k) {
        const BentLine& bent = w.BentAt(k);
        const std::optional<Pair> c = geometry::IntersectLines(bent.foot, tangent);
        if (!c) continue;
        const auto located = geometry::StationOffsetOfPoint(w.H(), *c);
        if (!located) continue;
        PointFound p;
        p.kind = PointKind::BentOnTangent;
        p.position = k;
        p.stationOffset = located->at;
        p.point = *c;
        p.direction = bent.foot * w.lineSet.layout.dir;
        p.girderLength = geometry::Dot2(*c - from, along);
        StoreLinePoint(w, p);
    }
}

// The ST's girder length: minus the ahead tangent's ST term and the
// reference crossing's component along the ahead tangent.
double StGirderLength(const PointsWork& w, Pair referenceCrossing) {
    return -(w.H().stOffset.imag() + geometry::Dot2(referenceCrossing, AheadDirection(w)));
}

void WriteFurtherGroups(PointsWork& w) {
    ListingWriter& out = w.run.listing;
    const ReferenceLine& reference = w.lineSet.reference;
    const Pair aheadFoot = w.H().aheadFoot;
    WriteBentLineGroupTitle(out, w.tables, BentLineGroup::LayoutLine);
    const std::optional<Pair> backCrossing =
        geometry::IntersectLines(reference.foot, Pair(0.0, 0.0));
    if (backCrossing && !w.H().horizontalTangent &&
        reference.layoutLineIs == LayoutLineIs::BackTangent) {
        StoreCurveEnd(w, true, -backCrossing->imag());
        ListSortedLinePoints(w, false);
    } else {
        if (reference.layoutLineIs == LayoutLineIs::AheadTangent)
            if (const auto aheadCrossing = geometry::IntersectLines(reference.foot, aheadFoot))
                StoreCurveEnd(w, false, StGirderLength(w, *aheadCrossing));
        ListSortedLinePoints(w, false);
        if (backCrossing && w.lineSet.tangentsUsed.back) {
            StoreTangentCrossings(w, Pair(0.0, 0.0), *backCrossing, Pair(0.0, 1.0));
            WriteBentLineGroupTitle(out, w.tables, BentLineGroup::BackTangent);
            StoreCurveEnd(w, true, -backCrossing->imag());
            ListSortedLinePoints(w, false);
        }
    }
    if (w.lineSet.tangentsUsed.ahead) {
        if (const auto aheadCrossing = geometry::IntersectLines(reference.foot, aheadFoot)) {
            StoreTangentCrossings(w, aheadFoot, *aheadCrossing, AheadDirection(w));
            WriteBentLineGroupTitle(out, w.tables, BentLineGroup::AheadTangent);
            StoreCurveEnd(w, false, StGirderLength(w, *aheadCrossing));
            ListSortedLinePoints(w, false);
        }
    }
}

}  // namespace

std::string FractionalPointsText(const RunState& state, const BentLine& bent) {
    if (bent.designation.selection.kind == SelectionKind::NoGirderLine) return "  ( * )   ";
    // A bent line for some girder lines only shows its points in parentheses.
    const bool selected = bent.designation.selection.kind != SelectionKind::AllGirderLines;
    std::string text = selected ? "  (   )   " : std::string(10, ' ');
    const double v = bent.designation.fractionalPoints;
    switch (bent.designation.fractionalPointKind) {
        case FractionalPointKind::Single:
            ReplaceCharacterAt(text, 4, ' ', '1');
            return text;
        case FractionalPointKind::EqualParts: {
            const double whole = std::floor(v + kCountRound);
            text = (whole <= kLargestCount ? ff::FormatI(static_cast<long long>(whole), 4)
                                           : std::string(4, '*')) +
                   std::string(6, ' ');
            break;
        }
        case FractionalPointKind::SpacingFromBent:
        case FractionalPointKind::SpacingFromNextBent: {
            const double sign =
                bent.designation.fractionalPointKind == FractionalPointKind::SpacingFromBent ? 1.0
                                                                                             : -1.0;
            const double spacing = ListedLength(state, sign * v);
            text = ff::FormatF(spacing, 9, 4) + " ";
            break;
        }
        default:
            return text;
    }
    if (selected) {
        ReplaceCharacterAt(text, 10, ' ', ')');
        ReplaceCharacterAt(text, 1, ' ', '(');
    }
    return text;
}

void WriteBentLineIntersectionTable(PointsWork& w) {
    WriteBentLineTableHeading(w.run.listing, w.tables, w.Positions() + 1);
    WriteControlRows(w);
    ListingWriter::ShorterPages shorter(w.run.listing, kGroupPageLines);
    if (LayoutGroupsListed(w))
        WriteFurtherGroups(w);
    else
        w.points.clear();
}

}  // namespace quillon::engine
