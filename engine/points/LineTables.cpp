/*
 * Writes a line set's two kinds of table to the listing: the BentLineIntersectionTable's heading,
 * group titles and rows, and each girder line's title, header and rows. LineTableState carries the
 * ten title texts and the page counts between calls. WriteBentLineTableHeading and
 * WriteLongitudinalTitle fill the texts, and WriteContinuationTitle reprints them after a page
 * break. The group countdown decides when a further group needs a new page. Each row is built as
 * 133 blank characters with every value written into its 1-based field, then wrapped in one
 * fixed-form record.
 */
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
#include "listing/LineTableLayout.hpp"

namespace quillon::engine {

namespace ff = quillon::fixedform;

namespace {

// Indices into LineTableState::titleTexts. kTypeThird is 5, so the three line-type texts take 3 to
// 5, and WriteTitleLine writes every text from kTypeFirst to kOffsetSecond in a row from the
// line-type column.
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

// Padded to ten characters so the marker fills a title-text slot like the others; WriteTitleLine
// cuts it back to the marker's own width.
const std::string kContinued = ff::PadRight(listing::line_title::kContinued.text, 10);
// The shift words for a line with no elevation shift, ten characters like every title text.
const std::string kAtWords = "        AT";

constexpr long long kLargestLabelCount = 9999;  // I4
constexpr double kCountRound = 0.0004;          // a count is the integer part of v + 0.0004
// A count above this does not fit I4, and FractionalPointsText prints four asterisks instead.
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
        // Both kinds leave the switch and take the varies-with-super text below.
        case GirderLineType::OffsetVariesWithSuper:
        case GirderLineType::OutOfRange:
            break;
    }
    return "VARIES WITH SUPER     NOMINAL ";
}

// A record of texts at their columns.
template <size_t n>
std::string PlacedRecord(const std::array<listing::PlacedText, n>& texts) {
    ff::Record record;
    for (const listing::PlacedText& placed : texts) record.Column(placed.first).Text(placed.text);
    return record.str();
}

void WriteTableHeading(ListingWriter& out) {
    namespace h = listing::bent_line_heading;
    out.WriteEmpty();
    out.Write(PlacedRecord(h::kFirstLine));
    out.Write(PlacedRecord(h::kSecondLine));
    out.Write(PlacedRecord(h::kThirdLine));
}

// Two empty lines, the title line and an empty line.
void WriteGroupTitle(ListingWriter& out, const std::array<std::string_view, 2>& name) {
    namespace g = listing::group_title;
    out.WriteEmpty();
    out.WriteEmpty();
    // The name's two halves run on from the name column, and the fixed tail goes at its own
    // column.
    out.Write(ff::Record()
                  .Column(g::kNameColumn)
                  .Text(name[0])
                  .Text(name[1])
                  .Column(g::kTail.first)
                  .Text(g::kTail.text)
                  .str());
    out.WriteEmpty();
}

void WriteTitleLine(ListingWriter& out, const LineTableState& tables) {
    namespace lt = listing::line_title;
    const auto& t = tables.titleTexts;
    ff::Record record;
    record.Column(lt::kNameColumn).Text(t[kNameFirst]).Text(t[kNameSecond]);
    // The marker slot holds ten characters but only the marker's width is written, so the columns
    // after it are left to the next field.
    record.Column(lt::kContinued.first).Text(t[kMarker].substr(0, lt::kContinued.text.size()));
    record.Column(lt::kLineTypeColumn);
    for (size_t k = kTypeFirst; k <= kOffsetSecond; ++k) record.Text(t[k]);
    record.Column(lt::kShiftColumn).Text(t[kShiftNumber]).Text(t[kShiftWords]);
    record.Column(lt::kFinishedGrade.first).Text(lt::kFinishedGrade.text);
    for (int line = 1; line < lt::kAfterHeadingLine; ++line) out.WriteEmpty();
    out.Write(record.str());
}

void WriteTableHeader(ListingWriter& out) {
    namespace h = listing::longitudinal_header;
    for (int line = 1; line < h::kAfterTitle; ++line) out.WriteEmpty();
    out.Write(h::kHeader);
    out.WriteEmpty();
}

