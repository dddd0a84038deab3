#include "engine/run/CardLetter.hpp"

namespace quillon::engine {

namespace {

// Every character that the code table does not list on its own; it sorts
// after the listed ones.
constexpr char kAnyOther = '\x7f';

}  // namespace

std::optional<CardCharacter> CardCharacter::Of(char column) {
    if (column == ' ' || column == '0') return std::nullopt;
    if (column >= 'a' && column <= 'z') column = static_cast<char>(column - 'a' + 'A');
    if (column >= 'A' && column <= 'Z') return CardCharacter(Group::Letter, column);
    if (column >= '1' && column <= '@') return CardCharacter(Group::Other, column);
    return CardCharacter(Group::Other, kAnyOther);
}

}  // namespace quillon::engine
