// The survey foot and the conversion. The US survey foot is 1200/3937 m
// exactly: 0.30480060960121920243... m, and a metre 3.28083333... ft.
#include <gtest/gtest.h>

#include "units/LengthUnits.hpp"

namespace quillon::units {
namespace {

constexpr LengthUnit kFeet = LengthUnit::Feet;
constexpr LengthUnit kMetres = LengthUnit::Metres;

TEST(SurveyFoot, FactorsAreTheDoublesNearest1200Over3937AndItsInverse) {
    EXPECT_EQ(kMetresPerFoot, 0.3048006096012192);
    EXPECT_EQ(kFeetPerMetre, 3.2808333333333333);
}

TEST(ConvertLength, SameUnitsReturnTheLengthUnchanged) {
    for (LengthUnit unit : {kFeet, kMetres}) {
        EXPECT_EQ(ConvertLength(unit, unit, 123.456789), 123.456789);
        EXPECT_EQ(ConvertLength(unit, unit, -0.1), -0.1);
    }
}

TEST(ConvertLength, SurveyFootFactorIs1200Over3937) {
    EXPECT_EQ(ConvertLength(kFeet, kMetres, 1.0), 1200.0 / 3937.0);
    // 1000 x 1200/3937 = 304.80060960121920...
    EXPECT_NEAR(ConvertLength(kFeet, kMetres, 1000.0), 304.8006096012192, 1e-12);
    // 3937 survey feet are 1200 m, and back.
    EXPECT_NEAR(ConvertLength(kFeet, kMetres, 3937.0), 1200.0, 1e-9);
    EXPECT_NEAR(ConvertLength(kMetres, kFeet, 1200.0), 3937.0, 1e-9);
}

TEST(ConvertLength, MetresToFeetDividesByTheMetresOfAFoot) {
    // The listing's conversion back: the inverse of feet to metres, bit for bit.
    for (double metres : {0.3048, 1.0, 123.4567, 1200.0})
        EXPECT_EQ(ConvertLength(kMetres, kFeet, metres), metres / 0.3048006096012192);
}

TEST(ConvertLength, NegativeLengthsKeepTheirSign) {
    EXPECT_NEAR(ConvertLength(kFeet, kMetres, -3937.0), -1200.0, 1e-9);
    EXPECT_NEAR(ConvertLength(kMetres, kFeet, -1200.0), -3937.0, 1e-9);
}

TEST(MetresToFeetByFactor, MultipliesByTheFeetOfAMetre) {
    EXPECT_EQ(MetresToFeetByFactor(1.0), 3.2808333333333333);
    // 1200 m are 3937 ft; 3000 m are 9842.5 ft.
    EXPECT_NEAR(MetresToFeetByFactor(1200.0), 3937.0, 1e-9);
    EXPECT_NEAR(MetresToFeetByFactor(3000.0), 9842.5, 1e-9);
    // 0.1 m: the product and the quotient by the metres of a foot differ in
    // their last binary digit, and the deck converter keeps the product.
    EXPECT_EQ(MetresToFeetByFactor(0.1), 0.1 * 3.2808333333333333);
}

}  // namespace
}  // namespace quillon::units
