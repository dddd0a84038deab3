// The engine's one length conversion between feet and metres, and the units
// and foot kinds it takes.
#pragma once

namespace quillon::engine {

// A length unit of the conversion; NotSet is the unit of QlEngl, which
// converts nothing.
enum class LengthUnit { NotSet, Feet, Metres };

// The foot a conversion uses: the US survey foot (0.3048006096012192 m),
// which every caller in the engine passes, or the international foot
// (0.3048 m).
enum class FootKind { Survey, International };

// The length units the metric listing converts between.
struct LengthUnits {
    LengthUnit fromUnit = LengthUnit::NotSet;
    LengthUnit toUnit = LengthUnit::NotSet;
};

// The same unit returns the length as it is; from feet converts feet to
// metres, from any other unit metres to feet.
double ConvertLength(LengthUnit fromUnit, LengthUnit toUnit, FootKind footKind, double length);

}  // namespace quillon::engine
