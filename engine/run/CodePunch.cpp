#include "engine/run/CodePunch.hpp"

namespace quillon::engine {

namespace {

// Every character that the code table does not list on its own; it sorts
// after the listed ones.
constexpr char kAnyOther = '\x7f';

}  // namespace

CodePunch CodePunchOf(char column) {
    using Group = PunchedCharacter::Group;
    if (column == ' ' || column == '0') return std::nullopt;
    if (column >= 'a' && column <= 'z') column = static_cast<char>(column - 'a' + 'A');
    if (column >= 'A' && column <= 'Z') return PunchedCharacter(Group::AToZ, column);
    if (column >= '1' && column <= '@') return PunchedCharacter(Group::Other, column);
    return PunchedCharacter(Group::Other, kAnyOther);
}

}  // namespace quillon::engine
