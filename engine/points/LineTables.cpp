#include "engine/points/LineTables.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <span>
#include <string_view>
#include <variant>

#include "engine/alignment/RoadwaySurface.hpp"
#include "engine/geometry/Tolerance.hpp"
#include "engine/points/Type4PointOffset.hpp"
#include "engine/run/ListedLength.hpp"
#include "engine/run/TextHelpers.hpp"
#include "fixedform/RecordWriter.hpp"

namespace quillon::engine {

namespace ff = quillon::fixedform;

namespace {

enum TitleText : size_t {
    kNameFirst = 0,
    kNameSecond = 1,
    kMarker = 2,
    kTypeFirst = 3,
    kTypeThird = 5,
    kOffsetFirst = 6,
    kOffsetSecond = 7,
    kShiftNumber = 8,
    kShiftWords = 9,
};

const std::string kContinued = "(CONT)    ";
const std::string kAtWords = "        AT";

constexpr long long kLargestLabelCount = 9999;  // I4
constexpr double kCountRound = 0.0004;          // a count is the integer part of v + 0.0004
constexpr double kLargestCount = 9999.0;

// LineTypeText, 30 characters.
std::string_view LineTypeText(GirderLineType type) {
    switch (type) {
        case GirderLineType::ParallelToControl:
            return "PARALLEL TO HORIZONTAL CONTROL";
        case GirderLineType::Segmented:
            return "SEGMENTED GIRD LINE           ";
        case GirderLineType::ParallelToLayout:
            return "     PARALLEL TO LAYOUT LINE  ";
        case GirderLineType::Flared:
            return "     FLARED GIRDER LINE       ";
        case GirderLineType::OffsetVariesWithSuper:
        case GirderLineType::OutOfRange:
            break;
    }
    return "VARIES WITH SUPER     NOMINAL ";
}

bool Metric(const RunState& state) { return state.variant == EngineVariant::Metric; }

void WriteTableHeading(ListingWriter& out) {
    out.WriteEmpty();
    out.Write(ff::Record()
                  .Text("  BENT LINE  :")
                  .Column(27)
                  .Text("INTERSECTION POINT")
                  .Column(61)
                  .Text(":    FROM LAYOUT LINE   :  BENT LINE")
                  .Column(111)
                  .Text(": GIRDER LINE   ROADWAY")
                  .str());
    out.Write(ff::Record()
                  .Text(" DESCRIPTION :")
                  .Column(61)
                  .Text(":   OFFSET     ORDINATE")
                  .Column(85)
                  .Text(": LENGTH FROM     SKEW    : LENGTH FROM   CROSS-")
                  .str());
    out.Write(ff::Record()
                  .Column(14)
                  .Text(":    STATION       OFFSET   ELEVATION")
                  .Column(61)
                  .Text(":      X          Y     :    Y-AXIS     D  M  S")
                  .Column(111)
                  .Text(":  REF LINE       SLOPE")
                  .str());
}

// Two empty lines, the title line and an empty line.
void WriteGroupTitle(ListingWriter& out, const std::string& first, const std::string& second) {
    out.WriteEmpty();
    out.WriteEmpty();
    out.Write(ff::Record()
                  .Column(6)
                  .Text(first)
                  .Text(second)
                  .Text("  LINE *        AT FINISHED GRADE")
                  .str());
    out.WriteEmpty();
}

void WriteTitleLine(ListingWriter& out, const LineTableState& tables) {
    const auto& t = tables.titleTexts;
    ff::Record record;
    record.Column(9).Text(t[kNameFirst]).Text(t[kNameSecond]);
    record.Column(31).Text(t[kMarker].substr(0, 6));
    record.Column(42);
    for (size_t k = kTypeFirst; k <= kOffsetSecond; ++k) record.Text(t[k]);
    record.Column(99).Text(t[kShiftNumber]).Text(t[kShiftWords]).Text(" FINISHED GRADE");
    out.WriteEmpty();
    out.Write(record.str());
}

void WriteTableHeader(ListingWriter& out) {
    out.WriteEmpty();
    out.Write(ff::Record()
                  .Text(" BENT LINE")
                  .Column(19)
                  .Text("STATION")
                  .Column(33)
                  .Text("OFFSET   ELEVATION  ELEV+DL")
                  .Column(68)
                  .Text("X")
                  .Column(79)
                  .Text("Y")
                  .Column(88)
                  .Text("BENT LNTH")
                  .Column(103)
                  .Text("SKEW")
                  .Column(113)
                  .Text("GIRDER LNTH   CRS-SLP")
                  .str());
    out.WriteEmpty();
}

// The type 4 offset texts (texts 7-10): the offset the line starts from and
// its shift normal to the deck.
void MakeType4TitleText(const RunState& state, LineTableState& tables, const GirderLine& line,
                        const Type4Values& v) {
    const Type4Placing placing = Type4PlacingOf(line, v);
    const std::string unit = line.terminalOffsetType == OffsetType::Type4Terminal ? "-U-"
                             : Metric(state)                                      ? "  m"
                                                                                  : " FT";
    const std::string text = ff::Record()
                                 .Text("OFFSET =")
                                 .F(ListedLength(state, placing.listedOffset), 9, 4)
                                 .Text(unit)
                                 .F(ListedLength(state, placing.line.normalShift), 8, 4)
                                 .Text(" NORMAL FROM")
                                 .str();
    for (size_t q = 0; q < 4; ++q) tables.titleTexts[kOffsetFirst + q] = text.substr(10 * q, 10);
}

// MakeBaseChordText: texts 6-10 of the current line.
void MakeBaseChordText(RunState& state, LineTableState& tables, const GirderLine& line,
                       const Type4Values& type4) {
    double x = line.elevationShift;
    if (!state.fatalFlag) {
        if (!tables.firstShiftSet) {
            tables.firstShift = x;
            tables.firstShiftSet = true;
        } else if (geometry::CompareWithTolerance(tables.firstShift, x, kShiftsDiffer) != 0) {
            state.auxOutputStatus = AuxOutputStatus::ShiftNotConstant;
        }
    }
    auto& t = tables.titleTexts;
    if (line.lineType == GirderLineType::OffsetVariesWithSuper) {
        MakeType4TitleText(state, tables, line, type4);
        return;
    }
    const bool metric = Metric(state);
    const int sign = geometry::CompareWithTolerance(x, 0.0, kNoShift);
    if (sign == 0) {
        t[kShiftNumber] = kBlankTen;
        t[kShiftWords] = kAtWords;
    } else {
        if (sign < 0) {
            t[kShiftWords] = metric ? "  mm BELOW" : "FEET BELOW";
            x = -x;
        }
        t[kShiftNumber] = metric ? ff::FormatF(ListedLength(state, x) * 1000.0, 9, 2) + " "
                                 : ff::FormatF(x, 9, 6) + " ";
    }
    if (line.lineType == GirderLineType::Segmented) {
        t[kTypeThird] = ff::FormatF(ListedLength(state, line.initialOffset), 10, 4);
        t[kOffsetFirst] = metric ? "  m  FROM " : " FT  FROM ";
        t[kOffsetSecond] = "BASE CHORD";
    }
}

// A row of a point table as it is filled: blank columns up to the row's
// end, and each value written into its field.
class RowChars {
public:
    explicit RowChars(const RunState& state) : state_(state) { row_.fill(' '); }

