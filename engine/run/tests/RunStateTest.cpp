// The named codes of the run state: the auxiliary-output letters that end a
// run with the auxiliary-output box, the alignment marker's floor, and the
// heading texts by name.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/run/ListingWriter.hpp"
#include "engine/run/RunState.hpp"
#include "engine/run/tests/RunTestSupport.hpp"

namespace quillon::engine {
namespace {

TEST(AuxOutputStatus, OnlyTheLettersBCEAndFAreFaults) {
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const bool fault = letter == 'B' || letter == 'C' || letter == 'E' || letter == 'F';
        EXPECT_EQ(IsAuxOutputFault(static_cast<AuxOutputStatus>(letter)), fault) << letter;
    }
    EXPECT_EQ(RunState(EngineVariant::English).auxOutputStatus, AuxOutputStatus::NoFault);
    EXPECT_EQ(static_cast<char>(AuxOutputStatus::NoFault), 'A');
    EXPECT_EQ(static_cast<char>(AuxOutputStatus::ShiftNotConstant), 'E');
}

TEST(AlignmentMarker, BelowTheFloorUntilAProblemReachesItsAlignment) {
    RunState state(EngineVariant::Metric);
    EXPECT_TRUE(state.NoAlignmentReached());
    state.alignmentMarker = -90000.0;  // a TS station at or below the floor is held at it
    EXPECT_FALSE(state.NoAlignmentReached());
    state.alignmentMarker = -90000.0001;
    EXPECT_TRUE(state.NoAlignmentReached());
}

// The texts as the engine sets them, by name, each in its own columns of the
// heading line written on a page (column 1 is the carriage control).
TEST(HeadingTexts, EachNamedTextStandsInItsColumnsOfThePageHeading) {
    HeadingTexts h;
    h.StructureId() = "BRIDGE 12 ";
    h.SectionNumber() = "(13)      ";
    h.Version() = "WIN2.1.0e)";
    h.Date() = " 02/07/09 ";
    h.Time() = "14:05 33  ";
    std::ostringstream out;
    ListingWriter writer(out, h, EngineVariant::English);
    writer.WritePageHeading(1, 1);
    const std::vector<std::string> records = testing::Records(out.str());
    ASSERT_FALSE(records.empty());
    const std::string& line = records.back();
    ASSERT_EQ(line, writer.HeadingLine());
    auto cols = [&](std::size_t first, std::size_t last) {
        return line.substr(first - 1, last - first + 1);
    };
    EXPECT_EQ(cols(17, 26), "BRIDGE 12 ");
    EXPECT_EQ(cols(32, 37), "(13)  ");
    EXPECT_EQ(cols(63, 72), "WIN2.1.0e)");
    EXPECT_EQ(cols(91, 99), " 02/07/09");
    EXPECT_EQ(cols(101, 106), "14:05 ");
}

}  // namespace
}  // namespace quillon::engine
