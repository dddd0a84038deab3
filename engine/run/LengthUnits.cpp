/*
 * Converts lengths between feet and metres with the survey-foot factor; equal units return the
 * length unchanged.
 */
#include "engine/run/LengthUnits.hpp"

namespace quillon::engine {

namespace {

constexpr double kMetresPerSurveyFoot = 0.3048006096012192;  // 1200/3937

}  // namespace

double ConvertLength(LengthUnit fromUnit, LengthUnit toUnit, double length) {
    if (fromUnit == toUnit) return length;
    // 100 ft gives about 30.48006 m; any other unit pair divides instead.
    if (fromUnit == LengthUnit::Feet) return length * kMetresPerSurveyFoot;
    return length / kMetresPerSurveyFoot;
}

}  // namespace quillon::engine
