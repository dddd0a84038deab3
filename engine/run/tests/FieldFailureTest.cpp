// The field readers every card reader of the engine shares: a field that is
// not a number reads as 0, the fields after it are still read, and only the
// first that failed is named.
#include <gtest/gtest.h>

#include "cards/CardLayouts.hpp"
#include "engine/run/FieldFailure.hpp"
#include "engine/run/tests/RunTestSupport.hpp"

namespace quillon::engine {
namespace {

constexpr const cards::CardLayout& k06 = cards::kBentLineCard;
constexpr NamedField kDistance{k06["BentDistance"], "BENT DISTANCE"};
constexpr NamedField kDistanceType{k06["DistanceType"], "DISTANCE TYPE"};
constexpr NamedField kSkewDegrees{k06["BentSkew degrees"], "SKEW DEGREES"};

TEST(FieldFailure, AGoodCardNamesNoField) {
    const std::string card = testing::Card({{1, "06"}, {3, "12.5"}, {11, "4"}, {13, "30"}});
    FieldFailure failure;
    EXPECT_DOUBLE_EQ(ReadNumberField(card, kDistance, failure), 12.5);
    EXPECT_EQ(ReadIntegerField(card, kDistanceType, failure), 4);
    EXPECT_DOUBLE_EQ(ReadNumberField(card, kSkewDegrees, failure), 30.0);
    EXPECT_FALSE(failure.failed);
}

TEST(FieldFailure, TheFirstFieldThatFailsIsNamedAndTheOthersAreStillRead) {
    // Column 11 is an I1 field: a punched point does not read; columns 13-14
    // do not read either, but the first failure stays the one named.
    const std::string card = testing::Card({{1, "06"}, {3, "12.5"}, {11, "."}, {13, "X1"}});
    FieldFailure failure;
    EXPECT_DOUBLE_EQ(ReadNumberField(card, kDistance, failure), 12.5);
    EXPECT_EQ(ReadIntegerField(card, kDistanceType, failure), 0);
    EXPECT_DOUBLE_EQ(ReadNumberField(card, kSkewDegrees, failure), 0.0);
    ASSERT_TRUE(failure.failed);
    EXPECT_EQ(failure.firstColumn, 11);
    EXPECT_EQ(failure.lastColumn, 11);
    EXPECT_EQ(FieldFailureText(failure), "INVALID NUMBER IN COLUMNS 11-11 (DISTANCE TYPE)");
}

TEST(FieldFailure, AFieldNotedByItsReaderCountsOnlyWhenNoneFailedBefore) {
    FieldFailure failure;
    NoteFieldFailure(failure, kSkewDegrees);
    NoteFieldFailure(failure, kDistance);
    EXPECT_EQ(FieldFailureText(failure), "INVALID NUMBER IN COLUMNS 13-14 (SKEW DEGREES)");
}

}  // namespace
}  // namespace quillon::engine
