/*
 * Tests the in-place text helpers: squeezing blanks out of a leading span, replacing one character
 * at a 1-based position, and building a ten-character section number label.
 */
#include <gtest/gtest.h>

#include "engine/run/TextHelpers.hpp"

namespace quillon::engine {
namespace {

TEST(SqueezeText, RemovesBlanksFromTheFirstNCharacters) {
    // Squeezing all six characters removes the three blanks, shifts "(2)" left and refills the end
    // with blanks; the count returned is the blanks removed.
    std::string t = "(   2)";
    EXPECT_EQ(SqueezeText(6, t), 3);
    EXPECT_EQ(t, "(2)   ");
    std::string u = "A B C D";
    EXPECT_EQ(SqueezeText(3, u), 1);
    EXPECT_EQ(u, "AB  C D");  // characters after the 3rd stay
    // A count of -1 covers the whole text, as the 49 blanks squeezed from the 50-character text
    // below also show.
    std::string v = "NOBLANKS";
    EXPECT_EQ(SqueezeText(-1, v), 0);
    EXPECT_EQ(v, "NOBLANKS");
}

// A count past the end is limited to the text's length.
TEST(SqueezeText, SafeForAnyCountAndLength) {
    std::string t = " a ";
    EXPECT_EQ(SqueezeText(1000, t), 2);
    EXPECT_EQ(t, "a  ");
    std::string empty;
    EXPECT_EQ(SqueezeText(5, empty), 0);
    std::string longText(50, ' ');
    longText[40] = 'x';
    EXPECT_EQ(SqueezeText(-1, longText), 49);
    EXPECT_EQ(longText[0], 'x');
}

TEST(ReplaceCharacterAt, ResultsAndBounds) {
    // Positions are 1-based, so 0, 4 and -7 all give -1. A position holding a character other than
    // the one sought gives 0.
    std::string t = "0 5";
    EXPECT_EQ(ReplaceCharacterAt(t, 0, ' ', '0'), -1);
    EXPECT_EQ(ReplaceCharacterAt(t, 4, ' ', '0'), -1);  // beyond the text
    EXPECT_EQ(ReplaceCharacterAt(t, -7, ' ', '0'), -1);
    EXPECT_EQ(BlankToZeroAt(t, 2), 1);
    EXPECT_EQ(t, "005");
    EXPECT_EQ(BlankToZeroAt(t, 2), 0);
    EXPECT_EQ(ZeroToBlankAt(t, 1), 1);
    EXPECT_EQ(t, " 05");
    EXPECT_EQ(ForceMinusAt(t, 1), 1);  // forces the character whatever stood there
    EXPECT_EQ(t, "-05");
    EXPECT_EQ(ForceMinusAt(t, 1), 0);
}

// A number too wide for its room shows as four asterisks.
TEST(SectionNumberText, SqueezedAndLeftJustified) {
    EXPECT_EQ(MakeSectionNumberText(2), "(2)       ");
    EXPECT_EQ(MakeSectionNumberText(13), "(13)      ");
    EXPECT_EQ(MakeSectionNumberText(12345), "(****)    ");
}

}  // namespace
}  // namespace quillon::engine
