// A length as the listing prints it: the one place that says which lengths
// of the listing are converted and how.
#pragma once

#include "engine/run/LengthUnits.hpp"
#include "engine/run/RunState.hpp"

namespace quillon::engine {

// A length (feet) as the listing prints it: metres in the metric build (US
// survey foot), feet as held in the English build.
inline double ListedLength(const RunState& state, double feet) {
    if (!ListsMetres(state.variant)) return feet;
    return ConvertLength(state.units.fromUnit, state.units.toUnit, feet);
}

}  // namespace quillon::engine