// The type 4 offset texts (texts 7-10): the offset the line starts from and
// its shift normal to the deck.
void MakeType4TitleText(const RunState& state, LineTableState& tables, const GirderLine& line,
                        const Type4Values& v) {
    const Type4Placing placing = Type4PlacingOf(line, v);
    // A terminal type 4 offset lists "-U-" in either variant; otherwise the metric variant lists "
    // m" and the other " FT".
    const std::string unit = line.terminalOffsetType == OffsetType::Type4Terminal ? "-U-"
                             : ListsMetres(state.variant)                         ? "  m"
                                                                                  : " FT";
    // The pieces total 8 + 9 + 3 + 8 + 12 = 40 characters: exactly the four ten-character texts
    // from kOffsetFirst. These cover both offset texts and both shift texts.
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
    // The shift check runs only while the fatal flag is clear, and it runs before the type 4
    // return, so type 4 lines are checked too. The first line titled since
    // WriteBentLineTableHeading cleared firstShiftSet stores its shift. Any later line that
    // differs from it by kShiftsDiffer or more marks the shift as not constant.
    if (!state.fatalFlag) {
        if (!tables.firstShiftSet) {
            tables.firstShift = x;
            tables.firstShiftSet = true;
        } else if (geometry::CompareWithTolerance(tables.firstShift, x, kShiftsDiffer) != 0) {
            state.auxOutputStatus = AuxOutputStatus::ShiftNotConstant;
        }
    }
    auto& t = tables.titleTexts;
    // A type 4 line's offset text replaces the shift texts, so nothing below applies to it.
    if (line.lineType == GirderLineType::OffsetVariesWithSuper) {
        MakeType4TitleText(state, tables, line, type4);
        return;
    }
    const bool metric = ListsMetres(state.variant);
    // A shift within kNoShift of zero counts as none: 0.000005 ft gives sign 0 and prints a blank
    // number with the AT words.
    const int sign = geometry::CompareWithTolerance(x, 0.0, kNoShift);
    if (sign == 0) {
        t[kShiftNumber] = kBlankTen;
        t[kShiftWords] = kAtWords;
    } else {
        // A negative shift prints its magnitude with the BELOW words; a positive one keeps the
        // ABOVE words that WriteLongitudinalTitle set.
        if (sign < 0) {
            t[kShiftWords] = metric ? "  mm BELOW" : "FEET BELOW";
            x = -x;
        }
        // Metric shifts are listed in millimetres, the listed metres times 1000 as F9.2; feet keep
        // six decimals. Either way a blank follows to make ten characters.
        t[kShiftNumber] = metric ? ff::FormatF(ListedLength(state, x) * 1000.0, 9, 2) + " "
                                 : ff::FormatF(x, 9, 6) + " ";
    }
    // A segmented line's third type text, the blank tail of its 30-character type text, becomes
    // its initial offset, and the offset texts say it is measured from the base chord.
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
    // Every row starts as kRowLength blanks, so a value left unwritten stays blank.
    explicit RowChars(const RunState& state) : state_(state) { row_.fill(' '); }

    std::span<char> Field(RowField f) {
        // RowField columns count from 1, so column c is index c - 1: kOffset {28, 11} covers
        // indices 27 to 37.
        return std::span<char>(row_.data() + f.first - 1, static_cast<size_t>(f.width));
    }
    // A text left-justified in its field, cut to the field's width.
    void Text(RowField f, std::string_view t) {
        const std::span<char> to = Field(f);
        // A text longer than the field is cut; a shorter one leaves the rest of the field blank.
        std::copy_n(t.data(), std::min(t.size(), to.size()), to.data());
    }
    // A length as listed.
    void Length(RowField f, double feet) {
        ff::WriteF(Field(f), ListedLength(state_, feet), listing::kRowDecimals);
    }
    // The station text's first characters: its first text and the start of
    // its second.
    void Station(RowField f, const Stationing& stationing, double station) {
        std::array<char, 20> text;
        // The station text is 20 characters, and Text keeps only as many as the field holds, 13
        // for the station fields.
        WriteStationText(state_, stationing, station, text);
        Text(f, std::string_view(text.data(), text.size()));
    }
    // The angle text's first characters, as the station's.
    void Angle(RowField f, double radians) {
        // The first ten characters come from the angle's first text and the rest of the field from
        // its second; for the 13-column skew field that is three characters of the second.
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
    std::array<char, listing::kRowLength> row_;
};

}  // namespace

void WriteBentLineTableHeading(ListingWriter& out, LineTableState& tables, int rowsPerGroup) {
    out.WritePageHeading(-1, 8);
    WriteTableHeading(out);
    const auto& control = listing::group_title::kHorizontalControl;
    WriteGroupTitle(out, control);
    auto& t = tables.titleTexts;
    // Every title text is reset to blanks before the control's name goes in, so nothing of an
    // earlier line set's last girder line carries over. The marker is already the continuation
    // marker, so any continuation title written for this group shows it.
    t.fill(kBlankTen);
    t[kNameFirst] = control[0];
    t[kNameSecond] = control[1];
    t[kMarker] = kContinued;
    t[kShiftWords] = kAtWords;
    // A group takes its rows plus the four lines of its title, and the page loses four lines to
    // the heading. A 60-line page with 10 rows per group gives 56 / 14 = 4 groups. The max keeps
    // the count at 1 when one group is longer than a page.
    tables.groupsPerPage = std::max(1, (out.PageLength() - 4) / (rowsPerGroup + 4));
    tables.groupCountdown = tables.groupsPerPage;
    // Clearing this makes the shift check start again with the line set's first girder line.
    tables.firstShiftSet = false;
}

