/*
 * Checks the deck model's forms on their own, without cards. It covers the values a new or reset
 * deck holds and what AddRow gives a new row. It checks that ChooseLineType changes only its own
 * girder row and that a Choice drops a kept character. It also covers how typed text splits into
 * lines and how dead-load row boxes map and count as empty. The expected offset-type lists are the
 * four-entry arrays below, each compared whole against a row's initial offset items.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "editor/deck/DeckModel.hpp"
#include "editor/deck/GirderLineType.hpp"
#include "testsupport/CaseName.hpp"

namespace ed = quillon::editor;

namespace {

using Items = std::array<std::string, 4>;
// The items offered when no line type is chosen, and for line types 0, 2 and 3.
const Items kLolHcl = {"Bent from LOL", "Norm. from LOL", "Bent from HCL", "Norm. from HCL"};
// The segmented line type offers a single item; the other three entries are empty strings.
const Items kSegmented = {"Normal from base", "", "", ""};
// The items offered for line type 4.
const Items kOffsetVaries = {"Fr HC at Nom. CS", "Fr HC at Level CS", "Fr Pivot at Nom. CS",
                             "Fr Pivot at Level CS"};

// The row forms start with 20 rows and the cross-slope overrides with 6. Each girder row starts
// with the LOL/HCL items, its terminal enabled and no line type.
TEST(DeckModelStart, FormsHoldTheirStartValues) {
    ed::DeckModel deck;
    EXPECT_FALSE(deck.metric);  // "English" chosen
    EXPECT_FALSE(deck.horizontal.direction.has_value());
    EXPECT_EQ(deck.refLine.skewSide, ed::Side::Left);
    EXPECT_EQ(deck.refLine.defaultBentSkew, ed::BentSkew::ParallelToRefLine);
    EXPECT_FALSE(deck.refLine.stationIsOn.chosen.has_value());
    EXPECT_FALSE(deck.refLine.breakAtReferenceLine || deck.refLine.suppressListing ||
                 deck.refLine.patternShiftOffset || deck.refLine.xZeroPoints);
    EXPECT_FALSE(deck.crossTrans.crownType.chosen.has_value());
    EXPECT_EQ(deck.crossTrans.overrides.size(), 6u);
    EXPECT_EQ(deck.girderLine.rows.size(), 20u);
    EXPECT_EQ(deck.bentLine.rows.size(), 20u);
    EXPECT_EQ(deck.deadLoad.rows.size(), 20u);
    EXPECT_EQ(deck.girderLine.currentRow, 0);
    EXPECT_EQ(deck.bentLine.currentRow, 0);
    EXPECT_EQ(deck.deadLoad.currentRow, 0);
    for (const ed::GirderLineRow& row : deck.girderLine.rows) {
        EXPECT_EQ(row.initialOffsetTypeItems, kLolHcl);
        EXPECT_TRUE(row.terminalEnabled);
        EXPECT_FALSE(row.lineType.chosen.has_value());
    }
    for (const ed::BentLineRow& row : deck.bentLine.rows) EXPECT_EQ(row.skewDirection, "L");
    EXPECT_TRUE(deck.description.generalDescription.empty());
}

// Reset undoes changes to every form, including an added row and a segmented line type. It brings
// the row counts back to 20 and 6 and the current row back to 0.
TEST(DeckModelReset, ReturnsEveryFormToItsStartValues) {
    ed::DeckModel deck;
    deck.metric = true;
    deck.ticks.bentLine = true;
    deck.horizontal.piStation = "12+34.00";
    deck.refLine.skewSide = ed::Side::Right;
    deck.refLine.stationIsOn.Choose({2});
    deck.girderLine.AddRow();
    ed::ChooseLineType(deck.girderLine.rows[0], ed::GirderLine::kSegmented);
    deck.bentLine.rows[3].skewDirection = "R";
    deck.bentLine.currentRow = 3;
    deck.crossTrans.AddOverride();
    deck.description.generalDescription = {"SPAN OVER CREEK"};

    deck.Reset();

    EXPECT_FALSE(deck.metric);
    EXPECT_FALSE(deck.ticks.bentLine);
    EXPECT_EQ(deck.horizontal.piStation, "");
    EXPECT_EQ(deck.refLine.skewSide, ed::Side::Left);
    EXPECT_FALSE(deck.refLine.stationIsOn.chosen.has_value());
    EXPECT_EQ(deck.girderLine.rows.size(), 20u);
    EXPECT_EQ(deck.girderLine.rows[0].initialOffsetTypeItems, kLolHcl);
    EXPECT_EQ(deck.bentLine.rows[3].skewDirection, "L");
    EXPECT_EQ(deck.bentLine.currentRow, 0);
    EXPECT_EQ(deck.crossTrans.overrides.size(), 6u);
    EXPECT_TRUE(deck.description.generalDescription.empty());
}

// Three calls take the row forms from 20 to 23 rows and the overrides from 6 to 9. The choices
// made on row 0 beforehand are not copied into the added rows.
TEST(AddRow, GrowsEveryColumnOfEachRowFormByOneEmptyRow) {
    ed::DeckModel deck;
    deck.bentLine.rows[0].distanceType.Choose({2});
    deck.girderLine.rows[0].options[1] = true;
    for (int i = 0; i < 3; ++i) {
        deck.girderLine.AddRow();
        deck.bentLine.AddRow();
        deck.deadLoad.AddRow();
        deck.crossTrans.AddOverride();
    }
    ASSERT_EQ(deck.girderLine.rows.size(), 23u);
    ASSERT_EQ(deck.bentLine.rows.size(), 23u);
    ASSERT_EQ(deck.deadLoad.rows.size(), 23u);
    ASSERT_EQ(deck.crossTrans.overrides.size(), 9u);

    const ed::BentLineRow& bent = deck.bentLine.rows[20];
    EXPECT_EQ(bent.skewDirection, "");  // the design rows show "L", an added row nothing
    EXPECT_FALSE(bent.distanceType.chosen.has_value());  // shows its prompt
    EXPECT_FALSE(bent.skewType.chosen.has_value());
    EXPECT_EQ(bent.options, (std::array<bool, 4>{}));
    const ed::GirderLineRow& girder = deck.girderLine.rows[22];
    EXPECT_FALSE(girder.lineType.chosen.has_value());
    EXPECT_FALSE(girder.initialOffsetType.chosen.has_value());
    EXPECT_TRUE(girder.terminalEnabled);
    EXPECT_EQ(girder.options, (std::array<bool, 5>{}));
    EXPECT_TRUE(deck.deadLoad.rows[21].IsEmpty());
    EXPECT_EQ(deck.crossTrans.overrides[8].station, "");
}

TEST(AddRow, HasNoLimit) {
    ed::BentLine bentLine;
    // 500 rows added to the 20 start rows.
    for (int i = 0; i < 500; ++i) bentLine.AddRow();
    EXPECT_EQ(bentLine.rows.size(), 520u);
}

// A new row offered row 0's segmented list ("Normal from base"), and that
// item chosen on a parallel line was saved as "Bent from LOL".
TEST(AddRow, NewGirderRowOffersTheDesignOffsetTypesWhenRowZeroIsSegmented) {
    ed::GirderLine girderLine;
    // Row 0 is made segmented with its only item chosen, yet AddRow still gives the new row the
    // LOL/HCL items and no choice.
    ed::ChooseLineType(girderLine.rows[0], ed::GirderLine::kSegmented);
    girderLine.rows[0].initialOffsetType.Choose({0});
    girderLine.AddRow();
    const ed::GirderLineRow& added = girderLine.rows.back();
    EXPECT_EQ(added.initialOffsetTypeItems, kLolHcl);
    EXPECT_FALSE(added.initialOffsetType.chosen.has_value());
    EXPECT_FALSE(added.lineType.chosen.has_value());
    EXPECT_TRUE(added.terminalEnabled);
}

// One line type: its index, the initial offset items it leaves, and whether it enables the
// terminal offset.
struct LineTypeCase {
    const char* name;
    int lineType;
    Items items;
    bool terminalEnabled;
};

class LineTypeChoice : public ::testing::TestWithParam<LineTypeCase> {};

// What each line type leaves in its row, from the line-type table of the
// girder line form; the other rows keep what they held.
TEST_P(LineTypeChoice, ActsOnItsOwnRowOnly) {
    const LineTypeCase& c = GetParam();
    ed::GirderLine girderLine;
    // Every row gets choices and a terminal offset first, so that any change outside row 3 would
    // show.
    for (ed::GirderLineRow& row : girderLine.rows) {
        row.initialOffsetType.Choose({2});
        row.terminalOffsetType.Choose({1});
        row.terminalOffset = "5.5";
    }
    ed::GirderLineRow& row = girderLine.rows[3];
    // The kept codes on row 3 must be dropped by the line-type choice.
    row.initialOffsetType.Keep('7');
    row.terminalOffsetType.Keep('8');

    ed::ChooseLineType(row, {c.lineType});

    EXPECT_TRUE(row.lineType.Is({c.lineType}));
    EXPECT_EQ(row.initialOffsetTypeItems, c.items);
    EXPECT_FALSE(row.initialOffsetType.chosen.has_value());  // "Offset Type" shows again
    EXPECT_EQ(row.terminalEnabled, c.terminalEnabled);
    EXPECT_TRUE(row.terminalOffsetType.Is({1}));  // contents stay
    EXPECT_EQ(row.terminalOffset, "5.5");
    EXPECT_FALSE(row.initialOffsetType.keptCode.has_value());  // the choice counts for both codes
    EXPECT_FALSE(row.terminalOffsetType.keptCode.has_value());
    for (size_t i = 0; i < girderLine.rows.size(); ++i) {
        if (i == 3) continue;
        const ed::GirderLineRow& other = girderLine.rows[i];
        EXPECT_FALSE(other.lineType.chosen.has_value()) << i;
        EXPECT_EQ(other.initialOffsetTypeItems, kLolHcl) << i;
        EXPECT_TRUE(other.initialOffsetType.Is({2})) << i;
        EXPECT_TRUE(other.terminalEnabled) << i;
    }
}

// Only the flared line type, 3, leaves the terminal enabled; segmented (1) and offset-varies (4)
// also change the items.
INSTANTIATE_TEST_SUITE_P(Table, LineTypeChoice,
                         ::testing::Values(LineTypeCase{"ParallelToHoriz", 0, kLolHcl, false},
                                           LineTypeCase{"Segmented", 1, kSegmented, false},
                                           LineTypeCase{"ParallelToLayout", 2, kLolHcl, false},
                                           LineTypeCase{"FlaredGirderLine", 3, kLolHcl, true},
                                           LineTypeCase{"OffsetVaries", 4, kOffsetVaries, false}),
                         quillon::testsupport::CaseName());

// Disabling the terminal through a segmented choice keeps its text, and the text is still there
// when flared enables the terminal again.
TEST(LineTypeChoiceRule, FlaredAfterSegmentedBringsBackTheItemsAndEnablesTheTerminal) {
    ed::GirderLineRow row;
    row.terminalOffset = "12.5";
    ed::ChooseLineType(row, ed::GirderLine::kSegmented);
    ed::ChooseLineType(row, ed::GirderLine::kFlaredGirderLine);
    EXPECT_EQ(row.initialOffsetTypeItems, kLolHcl);
    EXPECT_TRUE(row.terminalEnabled);
    EXPECT_EQ(row.terminalOffset, "12.5");
}

TEST(LineTypeChoiceRule, NoLineTypeOffersTheLolHclItems) {
    EXPECT_EQ(ed::InitialOffsetTypes(std::nullopt), kLolHcl);
}

// Keep leaves the chosen item alone; a later Choose clears the kept character.
TEST(ChoiceKeptCode, GoesWhenAnItemIsChosen) {
    ed::Choice<ed::StationIsOnList> choice;
    choice.Choose({1});
    choice.Keep('-');
    EXPECT_TRUE(choice.Is({1}));  // the choice stays as it was
    EXPECT_EQ(choice.keptCode, '-');
    choice.Choose({2});
    EXPECT_FALSE(choice.keptCode.has_value());
}

// Each of '\r\n', '\n' and '\r' ends one line. A line end at the very end adds no empty line, so
// '' gives no lines and '\n' gives one empty line. The round trip through JoinLines holds for a
// trailing empty line, a single empty line and no lines alike.
TEST(TypedLines, LineEndsOnlySeparateLines) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(ed::SplitTypedLines("A\r\nB\nC\rD"), (Lines{"A", "B", "C", "D"}));
    EXPECT_EQ(ed::SplitTypedLines("A\r\n"), (Lines{"A"}));
    EXPECT_EQ(ed::SplitTypedLines("A\r\n\r\nB"), (Lines{"A", "", "B"}));
    EXPECT_EQ(ed::SplitTypedLines(""), Lines{});
    EXPECT_EQ(ed::SplitTypedLines("\n"), (Lines{""}));
    for (const Lines& lines : {Lines{"A", "B"}, Lines{"A", ""}, Lines{""}, Lines{}})
        EXPECT_EQ(ed::SplitTypedLines(ed::JoinLines(lines)), lines);
}

// Assigning through Deflection(k) changes deflections[k]. A unit letter of a single blank is
// enough to make a row non-empty.
TEST(DeadLoadRowBoxes, DeflectionAtTenthPointKIsSlotKAndABlankIsNotEmpty) {
    ed::DeadLoadRow row;
    row.Deflection(0) = "a";
    row.Deflection(10) = "b";
    EXPECT_EQ(row.deflections[0], "a");
    EXPECT_EQ(row.deflections[10], "b");
    EXPECT_FALSE(row.IsEmpty());
    ed::DeadLoadRow blank;
    blank.deflectionUnits = " ";
    EXPECT_FALSE(blank.IsEmpty());  // a blank is not empty
}

}  // namespace
