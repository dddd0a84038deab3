#include "engine/alignment/CrossSlopeTable.hpp"

#include <algorithm>
#include <cmath>

#include "cards/CardLayouts.hpp"
#include "engine/alignment/ElevationListing.hpp"
#include "engine/geometry/Tolerance.hpp"
#include "engine/run/StationEquation.hpp"
#include "fixedform/FieldReader.hpp"
#include "fixedform/RecordWriter.hpp"

namespace quillon::engine {

namespace ff = quillon::fixedform;

namespace {

// A spiral this short or shorter is no spiral (feet).
constexpr double kNoSpiral = 0.009;
// Slopes closer than this count as the same slope.
constexpr double kSameSlope = 0.00015;
// An override row this close to a point (feet) takes its place.
constexpr double kOverrideReach = 1.0;
// The closing row lies this far beyond the last break (feet).
constexpr double kClosingDistance = 200.0;

// num / den, or 0 when den is 0 (rows at one station keep finite values).
double Ratio(double num, double den) { return den != 0.0 ? num / den : 0.0; }

void TransitionBox(EngineRun& run, bool lapping) {
    std::vector<std::pair<int, std::string>> lines{{31 + 21, "FATAL ERROR -- 03 CARD"}};
    if (lapping) {
        lines.push_back({31 + 12, "HORIZONTAL CIRCULAR CURVE NOT LONG ENOUGH"});
        lines.push_back({31 + 12, "TO PREVENT SUPER TRANSITIONS FROM LAPPING"});
    }
    lines.push_back({31 + 12, "INVALID TRANSITION LENGTH FOR SIMPLE CURVE"});
    WriteMessageBox(run, lines);
    run.state.fatalFlag = true;
}

// The override stations as internal stations, once the alignment's origin and
// equation are known.
void ResolveOverrides(EngineRun& run, const Stationing& stationing, CrossSlopeBreakTable& t) {
    if (t.overridesResolved) return;
    t.overridesResolved = true;
    for (CrossSlopeOverrideRow& row : t.overrides)
        row.station = StationToDistance(run, stationing, row.station, cards::kCrossSlopeCard.type);
}

void TakeOverride(CrossSlopeBreakTable& t) {
    const CrossSlopeOverrideRow& o = t.overrides[t.overridesTaken++];
    CrossSlopeRow row;
    row.station = o.station;
    row.left = o.left;
    row.right = o.right;
    row.label = ff::PadRight(" -U-", 10);
    t.rows.push_back(row);
}

bool SameSlopes(const CrossSlopeRow& a, double left, double right) {
    return std::fabs(a.left - left) < kSameSlope && std::fabs(a.right - right) < kSameSlope;
}

// Drops the rows that repeat the slopes on tangent before the first change
// (of them only the last one stays); false when no row changes them.
bool DropLeadingRepeats(std::vector<CrossSlopeRow>& rows) {
    const CrossSlopeRow& first = rows.front();
    const auto changed = std::find_if(rows.begin() + 1, rows.end(), [&](const CrossSlopeRow& row) {
        return !SameSlopes(row, first.left, first.right);
    });
    if (changed == rows.end()) return false;
    if (changed - rows.begin() >= 3) rows.erase(rows.begin() + 1, changed - 1);
    return true;
}

// Drops each break after the second that lies on the straight line between
// its neighbours: it is no break. The last break's neighbour after it is
// the closing row, whose slopes it must also repeat to be dropped.
void DropStraightPoints(std::vector<CrossSlopeRow>& rows, const CrossSlopeRow& closing) {
    size_t k = 2;
    while (k < rows.size()) {
        const bool last = k + 1 == rows.size();
        const CrossSlopeRow& before = rows[k - 1];
        const CrossSlopeRow& row = rows[k];
        const CrossSlopeRow& after = last ? closing : rows[k + 1];
        double f = Ratio(row.station - before.station, after.station - before.station);
        double left = (1.0 - f) * before.left + f * after.left;
        double right = (1.0 - f) * before.right + f * after.right;
        bool straight = SameSlopes(row, left, right);
        if (straight && last) straight = SameSlopes(row, closing.left, closing.right);
        if (straight) {
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(k));
            k = std::max<size_t>(2, k - 1);
        } else {
            ++k;
        }
    }
}

// Makes each transition curve as long as the room to its neighbours allows.
void SetCurveLengths(std::vector<CrossSlopeRow>& rows, double maxVC) {
    const size_t n = rows.size();
    if (n < 3) {
        rows[1].vcLength = maxVC;
        return;
    }
    rows[1].vcLength = std::min(rows[2].station - rows[1].station, maxVC);
    rows[n - 1].vcLength = std::min(rows[n - 1].station - rows[n - 2].station, maxVC);
    for (size_t j = 2; j + 1 < n; ++j)
        rows[j].vcLength = std::min(
            {rows[j].station - rows[j - 1].station, rows[j + 1].station - rows[j].station, maxVC});
}

// Cuts the curve lengths to whole multiples of 5, and raises short ones to
// 20.0 where the neighbours leave room.
void RoundCurveLengths(std::vector<CrossSlopeRow>& rows) {
    const size_t n = rows.size();
    for (size_t j = 1; j < n; ++j) {
        CrossSlopeRow& row = rows[j];
        // Whole feet cut to the multiple of 5 below, in doubles: a length
        // beyond the range of an integer type stays a length.
        double whole = std::trunc(row.vcLength + 0.00004);
        whole -= std::fmod(whole, 5.0);
        if (whole >= 20.0) {
            row.vcLength = whole;
            continue;
        }
        const CrossSlopeRow& before = rows[j - 1];
        bool roomBefore = row.station - before.station - before.vcLength / 2.0 >= 10.0;
        bool roomAfter = true;
        if (j + 1 < n) {
            const CrossSlopeRow& after = rows[j + 1];
            roomAfter = after.station - row.station - after.vcLength / 2.0 >= 10.0;
        }
        if (roomBefore && roomAfter) row.vcLength = 20.0;
    }
}

// Sets the slopes where each curve begins and ends, on the straight lines to
// the neighbouring breaks.
void SetCurveEndSlopes(std::vector<CrossSlopeRow>& rows) {
    CrossSlopeRow& second = rows[1];
    second.startLeft = second.left;
    second.startRight = second.right;
    CrossSlopeRow& last = rows.back();
    last.endLeft = last.left;
    last.endRight = last.right;
    for (size_t j = 2; j < rows.size(); ++j) {
        CrossSlopeRow& row = rows[j];
        CrossSlopeRow& before = rows[j - 1];
        double span = row.station - before.station;
        double g = Ratio(row.vcLength * 0.5, span);
        row.startLeft = (1.0 - g) * row.left + g * before.left;
        row.startRight = (1.0 - g) * row.right + g * before.right;
        double gb = Ratio(before.vcLength * 0.5, span);
        before.endLeft = gb * row.left + (1.0 - gb) * before.left;
        before.endRight = gb * row.right + (1.0 - gb) * before.right;
    }
}

}  // namespace

