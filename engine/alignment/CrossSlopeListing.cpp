// The TABLE OF ROADWAY CROSS-SLOPES with its pivot line, and the PARABOLIC
// CROWN DATA.
#include <cmath>
#include <string>

#include "engine/alignment/CrossSlopeTable.hpp"
#include "engine/alignment/ElevationListing.hpp"
#include "fixedform/RecordWriter.hpp"

namespace quillon::engine {

namespace ff = quillon::fixedform;

namespace {

// Transition curves shorter than this are too short for the alignment (feet;
// 19.8 held in single precision, a hair below it, so that a curve of 19.8
// feet is long enough).
constexpr double kShortCurve = 19.799999237060547;
// Slopes that differ by more than this differ from the slopes on tangent.
constexpr double kChangedSlope = 0.0000001;
// A limit moves to the superelevation data only when it gains more than this (feet).
constexpr double kLimitMove = 0.002;

// The two 10-character halves of the label shown beside a limit that the cross-slope data has
// moved.
const std::string kSuperLabel[2] = {"SUPERELEVA", "TION      "};

// A row counts as changed when either side differs from the on-tangent row by more than 1e-7.
bool DiffersFromTangent(const CrossSlopeRow& row, const CrossSlopeRow& onTangent) {
    return std::fabs(row.left - onTangent.left) > kChangedSlope ||
           std::fabs(row.right - onTangent.right) > kChangedSlope;
}

// Fills both halves of a limit: the station text split as MakeStationText returns it, each half
// padded to 10, and the superelevation label.
void SetLimitText(const RunState& state, const Stationing& stationing, double station,
                  std::string (&text)[2], std::string (&label)[2]) {
    TextPair pair = MakeStationText(state, stationing, station);
    text[0] = ff::PadRight(pair.first, 10);
    text[1] = ff::PadRight(pair.second, 10);
    label[0] = kSuperLabel[0];
    label[1] = kSuperLabel[1];
}

// The fatal 03 box; `titleBlanks` and `blanks` place its two lines.
void FatalWithEmptyLimits(EngineRun& run, ValidDataLimits& limits, int titleBlanks, int blanks,
                          const char* message) {
    // Both message lines are placed 31 columns in plus their own offsets.
    WriteMessageBox(run, {{31 + titleBlanks, "FATAL ERROR -- 03 CARD"}, {31 + blanks, message}});
    run.state.fatalFlag = true;
    // begin 1.0 above end 0.0 leaves no station between the limits.
    limits.SetEmpty();
}

// Where the slope of one side peaks inside the curve of a row: the distance
// from the curve start, or a negative number when it does not.
double PeakWithin(double slope, double start, double end, double half) {
    // A peak lies inside only when the break slope lies beyond both the start and the end slope on
    // the same side; otherwise the product is near zero or negative. Example: start 0.02, slope
    // 0.06, end 0.03, half 50 give (0.02 - 0.06) * 100 / (0.05 - 0.12) = 57.14 feet.
    if ((slope - end) * (slope - start) < 0.000000000001) return -1.0;
    return (start - slope) * 2.0 * half / ((start + end) - 2.0 * slope);
}

// A parabola in x from the curve start that gives `start` at x = 0 and `end` at x = 2 * half. At
// the example's x = 57.14 it gives about 0.0429, above both end slopes, so it is a maximum.
double CurveSlope(double slope, double start, double end, double half, double x) {
    return (((start + end - 2.0 * slope) * x * x / 4.0) / half + (slope - start) * (x - half)) /
               half +
           slope;
}

void WriteRelativeMaxMin(EngineRun& run, const Stationing& stationing, const CrossSlopeRow& row) {
    // Half the curve length: the caller halves vcLength before this call, so the curve starts at
    // row.station - h.
    const double h = row.vcLength;
    // The left side is tried first; the right side is looked at only when the left has no peak, so
    // at most one line is written per row.
    double x = PeakWithin(row.left, row.startLeft, row.endLeft, h);
    if (x < 0.0) x = PeakWithin(row.right, row.startRight, row.endRight, h);
    if (x < 0.0) return;
    run.listing.WritePageHeading(3, 3);
    run.listing.WriteEmpty();
    run.listing.Write(ff::Record()
                          .X(16)
                          .Text(StationColumnText(run.state, stationing, row.station - h + x, 5))
                          .F(CurveSlope(row.left, row.startLeft, row.endLeft, h, x), 18, 6)
                          .F(CurveSlope(row.right, row.startRight, row.endRight, h, x), 18, 6)
                          .X(10)
                          .Text("RELATIVE MAX/MIN CROSS-SLOPE ATTAINED")
                          .str());
    run.listing.WriteEmpty();
}

void WriteTableHeading(EngineRun& run, const CrossSlopeBreakTable& t) {
    // Row 0 is the on-tangent row; break rows follow from index 1.
    const CrossSlopeRow& onTangent = t.rows[0];
    WriteCounted(run, "");
    WriteCounted(run, "");
    WriteCounted(run, " TABLE OF ROADWAY CROSS-SLOPES   (SUPERELEVATION:  E=" +
                          ff::PadRight(t.superRateText, 6) + ")");
    WriteCounted(run, "");
    WriteCounted(run, ff::Record()
                          .X(20)
                          .Text("STATION")
                          .X(12)
                          .Text("SLOPE LEFT")
                          .X(7)
                          .Text("SLOPE RIGHT")
                          .X(9)
                          .Text("VC LENGTH")
                          .str());
    WriteCounted(run, "");
    WriteCounted(run, ff::Record()
                          .X(17)
                          .Text("(ON TANGENT)")
                          .F(onTangent.left, 18, 4)
                          .F(onTangent.right, 18, 4)
                          .F(ListedLength(run.state, t.card.maxTransVC), 18, 2)
                          .Text(" (MAX)")
                          .str());
    WriteCounted(run, "");
}

void WritePivotLine(EngineRun& run, const CrossSlopeBreakTable& t) {
    // In metric runs ListedLength converts the offset and the unit text changes with it.
    const bool metric = ListsMetres(run.state.variant);
    run.listing.WritePageHeading(4, 4);
    for (int k = 0; k < 3; ++k) run.listing.WriteEmpty();
    run.listing.Write(ff::Record()
                          .X(8)
                          .Text("OFFSET PROFILE CONTROL TO PIVOT POINT =")
                          .F(ListedLength(run.state, t.card.pivotOffset), 10, 4)
                          .Text(metric ? "  m     " : "  FEET  ")
                          .Text(ff::PadRight(t.card.pivotSide, 5))
                          .str());
}

// The table rows and what follows them; false when the table is found to be
// out of station order (the listing stops there).
bool WriteTableRows(EngineRun& run, const Stationing& stationing, CrossSlopeBreakTable& t,
                    ValidDataLimits& limits) {
    const CrossSlopeRow& onTangent = t.rows[0];
    bool shortMarked = false;
    for (size_t j = 1; j < t.rows.size(); ++j) {
        CrossSlopeRow& row = t.rows[j];
        // Example: a 15-foot curve is starred; a curve of 19.8 feet is not, because kShortCurve
        // lies just below 19.8.
        if (t.card.maxTransVC > 0.0 && row.vcLength < kShortCurve) {
            // The label becomes " *", the old label padded to 4, then four blanks.
            row.label = ff::Record().Text(" *").Text(ff::PadRight(row.label, 4)).X(4).str();
            shortMarked = true;
        }
        WriteCounted(run, ff::Record()
                              .X(16)
                              .Text(StationColumnText(run.state, stationing, row.station, 3))
                              .F(row.left, 18, 4)
                              .F(row.right, 18, 4)
                              .F(ListedLength(run.state, row.vcLength), 18, 2)
                              .Text(ff::PadRight(row.label, 10))
                              .str());
        // Halving comes after the row is printed, so the listing shows the full length while the
        // max/min search and the end-limit test below use the half length.
        if (row.vcLength > 0.0) {
            row.vcLength /= 2.0;
            WriteRelativeMaxMin(run, stationing, row);
        } else if (row.vcLength < 0.0) {
            FatalWithEmptyLimits(run, limits, 21, 16, "IMPROPER USE OF OPTIONAL 03 CARDS");
            t.rows.resize(1);
            return false;
        }
    }
    const CrossSlopeRow& last = t.rows.back();
    // The end limit moves back to where the last row's curve starts. Example: station 1500 with
    // half length 100 moves an unset end to 1400.
    if (t.rows.size() > 1 && last.station - last.vcLength + kLimitMove < limits.end &&
        DiffersFromTangent(last, onTangent)) {
        limits.end = last.station - last.vcLength;
        SetLimitText(run.state, stationing, limits.end, limits.endText, limits.endLabel);
    }
    if (shortMarked)
        WriteMessageBox(run, {{31 + 15, "* SHORT TRANSITION VERTICAL CURVES"},
                              {31 + 17, "GIVEN ALIGNMENT IS NOT SUITABLE"}});
    return true;
}

void WriteCrossSlopeTable(EngineRun& run, const Stationing& stationing, CrossSlopeBreakTable& t,
                          ValidDataLimits& limits) {
    BuildCrossSlopeTable(run, stationing, t);
    if (t.rows.empty()) return;
    const int n = static_cast<int>(t.rows.size());
    // A table of more than one row that does not fit in n + 24 lines gets a fresh page heading
    // first.
    if (n > 1 && run.listing.LinesLeft() < n + 24) run.listing.WritePageHeading(-1, 0);
    run.listing.WritePageHeading(n + 7, 0);
    WriteTableHeading(run, t);
    if (n > 1) {
        const CrossSlopeRow& second = t.rows[1];
        // Read before WriteTableRows halves vcLength, so this is the end of the second row's
        // curve. Example: station 500 and length 200 move an unset begin to 600.
        double begin = second.station + second.vcLength / 2.0;
        if (limits.begin < begin - kLimitMove && DiffersFromTangent(second, t.rows[0])) {
            limits.begin = begin;
            SetLimitText(run.state, stationing, begin, limits.beginText, limits.beginLabel);
        }
    }
    if (!WriteTableRows(run, stationing, t, limits)) return;
    WritePivotLine(run, t);
}

void WriteParabolicCrown(EngineRun& run, const CrossSlopeCard& card, CrossSlopeBreakTable& t,
                         ValidDataLimits& limits) {
    const RunState& state = run.state;
    const bool metric = ListsMetres(state.variant);
    run.listing.WritePageHeading(3, 3);
    run.listing.WriteEmpty();
    run.listing.WriteEmpty();
    run.listing.Write(" PARABOLIC CROWN DATA");
    // Half the crown width in feet; the height is turned from inches into feet.
    const double w = std::fabs(card.crownWidth) * 0.5;
    const double h = card.crownHeight / 12.0;
    // A zero or near-zero width is fatal: the limits become empty and no crown values are set.
    if (w <= 0.00004) {
        FatalWithEmptyLimits(run, limits, 22, 18, "INVALID PARABOLIC CROWN WIDTH");
        return;
    }
    ParabolicCrown& crown = t.crown;
    crown.halfWidth = w;
    crown.height = h;
    // The crown drops as a * x squared from its centre, so its edge slope is 2 * w * a. Example:
    // width 24 and height 3 inches give w 12, h 0.25, a -0.001736, edge slope -0.041667.
    crown.a = -(h / w) / w;
    // A nonzero card slope replaces the computed edge slope, one side at a time.
    crown.slopeLeft = card.crownLeft != 0.0 ? card.crownLeft : 2.0 * w * crown.a;
    crown.slopeRight = card.crownRight != 0.0 ? card.crownRight : 2.0 * w * crown.a;
    // Metric runs show the height in millimetres from the converted feet; otherwise the card's
    // inches.
    const double heightShown = metric ? ListedLength(state, h) * 1000.0 : card.crownHeight;
    run.listing.WritePageHeading(5, 5);
    run.listing.WriteEmpty();
    run.listing.Write(ff::Record()
                          .X(8)
                          .Text("CROWN WIDTH  =")
                          .F(ListedLength(state, std::fabs(card.crownWidth)), 10, 4)
                          .Text(metric ? "  m   " : "  FEET")
                          .str());
    run.listing.Write(ff::Record()
                          .X(8)
                          .Text("CROWN HEIGHT =")
                          .F(heightShown, 10, 4)
                          .Text(metric ? "  mm    " : "  INCHES")
                          .str());
    run.listing.Write(ff::Record().X(8).Text("SLOPE LEFT   =").F(crown.slopeLeft, 12, 6).str());
    run.listing.Write(ff::Record().X(8).Text("SLOPE RIGHT  =").F(crown.slopeRight, 12, 6).str());
}

}  // namespace

void WriteCrossSlopeSection(EngineRun& run, const Stationing& stationing,
                            const CrossSlopeCard& card, CrossSlopeBreakTable& t,
                            ValidDataLimits& limits) {
    // The choice follows the table's copy of the card, while the crown data reads `card`.
    if (!IsParabolic(t.card.crownType))
        WriteCrossSlopeTable(run, stationing, t, limits);
    else
        WriteParabolicCrown(run, card, t, limits);
}

}  // namespace quillon::engine
