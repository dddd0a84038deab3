// The listing's layout against the tables of the geometry listing: the
// column header's literal pieces, the fields of a row between their
// neighbours, each caption over its field, and the version texts.
#include <gtest/gtest.h>

#include <string>

#include "listing/LimitsLayout.hpp"
#include "listing/LineTableLayout.hpp"
#include "listing/PageHeading.hpp"

namespace quillon::listing {
namespace {

TEST(LongitudinalHeader, IsTheLiteralPiecesAtTheirColumns) {
    // " BENT LINE" 1-10, "STATION" 19-25, "OFFSET   ELEVATION  ELEV+DL" 33-59,
    // "X" 68, "Y" 79, "BENT LNTH" 88-96, "SKEW" 103-106, "GIRDER LNTH
    // CRS-SLP" 113-133.
    std::string expected(133, ' ');
    const auto put = [&](int first, std::string_view text) {
        expected.replace(static_cast<size_t>(first - 1), text.size(), text);
    };
    put(1, " BENT LINE");
    put(19, "STATION");
    put(33, "OFFSET   ELEVATION  ELEV+DL");
    put(68, "X");
    put(79, "Y");
    put(88, "BENT LNTH");
    put(103, "SKEW");
    put(113, "GIRDER LNTH   CRS-SLP");
    EXPECT_EQ(std::string(longitudinal_header::kHeader), expected);
}

// The fields of a row in column order, each after the one before and within
// the row, with the blanks of the row's edit descriptors between them.
void ExpectInOrder(std::initializer_list<Field> fields, int lastColumn) {
    int next = 2;  // after the carriage control
    for (const Field& f : fields) {
        EXPECT_GE(f.first, next) << "field at column " << f.first;
        EXPECT_GT(f.width, 0);
        next = f.first + f.width;
    }
    EXPECT_LE(next - 1, lastColumn);
}

TEST(RowFields, StandInColumnOrderWithinTheRow) {
    namespace l = longitudinal_row;
    ExpectInOrder({l::kName, l::kStation, l::kOffset, l::kElevation, l::kElevPlusDl, l::kX, l::kY,
                   l::kBentLength, l::kSkew, l::kGirderLength, l::kCrossSlope},
                  kRowLength);
    namespace b = bent_line_row;
    ExpectInOrder({b::kDescription, b::kStation, b::kOffset, b::kElevation, b::kFractionalPoints,
                   b::kX, b::kY, b::kBentLength, b::kSkew, b::kGirderLength, b::kCrossSlope},
                  kRowLength);
}

TEST(RowFields, LongitudinalRowIsItsEditDescriptors) {
    // 1X A10 3X A13 F11.4 2X A10 1X A8 F12.4 F12.4 1X F12.4 1X A13 F12.4 1X A10.
    namespace l = longitudinal_row;
    EXPECT_EQ(l::kBentLength.first, 85);  // 1X after Y's 72-83
    EXPECT_EQ(l::kBentLength.width, 12);  // F12.4: 85-96
    EXPECT_EQ(l::kGirderLength.first + l::kGirderLength.width - 1, 122);
    EXPECT_EQ(l::kCrossSlope.first + l::kCrossSlope.width - 1, kRowLength);
    EXPECT_EQ(l::kThousandsDigit.first, l::kElevation.first + 1);
}

// Each caption of the header stands over its field: its last column within
// the field's columns, or within one column after them (X, Y).
TEST(LongitudinalHeader, EachCaptionStandsOverItsField) {
    namespace h = longitudinal_header;
    namespace l = longitudinal_row;
    const std::pair<PlacedText, Field> pairs[] = {
        {h::kName, l::kName},
        {h::kStation, l::kStation},
        {h::kOffset, l::kOffset},
        {h::kElevation, l::kElevation},
        {h::kElevPlusDl, l::kElevPlusDl},
        {h::kX, l::kX},
        {h::kY, l::kY},
        {h::kBentLength, l::kBentLength},
        {h::kSkew, l::kSkew},
        {h::kGirderLength, l::kGirderLength},
        {h::kCrossSlope, l::kCrossSlope},
    };
    for (const auto& [caption, field] : pairs) {
        EXPECT_GE(caption.first, field.first) << caption.text;
        EXPECT_LE(LastColumn(caption), field.first + field.width) << caption.text;
    }
}

TEST(VersionText, TellsTheBuildThatWroteThePage) {
    EXPECT_EQ(VersionText(ListingVariant::Metric), "WIN2.1.0m)");
    EXPECT_EQ(VersionText(ListingVariant::English), "WIN2.1.0e)");
    EXPECT_EQ(static_cast<int>(VersionText(ListingVariant::Metric).size()),
              heading_line::kVersion.width);
    EXPECT_EQ(VariantOfVersionText("WIN2.1.0m)"), ListingVariant::Metric);
    EXPECT_EQ(VariantOfVersionText("WIN2.1.0e)"), ListingVariant::English);
    // Anything else (a hand-made heading, a cut line) is read as feet.
    EXPECT_EQ(VariantOfVersionText("WIN2.1.0m"), ListingVariant::English);
    EXPECT_EQ(VariantOfVersionText(""), ListingVariant::English);
}

TEST(LimitsSection, EachCaptionStandsOverItsStationTexts) {
    namespace l = limits_section;
    // The title's 47 columns, 12 blanks, "BEGIN" 60-64, 16 blanks, "END"
    // 81-83; under them the begin texts in 55-74 and the end texts in 75-94.
    EXPECT_EQ(LastColumn(l::kTitle), 47);
    EXPECT_EQ(l::kBeginCaption.first, LastColumn(l::kTitle) + 13);
    EXPECT_EQ(l::kEndCaption.first, LastColumn(l::kBeginCaption) + 17);
    EXPECT_EQ(l::kEnd.first, l::kBegin.first + l::kBegin.width);
    for (const auto& [caption, field] :
         {std::pair{l::kBeginCaption, l::kBegin}, {l::kEndCaption, l::kEnd}}) {
        EXPECT_GE(caption.first, field.first) << caption.text;
        EXPECT_LT(LastColumn(caption), field.first + field.width) << caption.text;
    }
}

TEST(HeadingLine, RunTimeIsTheDateAndTimeColumns) {
    // Date A9 in 91-99, a blank, time A6 in 101-106.
    EXPECT_EQ(heading_line::kRunTime.first, 91);
    EXPECT_EQ(heading_line::kRunTime.width, 16);
}

}  // namespace
}  // namespace quillon::listing
