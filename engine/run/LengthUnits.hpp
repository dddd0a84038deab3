// The engine's one length conversion between feet and metres, and the units
// it takes. The foot is the US survey foot (1200/3937 m, 0.3048006096012192 m).
#pragma once

namespace quillon::engine {

// A length unit of the conversion; NotSet is the unit of QlEngl, which
// converts nothing.
enum class LengthUnit { NotSet, Feet, Metres };

// The length units the metric listing converts between.
struct LengthUnits {
    LengthUnit fromUnit = LengthUnit::NotSet;
    LengthUnit toUnit = LengthUnit::NotSet;
};

// The same unit returns the length as it is; from feet converts feet to
// metres, from any other unit metres to feet.
double ConvertLength(LengthUnit fromUnit, LengthUnit toUnit, double length);

}  // namespace quillon::engine
