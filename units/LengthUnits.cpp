/*
 * Converts lengths between feet and metres: ConvertLength multiplies or divides by metres per
 * foot, while MetresToFeetByFactor multiplies by feet per metre.
 */
#include "units/LengthUnits.hpp"

namespace quillon::units {

double ConvertLength(LengthUnit fromUnit, LengthUnit toUnit, double length) {
    if (fromUnit == toUnit) return length;
    if (fromUnit == LengthUnit::Feet) return length * kMetresPerFoot;
    // With only two units, the remaining case is metres to feet: 1200 m gives about 3937 ft.
    return length / kMetresPerFoot;
}

double MetresToFeetByFactor(double metres) { return metres * kFeetPerMetre; }

}  // namespace quillon::units
