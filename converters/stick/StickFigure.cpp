/*
 * Classifies the kept rows of a longitudinal table, reads their points, and derives the extents,
 * the S5000 display window and the transverse lines from the loaded lines. IsDrawn and
 * IsInTransverseLine choose which row kinds feed a line's polyline and the bent-line crossings.
 * DrawnPoints and KeptPoints filter a line's rows by kind and by having a point. ComputeExtents
 * works on lines already loaded and rebuilds the transverse lines on each call.
 */
#include "converters/stick/StickFigure.hpp"

#include <algorithm>
#include <cmath>

#include "converters/common/ListingLayout.hpp"
#include "converters/common/NumberText.hpp"
#include "converters/common/TextRoutines.hpp"

namespace quillon::converters::stick {

namespace {

// The screen the S5000 window is fitted to: 800 by 480 dots, whose sides are
// 1.668 to 1.
constexpr double kScreenAspect = 1.668;
constexpr double kScreenWidthSpan = 799.0, kScreenHeightSpan = 479.0;
constexpr double kScreenHalfWidth = 399.5, kScreenHalfHeight = 239.5;

// substr(0, n) with a start of 0 clamps to the text's length, so a shorter text compares unequal
// instead of throwing.
bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

}  // namespace

bool IsDrawn(RowKind kind) {
    switch (kind) {
        case RowKind::Splice:
        case RowKind::WingWall:
        case RowKind::RetainingWall:
        case RowKind::AlignmentPoint:
            return false;
        default:
            return true;
    }
}

bool IsInTransverseLine(RowKind kind) {
    switch (kind) {
        case RowKind::Pier:
        case RowKind::Abutment:
        case RowKind::Bearing:
        case RowKind::Diaphragm:
        case RowKind::TemporarySupport:
        case RowKind::BentFace:
            return true;
        default:
            return false;
    }
}

std::vector<Point3> DrawnPoints(const LongitudinalLineEntry& line) {
    std::vector<Point3> points;
    for (const ListingRow& row : line.rows)
        if (IsDrawn(row.kind) && row.point) points.push_back(*row.point);
    return points;
}

std::vector<Point3> KeptPoints(const LongitudinalLineEntry& line) {
    std::vector<Point3> points;
    for (const ListingRow& row : line.rows)
        if (row.point) points.push_back(*row.point);
    return points;
}

std::optional<RowKind> ClassifyRow(std::string_view row) {
    // Skips the carriage-control column; a row of one character or none leaves an empty text that
    // none of the prefixes matches.
    std::string_view text = row.size() > 1 ? row.substr(1) : std::string_view();
    if (StartsWith(text, "CL")) {
        // A "CL" row is named by its point-name field, tested in order: a name holding both "PIER"
        // and "BRG" is a Pier.
        std::string name = listing::FieldText(row, listing::kPointName);
        if (NameHolds(name, "PIER")) return RowKind::Pier;
        if (NameHolds(name, "ABUT")) return RowKind::Abutment;
        if (NameHolds(name, "BRG")) return RowKind::Bearing;
        if (NameHolds(name, "DIA")) return RowKind::Diaphragm;
        if (NameHolds(name, "TEMP")) return RowKind::TemporarySupport;
        return RowKind::OtherCrossing;
    }
    if (StartsWith(text, "SP")) return RowKind::Splice;
    if (listing::IsFractionalPointRow(row)) return RowKind::FractionalPoint;
    if (StartsWith(text, "BF")) return RowKind::BentFace;
    if (StartsWith(text, "WW")) return RowKind::WingWall;
    if (StartsWith(text, "RET")) return RowKind::RetainingWall;
    for (std::string_view alignment : {"PT", "PC", "PS"})
        if (StartsWith(text, alignment)) return RowKind::AlignmentPoint;
    return std::nullopt;
}

RowPointRead ReadRowPoint(std::string_view row) {
    using State = listing::ListedNumber::State;
    RowPointRead read;
    bool blank = false;
    double values[3] = {};
    int i = 0;
    for (const listing::RowField* field : {&listing::kX, &listing::kY, &listing::kElevation}) {
        const listing::ListedNumber number = listing::ReadListedNumber(row, *field);
        // The first unreadable field ends the read without a point, but a blank field does not, so
        // with X blank and Y unreadable the row is refused for Y.
        if (number.state == State::Unreadable) {
            read.unreadable = field;
            return read;
        }
        blank = blank || number.state == State::Blank;
        values[i++] = number.value;
    }
    if (!blank) read.point = Point3{values[0], values[1], values[2]};
    return read;
}

std::string BentLineName(std::string_view row) { return listing::RowName(row); }

Point3 ExtendEndPoint(const Point3& end, const Point3& neighbour) {
    // End (10, 0, 5) with neighbour (0, 0, 5) gives (11, 0, 5).
    return {end.x + (end.x - neighbour.x) / 10.0, end.y + (end.y - neighbour.y) / 10.0,
            end.z + (end.z - neighbour.z) / 10.0};
}

bool NameHolds(std::string_view name, std::string_view part) {
    // The test is case-sensitive and looks anywhere in the name: "GIRDER" holds "GIR", "Girder"
    // does not.
    return name.find(part) != std::string_view::npos;
}

bool IsEdgeName(std::string_view name) {
    return NameHolds(name, "RO") || NameHolds(name, "LO") ||
           (NameHolds(name, "RIGHT") && NameHolds(name, "OUT")) ||
           (NameHolds(name, "LEFT") && NameHolds(name, "OUT"));
}

void ComputeExtents(BridgeFile& bridge) {
    Extents& e = bridge.extents;
    bool first = true;
    for (const LongitudinalLineEntry& line : bridge.lines) {
        for (const Point3& p : KeptPoints(line)) {
            // The first kept point seeds all four bounds; with no kept point the extents stay as
            // they were.
            if (first) {
                e = {p.x, p.y, p.x, p.y};
                first = false;
            }
            e.minX = std::min(e.minX, p.x);
            e.maxX = std::max(e.maxX, p.x);
            e.minY = std::min(e.minY, p.y);
            e.maxY = std::max(e.maxY, p.y);
        }
    }

    double width = std::fabs(e.maxX - e.minX);
    double height = std::fabs(e.maxY - e.minY);
    // A zero span (one point, or every point on one x or one y) becomes 1, so the scales below
    // never divide by zero.
    if (width == 0.0) width = 1.0;
    if (height == 0.0) height = 1.0;
    DisplayWindow& w = bridge.window;
    w.exchanged = height * kScreenAspect >= width;
    // The window's first axis lies along the screen's long side.
    double firstMin = e.minX, firstMax = e.maxX, secondMin = e.minY, secondMax = e.maxY;
    if (w.exchanged) {
        std::swap(width, height);
        std::swap(firstMin, secondMin);
        std::swap(firstMax, secondMax);
    }
    w.firstMin = firstMin;
    w.firstMax = firstMax;
    w.secondMin = secondMin;
    w.secondMax = secondMax;
    // Width 300 and height 100: 166.8 < 300, so the axes are not exchanged. The scale is 799 / 300
    // ≈ 2.663, and y is recentred to ±239.5 / 2.663 ≈ ±89.9, which keeps 300 : 179.9 at 799 : 479.
    if (height * kScreenAspect >= width) {
        double scale = kScreenHeightSpan / height;
        double centre = (firstMin + firstMax) / 2.0;
        w.firstMin = centre - kScreenHalfWidth / scale;
        w.firstMax = centre + kScreenHalfWidth / scale;
    } else {
        double scale = kScreenWidthSpan / width;
        double centre = (secondMin + secondMax) / 2.0;
        w.secondMin = centre - kScreenHalfHeight / scale;
        w.secondMax = centre + kScreenHalfHeight / scale;
    }

    // Cleared so that a second call does not add to the lines of the first.
    bridge.transverseLines.clear();
    for (const LongitudinalLineEntry& line : bridge.lines) {
        for (const ListingRow& row : line.rows) {
            if (!IsInTransverseLine(row.kind) || !row.point) continue;
            std::string name = BentLineName(row.text);
            // Rows are grouped by bent-line name across every line, so the points come in line
            // order, then row order; a transverse line's kind stays that of its first row.
            auto found = std::find_if(bridge.transverseLines.begin(), bridge.transverseLines.end(),
                                      [&](const TransverseLine& t) { return t.name == name; });
            if (found == bridge.transverseLines.end()) {
                bridge.transverseLines.push_back({name, row.kind, {}});
                found = std::prev(bridge.transverseLines.end());
            }
            found->points.push_back(*row.point);
        }
    }
}

}  // namespace quillon::converters::stick
