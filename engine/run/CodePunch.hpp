// What a one-column code field of a card holds (a secondary reference
// letter, an exterior girder designation, a dead-load code ...): a
// PunchedCharacter, grouped as the code table groups the characters, or
// nothing for blank and "0". Two punches name the same thing when they fall
// in the same group: a letter A-Z of either case ("C" and "c"), each of the
// digits "1"-"9" and of ":" ";" "<" "=" ">" "?" "@" on its own, and every
// other character ("-", "*", "[", "/" ...) as one and the same "any other
// character".
#pragma once

#include <compare>
#include <optional>

namespace quillon::engine {

class PunchedCharacter;

// A code column's punch; no value for blank or "0".
using CodePunch = std::optional<PunchedCharacter>;

// The punch of a code column.
CodePunch CodePunchOf(char column);

class PunchedCharacter {
public:
    // "A"-"Z" of either case; every other punch is not.
    bool IsAToZ() const { return group_ == Group::AToZ; }

    // Ordered as the code table lists them: the letters A-Z, the digits
    // 1-9, ":" to "@", then any other character.
    auto operator<=>(const PunchedCharacter&) const = default;

private:
    friend CodePunch CodePunchOf(char column);
    enum class Group { AToZ, Other };
    PunchedCharacter(Group group, char key) : group_(group), key_(key) {}

    Group group_;
    char key_;  // the upper-case letter, the listed character, or kAnyOther
};

// A punch that is neither blank, "0" nor a letter A-Z.
inline bool IsPunchOtherThanAToZ(const CodePunch& punch) { return punch && !punch->IsAToZ(); }

}  // namespace quillon::engine
