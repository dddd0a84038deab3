/*
 * Maps the crown-type column of the first 03 card to a CrownType, taking each letter in either
 * case or its digit.
 */
#include "engine/alignment/CrownType.hpp"

namespace quillon::engine {

// "A"-"D" of either case, or the digits "1"-"4" in their place.
CrownType CrownTypeOf(char column) {
    switch (column) {
        case 'A':
        case 'a':
        case '1':
            return CrownType::OneWayFallingLeft;
        case 'B':
        case 'b':
        case '2':
            return CrownType::OneWayFallingRight;
        case 'C':
        case 'c':
        case '3':
            return CrownType::CrownedRunOut;
        case 'D':
        case 'd':
        case '4':
            return CrownType::CrownedRotated;
        // Blank, "P" and every other character land here, so any column yields the parabolic crown
        // rather than an error.
        default:
            return CrownType::Parabolic;
    }
}

}  // namespace quillon::engine