void WriteBentLineGroupTitle(ListingWriter& out, LineTableState& tables, BentLineGroup group) {
    namespace g = listing::group_title;
    const std::array<std::string_view, 2>& name =
        group == BentLineGroup::LayoutLine    ? g::kLayoutLine
        : group == BentLineGroup::BackTangent ? g::kBackTangent
                                              : g::kAheadTangent;
    // Decrementing before the test counts the control group already on the page. With 4 groups per
    // page, the control group and three further groups share the first page. The fourth further
    // group opens a new page with the table heading, and the count restarts at 4 with that group.
    if (--tables.groupCountdown <= 0) {
        tables.groupCountdown = tables.groupsPerPage;
        out.WritePageHeading(-1, 4);
        WriteTableHeading(out);
    }
    WriteGroupTitle(out, name);
}

void WriteContinuationTitle(ListingWriter& out, const LineTableState& tables) {
    out.WritePageHeading(-1, 5);
    WriteTitleLine(out, tables);
    WriteTableHeader(out);
}

void WriteLongitudinalTitle(EngineRun& run, LineTableState& tables, const GirderLine& line,
                            const Type4Values& type4) {
    auto& t = tables.titleTexts;
    // Each description half is padded to ten characters so the name keeps its width in the title.
    t[kNameFirst] = ff::PadRight(line.description[0], 10);
    t[kNameSecond] = ff::PadRight(line.description[1], 10);
    t[kMarker] = kBlankTen;
    const std::string_view typeText = LineTypeText(line.lineType);
    // The 30-character type text is cut into title texts 3 to 5.
    for (size_t q = 0; q < 3; ++q) t[kTypeFirst + q] = std::string(typeText.substr(10 * q, 10));
    t[kOffsetFirst] = t[kOffsetSecond] = kBlankTen;
    // ABOVE is only the default: MakeBaseChordText swaps in BELOW for a negative shift or AT for
    // none, and a type 4 line overwrites both shift texts.
    t[kShiftWords] = ListsMetres(run.state.variant) ? "  mm ABOVE" : "FEET ABOVE";
    MakeBaseChordText(run.state, tables, line, type4);
    ListingWriter& out = run.listing;
    out.WritePageHeading(-1, 5);
    WriteTitleLine(out, tables);
    WriteTableHeader(out);
    // The marker is set after the title is written, so only the line's first title lacks it and
    // each continuation title of the line shows it.
    t[kMarker] = kContinued;
}

void WritePointLabel(std::span<char, 10> label, char letter, long long number) {
    // The indent, then the letter, "-" and the I4 count with their blanks
    // squeezed out, in 6 columns.
    char count[4];
    // A negative number lists its magnitude, and one below -9999 becomes 10000, which I4 cannot
    // hold.
    const long long magnitude = number < -kLargestLabelCount ? kLargestLabelCount + 1
                                : number < 0                 ? -number
                                                             : number;
    ff::WriteI(count, magnitude);
    // Writing an empty text blanks all ten characters first, so the columns after the squeezed
    // label stay blank.
    ff::WriteA(label, "");
    namespace pl = listing::point_label;
    size_t at = pl::kIndent;
    // The blanks of the right-justified count are dropped: 12, written "  12", gives "E-12" from
    // kIndent on.
    for (char c : {letter, pl::kSeparator, count[0], count[1], count[2], count[3]})
        if (c != ' ') label[at++] = c;
}

