#include "engine/linesets/GirderLineOrder.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/linesets/LineSetMessages.hpp"
#include "fixedform/RecordWriter.hpp"

namespace quillon::engine {

namespace ff = quillon::fixedform;

namespace {

constexpr int kRequestBoxRoom = 8;
constexpr int kNestingBoxRoom = 7;
constexpr int kSuppressRoom = 7;
constexpr int kHeadingColumn = 29;
constexpr int kNameColumn = 41;

std::string Designation(const GirderLine& line) {
    return ff::PadRight(line.description[0], 10) + ff::PadRight(line.description[1], 10);
}

void WriteGirderBox(EngineRun& run, const GirderLine& line, std::vector<BoxText> lines,
                    int room = kLineBoxRoom) {
    lines.insert(lines.begin(), BoxText{GirderLineName(line)});
    WriteLineSetBox(run, lines, room);
}

// What the order knows of a girder line in use.
struct LineInOrder {
    int takesFrom = 0;      // the exterior line whose X-type points it takes (0 none)
    bool appended = false;  // already in the girder-line order
};

// The girder line that carries an exterior designation, and whether a
// request took its X-type points.
struct ExteriorGirder {
    int line = 0;
    bool used = false;
};

struct Designations {
    LineSetState& lineSet;
    std::map<PunchedCharacter, ExteriorGirder> owner;  // of each designation in use
    std::vector<LineInOrder> lines;                    // one for each girder line in use

