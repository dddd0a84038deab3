// Where a girder line's table ends, as the pages before the line tables tell
// it: a listing that ends inside a line's table (a listing cut short, `head`
// of a listing) is told from one whose last table is whole.
//
// The engine writes nothing after the last line of a deck without approaches,
// and a girder line may stop short of the last bent line (a bent line whose
// selection letter is not the line's, past the end of valid data), so neither
// the end of the file nor the kind of the last row tells a cut table. What
// does: the bent-line table's horizontal-control group lists every bent line
// of the line set with its station and its fractional-point text, and the
// listing states the limits of valid elevation data, beyond which no point is
// stored. A line walks from bent line to bent line; the fractional points of
// a span lie between its two bent lines. So a table whose last row is
// - a fractional or X point after bent line B, while the bent line that
//   follows B (in the table's direction of stationing) applies to every line
//   (its fractional-point text has no parentheses) and lies within the
//   limits, or
// - bent line B itself, while the span from B to the next bent line within
//   the limits asks for fractional points (a count of 2 or more, a spacing),
// or a table without a row or a message box, has been cut: more rows were
// due. A table whose last row names no bent line of the group, or a listing
// without the group or its limits (a listing made by hand), is not judged.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::converters {

class ListingTableEnd {
public:
    // Takes a line of the pages before the first longitudinal table (tabs
    // expanded); a later bent-line table starts the group anew.
    void Take(std::string_view line);

    // Why a table whose rows (its non-empty lines as read, in order) end with
    // the listing is cut short ("ends at F-6 at 24+04.0000, inside the span
    // from CL ABUT 1 to CL PIER 2"), or nothing when it may be whole.
    std::optional<std::string> CutShort(const std::vector<std::string_view>& rows) const;

private:
    struct BentLine {
        std::string name;              // columns 2-11, trimmed
        double station = 0;            // the station text read without its "+"
        std::string fractionalPoints;  // columns 52-61
    };
    // The bent line after `from` in the direction of stationing `step` (+1 or
    // -1), by station; nothing at the end.
    std::optional<BentLine> NextBentLine(const BentLine& from, int step) const;
    bool WithinLimits(double station) const;

    std::vector<BentLine> bentLines_;  // of the horizontal-control group
    bool inControlGroup_ = false;
    bool limitsNext_ = false;  // the next line holds the limit stations
    std::optional<double> begin_, end_;
};

}  // namespace quillon::converters
