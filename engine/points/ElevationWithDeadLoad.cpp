#include "engine/points/ElevationWithDeadLoad.hpp"

#include "engine/deadload/DeadLoadCurve.hpp"

namespace quillon::engine {

namespace {

// The fitted set of the girder line's dead-load letter for the bent line's.
const DeadLoadRecord* FindFit(const LineSetState& lineSet, const CodePunch& girder,
                              const PunchedCharacter& bentLine) {
    for (const DeadLoadRecord& r : lineSet.deadLoad.records)
        if (r.fitted && r.serves == DeadLoadSpanKey{girder, bentLine}) return &r;
    return nullptr;
}

double CurveSum(const std::array<double, kCurveTerms>& c) {
    double sum = 0.0;
    for (double v : c) sum += v;
    return sum;
}

// The span from the bent line whose set `fit` is, to the walk's chained
// position, starting at girder length g.
void OpenSpan(LineWalk& walk, const DeadLoadRecord& fit, double g) {
    DeadLoadSpan& span = walk.deadLoad;
    span.open = walk.chained;
    span.endValue = CurveSum(fit.curve);
    span.startLength = g;
    span.curve = &fit.curve;
}

// Closes the open span at its end: its end value, or none with no span open.
std::optional<double> CloseSpan(DeadLoadSpan& span) {
    if (span.open == 0) return std::nullopt;
    span.open = 0;
    return span.endValue;
}

std::optional<double> WithinSpan(const LineWalk& walk, double g) {
    const DeadLoadSpan& span = walk.deadLoad;
    if (span.open <= 0 || span.curve == nullptr) return std::nullopt;
    const double t = (g - span.startLength) / walk.spanLength;
    if (!(t >= 0.0 && t <= 1.0)) return std::nullopt;  // NaN too: a span of length 0
    return EvaluateCurve(*span.curve, t);
}

std::optional<double> AtBentCrossing(PointsWork& w, int position, double g) {
    DeadLoadSpan& span = w.walk.deadLoad;
    const BentLine& bent = w.BentAt(position);
    if (!bent.designation.deadLoadLetter) {
        const bool insideOpenSpan = span.open != 0 && span.open != position;
        return insideOpenSpan ? WithinSpan(w.walk, g) : CloseSpan(span);
    }
    const DeadLoadRecord* fit =
        FindFit(w.lineSet, w.Girder().deadLoadLetter, *bent.designation.deadLoadLetter);
    if (fit == nullptr) return CloseSpan(span);
    double d = fit->curve[0];
    if (span.open != 0) d = (span.endValue + fit->curve[0]) * 0.5;
    span.open = 0;
    if (position != w.Positions()) OpenSpan(w.walk, *fit, g);
    return d;
}

}  // namespace

std::optional<double> DeadLoadDeflection(PointsWork& w, DeadLoadPlace place, int position,
                                         double g) {
    return place == DeadLoadPlace::WithinSpan ? WithinSpan(w.walk, g)
                                              : AtBentCrossing(w, position, g);
}

void OpenDeadLoadSpan(PointsWork& w, int position, double g) {
    DeadLoadSpan& span = w.walk.deadLoad;
    if (position == span.open) span.open = 0;
    const BentLine& bent = w.BentAt(position);
    if (!bent.designation.deadLoadLetter) return;
    const DeadLoadRecord* fit =
        FindFit(w.lineSet, w.Girder().deadLoadLetter, *bent.designation.deadLoadLetter);
    if (fit == nullptr) {
        span.open = 0;
        return;
    }
    OpenSpan(w.walk, *fit, g);
}

}  // namespace quillon::engine
