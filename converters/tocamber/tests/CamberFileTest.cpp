/*
 * Tests the camber-input writer at the level of single lines and of whole problems, plus the entry
 * check for the listing name. WriteCmbLine pads or cuts each line to 77 columns and adds a
 * right-aligned line number, advancing the counter it is given by reference. WriteGirderProblem
 * lays out a whole girder problem through that counter. CheckEntry returns the messages for a
 * listing name.
 */
#include <gtest/gtest.h>

#include "converters/common/tests/ListingFixture.hpp"
#include "converters/tocamber/CamberFile.hpp"
#include "converters/tocamber/EntryCheck.hpp"

namespace tc = quillon::converters::tocamber;
namespace qt = quillon::converters::testing;

namespace {

// The 90-character line is cut to 77 columns so its number still follows in columns 78-80. Numbers
// are right-aligned in three columns: "  1", "  2".
TEST(WriteCmbLine, PadsToColumn77AndNumbersTheLine) {
    std::string file;
    int count = 0;
    tc::WriteCmbLine("    2    3", count, file);
    tc::WriteCmbLine(std::string(90, 'x'), count, file);  // cut at 77
    EXPECT_EQ(file, "    2    3" + std::string(67, ' ') + "  1\n" + std::string(77, 'x') + "  2\n");
}

// From a counter of 998 the next three lines get 999, 1000 and 1001. The number is never cut to
// three columns, so lines from number 1000 on are 81 characters long, and the counter ends at the
// last number written.
TEST(WriteCmbLine, NumbersFrom1000OnWidenTheLineToColumn81) {
    std::string file;
    int count = 998;
    tc::WriteCmbLine("", count, file);
    tc::WriteCmbLine("", count, file);
    tc::WriteCmbLine("", count, file);
    EXPECT_EQ(file, std::string(77, ' ') + "999\n" + std::string(77, ' ') + "1000\n" +
                        std::string(77, ' ') + "1001\n");
    EXPECT_EQ(count, 1001);
}

// Two spans of twentieth points give 41 elevations and 41 deflections. Each deflection is zero at
// a span end (i % 20 == 0) and -i elsewhere, so every value can be located in the output.
TEST(WriteGirderProblem, PutsTwentiethPointsOnTwoLinesASpan) {
    tc::GirderProblem p;
    p.number = 7;
    p.name = "GIRDER G7";
    p.pointsPerSpan = 20;
    p.spans = 2;
    p.splicePoints = 2;
    p.spliceElevations = {5000000, 5000400};
    p.spliceLocations = {0, 200000};
    p.spanLengths = {1000000, 1000000};
    for (long long i = 0; i <= 40; ++i) {
        p.geometricElevations.push_back(5000000 + 100 * i);
        p.deflections.push_back(i % 20 == 0 ? 0 : -i);
    }
    std::string file;
    int count = 0;
    tc::WriteGirderProblem(p, count, file);
    const std::vector<std::string> lines = qt::Lines(file);
    // Cards 1 and 2, three list lines, then per span 10 + 11 values of
    // GEOEL, and the same of DEFEL.
    ASSERT_EQ(lines.size(), 13u);
    // Column 2 holds 2 for twentieth points (the run test writes 1 for tenth points), and the
    // description "GIRDER NO. n  -  name" follows.
    EXPECT_EQ(lines[0].substr(0, 30), " 2GIRDER NO. 7  -  GIRDER G7  ");
    // Card 2 gives the number of spans and the number of splice points, each in five columns.
    EXPECT_EQ(lines[1].substr(0, 10), "    2    2");
    // Values take seven columns each, and a zero is written as "0000".
    EXPECT_EQ(lines[3].substr(0, 14), "   0000 200000");
    // The first line of a span holds points 0 to 9 in 70 columns, with blanks to column 77; the
    // second holds the 11 points 10 to 20.
    EXPECT_EQ(lines[5].substr(0, 77),
              "5000000500010050002005000300500040050005005000600500070050008005000900" +
                  std::string(7, ' '));
    EXPECT_EQ(lines[6].substr(0, 14), "50010005001100");
    EXPECT_EQ(lines[6].substr(70, 7), "5002000");  // point 20 of span 1
    EXPECT_EQ(lines[7].substr(0, 7), "5002000");   // again as point 0 of span 2
    EXPECT_EQ(lines[9].substr(0, 14), "   0000     -1");
    // The last DEFEL line ends with point 39 (-39) and point 40 (0), followed by line number 13.
    EXPECT_EQ(lines[12].substr(63, 14), "    -39   0000");
    EXPECT_EQ(lines[12].substr(77), " 13");
}

TEST(CheckEntry, TellsAnEmptyListingNameAndAnotherExtension) {
    using tc::EntryKind;
    EXPECT_EQ(tc::CheckEntry(EntryKind::ListingName, "").messages,
              std::vector<std::string>{"Quillon file name must be entered"});
    EXPECT_EQ(tc::CheckEntry(EntryKind::ListingName, "deck.txt").messages,
              std::vector<std::string>{"Input file name extension is not valid"});
    EXPECT_TRUE(tc::CheckEntry(EntryKind::ListingName, "deck.lis").messages.empty());
    EXPECT_TRUE(tc::CheckEntry(EntryKind::ListingName, "deck").messages.empty());
    EXPECT_TRUE(tc::CheckEntry(EntryKind::ListingName, "/jobs/a.b/deck").messages.empty());
}

}  // namespace
