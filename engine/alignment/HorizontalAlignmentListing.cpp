/*
 * Builds the text of the HORIZONTAL ALIGNMENT DATA section and writes it to run.listing.
 * CurveLines turns a computed curve into its point lines. CurveLineRecord formats one of those
 * lines: it ends after the length on tangent points and after the angle on spiral points, and only
 * the PI line adds direction, degree of curve and radius. Each Write function first asks
 * WritePageHeading for room for the lines it then writes, so the counts it passes have to match
 * those lines.
 */
#include "engine/alignment/HorizontalAlignmentListing.hpp"

#include <cmath>

#include "engine/alignment/ElevationListing.hpp"
#include "engine/run/StationText.hpp"
#include "fixedform/RecordWriter.hpp"

namespace quillon::engine {

namespace ff = quillon::fixedform;

namespace {

// The stations either side of the equation are this far (feet) from it.
constexpr double kEquationSide = 0.0000001;

// The first `count` characters of a station or angle text pair.
std::string Leading(const TextPair& texts, size_t count) {
    // Joining the pair before cutting keeps the cut right when it falls inside the second text; a
    // count past the joined length returns the whole text.
    return (texts.first + texts.second).substr(0, count);
}

}  // namespace

std::vector<CurveLine> CurveLines(const geometry::HorizontalAlignment& h) {
    // With neither spiral the lines are PC, PI, PT; with both they are TS, SC, PI, CS, ST; so a
    // curve lists 3 lines plus one per spiral.
    const bool inSpiral = h.ls1 > kNoSpiralLength;
    const bool outSpiral = h.ls2 > kNoSpiralLength;
    std::vector<CurveLine> lines;
    using K = CurveLineKind;
    if (inSpiral) {
        lines.push_back({K::Tangent, " TS", 0.0, "T", h.t1, 0.0});
        lines.push_back({K::Spiral, " SC", h.ls1, "Ls", h.ls1, h.theta1});
    } else {
        // Without an entering spiral the TS and SC share one line at station ls1, labelled "TSC"
        // when only the leaving spiral exists.
        lines.push_back({K::Tangent, outSpiral ? "TSC" : " PC", h.ls1, "T", h.t1, 0.0});
    }
    lines.push_back({K::PI, " PI", h.t1, "Lc", h.lc, h.delta});
    if (outSpiral) {
        lines.push_back({K::Spiral, " CS", h.csDistance, "Ls", h.ls2, h.theta2});
        lines.push_back({K::Tangent, " ST", h.length, "T", h.t2, 0.0});
    } else {
        // The CS and ST share a line in the same way, labelled "CST" when only the entering spiral
        // exists.
        lines.push_back({K::Tangent, inSpiral ? "CST" : " PT", h.csDistance, "T", h.t2, 0.0});
    }
    return lines;
}

std::string CurveLineRecord(const RunState& state, const Stationing& stationing,
                            const geometry::HorizontalAlignment& h, const CurveLine& line) {
    const TextPair station = MakeStationTextAllEquations(state, stationing, line.station);
    ff::Record record;
    record.Column(7)
        .Text(ff::PadRight(line.pointLabel, 5))
        .Text(station.first)
        .Text(station.second)
        .Text(ff::PadRight(line.lengthLabel, 2))
        .F(ListedLength(state, line.length), 12, 4);
    // Tangent points carry no angle, so their record ends after the length.
    if (line.kind == CurveLineKind::Tangent) return record.str();

    // The angle prints without its sign; the side of the curve shows only on the PI line, "RT" for
    // a positive h.f and "LT" otherwise.
    const TextPair angle = MakeAngleText(std::fabs(line.angle));
    record.Column(54)
        .Text(line.kind == CurveLineKind::PI ? "DELTA" : "   SA")
        .Text(Leading(angle, 14));
    if (line.kind == CurveLineKind::Spiral) return record.str();

    record.Text(ff::PadRight(h.f > 0.0 ? "RT" : "LT", 10));
    // Only the English build lists "Dc" and the degree of curve, which is why RADIUS starts 22
    // columns further right there.
    if (!ListsMetres(state.variant)) {
        const TextPair degree = MakeAngleText(std::fabs(h.degree));
        record.Text("Dc").Text(degree.first).Text(degree.second);
    }
    record.Text("RADIUS").F(ListedLength(state, std::fabs(h.radius)), 14, 6);
    return record.str();
}

void WriteHorizontalHeading(EngineRun& run, int linesAfter) {
    // The 4 counts the heading's own lines (two blanks, the title, one blank), kept together with
    // the linesAfter lines.
    run.listing.WritePageHeading(4 + linesAfter, 4);
    run.listing.WriteEmpty();
    run.listing.WriteEmpty();
    run.listing.Write(" HORIZONTAL ALIGNMENT DATA");
    run.listing.WriteEmpty();
}

void WriteCurveLine(EngineRun& run, const Stationing& stationing,
                    const geometry::HorizontalAlignment& h, const CurveLine& line) {
    run.listing.WritePageHeading(1, 1);
    run.listing.Write(CurveLineRecord(run.state, stationing, h, line));
}

void WriteTangentLines(EngineRun& run, bool assumed) {
    // The count matches the lines written below: a blank and the title, plus the ASSUMED line when
    // assumed is set.
    const int lines = assumed ? 3 : 2;
    run.listing.WritePageHeading(lines, lines);
    run.listing.WriteEmpty();
    run.listing.Write(ff::Record().Column(8).Text("HORIZONTAL TANGENT").str());
    if (assumed)
        run.listing.Write(ff::Record().Column(8).Text("ASSUMED FOR FURTHER PROCESSING").str());
}

void WriteStationEquationLine(EngineRun& run, const Stationing& stationing,
                              const geometry::HorizontalAlignment& h) {
    const double back = h.equation.back;
    // Stepping kEquationSide either side of the internal back station puts the first text on the
    // back stationing and the second on the ahead stationing of the same point.
    const std::string before = StationColumnText(run.state, stationing, back - kEquationSide, 4);
    const std::string after = StationColumnText(run.state, stationing, back + kEquationSide, 4);
    run.listing.WritePageHeading(3, 3);
    run.listing.WriteEmpty();
    run.listing.Write(ff::Record()
                          .Column(8)
                          .Text("STATION EQUATION:")
                          .Column(33)
                          .Text(before)
                          .Text("BACK   =    ")
                          .Text(after)
                          .Text("AHEAD")
                          .str());
    run.listing.WriteEmpty();
}

void WriteProfileOffsetLine(EngineRun& run, double profOffset) {
    // metric picks the unit word, and "m   " is padded to the four characters of "FEET";
    // ListedLength gives the matching value.
    const bool metric = ListsMetres(run.state.variant);
    run.listing.WritePageHeading(3, 3);
    run.listing.WriteEmpty();
    run.listing.WriteEmpty();
    run.listing.Write(ff::Record()
                          .Text(" OFFSET HORIZ CONTROL TO PROFILE CONTROL LINE =")
                          .G(ListedLength(run.state, profOffset), 14, 6)
                          .Text(metric ? "m   " : "FEET")
                          .str());
}

void WriteFatalCardBox(EngineRun& run, int cardType, int titleBlanks, const std::string& message,
                       int messageBlanks) {
    const std::string title =
        ff::Record().Text("FATAL ERROR --").I(cardType, 3, 2).Text(" CARD").str();
    // Each box line starts at kBoxTextColumn plus its own blank count, so the title and the
    // message are indented separately.
    WriteMessageBox(
        run, {{kBoxTextColumn + titleBlanks, title}, {kBoxTextColumn + messageBlanks, message}});
}

void WriteFieldFailureBox(EngineRun& run, int cardType, int titleBlanks,
                          const FieldFailure& failure) {
    const std::string message = FieldFailureText(failure);
    // Only the message indent is derived, from the message text itself, to centre it; the title
    // keeps the caller's titleBlanks.
    WriteFatalCardBox(run, cardType, titleBlanks, message, CentredBoxBlanks(message));
}

}  // namespace quillon::engine
