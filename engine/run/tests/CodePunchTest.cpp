// The punches of a code column: which punches name the same thing, which
// are the letters A-Z, and the order of the code table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/run/CodePunch.hpp"

namespace quillon::engine {
namespace {

PunchedCharacter Punched(char c) {
    const CodePunch punch = CodePunchOf(c);
    EXPECT_TRUE(punch.has_value()) << c;
    return punch.value_or(*CodePunchOf('A'));
}

TEST(CodePunch, BlankAndZeroPunchNothing) {
    EXPECT_FALSE(CodePunchOf(' ').has_value());
    EXPECT_FALSE(CodePunchOf('0').has_value());
    EXPECT_TRUE(CodePunchOf('O').has_value());  // the letter O is a punch
}

TEST(CodePunch, BothCasesOfALetterAreTheSamePunch) {
    EXPECT_EQ(Punched('C'), Punched('c'));
    EXPECT_NE(Punched('C'), Punched('D'));
    EXPECT_TRUE(Punched('z').IsAToZ());
    EXPECT_FALSE(Punched('3').IsAToZ());
}

// The digits 1-9 and ":" to "@" are each their own character; everything
// else (a minus, "*", "[", a Latin-1 letter ...) is one "any other".
TEST(CodePunch, ListedCharactersStandAloneAndEveryOtherIsOne) {
    EXPECT_NE(Punched('1'), Punched('9'));
    EXPECT_NE(Punched(':'), Punched('@'));
    EXPECT_NE(Punched('9'), Punched(':'));
    EXPECT_EQ(Punched('-'), Punched('*'));
    EXPECT_EQ(Punched('-'), Punched('['));
    EXPECT_EQ(Punched('-'), Punched('\xe9'));
    EXPECT_EQ(Punched('/'), Punched('#'));
    EXPECT_NE(Punched('-'), Punched('@'));
    EXPECT_FALSE(Punched('-').IsAToZ());
}

TEST(CodePunch, OrderedLettersThenDigitsThenColonToAtThenAnyOther) {
    const std::string listed = "ABYZ129:?@";
    for (size_t i = 0; i + 1 < listed.size(); ++i)
        EXPECT_LT(Punched(listed[i]), Punched(listed[i + 1])) << listed[i];
    EXPECT_LT(Punched('@'), Punched('-'));
    EXPECT_LT(Punched('Z'), Punched('1'));
}

// The code table written out: its rows in its order, each row the
// characters that punch it. The 26 letter rows come first. Blank and "0"
// punch nothing; every character on no row is the last row, "any other".
const std::vector<std::string> kCodeTableRows{
    "Aa", "Bb", "Cc", "Dd", "Ee", "Ff", "Gg", "Hh", "Ii", "Jj", "Kk", "Ll", "Mm", "Nn",
    "Oo", "Pp", "Qq", "Rr", "Ss", "Tt", "Uu", "Vv", "Ww", "Xx", "Yy", "Zz", "1",  "2",
    "3",  "4",  "5",  "6",  "7",  "8",  "9",  ":",  ";",  "<",  "=",  ">",  "?",  "@"};
constexpr int kLetterRows = 26;
const std::string kNoPunch = " 0";

// The row of character c in the table: -1 for no punch, the row after the
// listed ones for any other character.
int RowOf(char c) {
    if (kNoPunch.find(c) != std::string::npos) return -1;
    for (size_t row = 0; row < kCodeTableRows.size(); ++row)
        if (kCodeTableRows[row].find(c) != std::string::npos) return static_cast<int>(row);
    return static_cast<int>(kCodeTableRows.size());
}

// Every pair of the 256 characters: the same punch exactly when the table
// puts them on one row, ordered as their rows, and A-Z exactly on the
// letter rows.
TEST(CodePunch, EveryCharacterPairMatchesTheCodeTableRows) {
    for (int a = 0; a < 256; ++a) {
        const char ca = static_cast<char>(a);
        const CodePunch pa = CodePunchOf(ca);
        ASSERT_EQ(pa.has_value(), RowOf(ca) >= 0) << a;
        if (!pa) continue;
        EXPECT_EQ(pa->IsAToZ(), RowOf(ca) < kLetterRows) << a;
        for (int b = 0; b < 256; ++b) {
            const char cb = static_cast<char>(b);
            const CodePunch pb = CodePunchOf(cb);
            if (!pb) continue;
            EXPECT_EQ(*pa == *pb, RowOf(ca) == RowOf(cb)) << a << " " << b;
            EXPECT_EQ(*pa < *pb, RowOf(ca) < RowOf(cb)) << a << " " << b;
        }
    }
}

TEST(CodePunch, OtherThanAToZIsAPunchThatIsNoLetter) {
    EXPECT_TRUE(IsPunchOtherThanAToZ(CodePunchOf('2')));
    EXPECT_TRUE(IsPunchOtherThanAToZ(CodePunchOf('-')));
    EXPECT_FALSE(IsPunchOtherThanAToZ(CodePunchOf('b')));
    EXPECT_FALSE(IsPunchOtherThanAToZ(CodePunchOf('0')));
    EXPECT_FALSE(IsPunchOtherThanAToZ(CodePunchOf(' ')));
}

}  // namespace
}  // namespace quillon::engine
