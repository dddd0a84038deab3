#include "engine/alignment/CrossSlopeTable.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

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

// The superelevation of a curve needs transitions when the rate changes
// the normal cross slope by this much (a fraction) or more: the rate plus
// the slope, and, where the curve's crown factor F is above 0, the rate less
// the slope.
constexpr double kLeastSuperelevationChange = 0.00008;
// A crown fraction of a crowned section below this is not given: the crown
// is taken out over the whole transition.
constexpr double kLeastCrownFraction = 0.02;
// A crown fraction below the first or above the second takes out the crown
// at a transition end, so the transition has no point in between where the
// crown is out.
constexpr double kLeastPartOfTheCrown = 0.0001;
constexpr double kMostPartOfTheCrown = 0.9999;

bool NeedsTransitions(double s, double e, double F) {
    return s + e >= kLeastSuperelevationChange && (F <= 0.0 || e - s >= kLeastSuperelevationChange);
}

// The part of a transition over which the crown is taken out.
double CrownFraction(const CrossSlopeCard& card, double s, double e) {
    double c = 1.0;
    if (IsCrowned(card.crownType) && card.crownWidth >= kLeastCrownFraction) c = card.crownWidth;
    if (s < e) {
        c = s * c / e;
        if (TakesOutCrownFirst(card.crownType) && card.pivotOffset > 1.0) c = e * c / (2.0 * e - s);
    }
    return c;
}

bool TakesOutPartOfTheCrown(double c) {
    return c >= kLeastPartOfTheCrown && c <= kMostPartOfTheCrown;
}

// The transition lengths of a curve without spirals (feet): one given
// serves both.
struct TransitionLengths {
    double in = 0.0;
    double out = 0.0;
    explicit TransitionLengths(const CrossSlopeCard& card) {
        out = card.outTransLength;
        in = card.inTransLength;
        if (out <= 0.0) out = std::fabs(in);
        if (in <= 0.0) in = out;
    }
};

// What the steps of a curve's superelevation share.
struct CurveTransitions {
    EngineRun& run;
    const Stationing& stationing;
    const geometry::HorizontalAlignment& h;
    CrossSlopeBreakTable& t;
    TransitionLengths lengths;
    CrossSlopeRow onTangent;  // row 1, as the curve found it

    void Add(double station, double left, double right) const {
        AddCrossSlopePoint(run, stationing, t, station, left, right);
    }
};

// Where a transition meets the full superelevation (the end of the
// entering one, the start of the leaving one) and its length (feet).
struct TransitionSpan {
    double at = 0.0;
    double length = 0.0;
};

// The entering transition's points: along the entering spiral, or, without
// one, over the transition length given, its part on the tangent. No span
// when that length is too short (boxed, the Problem fatal).
std::optional<TransitionSpan> AddEnteringTransition(const CurveTransitions& curve) {
    const CrossSlopeCard& card = curve.t.card;
    const geometry::HorizontalAlignment& h = curve.h;
    const double s = card.crossSlope;
    const double f = h.f;
    const double c = curve.t.crownFraction;
    double start = 0.0, inLength = h.ls1;
    if (h.ls1 <= kNoSpiral) {
        if (curve.lengths.in < 1.0) {
            TransitionBox(curve.run, false);
            return std::nullopt;
        }
        start = -(card.inTransPer * curve.lengths.in);
        inLength = curve.lengths.in;
    }
    if (TakesOutCrownFirst(card.crownType)) {
        curve.Add(start - inLength * c, -s, -s);
        if (TakesOutPartOfTheCrown(c)) curve.Add(start + inLength * c, s * f, -s * f);
    } else {
        curve.Add(start + c * curve.t.crownFactor * inLength, curve.onTangent.left,
                  curve.onTangent.right);
    }
    return TransitionSpan{start, inLength};
}

// The leaving transition's end and length: along the leaving spiral, or,
// without one, over the transition length given. None when that length is
// too short (boxed, the Problem fatal).
std::optional<TransitionSpan> LeavingTransitionSpan(const CurveTransitions& curve) {
    const CrossSlopeCard& card = curve.t.card;
    const geometry::HorizontalAlignment& h = curve.h;
    double end = h.length, outLength = h.ls2;
    if (h.ls2 <= kNoSpiral) {
        if (curve.lengths.out < 1.0) {
            TransitionBox(curve.run, false);
            return std::nullopt;
        }
        end = card.outTransPer * curve.lengths.out + h.csDistance;
        outLength = curve.lengths.out;
    }
    return TransitionSpan{end, outLength};
}

// The full superelevation between the transitions: its two ends, one point
// where they meet, or (when they lap) the end of the entering transition
// boxed. False when they lap.
bool AddFullSuperelevation(const CurveTransitions& curve, TransitionSpan entering,
                           TransitionSpan leaving) {
    const double es = curve.t.fullSuper;
    const double a = leaving.at - leaving.length;
    const double b = entering.at + entering.length;
    const int order = geometry::CompareWithTolerance(a, b, kOverrideReach);
    if (order < 0) {
        TransitionBox(curve.run, true);
        curve.Add(b, es, -es);
        return false;
    }
    if (order == 0) {
        curve.Add((a + b) / 2.0, es, -es);
    } else {
        curve.Add(b, es, -es);
        curve.Add(a, es, -es);
    }
    return true;
}

// The leaving transition's points, the entering one's in reverse.
void AddLeavingTransition(const CurveTransitions& curve, TransitionSpan leaving) {
    const CrossSlopeCard& card = curve.t.card;
    const double s = card.crossSlope;
    const double f = curve.h.f;
    const double c = curve.t.crownFraction;
    const double end = leaving.at, outLength = leaving.length;
    if (TakesOutCrownFirst(card.crownType)) {
        if (TakesOutPartOfTheCrown(c)) curve.Add(end - outLength * c, s * f, -s * f);
        curve.Add(end + outLength * c, -s, -s);
    } else {
        curve.Add(end - c * curve.t.crownFactor * outLength, curve.onTangent.left,
                  curve.onTangent.right);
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
    if (!NeedsTransitions(s, e, F)) return false;

    t.fullSuper = e * f;
    t.crownFraction = CrownFraction(card, s, e);
    const CurveTransitions curve{run, stationing, h, t, TransitionLengths(card), t.rows[0]};
    const std::optional<TransitionSpan> entering = AddEnteringTransition(curve);
    if (!entering) return true;
    const std::optional<TransitionSpan> leaving = LeavingTransitionSpan(curve);
    if (!leaving) return false;
    if (!AddFullSuperelevation(curve, *entering, *leaving)) return false;
    AddLeavingTransition(curve, *leaving);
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
