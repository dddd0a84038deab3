#include "engine/alignment/VerticalProfile.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "cards/CardLayouts.hpp"
#include "engine/alignment/ElevationListing.hpp"
#include "engine/alignment/RoadwaySurface.hpp"
#include "engine/geometry/Tolerance.hpp"
#include "engine/run/StationEquation.hpp"
#include "fixedform/RecordWriter.hpp"

namespace quillon::engine {

namespace ff = quillon::fixedform;

namespace {

// Grades above this (as held) mark a PI whose outer grade is left out.
constexpr double kOpenGrade = 9000.0;
// Grade differences below this are no grade break.
constexpr double kNoBreak = 0.00000002;
// A tangent gap this far below zero means two curves overlap (feet).
constexpr double kLapGap = -0.0002;
// Curve ends shorter than this are not printed (feet).
constexpr double kPrintedCurveEnd = 0.0004;

const char* UnitWord(const RunState& state) {
    return ListsMetres(state.variant) ? " m   " : " FEET";
}

void FatalBox(EngineRun& run, ValidDataLimits& limits, bool lap) {
    std::vector<std::pair<int, std::string>> lines{{31 + 22, "FATAL ERROR -- 02 CARD"}};
    if (lap) lines.push_back({31 + 23, "VERTICAL CURVES LAP"});
    WriteMessageBox(run, lines);
    run.state.fatalFlag = true;
    limits.SetEmpty();
}

// A flat grade at the base elevation: what a profile stopped by a fatal error
// evaluates to.
void MakeFlat(VerticalProfile& profile) {
    double base = profile.baseElevation;
    profile = VerticalProfile{};
    profile.baseElevation = base;
}

double Parabola(double gIn, double gOut, double l1, double l2) {
    return l1 + l2 > 0.0 ? (gOut - gIn) * 0.5 / (l1 + l2) : 0.0;
}

// The tangent gap after PI i: from its curve end to the next curve's start,
// or MaxTransVC after the last PI.
double GapAfter(const VerticalProfile& p, std::size_t i, double maxTransVC) {
    if (i + 1 >= p.pis.size()) return maxTransVC;
    const VerticalPI& pi = p.pis[i];
    const VerticalPI& next = p.pis[i + 1];
    return next.station - next.lengthBefore - pi.station - pi.lengthAfter;
}

// The curve length each side of a PI may have: the least of the room to the
// neighbouring curves and half of MaxTransVC, rounded to hundredths (the
// listed lengths of the reference listings), but never above the room itself (a rounded length that
// exceeds it would make two assigned curves lap).
double AssignableLength(double previousGap, double gap, double l1, double l2, double maxTransVC) {
    double limit =
        std::min({std::max(previousGap, 0.0) + l1, std::max(gap, 0.0) + l2, maxTransVC * 0.5});
    double hundredths = std::trunc(limit * 100.0 + 0.6);
    if (hundredths > limit * 100.0 + 1e-7) hundredths -= 1.0;
    return hundredths * 0.01;
}

void WriteAssignedBox(EngineRun& run, const Stationing& stationing, double station, double length) {
    const RunState& state = run.state;
    std::string stationText = StationColumnText(state, stationing, station, 3);
    WriteMessageBox(run, {{31 + 19, "PI AT STATION " + stationText},
                          {31 + 11, ff::Record()
                                        .Text("HAS BEEN ASSIGNED CURVE LENGTH =")
                                        .F(ListedLength(state, length), 6, 2)
                                        .Text(UnitWord(state))
                                        .str()}});
}

void WriteAssignWarning(EngineRun& run, const Stationing& stationing, double station,
                        double maxTransVC) {
    const RunState& state = run.state;
    run.listing.WritePageHeading(2, 2);
    run.listing.WriteEmpty();
    run.listing.Write(ff::Record()
                          .X(25)
                          .Text("WARNING:  PI AT STA ")
                          .Text(StationColumnText(state, stationing, station, 3))
                          .Text(" SHOULD BE ASSIGNED CURVE LENGTH =")
                          .F(ListedLength(state, maxTransVC), 6, 2)
                          .Text(UnitWord(state))
                          .str());
}

// The grades between the PIs, parabolas and the curves
// the engine assigns. Returns false when two curves overlap.
bool ComputeCurves(EngineRun& run, const CrossSlopeCard& crossSlope, const Stationing& stationing,
                   VerticalProfile& p) {
    const double maxTransVC = crossSlope.maxTransVC;
    bool lapFree = true;
    double gIn = p.grades[0];
    double previousGap = maxTransVC;
    for (std::size_t i = 0; i < p.pis.size(); ++i) {
        VerticalPI& pi = p.pis[i];
        pi.k = 0.0;
        if (i + 1 < p.pis.size()) {
            const VerticalPI& next = p.pis[i + 1];
            p.grades[i + 1] = (next.elevation - pi.elevation) / (next.station - pi.station);
        }
        double gap = GapAfter(p, i, maxTransVC);
        double gOut = p.grades[i + 1];
        pi.k = Parabola(gIn, gOut, pi.lengthBefore, pi.lengthAfter);
        if (pi.k == 0.0) pi.lengthBefore = pi.lengthAfter = 0.0;
        // Grades this close are no break, whether a curve was given or not.
        if (std::fabs(gOut - gIn) >= kNoBreak) {
            double length =
                AssignableLength(previousGap, gap, pi.lengthBefore, pi.lengthAfter, maxTransVC);
            bool applies = gOut + gIn <= kOpenGrade && !IsParabolic(crossSlope.crownType) &&
                           pi.lengthBefore + pi.lengthAfter <= maxTransVC - 0.004 &&
                           length - std::min(pi.lengthBefore, pi.lengthAfter) >= 0.1;
            if (applies && crossSlope.vcLengthFlag == ' ') {
                pi.lengthBefore = std::max(length, pi.lengthBefore);
                pi.lengthAfter = std::max(length, pi.lengthAfter);
                pi.k = Parabola(gIn, gOut, pi.lengthBefore, pi.lengthAfter);
                gap = GapAfter(p, i, maxTransVC);
                WriteAssignedBox(run, stationing, pi.station, pi.lengthBefore + pi.lengthAfter);
            } else if (applies) {
                WriteAssignWarning(run, stationing, pi.station, maxTransVC);
            }
        }
        if (gap <= kLapGap) lapFree = false;
        gIn = gOut;
        previousGap = gap;
    }
    return lapFree;
}

// The side a PI's lines are printed on: a sag curve on the left, a crest on
// the right. A PI without a curve follows its grade change (rising: sag).
bool PrintsOnSagSide(const VerticalProfile& p, std::size_t i) {
    if (p.pis[i].k != 0.0) return p.pis[i].k > 0.0;
    return p.grades[i + 1] - p.grades[i] > 0.0;
}

std::string GradeLine(double grade) { return ff::Record().P(2).F(grade, 90, 6).str(); }

double AtGrade(const VerticalProfile& p, double station) {
    return p.baseElevation + ProfileElevation(p, station);
}

std::string SagCurveEnd(const RunState& state, const Stationing& stationing,
                        const VerticalProfile& p, double station, const char* label) {
    return ff::Record()
        .F(ListedLength(state, AtGrade(p, station)), 32, 4)
        .X(2)
        .Text(label)
        .Text(StationColumnText(state, stationing, station, 3))
        .str();
}

std::string CrestLine(const RunState& state, const Stationing& stationing, const VerticalProfile& p,
                      double station, const char* label) {
    return ff::Record()
        .X(37)
        .Text(StationColumnText(state, stationing, station, 5))
        .Text(label)
        .F(ListedLength(state, AtGrade(p, station)), 12, 4)
        .str();
}

// The lines of PI i: curve begin, PI, curve end.
void WritePIBlock(EngineRun& run, const Stationing& stationing, const VerticalProfile& p,
                  std::size_t i, bool endPI) {
    const RunState& state = run.state;
    const VerticalPI& pi = p.pis[i];
    const double sta = pi.station;
    const double atPI = ListedLength(state, p.baseElevation + pi.elevation);
    const bool sag = PrintsOnSagSide(p, i);
    const bool begins = pi.lengthBefore >= kPrintedCurveEnd;
    const bool ends = pi.lengthAfter >= kPrintedCurveEnd;
    if (begins)
        WriteCounted(run, sag ? SagCurveEnd(state, stationing, p, sta - pi.lengthBefore, "PC ")
                              : CrestLine(state, stationing, p, sta - pi.lengthBefore, "PC"));
    ff::Record line;
    if (endPI && sag) {
        line.F(atPI, 19, 4).X(15).Text("PI ").Text(StationColumnText(state, stationing, sta, 3));
    } else if (endPI) {
        line.X(37).Text(StationColumnText(state, stationing, sta, 3)).Text("  PI").F(atPI, 25, 4);
    } else if (sag) {
        line.F(atPI, 19, 4)
            .F(ListedLength(state, AtGrade(p, sta)), 13, 4)
            .Text("  PI ")
            .Text(StationColumnText(state, stationing, sta, 3));
    } else {
        line.Text(CrestLine(state, stationing, p, sta, "PI")).F(atPI, 13, 4);
    }
    WriteCounted(run, line.str());
    if (ends)
        WriteCounted(run, sag ? SagCurveEnd(state, stationing, p, sta + pi.lengthAfter, "PT ")
                              : CrestLine(state, stationing, p, sta + pi.lengthAfter, "PT"));
}

void WriteColumnTitles(EngineRun& run) {
    run.listing.WritePageHeading(4, 4);
    run.listing.WriteEmpty();
    run.listing.Write(ff::Record()
                          .Column(11)
                          .Text("ELEVATION")
                          .Column(24)
                          .Text("ELEVATION")
                          .Column(58)
                          .Text("ELEVATION")
                          .Column(71)
                          .Text("ELEVATION")
                          .Column(84)
                          .Text("PERCENT")
                          .str());
    run.listing.Write(ff::Record()
                          .Column(13)
                          .Text("AT PI")
                          .Column(25)
                          .Text("AT GRADE")
                          .Column(42)
                          .Text("STATION")
                          .Column(59)
                          .Text("AT GRADE")
                          .Column(73)
                          .Text("AT PI")
                          .Column(85)
                          .Text("GRADE")
                          .str());
    run.listing.WriteEmpty();
}

void StartContinuedPage(EngineRun& run) {
    run.listing.WritePageHeading(-1, 0);
    run.listing.WritePageHeading(3, 3);
    run.listing.WriteEmpty();
    run.listing.WriteEmpty();
    run.listing.Write(" VERTICAL ALIGNMENT DATA (CONT)");
    WriteColumnTitles(run);
}

// Places the PIs of the card (PI 2 alone when PI 1 is blank); false after a
// fatal error (box written).
bool ReadPIs(EngineRun& run, const VerticalAlignmentCard& card, const Stationing& stationing,
             ValidDataLimits& limits, VerticalProfile& p) {
    if (card.pi1Given) {
        VerticalPI first;
        first.station =
            StationToDistance(run, stationing, card.piSta1, cards::kVerticalAlignmentCard.type);
        first.lengthBefore = card.inLength1;
        first.lengthAfter = card.outLength1;
        p.pis.push_back(first);
        p.baseElevation = card.piElev1;
    }
    VerticalPI second;
    second.station =
        StationToDistance(run, stationing, card.piSta2, cards::kVerticalAlignmentCard.type);
    second.lengthBefore = card.inLength2;
    second.lengthAfter = card.outLength2;
    if (card.pi1Given) {
        second.elevation = card.piElev2 - card.piElev1;
    } else {
        p.baseElevation = card.piElev2;
    }
    p.pis.push_back(second);
    p.grades.assign(p.pis.size() + 1, 0.0);
    if (p.pis.size() == 2) {
        int order = geometry::CompareWithTolerance(p.pis[1].station, p.pis[0].station, 0.00004);
        if (order <= 0) {
            FatalBox(run, limits, order < 0);
            return false;
        }
    }
    return true;
}

// Finds the grades the card leaves out; false after a fatal error.
bool FindGrades(EngineRun& run, const VerticalAlignmentCard& card, ValidDataLimits& limits,
                VerticalProfile& p) {
    const bool twoPIs = p.pis.size() == 2;
    double& gradeIn = p.grades.front();
    double& gradeOut = p.grades.back();
    auto chord = [&] {
        return (p.pis[0].elevation - p.pis[1].elevation) / (p.pis[0].station - p.pis[1].station);
    };
    if (card.gradeInGiven) gradeIn = card.gradeIn;
    if (card.gradeOutGiven) {
        gradeOut = card.gradeOut;
        if (!card.gradeInGiven) gradeIn = twoPIs ? chord() : gradeOut;
        return true;
    }
    if (card.gradeInGiven) {
        gradeOut = twoPIs ? chord() : gradeIn;
        return true;
    }
    if (!twoPIs) {
        FatalBox(run, limits, false);
        return false;
    }
    gradeIn = chord();
    gradeOut = gradeIn;
    return true;
}

}  // namespace

void BuildVerticalProfile(EngineRun& run, const AlignmentCards& cards, const Stationing& stationing,
                          ValidDataLimits& limits, VerticalProfile& profile) {
    const VerticalAlignmentCard& card = cards.vertical;
    profile = VerticalProfile{};
    run.listing.WritePageHeading(3, 3);
    run.listing.WriteEmpty();
    run.listing.WriteEmpty();
    run.listing.Write(" VERTICAL ALIGNMENT DATA");

    if (card.piSta1Text == card.piSta2Text) {
        FatalBox(run, limits, false);
        MakeFlat(profile);
        return;
    }
    if (!ReadPIs(run, card, stationing, limits, profile) ||
        !FindGrades(run, card, limits, profile)) {
        MakeFlat(profile);
        return;
    }
    bool lapFree = ComputeCurves(run, cards.crossSlope, stationing, profile);
    profile.built = true;
    WriteVerticalAlignmentTable(run, stationing, profile);
    if (!lapFree) FatalBox(run, limits, true);
}

void WriteVerticalAlignmentHeading(EngineRun& run, int lines, double grade) {
    int left = run.listing.LinesLeft();
    if (lines <= 0) {
        if (left >= -lines)
            WriteColumnTitles(run);
        else
            StartContinuedPage(run);
        return;
    }
    if (lines < left) return;
    WriteCounted(run, GradeLine(grade));
    StartContinuedPage(run);
}

void WriteVerticalAlignmentTable(EngineRun& run, const Stationing& stationing,
                                 const VerticalProfile& p) {
    const std::size_t n = p.pis.size();
    // The lines the table takes, a count of at most 13 on the page; the count
    // of points is one more than the PIs (the begin side of the first grade).
    const int points = static_cast<int>(n) + 1;
    WriteVerticalAlignmentHeading(
        run, std::min(0, (4 * points - 12) * (points - 5)) - std::min(4 * points + 1, 13),
        p.grades.front());
    const bool openBegin = p.grades.front() > kOpenGrade;
    const bool openEnd = p.grades.back() > kOpenGrade;
    for (std::size_t i = 0; i < n; ++i) {
        bool gradeShown = false;
        if (i + 1 < n) {
            int pageLeft = run.listing.LinesLeft();
            // Kept together: six lines, ten when the next PI is the last.
            int need = i + 2 == n ? 10 : 6;
            WriteVerticalAlignmentHeading(run, need, p.grades[i]);
            gradeShown = need >= pageLeft;
        }
        if (!gradeShown && !(i == 0 && openBegin)) WriteCounted(run, GradeLine(p.grades[i]));
        bool endPI = (i == 0 && openBegin) || (i + 1 == n && openEnd);
        WritePIBlock(run, stationing, p, i, endPI);
    }
    if (!openEnd) WriteCounted(run, GradeLine(p.grades.back()));
}

}  // namespace quillon::engine