    GirderLine& Line(int i) { return lineSet.girders.Line(i); }
    LineInOrder& InOrder(int i) { return lines[static_cast<size_t>(i - 1)]; }
    int& TakesFrom(int i) { return InOrder(i).takesFrom; }
    int Count() const { return lineSet.girders.Count(); }
    // The line that carries `designation`, 0 none.
    int Owner(const PunchedCharacter& designation) const {
        const auto found = owner.find(designation);
        return found == owner.end() ? 0 : found->second.line;
    }
    bool IsExterior(int i) const {
        const CodePunch& designation = lineSet.girders.Line(i).exteriorDesignation;
        return designation && Owner(*designation) == i;
    }
};

// Exterior designations: the first line with a code keeps it. On a curved
// control, two or more exterior girders of which one is parallel to the
// control (so curved) give a warning.
void MapExteriorGirders(EngineRun& run, const AlignmentState& alignment, Designations& d) {
    int exteriorGirders = 0;
    bool oneIsCurved = false;
    for (int i = 1; i <= d.Count(); ++i) {
        GirderLine& line = d.Line(i);
        if (!line.exteriorDesignation) continue;
        if (d.owner.try_emplace(*line.exteriorDesignation, ExteriorGirder{i}).second) {
            ++exteriorGirders;
            if (line.lineType == GirderLineType::ParallelToControl) oneIsCurved = true;
            continue;
        }
        line.exteriorDesignation.reset();
        WriteGirderBox(run, line,
                       {{"EXTERIOR GIRDER DESIGNATIONS NOT UNIQUE"}, {"COL 52 IGNORED"}});
    }
    if (!alignment.horizontal.horizontalTangent && oneIsCurved && exteriorGirders >= 2)
        WriteWarningLine(run,
                         "WARNING:  X-TYPE FRACTIONAL POINTS SHOULD NOT BE TAKEN FROM A CURVED "
                         "EXTERIOR GIRDER");
}

// A request that names no other girder line must name a bent line's
// column-43 selection.
bool SelectsABentLine(const LineSetState& lineSet, const PunchedCharacter& request) {
    for (int k = 2; k <= lineSet.bents.Count(); ++k)
        if (Names(lineSet.bents.Slot(k).designation.selection, request)) return true;
    return false;
}

void TakeRequests(EngineRun& run, Designations& d) {
    for (int i = 1; i <= d.Count(); ++i) {
        GirderLine& line = d.Line(i);
        if (!line.xTypeRequest) continue;
        const PunchedCharacter request = *line.xTypeRequest;
        const int e = d.Owner(request);
        if (e != 0 && e != i) {
            d.TakesFrom(i) = e;
            d.owner.at(request).used = true;
            GirderLine& exterior = d.Line(e);
            if (exterior.suppressListing && !line.suppressListing) {
                exterior.suppressListing = false;
                WriteGirderBox(run, exterior,
                               {{"SUPPRESS LISTING CANNOT BE USED WHEN"},
                                {"X-TYPE POINTS ARE PROJECTED TO A"},
                                {"GIRDER LINE WHICH IS NOT SUPPRESSED"},
                                {"COL 57 IGNORED"}},
                               kRequestBoxRoom);
            }
            continue;
        }
        if (SelectsABentLine(d.lineSet, request)) continue;
        line.xTypeRequest.reset();
        WriteGirderBox(run, line, {{"NO EXTERIOR GIRDER DESIGNATED"}, {"COL 53 IGNORED"}});
    }
    for (int i = 1; i <= d.Count(); ++i) {
        GirderLine& line = d.Line(i);
        if (!line.exteriorDesignation) continue;
        const auto found = d.owner.find(*line.exteriorDesignation);
        if (found == d.owner.end() || found->second.line != i || found->second.used) continue;
        d.owner.erase(found);
        line.exteriorDesignation.reset();
        WriteGirderBox(
            run, line,
            {{"NO GIRDER LINE REQUESTING X-TYPE FRACTIONAL POINTS"}, {"COL 52 IGNORED"}});
    }
}

// The lines a line takes no more points from: column 53 cleared with the
// nesting box.
void DropRequest(EngineRun& run, Designations& d, int i) {
    d.TakesFrom(i) = 0;
    d.Line(i).xTypeRequest.reset();
    WriteGirderBox(run, d.Line(i),
                   {{"IMPROPER NESTING OF EXTERIOR GIRDER"},
                    {"LINES FOR X-TYPE FRACTIONAL POINTS"},
                    {"COL 53 IGNORED"}},
                   kNestingBoxRoom);
}

// Appends `root` and the chain of lines that take points from it: its other
// takers in deck order, then the first taker that is itself an exterior
// girder with its own chain; further exterior takers lose their request.
void AppendChain(EngineRun& run, Designations& d, int root) {
    std::vector<int>& order = d.lineSet.girderOrder;
    for (int at = root; at != 0;) {
        order.push_back(at);
        d.InOrder(at).appended = true;
        if (!d.IsExterior(at)) return;
        int next = 0;
        for (int i = 1; i <= d.Count(); ++i) {
            if (d.InOrder(i).appended || d.TakesFrom(i) != at) continue;
            if (!d.IsExterior(i)) {
                order.push_back(i);
                d.InOrder(i).appended = true;
            } else if (next == 0) {
                next = i;
            } else {
                DropRequest(run, d, i);
            }
        }
        at = next;
    }
}

void OrderByDesignations(EngineRun& run, Designations& d) {
    std::vector<int>& order = d.lineSet.girderOrder;
    order.clear();
    while (static_cast<int>(order.size()) < d.Count()) {
        for (int i = 1; i <= d.Count(); ++i)
            if (!d.InOrder(i).appended && d.TakesFrom(i) == 0) AppendChain(run, d, i);
        if (static_cast<int>(order.size()) == d.Count()) break;
        // What is left takes its points round a cycle: the first such line
        // in deck order takes none.
        for (int i = 1; i <= d.Count(); ++i)
            if (!d.InOrder(i).appended) {
                DropRequest(run, d, i);
                break;
            }
    }
    for (int i = 1; i <= d.Count(); ++i) d.Line(i).xPointRequest = d.TakesFrom(i);
}

void ListSuppressedGirders(EngineRun& run, const LineSetState& lineSet, GirderLineScan& scan) {
    const GirderLineTable& girders = lineSet.girders;
    int count = 0;
    for (int i = 1; i <= girders.Count(); ++i)
        if (girders.Line(i).suppressListing) ++count;
    if (count == 0) return;
    run.listing.WritePageHeading(count + kSuppressRoom, count + kSuppressRoom);
    WriteSuppressTitle(run);
    WriteSuppressHeading(run, "GIRDER");
    for (int i = 1; i <= girders.Count(); ++i)
        if (girders.Line(i).suppressListing) WriteSuppressedName(run, Designation(girders.Line(i)));
    scan.suppressedListed = true;
}

}  // namespace

void WriteSuppressTitle(EngineRun& run) {
    run.listing.WriteEmpty();
    run.listing.WriteEmpty();
    run.listing.Write(" SUPPRESS LISTING OPTION");
}

void WriteSuppressHeading(EngineRun& run, const char* kind) {
    ListingWriter& out = run.listing;
    out.Write(ff::Record()
                  .Column(kHeadingColumn)
                  .Text("THE FOLLOWING ")
                  .Text(kind)
                  .Text(" LINES WILL NOT BE")
                  .str());
    out.Write(
        ff::Record().Column(kHeadingColumn).Text("WRITTEN TO DECK ELEVATION PLOT FILE").str());
    out.Write(
        ff::Record().Column(kHeadingColumn).Text("(WHEN ELEVATION SHEETS ARE REQUESTED)").str());
    out.WriteEmpty();
}

void WriteSuppressedName(EngineRun& run, const std::string& name) {
    run.listing.Write(ff::Record().Column(kNameColumn).Text(name).str());
}

GirderLineScan OrderGirderLines(EngineRun& run, const AlignmentState& alignment,
                                LineSetState& lineSet) {
    GirderLineScan scan;
    GirderLineTable& girders = lineSet.girders;
    bool requests = false;
    lineSet.girderOrder.clear();
    for (int i = 1; i <= girders.Count(); ++i) {
        GirderLine& line = girders.Line(i);
        line.xPointRequest = 0;
        if (line.lineType == GirderLineType::Segmented)
            scan.largestSegmentedOffset =
                std::max(scan.largestSegmentedOffset, std::abs(line.initialOffset));
        if (line.xTypeRequest && line.xTypeRequest != line.exteriorDesignation) requests = true;
        lineSet.girderOrder.push_back(i);
    }
    if (requests) {
        Designations d{lineSet, {}, std::vector<LineInOrder>(static_cast<size_t>(girders.Count()))};
        MapExteriorGirders(run, alignment, d);
        TakeRequests(run, d);
        OrderByDesignations(run, d);
    }
    ListSuppressedGirders(run, lineSet, scan);
    return scan;
}

}  // namespace quillon::engine
