// The engine's length conversion. The US survey foot is 1200/3937 m exactly.
#include <gtest/gtest.h>

#include "engine/run/StationText.hpp"

namespace quillon::engine {
namespace {

constexpr LengthUnit kFeet = LengthUnit::Feet;
constexpr LengthUnit kMetres = LengthUnit::Metres;

TEST(ConvertLength, SameUnitsReturnTheLengthUnchanged) {
    for (LengthUnit unit : {kFeet, kMetres, LengthUnit::NotSet}) {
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

TEST(ConvertLength, AnyFromUnitOtherThanFeetConvertsMetresToFeet) {
    // The from-unit decides the direction: anything but feet is metres.
    EXPECT_NEAR(ConvertLength(kMetres, LengthUnit::NotSet, 1200.0), 3937.0, 1e-9);
    EXPECT_NEAR(ConvertLength(kFeet, LengthUnit::NotSet, 3937.0), 1200.0, 1e-9);
}

TEST(ConvertLength, NegativeLengthsKeepTheirSign) {
    EXPECT_NEAR(ConvertLength(kFeet, kMetres, -3937.0), -1200.0, 1e-9);
}

}  // namespace
}  // namespace quillon::engine
