/*
 * Tests the line-reading helpers by checking that ReadTextLine on a stream, SplitTextLines on a
 * whole text and TextLineReader fed in pieces give the same lines for LF, CRLF, lone CR and empty
 * texts. TextLineReader takes a callback that appends bytes to its argument and returns how many
 * it gave, or a negative count when reading fails. The tests also check that CardColumns pads and
 * cuts a line to a card, and that ExpandTabs moves each tab to the next multiple of eight columns.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "fixedform/TextLines.hpp"

namespace ff = quillon::fixedform;

TEST(ReadTextLine, LfAndCrlfGiveTheSameLines) {
    // The empty third line must come back as a line of its own, and "last" counts as a line
    // although no line end follows it.
    std::istringstream lf("00 A\n01 B\n\nlast"), crlf("00 A\r\n01 B\r\n\r\nlast");
    for (std::istream* in : {static_cast<std::istream*>(&lf), static_cast<std::istream*>(&crlf)}) {
        std::string line;
        ASSERT_TRUE(ff::ReadTextLine(*in, line));
        EXPECT_EQ(line, "00 A");
        ASSERT_TRUE(ff::ReadTextLine(*in, line));
        EXPECT_EQ(line, "01 B");
        ASSERT_TRUE(ff::ReadTextLine(*in, line));
        EXPECT_EQ(line, "");
        ASSERT_TRUE(ff::ReadTextLine(*in, line));
        EXPECT_EQ(line, "last");
        // Once the last line is given, the next call returns false.
        EXPECT_FALSE(ff::ReadTextLine(*in, line));
    }
}

TEST(ReadTextLine, OnlyOneTrailingCarriageReturnIsDropped) {
    // The CR that stands right before the LF is dropped, but the first of the two CRs stays part
    // of the line.
    std::istringstream in("AB\r\r\n");
    std::string line;
    ASSERT_TRUE(ff::ReadTextLine(in, line));
    EXPECT_EQ(line, "AB\r");
}

TEST(CardColumns, PadsAndCutsToTheCard) {
    EXPECT_EQ(ff::CardColumns("01", 4), "01  ");
    // With no width given, the 90 characters are cut to 80.
    EXPECT_EQ(ff::CardColumns(std::string(90, 'x')).size(), 80u);
}

// A text split whole gives the lines that reading it line by line gives: LF
// or CRLF, one CR dropped, a lone CR kept, an empty last line only where a
// line end follows it, nothing for an empty text.
TEST(SplitTextLines, GivesTheLinesThatReadingLineByLineGives) {
    using Lines = std::vector<std::string>;
    const std::vector<std::pair<std::string, Lines>> cases = {
        {"", {}},
        {"\n", {""}},
        {"\r\n", {""}},
        {"only", {"only"}},
        {"00 A\n01 B\n\nlast", {"00 A", "01 B", "", "last"}},
        {"00 A\r\n01 B\r\n\r\nlast\r\n", {"00 A", "01 B", "", "last"}},
        {"AB\r\r\nC\rD\n", {"AB\r", "C\rD"}},
        {"end\n\r", {"end", ""}},
    };
    for (const auto& testCase : cases) {
        const std::string& text = testCase.first;
        const Lines& expected = testCase.second;
        EXPECT_EQ(ff::SplitTextLines(text), expected) << '"' << text << '"';
        std::istringstream in(text);
        Lines read;
        // Reading line by line must give exactly what SplitTextLines gave for the same text.
        for (std::string line; ff::ReadTextLine(in, line);) read.push_back(line);
        EXPECT_EQ(read, expected) << '"' << text << '"';
        // In pieces of every size, a line end or a CR and its LF cut apart.
        for (size_t piece = 1; piece <= 4; ++piece) {
            size_t given = 0;
            // Each call hands over at most piece bytes, appends them and returns their count; once
            // the text is used up it returns 0, which the reader must take as the end of input and
            // not as a failure. With pieces of one byte a CRLF arrives in two calls, so a CR has
            // to wait for the next byte.
            ff::TextLineReader reader([&](std::string& bytes) {
                const std::string next = text.substr(std::min(given, text.size()), piece);
                given += next.size();
                bytes += next;
                return static_cast<long>(next.size());
            });
            Lines pieces;
            for (std::string_view line; reader.Next(line);) pieces.emplace_back(line);
            EXPECT_FALSE(reader.Failed());
            EXPECT_EQ(pieces, expected) << '"' << text << "\" in pieces of " << piece;
        }
    }
}

TEST(TextLineReader, StopsWhereReadingFailsAndSaysSo) {
    int calls = 0;
    // The first call gives 10 bytes, "whole\npart"; every later call returns -1.
    ff::TextLineReader reader([&](std::string& bytes) -> long {
        if (++calls > 1) return -1;
        bytes += "whole\npart";
        return 10;
    });
    std::string_view line;
    ASSERT_TRUE(reader.Next(line));
    EXPECT_EQ(line, "whole");
    // "part" never gets its line end and is not given as a line once reading fails; from then on
    // Failed is true and Next keeps returning false.
    EXPECT_FALSE(reader.Next(line));
    EXPECT_TRUE(reader.Failed());
    EXPECT_FALSE(reader.Next(line));
}

TEST(ExpandTabs, MovesToTheNextMultipleOfEightColumnsAsExpandDoes) {
    struct Case {
        std::string line, expanded;
    };
    // "1234567\tA" shows a tab that fills a single column up to column eight, and "12345678\tA"
    // shows that a tab already at a multiple of eight still moves a full eight columns.
    const Case cases[] = {
        {"no tab", "no tab"},
        {"\tA", "        A"},
        {"1234567\tA", "1234567 A"},
        {"12345678\tA", "12345678        A"},
        {"AB\t\tC", "AB              C"},
        {" \f   K\tX", " \f   K  X"},  // a form feed takes one column
        {"\t", "        "},
    };
    for (const Case& c : cases) EXPECT_EQ(ff::ExpandTabs(c.line), c.expanded) << c.line;
}
