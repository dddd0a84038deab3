/*
 * Gives each refusal kind its message text and record, and decides in two stages whether a problem
 * is refused. CountRefusal checks card 2's counts and ValueRefusal checks the values the
 * computation divides by. Each returns the first refusal met, in a fixed order, or none.
 */
#include "camber/CamberRefusals.hpp"

#include "camber/CamberComputation.hpp"

namespace quillon::camber {

std::string RefusalText(Refusal refusal) {
    switch (refusal) {
        case Refusal::TooManySplicePoints:
            return "NUMBER OF SPLICE POINTS GREATER THAN 55";
        case Refusal::TooFewSplicePoints:
            return "NUMBER OF SPLICE POINTS LESS THAN 2";
        case Refusal::TooManySpans:
            return "NUMBER OF SPANS GREATER THAN 32";
        case Refusal::SpansLessThanOne:
            return "NUMBER OF SPANS LESS THAN 1";
        case Refusal::SpanLengthNotPositive:
            return "SPAN LENGTH NOT GREATER THAN 0";
        case Refusal::SpliceLocationsNotIncreasing:
            return "SPLICE LOCATIONS NOT INCREASING";
    }
    // Reached only by a value outside the named cases, which gets an empty text.
    return {};
}

std::string RefusalRecord(Refusal refusal, std::string_view description) {
    // The record starts with a blank control column and six blanks, seven blanks in all.
    std::string record = " " + std::string(6, ' ') + "* * * ERROR * * * " + RefusalText(refusal);
    // An empty or all-blank description gives npos, so no " IN" part is added.
    const size_t end = description.find_last_not_of(' ');
    if (refusal == Refusal::SpliceLocationsNotIncreasing && end != std::string_view::npos)
        record += " IN " + std::string(description.substr(0, end + 1));
    return record;
}

std::optional<Refusal> CountRefusal(const CamberProblem& problem) {
    // The splice count is checked first, so a problem over both limits is refused for its splice
    // points.
    if (problem.splicesAsRead > kMaxSplicePoints) return Refusal::TooManySplicePoints;
    // A zero or negative count is refused here too.
    if (problem.splicesAsRead < kMinSplicePoints) return Refusal::TooFewSplicePoints;
    if (problem.spansAsRead > kMaxSpans) return Refusal::TooManySpans;
    return std::nullopt;
}

std::optional<Refusal> ValueRefusal(const CamberProblem& problem) {
    if (problem.spansAsRead < 1) return Refusal::SpansLessThanOne;
    for (float length : problem.spanLengths) {
        // Not `length <= 0`: a NaN must be refused too.
        if (!(length > 0.0f) || !(PointSpacing(problem, length) > 0.0f))
            return Refusal::SpanLengthNotPositive;
    }
    // Neighbours must strictly increase, so 0, 100, 100 is refused at j = 2.
    for (size_t j = 1; j < problem.spliceLocations.size(); ++j) {
        if (!(problem.spliceLocations[j] > problem.spliceLocations[j - 1]))
            return Refusal::SpliceLocationsNotIncreasing;
    }
    return std::nullopt;
}

}  // namespace quillon::camber
