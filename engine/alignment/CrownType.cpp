#include "engine/alignment/CrownType.hpp"

#include <array>

#include "engine/run/TextHelpers.hpp"

namespace quillon::engine {

namespace {

// The types of the character codes 1-4 ("A"-"D", either case) and 28-31 (the
// digits "1"-"4").
constexpr std::array<CrownType, 4> kLetteredTypes = {
    CrownType::OneWayFallingLeft, CrownType::OneWayFallingRight, CrownType::CrownedRunOut,
    CrownType::CrownedRotated};
constexpr int kFirstLetterCode = 1;
constexpr int kFirstDigitCode = 28;

}  // namespace

CrownType CrownTypeOf(char column) {
    const int code = CharacterCode(column);
    for (int first : {kFirstLetterCode, kFirstDigitCode}) {
        const int index = code - first;
        if (index >= 0 && index < static_cast<int>(kLetteredTypes.size()))
            return kLetteredTypes[static_cast<size_t>(index)];
    }
    return CrownType::Parabolic;
}

}  // namespace quillon::engine
