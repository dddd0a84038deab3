// The page heading of a geometry listing: the title block and the heading
// line that open every page, and the texts by which the two builds of the
// engine tell their listings apart. The engine writes the heading by these
// texts and columns; the converters find pages and read the heading by them.
//
// Columns count from 1, column 1 being the carriage-control column.
#pragma once

#include <array>
#include <string_view>

namespace quillon::listing {

// Columns of a line: the first and how many.
struct Field {
    int first = 0;
    int width = 0;
};

// A text and its first column.
struct PlacedText {
    std::string_view text;
    int first = 0;
};

// The last column of a placed text.
constexpr int LastColumn(PlacedText placed) {
    return placed.first + static_cast<int>(placed.text.size()) - 1;
}

// The two builds of the engine: QlMetr lists lengths in metres, QlEngl in
// feet. Both read and compute in feet.
enum class ListingVariant { Metric, English };

// True for the build whose listing gives its lengths in metres.
constexpr bool ListsMetres(ListingVariant variant) { return variant == ListingVariant::Metric; }

// The version text a build writes in every heading line (kVersion): its
// last letter tells a reader the unit of the listing's lengths.
constexpr std::string_view VersionText(ListingVariant variant) {
    return ListsMetres(variant) ? "WIN2.1.0m)" : "WIN2.1.0e)";
}

// The build whose version text a heading line's version columns hold: the
// metric build's text gives Metric, any other English.
ListingVariant VariantOfVersionText(std::string_view versionColumns);

// The title block: five records, the heading line after them.
namespace title_block {
inline constexpr int kLines = 5;
// The rows of the large-letter art, before and after the texts of records
// 1-4.
inline constexpr std::array<std::string_view, 4> kArt = {
    "KK   KK  RRRRRR     AAA    LL     ",
    "KK KK    RR   RR   AA AA   LL     ",
    "KKKK     RRRRRR   AAAAAAA  LL     ",
    "KK   KK  RR   RR  AA   AA  LLLLLLL",
};
inline constexpr int kArtColumn = 5;
inline constexpr int kSecondArtColumn = 92;
// Record 1: the mark of every page (on pages from 2 on the record follows a
// blank and a form feed on the same line).
inline constexpr PlacedText kPageMarker{"State  of  Vandemor", 56};
// Record 2, padded to 30 columns.
inline constexpr PlacedText kOrganisation{"Bridge Design and Construction", 51};
inline constexpr int kOrganisationWidth = 30;
// Record 3.
inline constexpr PlacedText kDepartment{"Ostrel", 62};
// Record 4: the build's output text.
inline constexpr int kOutputColumn = 58;
constexpr std::string_view OutputText(ListingVariant variant) {
    return ListsMetres(variant) ? "Metric  Output" : "English Output";
}
}  // namespace title_block

// The heading line, the record after the title block: the structure ID and
// section number (the key of a structure), the version text, the run's date
// and time, the page number.
namespace heading_line {
inline constexpr PlacedText kStructureLabel{"STRUCTURE ID:", 2};
inline constexpr Field kStructureId{17, 10};
inline constexpr Field kSectionNumber{32, 6};
inline constexpr PlacedText kSystemName{"QUILLON         (", 46};
inline constexpr Field kVersion{63, 10};
inline constexpr Field kDate{91, 9};
inline constexpr Field kTime{101, 6};
// The date and time together, as a reader compares them.
inline constexpr Field kRunTime{kDate.first, kTime.first + kTime.width - kDate.first};
inline constexpr PlacedText kPageLabel{"PAGE", 126};
inline constexpr Field kPageNumber{130, 4};  // I4
}  // namespace heading_line

}  // namespace quillon::listing
