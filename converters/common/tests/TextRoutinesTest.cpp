#include <gtest/gtest.h>

#include <sstream>

#include "converters/common/LineWriter.hpp"
#include "converters/common/TextRoutines.hpp"

namespace qc = quillon::converters;

namespace {

TEST(RightTrim, DropsBlanksTabsAndTheLineEnd) {
    EXPECT_EQ(qc::RightTrim("   \r\n"), "");
    EXPECT_EQ(qc::RightTrim(""), "");
    EXPECT_EQ(qc::RightTrim("  00 DECK \t \n"), "  00 DECK");
    EXPECT_EQ(qc::RightTrim("x\xe9"), "x\xe9");  // a code above 127 is not a blank
}

TEST(LeftTrim, DropsLeadingBlanksAndCutsAtTheFirstControlCharacter) {
    EXPECT_EQ(qc::LeftTrim("  abc\tdef"), "abc");
    EXPECT_EQ(qc::LeftTrim(""), "");
    EXPECT_EQ(qc::LeftTrim(" \t "), "");
    EXPECT_EQ(qc::LeftTrim("  STRUCTURE ID: B-17   \n"), "STRUCTURE ID: B-17   ");
}

TEST(LineWriter, WritesToTheConsoleTheOutputOrBoth) {
    std::ostringstream console;
    std::string output;
    {
        qc::LineWriter writer(console, output);
        writer.WriteLine("01", 0, qc::WriteMode::Output);
        writer.WriteLine("R", 1, qc::WriteMode::Output);
        writer.WriteLine(".", 3, qc::WriteMode::Console);  // no newlines on the console
        writer.WriteLine("both", 2, qc::WriteMode::Both);
        EXPECT_EQ(output, "01R\nboth\n\n");
    }
    EXPECT_EQ(console.str(), ".both");
}

// The console's text is held in pieces of a few kilobytes: all of it, in
// order, is there when the writer ends.
TEST(LineWriter, GivesTheConsoleEverythingInOrderByItsEnd) {
    std::ostringstream console;
    std::string output, expected;
    {
        qc::LineWriter writer(console, output);
        for (int i = 0; i < 5000; ++i) {
            const std::string mark = i % 100 == 0 ? std::to_string(i) : ".";
            writer.WriteLine(mark, 0, qc::WriteMode::Console);
            expected += mark;
        }
        EXPECT_LE(console.str().size(), expected.size());
    }
    EXPECT_EQ(console.str(), expected);
    EXPECT_EQ(output, "");
}

}  // namespace
