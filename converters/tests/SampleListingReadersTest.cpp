// The sample bridge listed by each engine build in-process, then the listing
// (as written, edited by hand, cut short) through QlPrCo, QlStFi and Ql2Cmb
// in-process: what each writes or why it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "converters/tests/SampleListingSupport.hpp"

using namespace quillon::converters::sampletests;

namespace {

// ------------------------------------------------ C-format fields widen

// Bearing N 0 0 0 E turns nothing: northing = N0 + Y and easting = E0 + X
// (ft or m as listed). A false northing of 13 000 000 needs 13 columns.
TEST_P(SampleListing, QlPrCoWritesEveryNorthingWholeWideningTheBlock) {
    const std::vector<std::string> lines = SampleListingLines();
    Write("bridge.lis", Joined(lines));
    ASSERT_EQ(PrCo("bridge.lis", {"13000000", "-1900000", "N", "0", "0", "0", "E"}), 0)
        << err_.str();
    const std::string written = Read("bridge.pcf");
    const std::vector<std::string> out = Lines(written.substr(written.find('\f') + 1));
    ASSERT_EQ(out.size(), lines.size());
    int rows = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const bool dots = (Columns(line, 67, 2).find('.') != std::string::npos) &&
                          (Columns(line, 79, 2).find('.') != std::string::npos);
        if (!dots || line.find("STRUCTURE") != std::string::npos ||
            line.find("ECTS REF LINE") != std::string::npos)
            continue;
        ++rows;
        const double x = std::stod(Columns(line, 62, 10));
        const double y = std::stod(Columns(line, 72, 12));
        // P1 and P2, the block, then the rest of the row as it was.
        ASSERT_EQ(out[i].substr(0, 85), Columns(line, 1, 85)) << line;
        const std::string rest = line.size() > 85 ? line.substr(85) : "";
        ASSERT_GE(out[i].size(), 85 + rest.size());
        ASSERT_EQ(out[i].substr(out[i].size() - rest.size()), rest) << out[i];
        const std::string block = out[i].substr(85, out[i].size() - 85 - rest.size());
        EXPECT_EQ(block.find('*'), std::string::npos) << out[i];
        // The northing and the easting, each in at least 12 columns with 4 decimals.
        std::istringstream numbers(block);
        std::string northing, easting;
        numbers >> northing >> easting;
        EXPECT_EQ(block, std::string(northing.size() < 12 ? 12 - northing.size() : 0, ' ') +
                             northing + " " +
                             std::string(easting.size() < 12 ? 12 - easting.size() : 0, ' ') +
                             easting);
        EXPECT_EQ(northing.substr(northing.size() - 5, 1), ".") << northing;
        EXPECT_NEAR(std::stod(northing), 13000000.0 + y, 0.00005 + 1e-7) << out[i];
        EXPECT_NEAR(std::stod(easting), -1900000.0 + x, 0.00005 + 1e-7) << out[i];
    }
    EXPECT_GT(rows, 100);
}

// 99 girder lines half a foot apart in place of the sample's five: 11 lines
// a girder (cards 1 and 2, SPEL, SPLOC, SPANL, three spans of GEOEL and of
// DEFEL), 1089 in all; from line 1000 on the number takes columns 78-81.
TEST_P(SampleListing, Ql2CmbNumbersLinesFrom1000OnInFourColumns) {
    std::vector<std::string> deck = Lines(qc::testing::ReadFile(QUILLON_SAMPLE_DECK));
    std::vector<std::string> ninetyNine;
    for (const std::string& card : deck) {
        if (card.rfind("05", 0) != 0) {
            ninetyNine.push_back(card);
        } else if (ninetyNine.back().rfind("05", 0) != 0) {
            for (int g = 0; g < 99; ++g) {
                char text[81];
                std::snprintf(text, sizeof text, "050%8d4        0 -105000GIRDER G%-17dI",
                              (g - 49) * 5000, g + 1);
                ninetyNine.emplace_back(text);
            }
        }
    }
    Write("bridge.lis", Joined(Listing(Joined(ninetyNine))));
    ASSERT_EQ(ToCamber("bridge.lis", "1-99"), 1) << out_.str();
    const std::vector<std::string> camber = Lines(Read("bridge.CMB"));
    ASSERT_EQ(camber.size(), 1089u);
    for (size_t i = 0; i < camber.size(); ++i)
        ASSERT_EQ(camber[i].substr(77), std::string(i < 99 ? 1 : 0, ' ') +
                                            std::string(i < 9 ? 1 : 0, ' ') + std::to_string(i + 1))
            << "line " << i + 1;
    EXPECT_EQ(camber[999].size(), 81u);
}

// ------------------------------------------------ rows that cannot be read

struct EditCase {
    std::string name;
    std::function<void(std::string&)> edit;  // of G1's row F-4
    std::string field;                       // the field named as unreadable
    bool projectCoordinatesRefused;          // QlPrCo reads X and Y only
};

class EditedRow : public SampleListing {};