std::string FractionalPointsText(const RunState& state, const BentLine& bent) {
    // A bent line that no girder line crosses gets the asterisk text whatever its point kind.
    if (bent.designation.selection.kind == SelectionKind::NoGirderLine) return "  ( * )   ";
    // A bent line for some girder lines only shows its points in parentheses.
    const bool selected = bent.designation.selection.kind != SelectionKind::AllGirderLines;
    // A bent line for selected girder lines starts from the parenthesised blank text; others start
    // from ten blanks.
    std::string text = selected ? "  (   )   " : std::string(10, ' ');
    const double v = bent.designation.fractionalPoints;
    switch (bent.designation.fractionalPointKind) {
        case FractionalPointKind::Single:
            // A single point returns at once with the 1 placed into the starting text, inside the
            // parentheses when the line is selected.
            ReplaceCharacterAt(text, 4, ' ', '1');
            return text;
        case FractionalPointKind::EqualParts: {
            // kCountRound makes a value stored just under a whole number count it: 2.9997 gives 3.
            // A count over 9999 prints four asterisks in its I4 field.
            const double whole = std::floor(v + kCountRound);
            text = (whole <= kLargestCount ? ff::FormatI(static_cast<long long>(whole), 4)
                                           : std::string(4, '*')) +
                   std::string(6, ' ');
            break;
        }
        case FractionalPointKind::SpacingFromBent:
        case FractionalPointKind::SpacingFromNextBent: {
            // A spacing measured from the next bent line is listed negative. F9.4 and a blank keep
            // the text at ten characters.
            const double sign =
                bent.designation.fractionalPointKind == FractionalPointKind::SpacingFromBent ? 1.0
                                                                                             : -1.0;
            const double spacing = ListedLength(state, sign * v);
            text = ff::FormatF(spacing, 9, 4) + " ";
            break;
        }
        // Any other kind keeps the blank or parenthesised starting text unchanged.
        default:
            return text;
    }
    // The rebuilt text has lost the parentheses, so a selected line gets them back at its first
    // and tenth positions.
    if (selected) {
        ReplaceCharacterAt(text, 10, ' ', ')');
        ReplaceCharacterAt(text, 1, ' ', '(');
    }
    return text;
}

ff::Record BentLineRow(const RunState& state, const Stationing& stationing, const BentLine& bent,
                       const BentLineRowValues& row) {
    namespace c = listing::bent_line_row;
    RowChars chars(state);
    chars.Text(c::kDescription, bent.designation.description);
    chars.Station(c::kStation, stationing, row.station);
    chars.Length(c::kOffset, 0.0);  // the crossing lies on the control
    // The surface texts are taken with a zero shift, so this row lists the unshifted finished
    // grade.
    const SurfaceTexts surface = ListedSurfaceTexts(state, row.surface, 0.0);
    chars.Text(c::kElevation, surface.elevation);
    chars.Text(c::kFractionalPoints, FractionalPointsText(state, bent));
    chars.Length(c::kX, row.planePoint.real());
    chars.Length(c::kY, row.planePoint.imag());
    chars.Length(c::kBentLength, row.bentLength);
    // The skew comes from the bent line's skew used, not from the row's values.
    chars.Angle(c::kSkew, bent.skewUsed);
    chars.Length(c::kGirderLength, row.girderLength);
    chars.Text(c::kCrossSlope, surface.crossSlope);
    return chars.Record();
}

ff::Record LongitudinalRow(const RunState& state, const Stationing& stationing,
                           const LinePoint& point) {
    namespace c = listing::longitudinal_row;
    // The same field rules as RowChars, written here as lambdas over a local row.
    std::array<char, listing::kRowLength> row;
    row.fill(' ');
    auto field = [&row](RowField f) {
        return std::span<char>(row.data() + f.first - 1, static_cast<size_t>(f.width));
    };
    // A text left-justified in its field, cut to the field's width.
    auto text = [&field](RowField f, std::string_view t) {
        const std::span<char> to = field(f);
        std::copy_n(t.data(), std::min(t.size(), to.size()), to.data());
    };
    auto length = [&](RowField f, double feet) {
        ff::WriteF(field(f), ListedLength(state, feet), listing::kRowDecimals);
    };
    // A labelled point gets its squeezed label in the name field. Any other point's name must hold
    // a string, since std::get throws otherwise.
    if (const PointLabel* label = std::get_if<PointLabel>(&point.name))
        WritePointLabel(field(c::kName).first<c::kName.width>(), label->letter, label->number);
    else
        text(c::kName, std::get<std::string>(point.name));
    std::array<char, 20> station;
    WriteStationText(state, stationing, point.station, station);
    text(c::kStation, std::string_view(station.data(), station.size()));
    length(c::kOffset, point.offset);
    // The surface goes straight into the elevation and cross-slope fields with the point's own
    // elevation shift.
    WriteListedSurface(state, point.surface, point.elevationShift,
                       field(c::kElevation).first<c::kElevation.width>(),
                       field(c::kCrossSlope).first<c::kCrossSlope.width>());
    if (point.elevationWithDeadLoad) {
        // Characters 3-10 of F10.4.
        char elevation[10];
        // F10.4 of 12.3456 is "   12.3456", so the eight-column field receives " 12.3456".
        ff::WriteF(elevation, ListedLength(state, *point.elevationWithDeadLoad),
                   listing::kRowDecimals);
        text(c::kElevPlusDl, std::string_view(elevation + 2, sizeof elevation - 2));
    }
    // The girder length, X and Y are written for every point; the bent length and skew only when
    // the point has them.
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
