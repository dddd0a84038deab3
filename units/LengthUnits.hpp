// The foot every length of the system is converted with, and the conversion
// between feet and metres. The foot is the US survey foot, 1200/3937 m
// exactly; each factor below is the double nearest its exact ratio.
#pragma once

namespace quillon::units {

// Metres in a foot: 0.3048006096012192.
inline constexpr double kMetresPerFoot = 1200.0 / 3937.0;
// Feet in a metre: 3.2808333333333333.
inline constexpr double kFeetPerMetre = 3937.0 / 1200.0;

// The unit of a length: the engine computes in feet, QlMetr lists metres, a
// metric deck gives metres.
enum class LengthUnit { Feet, Metres };

// The length in `toUnit`: unchanged in the same unit, times kMetresPerFoot
// from feet to metres, divided by kMetresPerFoot from metres to feet (the
// listing's lengths, and Ql2Cmb's feet of a metric listing).
double ConvertLength(LengthUnit fromUnit, LengthUnit toUnit, double length);

// Metres in feet times kFeetPerMetre, as QlM2e converts a metric deck's
// values. For about half of all lengths its last binary digit differs from
// ConvertLength's: each program keeps the one its files were written with.
double MetresToFeetByFactor(double metres);

}  // namespace quillon::units
