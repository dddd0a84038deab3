/*
 * Checks how the listing loader sorts point rows by their names and which longitudinal tables it
 * keeps as girders. A parameterized suite passes one built row with a given point name through
 * RowKindOf and compares the kind, including names that give no kind at all. The LoadBridgeFile
 * tests build listings from named row sets with the test support helpers and load them through
 * Load, which also requires a silent console. They then check girder names, points per span, row
 * counts and the last row index, and the abort and log messages when the listing has no girder or
 * web table.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "converters/tocamber/BridgeFile.hpp"
#include "converters/tocamber/tests/ToCamberTestSupport.hpp"

namespace tc = quillon::converters::tocamber;
namespace qt = quillon::converters::testing;

namespace {

// One case of the row-kind suite: its test name, the point name written into the row, and the kind
// expected, nullopt when the loader gives the name no kind.
struct KindCase {
    std::string name;
    std::string pointName;  // columns 2-11
    std::optional<tc::RowKind> kind;
};

class RowKinds : public ::testing::TestWithParam<KindCase> {};

// Only the point name changes from case to case; every row carries the same elevation of 600.0.
TEST_P(RowKinds, AreTakenFromThePointName) {
    qt::PointRow row;
    row.name = GetParam().pointName;
    row.elevation = 600.0;
    EXPECT_EQ(tc::RowKindOf(qt::LongitudinalRow(row)), GetParam().kind);
}

// A bearing counts as a support at an abutment ("CL BRG 1") and in "CLPIER BRG", but not at the
// back or ahead of a pier. Bent faces, curve points and diaphragms get no kind, and every F, X, D
// and E point label is a fractional point.
INSTANTIATE_TEST_SUITE_P(
    Rows, RowKinds,
    ::testing::Values(KindCase{"Abutment", "CL ABUT 1", tc::RowKind::Support},
                      KindCase{"AbutmentBearing", "CL BRG 1", tc::RowKind::Support},
                      KindCase{"BearingBackOfPier", "CL BRG BK 2", std::nullopt},
                      KindCase{"BearingAheadOfPier", "CL BRG AH 2", std::nullopt},
                      KindCase{"Pier", "CL PIER 2", tc::RowKind::Pier},
                      KindCase{"PierBearing", "CLPIER BRG", tc::RowKind::Support},
                      KindCase{"SpliceRecord", "SP 1", tc::RowKind::Splice},
                      KindCase{"SpliceBentLine", "CL SPLICE", tc::RowKind::Splice},
                      KindCase{"TenthPoint", qt::PointLabel('F', 3), tc::RowKind::FractionalPoint},
                      KindCase{"XPoint", qt::PointLabel('X', 0), tc::RowKind::FractionalPoint},
                      KindCase{"DPoint", qt::PointLabel('D', 2), tc::RowKind::FractionalPoint},
                      KindCase{"EPoint", qt::PointLabel('E', 12), tc::RowKind::FractionalPoint},
                      KindCase{"BentFace", "BF PIER 2", std::nullopt},
                      KindCase{"CurvePoint", "*TS OR PC*", std::nullopt},
                      KindCase{"Diaphragm", "CL DIA 3", std::nullopt}),
    [](const ::testing::TestParamInfo<KindCase>& testInfo) { return testInfo.param.name; });

// Loads the text under the name job.lis and fails the calling test when the loader writes anything
// to the console, so every load below must also be silent.
tc::BridgeLoad Load(const std::string& text) {
    std::ostringstream console;
    tc::BridgeLoad load = tc::LoadBridgeFile(text, "job.lis", console);
    EXPECT_EQ(console.str(), "");
    return load;
}

// Five tables are listed but four girders are expected: "EDGE OF DECK" is neither a girder nor a
// web table, while "WEB W3" is kept in girder order.
TEST(LoadBridgeFile, KeepsTheRowsOfEveryGirderAndWebTable) {
    qt::GirderSpec twentieth;
    twentieth.pointsPerSpan = 20;
    twentieth.splices = {30.0, 150.0};
    qt::GirderSpec ninths;
    ninths.pointsPerSpan = 9;
    std::vector<qt::PointRow> web = qt::GirderRows({});
    // A copy of the web's first row, renamed as a bent face, is put at both ends of the web table.
    qt::PointRow face = web[0];
    face.name = "BF ABUT 1";
    web.insert(web.begin(), face);
    web.push_back(face);
    tc::BridgeLoad load = Load(tc::testing::BridgeListing({{"GIRDER G1", qt::GirderRows({})},
                                                           {"EDGE OF DECK", qt::GirderRows({})},
                                                           {"GIRDER G2", qt::GirderRows(twentieth)},
                                                           {"WEB W3", web},
                                                           {"GIRDER G4", qt::GirderRows(ninths)}}));
    ASSERT_FALSE(load.abortMessage) << *load.abortMessage;
    ASSERT_EQ(load.girders.size(), 4u);
    EXPECT_EQ(load.girders[0].name, "GIRDER G1");
    // A default spec has two spans of tenth points, so it has 2 × 10 + 1 = 21 point rows, and the
    // last row index is 20.
    EXPECT_EQ(load.girders[0].pointsPerSpan, 10);
    EXPECT_EQ(load.girders[0].rows.size(), 21u);
    EXPECT_EQ(load.girders[0].lastRow, 20);
    EXPECT_EQ(load.girders[1].name, "GIRDER G2");
    EXPECT_EQ(load.girders[1].pointsPerSpan, 20);
    EXPECT_EQ(load.girders[1].rows.size(), 43u);                   // 41 points and 2 splices
    // With a first span of 90 ft in twentieth points, points fall every 4.5 ft. Rows 0 to 6
    // therefore reach 27 ft, and the splice at 30 ft takes index 7.
    EXPECT_EQ(load.girders[1].rows[7].kind, tc::RowKind::Splice);  // 30 ft: after F-6 at 27 ft
    // The bent faces are not kept; the last row is the last abutment.
    EXPECT_EQ(load.girders[2].name, "WEB W3");
    EXPECT_EQ(load.girders[2].rows.size(), 21u);
    EXPECT_EQ(load.girders[2].lastRow, 20);
    // The loader still keeps such a girder; the run refuses it later, as the NoNinthPoint refusal
    // case shows.
    EXPECT_EQ(load.girders[3].pointsPerSpan, 0);  // F-1 to F-8: neither -9 nor -19
}

// The rows listed after the last support, an F-1 label and a splice "SP 9", remain in the rows (21
// + 2 = 23). lastRow still points at index 20, the last support.
TEST(LoadBridgeFile, EndsTheLastGirderAtItsLastSupport) {
    std::vector<qt::PointRow> rows = qt::GirderRows({});
    qt::PointRow beyond = rows.back();
    beyond.name = qt::PointLabel('F', 1);
    rows.push_back(beyond);
    beyond.name = "SP 9";
    rows.push_back(beyond);
    tc::BridgeLoad load = Load(tc::testing::BridgeListing({{"GIRDER G1", rows}}));
    ASSERT_EQ(load.girders.size(), 1u);
    EXPECT_EQ(load.girders[0].rows.size(), 23u);
    EXPECT_EQ(load.girders[0].lastRow, 20);
}

// A listing whose only table is a layout line yields no girders and an abort message. The single
// log line is matched as a prefix (rfind at position 0) because a count follows the text.
TEST(LoadBridgeFile, EndsARunWithoutGirders) {
    tc::BridgeLoad load = Load(tc::testing::BridgeListing({{"LAYOUT LINE", qt::GirderRows({})}}));
    EXPECT_TRUE(load.girders.empty());
    EXPECT_EQ(load.abortMessage, "No Girders or Webs found to process in file, ABORTING PROCESS");
    ASSERT_EQ(load.logMessages.size(), 1u);
    EXPECT_EQ(load.logMessages[0].rfind("Unexpected EOF found at seekStructure() cnt = ", 0), 0u);
}

}  // namespace
