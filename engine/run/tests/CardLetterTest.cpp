// The letters of the deck: which punches name the same thing, which are
// letters, and the order of the code table.
#include <gtest/gtest.h>

#include <string>

#include "engine/run/CardLetter.hpp"

namespace quillon::engine {
namespace {

CardCharacter Punched(char c) {
    const Letter letter = LetterOf(c);
    EXPECT_TRUE(letter.has_value()) << c;
    return letter.value_or(*LetterOf('A'));
}

TEST(CardLetter, BlankAndZeroPunchNoLetter) {
    EXPECT_FALSE(LetterOf(' ').has_value());
    EXPECT_FALSE(LetterOf('0').has_value());
    EXPECT_TRUE(LetterOf('O').has_value());  // the letter O is a letter
}

TEST(CardLetter, BothCasesOfALetterAreTheSameLetter) {
    EXPECT_EQ(Punched('C'), Punched('c'));
    EXPECT_NE(Punched('C'), Punched('D'));
    EXPECT_TRUE(Punched('z').IsLetter());
    EXPECT_FALSE(Punched('3').IsLetter());
}

// The digits 1-9 and ":" to "@" are each their own character; everything
// else (a minus, "*", "[", a Latin-1 letter ...) is one "any other".
TEST(CardLetter, ListedCharactersStandAloneAndEveryOtherIsOne) {
    EXPECT_NE(Punched('1'), Punched('9'));
    EXPECT_NE(Punched(':'), Punched('@'));
    EXPECT_NE(Punched('9'), Punched(':'));
    EXPECT_EQ(Punched('-'), Punched('*'));
    EXPECT_EQ(Punched('-'), Punched('['));
    EXPECT_EQ(Punched('-'), Punched('\xe9'));
    EXPECT_EQ(Punched('/'), Punched('#'));
    EXPECT_NE(Punched('-'), Punched('@'));
    EXPECT_FALSE(Punched('-').IsLetter());
}

TEST(CardLetter, OrderedLettersThenDigitsThenColonToAtThenAnyOther) {
    const std::string listed = "ABYZ129:?@";
    for (size_t i = 0; i + 1 < listed.size(); ++i)
        EXPECT_LT(Punched(listed[i]), Punched(listed[i + 1])) << listed[i];
    EXPECT_LT(Punched('@'), Punched('-'));
    EXPECT_LT(Punched('Z'), Punched('1'));
}

// Every pair of the 256 characters: the same letter exactly when the code
// table puts them on one row (case folded; 1-9 and ":"-"@" one row each;
// the rest one row), and a letter exactly for A-Z of either case.
TEST(CardLetter, EveryCharacterPairMatchesTheCodeTableRows) {
    auto row = [](int c) -> int {
        if (c == ' ' || c == '0') return -1;
        if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
        if ((c >= 'A' && c <= 'Z') || (c >= '1' && c <= '@')) return c;
        return 1000;
    };
    for (int a = 0; a < 256; ++a) {
        const Letter la = LetterOf(static_cast<char>(a));
        ASSERT_EQ(la.has_value(), row(a) >= 0) << a;
        if (!la) continue;
        EXPECT_EQ(la->IsLetter(), (a >= 'A' && a <= 'Z') || (a >= 'a' && a <= 'z')) << a;
        for (int b = 0; b < 256; ++b) {
            const Letter lb = LetterOf(static_cast<char>(b));
            if (lb) {
                EXPECT_EQ(*la == *lb, row(a) == row(b)) << a << " " << b;
            }
        }
    }
}

TEST(CardLetter, OtherCharacterIsAPunchThatIsNoLetter) {
    EXPECT_TRUE(IsOtherCharacter(LetterOf('2')));
    EXPECT_TRUE(IsOtherCharacter(LetterOf('-')));
    EXPECT_FALSE(IsOtherCharacter(LetterOf('b')));
    EXPECT_FALSE(IsOtherCharacter(LetterOf('0')));
    EXPECT_FALSE(IsOtherCharacter(LetterOf(' ')));
}

}  // namespace
}  // namespace quillon::engine
