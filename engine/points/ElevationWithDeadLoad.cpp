#include "engine/points/ElevationWithDeadLoad.hpp"

#include "engine/deadload/DeadLoadCurve.hpp"

namespace quillon::engine {

namespace {

// The fitted set of the girder line's dead-load letter for the bent line's.
const DeadLoadRecord* FindFit(const LineSetState& lineSet, const Letter& girder,
                              const CardCharacter& bentLine) {
    for (const DeadLoadRecord& r : lineSet.deadLoad.records)
        if (r.fitted && r.serves == DeadLoadSpanKey{girder, bentLine}) return &r;
    return nullptr;
}

// The fit of the bent line at `position` for the girder line; none without.
const DeadLoadRecord* FitAt(const LineSetGeometry& geometry, const GirderLine& girder,
                            int position) {
    const BentLine& bent = geometry.BentAt(position);
    if (!bent.designation.deadLoadLetter) return nullptr;
    return FindFit(geometry.lineSet, girder.deadLoadLetter, *bent.designation.deadLoadLetter);
}

double CurveSum(const std::array<double, kCurveTerms>& c) {
    double sum = 0.0;
    for (double v : c) sum += v;
    return sum;
}

// The span from the bent line whose set `fit` is, to the walked span's end,
// starting at girder length g.
DeadLoadSpan OpenSpan(const WalkedSpan& walked, const DeadLoadRecord& fit, double g) {
    return {walked.end, CurveSum(fit.curve), g, &fit.curve};
}

// The open span's end value as it closes; none with no span open.
std::optional<double> ClosingValue(const DeadLoadSpan& span) {
    return span.end ? std::optional<double>(span.endValue) : std::nullopt;
}

}  // namespace

std::optional<double> DeflectionWithinSpan(const DeadLoadSpan& span, const WalkedSpan& walked,
                                           double g) {
    if (!span.end || span.curve == nullptr) return std::nullopt;
    const double t = (g - span.startLength) / walked.length;
    if (!(t >= 0.0 && t <= 1.0)) return std::nullopt;  // NaN too: a span of length 0
    return EvaluateCurve(*span.curve, t);
}

DeadLoadStep DeflectionAtBentCrossing(const LineSetGeometry& geometry, const GirderLine& girder,
                                      const DeadLoadSpan& span, const WalkedSpan& walked,
                                      int position, double g) {
    DeadLoadSpan closed = span;
    closed.end.reset();
    if (!geometry.BentAt(position).designation.deadLoadLetter) {
        if (span.end && *span.end != position) return {DeflectionWithinSpan(span, walked, g), span};
        return {ClosingValue(span), closed};
    }
    const DeadLoadRecord* fit = FitAt(geometry, girder, position);
    if (fit == nullptr) return {ClosingValue(span), closed};
    double d = fit->curve[0];
    if (span.end) d = (span.endValue + fit->curve[0]) * 0.5;
    if (position == geometry.Positions()) return {d, closed};
    return {d, OpenSpan(walked, *fit, g)};
}

DeadLoadSpan OpenDeadLoadSpan(const LineSetGeometry& geometry, const GirderLine& girder,
                              const DeadLoadSpan& span, const WalkedSpan& walked, int position,
                              double g) {
    DeadLoadSpan next = span;
    if (span.end == position) next.end.reset();
    if (!geometry.BentAt(position).designation.deadLoadLetter) return next;
    const DeadLoadRecord* fit = FitAt(geometry, girder, position);
    if (fit == nullptr) {
        next.end.reset();
        return next;
    }
    return OpenSpan(walked, *fit, g);
}

}  // namespace quillon::engine
