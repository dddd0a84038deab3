// The vertical profile of a Problem: the grade line of the profile control
// line through one or two vertical PIs, with an unsymmetrical parabolic curve
// at each PI, built from the 02 card; and the VERTICAL ALIGNMENT DATA section
// of the listing.
//
// Units: stations are internal stations (feet from the TS, after the station
// equation); lengths and elevations feet; grades fractions (0.025 = 2.5
// percent). Elevations are held relative to the base elevation (the
// elevation of the first PI).
#pragma once

#include <vector>

#include "engine/alignment/AlignmentCards.hpp"
#include "engine/run/EngineRun.hpp"
#include "engine/run/Stationing.hpp"

namespace quillon::engine {

// A vertical PI with the unsymmetrical parabolic curve about it.
struct VerticalPI {
    double station = 0.0;       // internal station (feet)
    double elevation = 0.0;     // above the base elevation (feet); 0 at the first PI
    double lengthBefore = 0.0;  // curve length before the PI (feet), 0 without a curve
    double lengthAfter = 0.0;   // curve length after the PI (feet)
    // Parabola coefficient (grade out - grade in) * 0.5 / (lengthBefore +
    // lengthAfter), 1/feet; 0 without a curve.
    double k = 0.0;
};

// The grade line through one or two PIs. grades[i] enters PI i and
// grades[i + 1] leaves it, so grades holds one grade more than pis.
struct VerticalProfile {
    std::vector<VerticalPI> pis;  // in station order
    std::vector<double> grades;   // fractions
    double baseElevation = 0.0;   // elevation of the first PI, feet
    // False when a fatal 02 error stopped the build; the profile then holds
    // no PI and is a flat grade at the base elevation.
    bool built = false;
};

// Builds the profile from the 02 card and writes the whole VERTICAL
// ALIGNMENT DATA section: its heading (two blank lines and the title), the
// curve-length boxes or warnings, the table, and the fatal 02 boxes.
//   cards       the decoded alignment cards (the 02 card, and from the first 03
//               card the crown type, MaxTransVC and the VCLengthFlag)
//   stationing  the Problem's stationing, with the horizontal alignment's TS
//               station as origin: the PI stations are turned into internal
//               stations here (card type 2 in an ambiguous-station message)
//   limits      set to the empty range on a fatal 02 error
// A fatal 02 error sets run.state.fatalFlag.
void BuildVerticalProfile(EngineRun& run, const AlignmentCards& cards, const Stationing& stationing,
                          ValidDataLimits& limits, VerticalProfile& profile);

// The rows of the table from the profile, with their column titles and page
// breaks (BuildVerticalProfile calls it).
void WriteVerticalAlignmentTable(EngineRun& run, const Stationing& stationing,
                                 const VerticalProfile& profile);

// The column titles and page control of the table.
//   lines <= 0: the titles alone when at least -lines lines are left on the
//               page, else a new page (with the continued heading and titles);
//   lines > 0:  nothing when lines is less than the lines left; otherwise the
//               grade line of `grade` (fraction) and a new page.
void WriteVerticalAlignmentHeading(EngineRun& run, int lines, double grade);

}  // namespace quillon::engine
