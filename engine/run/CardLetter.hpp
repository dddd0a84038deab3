// A letter of the deck: the character punched in a one-column code field of
// a card (a secondary reference letter, an exterior girder designation, a
// dead-load code ...), as the code table groups the characters. Two punches
// name the same thing when they fall in the same group: a letter of either
// case ("C" and "c"), each of the digits "1"-"9" and of ":" ";" "<" "=" ">"
// "?" "@" on its own, and every other character ("-", "*", "[", "/" ...) as
// one and the same "any other character". Blank and "0" punch nothing: a
// Letter is then no value.
#pragma once

#include <compare>
#include <optional>

namespace quillon::engine {

class CardCharacter {
public:
    // The character of a column; none for blank or "0".
    static std::optional<CardCharacter> Of(char column);

    // "A"-"Z" of either case; the rest are the other characters.
    bool IsLetter() const { return group_ == Group::Letter; }

    // Ordered as the code table lists them: the letters A-Z, the digits
    // 1-9, ":" to "@", then any other character.
    auto operator<=>(const CardCharacter&) const = default;

private:
    enum class Group { Letter, Other };
    CardCharacter(Group group, char key) : group_(group), key_(key) {}

    Group group_;
    char key_;  // the upper-case letter, the listed character, or kAnyOther
};

using Letter = std::optional<CardCharacter>;

inline Letter LetterOf(char column) { return CardCharacter::Of(column); }

// A punch that is neither blank, "0" nor a letter.
inline bool IsOtherCharacter(const Letter& letter) { return letter && !letter->IsLetter(); }

}  // namespace quillon::engine
