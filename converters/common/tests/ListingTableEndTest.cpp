// Where a line's table ends, from the bent-line table's horizontal-control
// group and the limits of valid data: a table the listing ends in is cut
// short when more rows are due.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "converters/common/ListingTableEnd.hpp"
#include "converters/common/tests/PlacedText.hpp"

namespace {

using quillon::converters::ListingTableEnd;
using quillon::converters::testing::PlacedText;

// A row of a line table or of the bent-line table: the name in columns 2-11,
// the station right-justified in 15-27, the fractional-point text in 52-61.
std::string Row(const std::string& name, const std::string& station,
                const std::string& fractionalPoints = "") {
    return PlacedText({{2, name},
                       {28 - static_cast<int>(station.size()), station},
                       {52, fractionalPoints},
                       {66, "1.0000"}});
}

// Bent lines A (ten points a span), B (a selection letter, five points), C
// (nothing) within the limits 19+00 to 29+00, and D beyond them.
ListingTableEnd SampleGroup() {
    ListingTableEnd end;
    for (const std::string& line : {
             std::string(" LIMITS OF VALID ELEVATION AND CROSS-SLOPE DATA            BEGIN"),
             PlacedText({{58, "19+00.0000"}, {78, "29+00.0000"}}),
             PlacedText({{6, "* HORIZONTAL CONTROL  LINE *        AT FINISHED GRADE"}}),
             std::string(),
             Row("A", "23+50.0000", "  10      "),
             Row("B", "24+40.0000", "(   5    )"),
             Row("C", "25+60.0000"),
             Row("D", "29+50.0000", "  10      "),
             PlacedText({{18, "* LAYOUT  LINE *        AT FINISHED GRADE"}}),
             Row("A", "23+53.0991"),
         })
        end.Take(line);
    return end;
}

TEST(ListingTableEnd, TellsATableCutBeforeTheRowsItsBentLinesMakeDue) {
    const std::string f1 = Row("    F-1", "23+59.0000"), f2 = Row("    F-2", "23+68.0000");
    const std::string a = Row("A", "23+50.0000"), b = Row("B", "24+40.0000");
    const std::string c = Row("C", "25+60.0000"), f1b = Row("    F-1", "24+52.0000");
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        std::optional<std::string> cut;
    };
    const Case cases[] = {
        {"at A, whose span asks for points",
         {a},
         "ends at A at 23+50.0000, before the fractional points of the span from A to B"},
        {"inside A's span, B applying to some lines only", {a, f1, f2}, std::nullopt},
        {"at B, C applying to every line",
         {a, f1, b},
         "ends at B at 24+40.0000, before its row of C"},
        {"inside the span from B to C",
         {b, f1b},
         "ends at F-1 at 24+52.0000, inside the span from B to C"},
        {"at C, D beyond the limits", {a, b, c}, std::nullopt},
        {"after C, the points stopping at the limits", {c, f1}, std::nullopt},
        {"stationed down, at B before A", {c, b}, "ends at B at 24+40.0000, before its row of A"},
        {"without a row", {}, "ends before its first row"},
        {"a message box only", {PlacedText({{26, "ERROR"}, {96, "ERROR"}})}, std::nullopt},
        {"rows of no bent line of the group", {Row("SP 1", "24+75.0000")}, std::nullopt},
    };
    const ListingTableEnd end = SampleGroup();
    for (const Case& test : cases) {
        const std::vector<std::string_view> rows(test.rows.begin(), test.rows.end());
        EXPECT_EQ(end.CutShort(rows), test.cut) << test.what;
    }
}

// Limits of valid data that hold no bent line (here an end before the begin,
// as a punched END station can give) leave every line without rows: a table
// of no rows at the end of such a listing is whole.
TEST(ListingTableEnd, TakesATableOfNoRowsAsWholeWhenNoBentLineIsWithinTheLimits) {
    ListingTableEnd end;
    for (const std::string& line : {
             std::string(" LIMITS OF VALID ELEVATION AND CROSS-SLOPE DATA            BEGIN"),
             PlacedText({{58, "35+43.3000"}, {78, "0+00.4659"}}),
             PlacedText({{6, "* HORIZONTAL CONTROL  LINE *        AT FINISHED GRADE"}}),
             Row("ABUT 1", "37+72.9583", "  10      "),
             Row("ABUT 2", "41+01.0416", "   1      "),
         })
        end.Take(line);
    EXPECT_EQ(end.CutShort({}), std::nullopt);
}

TEST(ListingTableEnd, JudgesNoTableWithoutTheGroupOrTheLimits) {
    ListingTableEnd noLimits;
    noLimits.Take(PlacedText({{6, "* HORIZONTAL CONTROL  LINE *        AT FINISHED GRADE"}}));
    noLimits.Take(Row("A", "23+50.0000", "  10      "));
    noLimits.Take(Row("B", "24+40.0000"));
    const std::string row = Row("A", "23+50.0000");
    EXPECT_EQ(noLimits.CutShort({row}), std::nullopt);
    EXPECT_EQ(ListingTableEnd().CutShort({}), std::nullopt);
}

}  // namespace