    std::span<char> Field(RowField f) {
        return std::span<char>(row_.data() + f.column - 1, static_cast<size_t>(f.width));
    }
    // A text left-justified in its field, cut to the field's width.
    void Text(RowField f, std::string_view t) {
        const std::span<char> to = Field(f);
        std::copy_n(t.data(), std::min(t.size(), to.size()), to.data());
    }
    // A length as listed.
    void Length(RowField f, double feet) {
        ff::WriteF(Field(f), ListedLength(state_, feet), longitudinal_row::kDecimals);
    }
    // The station text's first characters: its first text and the start of
    // its second.
    void Station(RowField f, const Stationing& stationing, double station) {
        std::array<char, 20> text;
        WriteStationText(state_, stationing, station, text);
        Text(f, std::string_view(text.data(), text.size()));
    }
    // The angle text's first characters, as the station's.
    void Angle(RowField f, double radians) {
        const TextPair angle = MakeAngleText(radians);
        const std::span<char> to = Field(f);
        const std::string_view first = std::string_view(angle.first).substr(0, 10);
        std::copy(first.begin(), first.end(), to.begin());
        const std::string_view second = std::string_view(angle.second).substr(0, to.size() - 10);
        std::copy(second.begin(), second.end(), to.begin() + 10);
    }
    ff::Record Record() const {
        ff::Record record;
        record.Text(std::string_view(row_.data(), row_.size()));
        return record;
    }

private:
    const RunState& state_;
    std::array<char, longitudinal_row::kRowLength> row_;
};

}  // namespace

void WriteBentLineTableHeading(ListingWriter& out, LineTableState& tables, int rowsPerGroup) {
    out.WritePageHeading(-1, 8);
    WriteTableHeading(out);
    WriteGroupTitle(out, "* HORIZONT", "AL CONTROL");
    auto& t = tables.titleTexts;
    t.fill(kBlankTen);
    t[kNameFirst] = "* HORIZONT";
    t[kNameSecond] = "AL CONTROL";
    t[kMarker] = kContinued;
    t[kShiftWords] = kAtWords;
    tables.groupsPerPage = std::max(1, (out.PageLength() - 4) / (rowsPerGroup + 4));
    tables.groupCountdown = tables.groupsPerPage;
    tables.firstShiftSet = false;
}

void WriteBentLineGroupTitle(ListingWriter& out, LineTableState& tables, BentLineGroup group) {
    std::string first, second;
    switch (group) {
        case BentLineGroup::LayoutLine:
            first = kBlankTen;
            second = "  * LAYOUT";
            break;
        case BentLineGroup::BackTangent:
            first = "     * BAC";
            second = "K  TANGENT";
            break;
        case BentLineGroup::AheadTangent:
            first = "    * AHEA";
            second = "D  TANGENT";
            break;
    }
    if (--tables.groupCountdown <= 0) {
        tables.groupCountdown = tables.groupsPerPage;
        out.WritePageHeading(-1, 4);
        WriteTableHeading(out);
    }
    WriteGroupTitle(out, first, second);
}

void WriteContinuationTitle(ListingWriter& out, const LineTableState& tables) {
    out.WritePageHeading(-1, 5);
    WriteTitleLine(out, tables);
    WriteTableHeader(out);
}

void WriteLongitudinalTitle(EngineRun& run, LineTableState& tables, const GirderLine& line,
                            const Type4Values& type4) {
    auto& t = tables.titleTexts;
    t[kNameFirst] = ff::PadRight(line.description[0], 10);
    t[kNameSecond] = ff::PadRight(line.description[1], 10);
    t[kMarker] = kBlankTen;
    const std::string_view typeText = LineTypeText(line.lineType);
    for (size_t q = 0; q < 3; ++q) t[kTypeFirst + q] = std::string(typeText.substr(10 * q, 10));
    t[kOffsetFirst] = t[kOffsetSecond] = kBlankTen;
    t[kShiftWords] = Metric(run.state) ? "  mm ABOVE" : "FEET ABOVE";
    MakeBaseChordText(run.state, tables, line, type4);
    ListingWriter& out = run.listing;
    out.WritePageHeading(-1, 5);
    WriteTitleLine(out, tables);
    WriteTableHeader(out);
    t[kMarker] = kContinued;
}

void WritePointLabel(std::span<char, 10> label, char letter, long long number) {
    // "    ", then the letter, "-" and the I4 count with their blanks
    // squeezed out, in 6 columns.
    char count[4];
    const long long magnitude = number < -kLargestLabelCount ? kLargestLabelCount + 1
                                : number < 0                 ? -number
                                                             : number;
    ff::WriteI(count, magnitude);
    ff::WriteA(label, "");
    size_t at = 4;
    for (char c : {letter, '-', count[0], count[1], count[2], count[3]})
        if (c != ' ') label[at++] = c;
}

std::string FractionalPointsText(const RunState& state, const BentLine& bent) {
    if (bent.designation.selection.kind == SelectionKind::NoGirderLine) return "  ( * )   ";
    // A bent line for some girder lines only shows its points in parentheses.
    const bool selected = bent.designation.selection.kind != SelectionKind::AllGirderLines;
    std::string text = selected ? "  (   )   " : std::string(10, ' ');
    const double v = bent.designation.fractionalPoints;
    switch (bent.designation.fractionalPointKind) {
        case FractionalPointKind::Single:
            ReplaceCharacterAt(text, 4, ' ', '1');
            return text;
        case FractionalPointKind::EqualParts: {
            const double whole = std::floor(v + kCountRound);
            text = (whole <= kLargestCount ? ff::FormatI(static_cast<long long>(whole), 4)
                                           : std::string(4, '*')) +
                   std::string(6, ' ');
            break;
        }
        case FractionalPointKind::SpacingFromBent:
        case FractionalPointKind::SpacingFromNextBent: {
            const double sign =
                bent.designation.fractionalPointKind == FractionalPointKind::SpacingFromBent ? 1.0
                                                                                             : -1.0;
            const double spacing = ListedLength(state, sign * v);
            text = ff::FormatF(spacing, 9, 4) + " ";
            break;
        }
        default:
            return text;
    }
    if (selected) {
        ReplaceCharacterAt(text, 10, ' ', ')');
        ReplaceCharacterAt(text, 1, ' ', '(');
    }
    return text;
}

ff::Record BentLineRow(const RunState& state, const Stationing& stationing, const BentLine& bent,
                       const BentLineRowValues& row) {
    namespace c = bent_line_row;
    RowChars chars(state);
    chars.Text(c::kDescription, bent.designation.description);
    chars.Station(c::kStation, stationing, row.station);
    chars.Length(c::kOffset, 0.0);  // the crossing lies on the control
    const SurfaceTexts surface = ListedSurfaceTexts(state, row.surface, 0.0);
    chars.Text(c::kElevation, surface.elevation);
    chars.Text(c::kFractionalPoints, FractionalPointsText(state, bent));
    chars.Length(c::kX, row.planePoint.real());
    chars.Length(c::kY, row.planePoint.imag());
    chars.Length(c::kBentLength, row.bentLength);
    chars.Angle(c::kSkew, bent.skewUsed);
    chars.Length(c::kGirderLength, row.girderLength);
    chars.Text(c::kCrossSlope, surface.crossSlope);
    return chars.Record();
}

ff::Record LongitudinalRow(const RunState& state, const Stationing& stationing,
                           const LinePoint& point) {
    namespace c = longitudinal_row;
    std::array<char, c::kRowLength> row;
    row.fill(' ');
    auto field = [&row](RowField f) {
        return std::span<char>(row.data() + f.column - 1, static_cast<size_t>(f.width));
    };
    // A text left-justified in its field, cut to the field's width.
    auto text = [&field](RowField f, std::string_view t) {
        const std::span<char> to = field(f);
        std::copy_n(t.data(), std::min(t.size(), to.size()), to.data());
    };
    auto length = [&](RowField f, double feet) {
        ff::WriteF(field(f), ListedLength(state, feet), c::kDecimals);
    };
    if (const PointLabel* label = std::get_if<PointLabel>(&point.name))
        WritePointLabel(field(c::kName).first<c::kName.width>(), label->letter, label->number);
    else
        text(c::kName, std::get<std::string>(point.name));
    std::array<char, 20> station;
    WriteStationText(state, stationing, point.station, station);
    text(c::kStation, std::string_view(station.data(), station.size()));
    length(c::kOffset, point.offset);
    WriteListedSurface(state, point.surface, point.elevationShift,
                       field(c::kElevation).first<c::kElevation.width>(),
                       field(c::kCrossSlope).first<c::kCrossSlope.width>());
    if (point.elevationWithDeadLoad) {
        // Characters 3-10 of F10.4.
        char elevation[10];
        ff::WriteF(elevation, ListedLength(state, *point.elevationWithDeadLoad), c::kDecimals);
        text(c::kElevPlusDl, std::string_view(elevation + 2, sizeof elevation - 2));
    }
    length(c::kX, point.planePoint.real());
    length(c::kY, point.planePoint.imag());
    if (point.bentLength) length(c::kBentLength, *point.bentLength);
    if (point.skew) {
        // The angle's 13 characters: its first text and the start of its second.
        const TextPair skew = MakeAngleText(*point.skew);
        const std::span<char> to = field(c::kSkew);
        const std::string_view first = std::string_view(skew.first).substr(0, 10);
        std::copy(first.begin(), first.end(), to.begin());
        const std::string_view second = std::string_view(skew.second).substr(0, to.size() - 10);
        std::copy(second.begin(), second.end(), to.begin() + 10);
    }
    length(c::kGirderLength, point.girderLength);
    ff::Record record;
    record.Text(std::string_view(row.data(), row.size()));
    return record;
}

}  // namespace quillon::engine
