// The crown type of the first 03 card (column 3): how the roadway's width
// slopes on tangent, how it turns into superelevation on a curve, and
// whether the cross-slope break table or the parabolic crown gives the
// surface. The card reader makes it from the column once (CrownTypeOf);
// every rule that depends on it is a predicate here.
#pragma once

namespace quillon::engine {

enum class CrownType {
    OneWayFallingLeft,   // "A": the whole width falls to the left
    OneWayFallingRight,  // "B": the whole width falls to the right
    CrownedRunOut,       // "C": crowned; on a curve the crown is taken out first
    CrownedRotated,      // "D": crowned; on a curve both sides turn together
    Parabolic,           // any other character: the parabolic crown
};

// One-way sections: the whole width slopes one way.
constexpr bool IsOneWay(CrownType type) {
    return type == CrownType::OneWayFallingLeft || type == CrownType::OneWayFallingRight;
}

// Crowned sections: both sides slope down from the crown.
constexpr bool IsCrowned(CrownType type) {
    return type == CrownType::CrownedRunOut || type == CrownType::CrownedRotated;
}

// The parabolic crown takes its surface from the crown data of the card;
// every other type from the cross-slope break table (with superelevation,
// override rows and transition curves).
constexpr bool IsParabolic(CrownType type) { return type == CrownType::Parabolic; }

// The crown factor F on tangent: -1 for a section falling to the left, +1
// for one falling to the right, 0 for a crowned section (and the parabolic
// crown, which has no break table).
constexpr double CrownFactor(CrownType type) {
    if (type == CrownType::OneWayFallingLeft) return -1.0;
    if (type == CrownType::OneWayFallingRight) return 1.0;
    return 0.0;
}

// Whether the superelevation first takes the crown out (the outer side turns
// until the section is one plane) and then rotates the whole width; the
// crown fraction is then also scaled for a pivot away from the crown.
constexpr bool TakesOutCrownFirst(CrownType type) { return type == CrownType::CrownedRunOut; }

// The crown type of column 3: "A", "a" or "1"; "B", "b" or "2"; "C", "c" or
// "3"; "D", "d" or "4"; any other character, blank and "P" included, is the
// parabolic crown.
CrownType CrownTypeOf(char column);

}  // namespace quillon::engine