// Row F-4 of the first girder edited by hand: QlPrCo and QlStFi end the run
// with -1, naming the line and the row, write nothing and keep older files.
TEST_P(EditedRow, EndsTheRunNamingTheLineAndTheRow) {
    static const std::vector<EditCase> kEdits = {
        // Columns 69, 81 and 48: a digit after the point of X, Y and ELEVATION.
        {"XWithALetter", [](std::string& row) { row[68] = 'X'; }, "an X", true},
        {"YWithALetter", [](std::string& row) { row[80] = 'X'; }, "a Y", true},
        {"ElevationWithALetter", [](std::string& row) { row[47] = 'X'; }, "an ELEVATION", false},
        // ".1" after X: the row from Y on two columns right.
        {"XWithASecondPoint", [](std::string& row) { row.insert(71, ".1"); }, "a Y", true},
    };
    std::vector<std::string> lines = SampleListingLines();
    size_t row = 0;
    while (row < lines.size() && lines[row].rfind("     F-4 ", 0) != 0) ++row;
    ASSERT_LT(row, lines.size());
    const std::string place = Place(lines[row]);
    const std::string g1 = TableName(lines, row);
    const std::string original = lines[row];
    for (const EditCase& c : kEdits) {
        SCOPED_TRACE(c.name);
        lines[row] = original;
        c.edit(lines[row]);
        Write("edited.lis", Joined(lines));
        Write("bridge.pcf", "an older project listing\n");
        Write("edited.DQ", "an older drawing\n");
        out_.str("");
        err_.str("");

        const int project = PrCo("edited.lis", {"0", "0", "N", "0", "0", "0", "E"});
        if (c.projectCoordinatesRefused) {
            EXPECT_EQ(project, -1);
            EXPECT_EQ(err_.str(), "PRCO-E-Row listing '" + Path("edited.lis") + "' line " +
                                      std::to_string(row + 1) + " has " + c.field +
                                      " that cannot be read at " + place + ".  Aborting process\n");
            EXPECT_EQ(Read("bridge.pcf"), "an older project listing\n");
        } else {
            EXPECT_EQ(project, 0) << err_.str();
        }

        EXPECT_EQ(StFi("edited.lis", "28"), -1);
        EXPECT_NE(out_.str().find("Line 1 '" + g1 + "' has " + c.field +
                                  " that cannot be read at " + place + ", aborting process\n"),
                  std::string::npos)
            << out_.str();
        EXPECT_EQ(Read("edited.DQ"), "an older drawing\n");
        EXPECT_FALSE(Exists("edited.DXF"));
        EXPECT_FALSE(Exists("edited.MOSS"));
    }
}

// The listing cut inside the last row of the last girder (as a copy that
// stopped short): the cut number is not the engine's and is not taken.
TEST_P(EditedRow, ANumberCutShortIsNotTaken) {
    const std::vector<std::string> lines = SampleListingLines();
    size_t last = lines.size();
    while (last > 0 && lines[last - 1].rfind(" CL ABUT", 0) != 0) --last;
    ASSERT_GT(last, 0u);
    const std::string row = lines[last - 1];
    const std::vector<std::string> before(lines.begin(),
                                          lines.begin() + static_cast<std::ptrdiff_t>(last - 1));

    // 119 columns: GIRDER LNTH (111-122) keeps 1 of its 4 decimals.
    Write("cut.lis", Joined(before) + row.substr(0, 119));
    EXPECT_EQ(ToCamber("cut.lis", "5"), -1);
    EXPECT_EQ(SaidOf("cut.lis"), "Girder 5 '" + TableName(lines, last - 1) +
                                     "' has a GIRDER LNTH that cannot be read at " + Place(row) +
                                     ", aborting process\n");
    EXPECT_FALSE(Exists("cut.CMB"));

    // 81 columns: Y (72-83) keeps 2 of its decimals.
    Write("cut.lis", Joined(before) + row.substr(0, 81));
    out_.str("");
    EXPECT_EQ(StFi("cut.lis", "28"), -1);
    EXPECT_NE(out_.str().find("has a Y that cannot be read at " + Place(row) + ", aborting"),
              std::string::npos)
        << out_.str();
    EXPECT_EQ(PrCo("cut.lis", {"0", "0", "N", "0", "0", "0", "E"}), -1);
    EXPECT_NE(err_.str().find("has a Y that cannot be read at " + Place(row)), std::string::npos)
        << err_.str();
    EXPECT_FALSE(Exists("bridge.pcf"));
}

// ------------------------------------------------ selections of nothing

TEST_P(SampleListing, Ql2CmbSaysAListOfSeparatorsOnlyIsEmptyAndWritesAnEmptyFile) {
    Write("bridge.lis", Joined(SampleListingLines()));
    for (const std::string list : {",", ",,", " , "}) {
        SCOPED_TRACE("'" + list + "'");
        out_.str("");
        EXPECT_EQ(ToCamber("bridge.lis", list), 1);
        EXPECT_EQ(SaidOf("bridge.lis"), "Please enter something.\n");
        EXPECT_EQ(Read("bridge.CMB"), "");
    }
}

TEST_P(SampleListing, QlStFiSaysAMaskSelectsNoFile) {
    Write("bridge.lis", Joined(SampleListingLines()));
    for (const std::string mask : {"0", "32", "64"}) {
        SCOPED_TRACE(mask);
        out_.str("");
        EXPECT_EQ(StFi("bridge.lis", mask), 1);
        const std::string said = "Mask " + mask + " selects no file";
        EXPECT_NE(out_.str().find(said), std::string::npos) << out_.str();
        EXPECT_FALSE(Exists("bridge.DQ") || Exists("bridge.DXF") || Exists("bridge.MOSS"));
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, SampleListing,
                         ::testing::Values(EngineVariant::English, EngineVariant::Metric),
                         BuildName);
INSTANTIATE_TEST_SUITE_P(Builds, EditedRow,
                         ::testing::Values(EngineVariant::English, EngineVariant::Metric),
                         BuildName);

}  // namespace