void SetUpCrossSlopeTable(const CrossSlopeCard& card,
                          const std::vector<CrossSlopeOverrideRow>& overrides,
                          CrossSlopeBreakTable& t) {
    t = CrossSlopeBreakTable{};
    t.card = card;
    t.pivotLeft = card.pivotSide.rfind("LEFT", 0) == 0;
    if (IsParabolic(card.crownType)) return;

    const double s = card.crossSlope;
    const bool oneWay = IsOneWay(card.crownType);
    t.crownFactor = CrownFactor(card.crownType);
    CrossSlopeRow onTangent;
    onTangent.station = kOnTangentStation;
    onTangent.left = oneWay ? t.crownFactor * s : -s;
    onTangent.right = oneWay ? -t.crownFactor * s : -s;
    t.rows.push_back(onTangent);

    t.overrides = overrides;
    for (CrossSlopeOverrideRow& row : t.overrides) {
        bool leftBlank = ff::IsBlank(row.leftText);
        if (oneWay && leftBlank)
            row.left = -row.right;
        else if (oneWay)
            row.right = -row.left;
        else if (leftBlank)
            row.left = 0.0;
    }
    t.pivotDrop = card.pivotOffset * (t.pivotLeft ? onTangent.left : onTangent.right);
}

bool AddCurveSuperelevation(EngineRun& run, const Stationing& stationing,
                            const geometry::HorizontalAlignment& h, CrossSlopeBreakTable& t) {
    const CrossSlopeCard& card = t.card;
    if (IsParabolic(card.crownType) || t.rows.empty()) return false;
    const double f = h.f;
    t.crownFactor *= f;
    const double F = t.crownFactor;
    if (!card.superRateGiven) {
        t.superRateText = " -NC- ";
        return false;
    }
    const double e = card.superRate;
    t.superRateText = e == 0.0 ? " 0.0  " : "0" + ff::FormatF(e, 5, 4);
    const double s = card.crossSlope;
    if (!(s + e >= 0.00008 && (F <= 0.0 || e - s >= 0.00008))) return false;

    t.fullSuper = e * f;
    const double es = t.fullSuper;
    // One transition length given serves both transitions.
    double outTransLength = card.outTransLength;
    double inTransLength = card.inTransLength;
    if (outTransLength <= 0.0) outTransLength = std::fabs(inTransLength);
    if (inTransLength <= 0.0) inTransLength = outTransLength;

    double c = 1.0;
    if (IsCrowned(card.crownType) && card.crownWidth >= 0.02) c = card.crownWidth;
    if (s < e) {
        c = s * c / e;
        if (TakesOutCrownFirst(card.crownType) && card.pivotOffset > 1.0) c = e * c / (2.0 * e - s);
    }
    t.crownFraction = c;
    const bool removesCrown = TakesOutCrownFirst(card.crownType);
    const bool partCrown = c >= 0.0001 && c <= 0.9999;
    const CrossSlopeRow onTangent = t.rows[0];

    // Entering transition.
    double start = 0.0, inLength = h.ls1;
    if (h.ls1 <= kNoSpiral) {
        if (inTransLength < 1.0) {
            TransitionBox(run, false);
            return true;
        }
        start = -(card.inTransPer * inTransLength);
        inLength = inTransLength;
    }
    if (removesCrown) {
        AddCrossSlopePoint(run, stationing, t, start - inLength * c, -s, -s);
        if (partCrown) AddCrossSlopePoint(run, stationing, t, start + inLength * c, s * f, -s * f);
    } else {
        AddCrossSlopePoint(run, stationing, t, start + c * F * inLength, onTangent.left,
                           onTangent.right);
    }

    // Full superelevation.
    double end = h.length, outLength = h.ls2;
    if (h.ls2 <= kNoSpiral) {
        if (outTransLength < 1.0) {
            TransitionBox(run, false);
            return false;
        }
        end = card.outTransPer * outTransLength + h.csDistance;
        outLength = outTransLength;
    }
    const double a = end - outLength;
    const double b = start + inLength;
    const int order = geometry::CompareWithTolerance(a, b, kOverrideReach);
    if (order < 0) {
        TransitionBox(run, true);
        AddCrossSlopePoint(run, stationing, t, b, es, -es);
        return false;
    }
    if (order == 0) {
        AddCrossSlopePoint(run, stationing, t, (a + b) / 2.0, es, -es);
    } else {
        AddCrossSlopePoint(run, stationing, t, b, es, -es);
        AddCrossSlopePoint(run, stationing, t, a, es, -es);
    }

    // Leaving transition.
    if (removesCrown) {
        if (partCrown) AddCrossSlopePoint(run, stationing, t, end - outLength * c, s * f, -s * f);
        AddCrossSlopePoint(run, stationing, t, end + outLength * c, -s, -s);
    } else {
        AddCrossSlopePoint(run, stationing, t, end - c * F * outLength, onTangent.left,
                           onTangent.right);
    }
    return false;
}

