// The bent lines' base lengths and the bent length of a point, worked by
// hand on a layout line along the Y axis of the HC frame.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/points/LineSetGeometry.hpp"

namespace quillon::engine {
namespace {

const double kPi = std::acos(-1.0);

// A bent line whose foot pair, turned by the layout line's direction (1, 0),
// is (x, y) = (sin 30, +-cos 30): skewed 30 degrees either way.
BentLine SkewedBent(double ySign) {
    BentLine bent;
    bent.foot = {std::sin(kPi / 6.0), ySign * std::cos(kPi / 6.0)};
    return bent;
}

TEST(BentBaseLengths, TransXOverTheCosineOfTheSkewSignedByTheLayoutAxis) {
    BentLineTable bents;
    bents.slots = {SkewedBent(1.0), SkewedBent(-1.0), BentLine{}};
    bents.slots[2].foot = {0.0, 1.0};  // square: skew 0
    const LayoutLine layout;           // dir (1, 0)
    struct Case {
        double axis;
        bool listed;
        double skewed;  // slots 1 and 2: 100 / cos 30 = 115.4700538 ft
        double square;  // slot 3: 100 ft
    };
    for (const Case& c :
         {Case{1.0, true, 115.47005383792515, 100.0}, Case{-1.0, true, -115.47005383792515, -100.0},
          Case{1.0, false, 0.0, 0.0}}) {
        ReferenceLine reference;
        reference.transX = 100.0;
        reference.axisSign = {c.axis, 0.0};
        const std::vector<double> lengths = BentBaseLengths(bents, layout, reference, c.listed);
        ASSERT_EQ(lengths.size(), 3u);
        EXPECT_NEAR(lengths[0], c.skewed, 1e-8) << c.axis << c.listed;
        EXPECT_NEAR(lengths[1], c.skewed, 1e-8) << c.axis << c.listed;
        EXPECT_NEAR(lengths[2], c.square, 1e-8) << c.axis << c.listed;
    }
}

TEST(LineSetGeometry, BentLengthIsTheDistanceFromTheLayoutPointSignedByLayoutXPlusTheBase) {
    AlignmentState alignment;
    alignment.horizontal.horizontalTangent = true;
    LineSetState lineSet;
    lineSet.reference.layoutLineIs = LayoutLineIs::AheadTangent;  // the groups are listed
    lineSet.reference.transX = 10.0;
    lineSet.bents.slots = {BentLine{}};
    lineSet.bents.slots[0].foot = {0.0, 1.0};  // square: base length 10 ft
    lineSet.bents.slots[0].layoutPoint = {1.0, 0.0};
    const LineSetGeometry geometry(alignment, lineSet);
    ASSERT_TRUE(geometry.layoutGroupsListed);
    EXPECT_NEAR(geometry.BaseLength(1), 10.0, 1e-8);
    // |(-2, 4) - (1, 0)| = 5, on the negative side of the layout X: -5 + 10;
    // |(4, 4) - (1, 0)| = 5 on the positive side: 5 + 10.
    EXPECT_NEAR(geometry.BentLength(1, {-2.0, 4.0}), 5.0, 1e-8);
    EXPECT_NEAR(geometry.BentLength(1, {4.0, 4.0}), 15.0, 1e-8);
}

TEST(LineSetGeometry, NoLayoutGroupsOnAStraightControlWhoseLayoutLineIsTheBackTangent) {
    AlignmentState alignment;
    alignment.horizontal.horizontalTangent = true;
    ReferenceLine reference;
    reference.layoutLineIs = LayoutLineIs::BackTangent;
    EXPECT_FALSE(LayoutGroupsListed(alignment.horizontal, reference));
    alignment.horizontal.horizontalTangent = false;
    EXPECT_TRUE(LayoutGroupsListed(alignment.horizontal, reference));
}

}  // namespace
}  // namespace quillon::engine
