// The length units a listing converts between; the foot and the conversion
// itself are units/LengthUnits.hpp.
#pragma once

#include "units/LengthUnits.hpp"

namespace quillon::engine {

using units::ConvertLength;
using units::LengthUnit;

// The length units the metric listing converts between; QlEngl converts
// nothing (feet to feet).
struct LengthUnits {
    LengthUnit fromUnit = LengthUnit::Feet;
    LengthUnit toUnit = LengthUnit::Feet;
};

}  // namespace quillon::engine
