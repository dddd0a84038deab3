// Reading the 04-07 cards of a line set by the field names of the card
// layouts (cards/CardLayouts.hpp): numbers with blanks as zeros and their
// implied decimals in a deck in feet, characters as punched, codes turned
// into their types once here.
//
// A numeric field that is not a number reads as 0 and the first such field
// is named in the FieldFailure the reader returns; the card's own rules
// (the line-set reader) decide what that costs. The other fields are still
// read. Columns 59-80 of the 04 card (the limits) belong to the alignment.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/linesets/LineSetState.hpp"
#include "engine/run/FieldFailure.hpp"

namespace quillon::engine {

// What a 04 card that follows a line set directly lends the line set that
// may reuse the reference line.
struct ReuseFields {
    StationOn staOn = StationOn::Control;
    ReferenceLineOptions options;
};

// The unit of a 07 card's deflections: feet for "F" or "f" in
// DeflectionUnits, else inches.
enum class DeflectionUnit { Inches, Feet };

// How many of the unit make a foot: a deflection as punched over this is
// feet.
constexpr double UnitsPerFoot(DeflectionUnit unit) {
    constexpr double kInchesPerFoot = 12.0;
    return unit == DeflectionUnit::Feet ? 1.0 : kInchesPerFoot;
}

struct DeadLoadFields {
    DeadLoadLabel label;
    DeflectionUnit units = DeflectionUnit::Inches;
    std::array<double, kTenthPoints> deflections{};
    std::array<bool, kTenthPoints> blank{};  // the field's columns are blank
};

// Column 43 of a 06 card: blank selects every girder line, "*" none, "0"
// the lines of another character, anything else the lines of that
// character.
GirderSelection SelectionOf(char column);

// The 04 card into a fresh reference line: its codes, its skew, its options
// and the layout-axis sign and stationing direction its column 30 asks for.
FieldFailure ReadReferenceLineCard(std::string_view card, ReferenceLine& out);
FieldFailure ReadReuseFields(std::string_view card, ReuseFields& out);
// The 05 card into a fresh girder line.
FieldFailure ReadGirderLineCard(std::string_view card, GirderLine& out);
// The 06 card into a fresh bent line: its codes, its skew (kept whatever its
// skew type), its fractional points and the kind of them.
FieldFailure ReadBentLineCard(std::string_view card, BentLine& out);
// A deflection that is not a number is named "DEFLECTION k" (k 0 to 10).
FieldFailure ReadDeadLoadFields(std::string_view card, DeadLoadFields& out);

}  // namespace quillon::engine
