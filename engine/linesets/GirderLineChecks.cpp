// The checks of the 05 cards of a line set, line by line in deck order.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/linesets/LineSetCardChecks.hpp"
#include "engine/linesets/LineSetMessages.hpp"
#include "fixedform/FieldReader.hpp"

namespace quillon::engine {

namespace ff = quillon::fixedform;

namespace {

constexpr int kRangeMessageBlanks = 23;  // "COL 3, 12 OR 21 OUT OF RANGE" stands off centre

void WriteGirderBox(EngineRun& run, const GirderLine& line, const char* conflict,
                    const char* outcome) {
    WriteLineSetBox(run, {{GirderLineName(line)}, {conflict}, {outcome}}, kLineBoxRoom);
}

// What the checks keep while they go through the lines.
struct GirderDesignations {
    int constantOffset = 0;  // the line of column 56, once found
    bool chordSearchEnded = false;
    int noBaseFrom = kMostGirderLines + 1;  // lines from here on cannot be the base line
};

// The line that is or will be the base line (column 50 on a line of type
// 0), or 0.
int BaseLine(const LineSetState& lineSet, const GirderDesignations& kept) {
    if (lineSet.baseGirderLine > 0) return lineSet.baseGirderLine;
    const GirderLineTable& girders = lineSet.girders;
    for (int j = 1; j < kept.noBaseFrom && j <= girders.Stored(); ++j) {
        const GirderLine& line = girders.Line(j);
        if (line.baseLine && line.lineType == GirderLineType::ParallelToControl) return j;
    }
    return 0;
}

// A fatal fault of line i: the girder lines are cut to none (i = 1) or to
// the first (and to none when the first is segmented and its base line is at
// or after i), never to more than a fault before left; the designations at i
// are dropped.
void CutGirderLines(EngineRun& run, LineSetState& lineSet, GirderDesignations& kept, int i) {
    GirderLineTable& girders = lineSet.girders;
    run.state.runErrorFlag = true;
    int keep = i == 1 ? 0 : 1;
    if (girders.Line(1).lineType == GirderLineType::Segmented && BaseLine(lineSet, kept) >= i)
        keep = 0;
    girders.CutTo(keep);
    girders.Line(1).exteriorDesignation = girders.Line(1).xTypeRequest;
    if (kept.constantOffset == i) kept.constantOffset = 0;
    if (lineSet.chordGirderLine == i) lineSet.chordGirderLine = 0;
    if (lineSet.baseGirderLine >= i) lineSet.baseGirderLine = 0;
    kept.noBaseFrom = std::min(kept.noBaseFrom, i);
}

bool InRange(const GirderLine& line) {
    const GirderLineType type = line.lineType;
    const OffsetType terminal = line.terminalOffsetType;
    const bool terminalOk =
        terminal == OffsetType::None || IsOffsetFromLine(terminal) ||
        (type == GirderLineType::OffsetVariesWithSuper && terminal == OffsetType::Type4Terminal);
    return type != GirderLineType::OutOfRange && IsOffsetFromLine(line.initialOffsetType) &&
           terminalOk && !(type == GirderLineType::Flared && terminal == OffsetType::None);
}

// The checks of line i: the line of constant offset (column 56), the offset
// type of a segmented line, the base line (column 50), the chord girder line
// (column 51), a terminal offset that only a flared or type 4 line may have,
// and the ranges of columns 3, 12 and 21 (a line left all blank and zero
// stands on the control); a fault out of range is fatal and cuts the girder
// lines.
void CheckGirderLine(EngineRun& run, LineSetState& lineSet, GirderDesignations& kept, int i) {
    GirderLine& line = lineSet.girders.Line(i);
    const GirderLineType type = line.lineType;
    if (kept.constantOffset == 0 && line.constantOffset) {
        if (type == GirderLineType::ParallelToControl) {
            kept.constantOffset = i;
        } else {
            WriteGirderBox(run, line, "COL 3 CONFLICTS WITH COL 56", "COL 56 IGNORED");
            line.constantOffset = false;
        }
    }
    if (type == GirderLineType::Segmented && line.initialOffsetType != OffsetType::NormalFromBase) {
        WriteGirderBox(run, line, "COL 3 CONFLICTS WITH COL 12", "COL 12 ASSUMED TO BE 5");
        line.initialOffsetType = OffsetType::NormalFromBase;
    }
    if (lineSet.baseGirderLine == 0 && i < kept.noBaseFrom && line.baseLine) {
        if (type == GirderLineType::ParallelToControl) {
            lineSet.baseGirderLine = i;
        } else {
            WriteGirderBox(run, line, "COL 3 CONFLICTS WITH COL 50", "COL 50 IGNORED");
            line.baseLine = false;
        }
    }
    if (!kept.chordSearchEnded && !lineSet.reusing &&
        lineSet.reference.layoutLineIs == LayoutLineIs::Chord && line.chordOfLayout) {
        const OffsetType initial = line.initialOffsetType;
        const OffsetType terminal = line.terminalOffsetType;
        const bool valid =
            (type == GirderLineType::ParallelToControl || type == GirderLineType::Flared) &&
            MeasuredFromControl(initial) &&
            (terminal == OffsetType::None || MeasuredFromControl(terminal));
        if (valid) {
            double size = std::abs(line.initialOffset);
            if (type == GirderLineType::Flared)
                size = std::max(size, std::abs(line.terminalOffset));
            if (size > kZeroLength) lineSet.chordGirderLine = i;
            kept.chordSearchEnded = true;
        } else {
            WriteGirderBox(run, line, "COL 51 CONFLICTS WITH COL 3, 12 OR 21", "COL 51 IGNORED");
            line.chordOfLayout = false;
        }
    }
    if (type != GirderLineType::Flared && line.terminalOffsetType != OffsetType::None &&
        !(type == GirderLineType::OffsetVariesWithSuper &&
          line.terminalOffsetType == OffsetType::Type4Terminal)) {
        WriteGirderBox(run, line, "COL 3 CONFLICTS WITH COL 21", "COLS 13-21 IGNORED");
        line.terminalOffsetType = OffsetType::None;
        line.terminalOffset = 0.0;
    }
    if (type == GirderLineType::Segmented || InRange(line)) return;
    // A line left all blank and zero stands on the control.
    const bool allZero = line.lineType == GirderLineType::ParallelToControl &&
                         line.initialOffsetType == OffsetType::None &&
                         line.terminalOffsetType == OffsetType::None &&
                         std::abs(line.initialOffset) <= kZeroLength;
    if (ff::IsBlank(line.description[0]) && allZero) {
        WriteLineSetBox(run, {{GirderLineName(line)}, {"COL 12 OUT OF RANGE, ASSUMED TO BE 4"}},
                        kLineBoxRoom);
        line.initialOffsetType = OffsetType::NormalFromControl;
        return;
    }
    WriteLineSetBox(run,
                    {{"FATAL ERROR -- " + GirderLineName(line)},
                     {"COL 3, 12 OR 21 OUT OF RANGE", kRangeMessageBlanks}},
                    kLineBoxRoom);
    CutGirderLines(run, lineSet, kept, i);
}

}  // namespace

bool FlaredChordOffsetsDiffer(const LineSetState& lineSet) {
    if (lineSet.chordGirderLine == 0) return false;
    const GirderLine& line = lineSet.girders.Line(lineSet.chordGirderLine);
    return line.lineType == GirderLineType::Flared &&
           std::abs(line.initialOffset) + std::abs(line.terminalOffset) > kZeroLength &&
           (line.initialOffsetType != line.terminalOffsetType ||
            std::abs(line.initialOffset - line.terminalOffset) > kZeroLength);
}

void CheckGirderLines(EngineRun& run, const AlignmentState& alignment, LineSetState& lineSet,
                      const LineSetReadFailures& failures) {
    GirderLineTable& girders = lineSet.girders;
    const int stored = girders.Stored();
    girders.segmentedRead = false;
    girders.flaredRead = false;
    girders.offsetVariesWithSuperRead = false;
    for (int i = 1; i <= stored; ++i) {
        GirderLine& line = girders.Line(i);
        if (!failures.OfGirderLine(i).failed) {
            girders.segmentedRead |= line.lineType == GirderLineType::Segmented;
            girders.flaredRead |= line.lineType == GirderLineType::Flared;
            girders.offsetVariesWithSuperRead |=
                line.lineType == GirderLineType::OffsetVariesWithSuper;
        }
        if (ShiftPunchedInInches(line.lineType)) line.elevationShift /= 12.0;
    }

    GirderDesignations kept;
    for (int i = 1; i <= stored; ++i) {
        const FieldFailure& failure = failures.OfGirderLine(i);
        if (failure.failed) {
            WriteLineSetBox(run,
                            {{"FATAL ERROR -- " + GirderLineName(girders.Line(i))},
                             {FieldFailureText(failure)}},
                            kLineBoxRoom);
            CutGirderLines(run, lineSet, kept, i);
            continue;
        }
        CheckGirderLine(run, lineSet, kept, i);
    }

    bool type4Processing = girders.offsetVariesWithSuperRead;
    if (type4Processing && !IsOneWay(alignment.cards.crossSlope.crownType)) {
        WriteLineSetBox(run,
                        {{"FATAL ERROR -- 05 CARDS"},
                         {"GIRDER LINE TYPE 4 (OFFSET VARIES WITH SUPER)"},
                         {"MAY BE USED ONLY WITH CROWN TYPE A OR B"}},
                        kLineBoxRoom);
        run.state.runErrorFlag = true;
        if (stored > 0) {
            const int keep =
                girders.Line(1).lineType == GirderLineType::OffsetVariesWithSuper ? 0 : 1;
            girders.CutTo(keep);
            girders.Line(1).exteriorDesignation = girders.Line(1).xTypeRequest;
        }
        type4Processing = false;
    }
    lineSet.constantOffsetLine = std::nullopt;
    if (type4Processing) lineSet.constantOffsetLine = ConstantOffsetLine{kept.constantOffset};
    if (!girders.segmentedRead) lineSet.baseGirderLine = 0;
}

}  // namespace quillon::engine