void AddCrossSlopePoint(EngineRun& run, const Stationing& stationing, CrossSlopeBreakTable& t,
                        double station, double left, double right) {
    ResolveOverrides(run, stationing, t);
    bool replaced = false;
    while (t.overridesTaken < t.overrides.size()) {
        int order = geometry::CompareWithTolerance(t.overrides[t.overridesTaken].station, station,
                                                   kOverrideReach);
        if (order > 0) break;
        if (order == 0) replaced = true;
        TakeOverride(t);
    }
    if (!replaced) {
        CrossSlopeRow row;
        row.station = station;
        row.left = left;
        row.right = right;
        t.rows.push_back(row);
    }
}

void BuildCrossSlopeTable(EngineRun& run, const Stationing& stationing, CrossSlopeBreakTable& t) {
    if (t.built) return;
    t.built = true;
    if (t.rows.empty()) return;
    ResolveOverrides(run, stationing, t);
    while (t.overridesTaken < t.overrides.size()) TakeOverride(t);
    t.overrides.clear();
    t.overridesTaken = 0;

    if (!DropLeadingRepeats(t.rows)) {
        t.rows.resize(1);
        return;
    }
    t.closing = t.rows.back();
    t.closing.station += kClosingDistance;
    t.closing.label = std::string(10, ' ');
    DropStraightPoints(t.rows, t.closing);

    const double maxTransVC = t.card.maxTransVC;
    SetCurveLengths(t.rows, maxTransVC);
    if (maxTransVC <= 0.0) return;
    if (maxTransVC > 20.0) RoundCurveLengths(t.rows);
    SetCurveEndSlopes(t.rows);
}

}  // namespace quillon::engine
