/*
 * Reads one camber problem in two steps: ReadCards takes cards 1 and 2, then ReadTables or
 * SkipTables takes the value lines, both through ReadValueLines, which stores nothing when given
 * no tables. Every read first calls BeginRead, which counts it and records what it reads; Failure
 * builds its report from that record and from current_, the line last read. ReadCards restarts the
 * count, so it must run before the tables of the same problem for their reads to be numbered from
 * card 1.
 */
#include "camber/CamberInput.hpp"

#include <cfloat>
#include <cmath>
#include <utility>

#include "fixedform/FieldReader.hpp"
#include "fixedform/RecordWriter.hpp"
#include "fixedform/TextLines.hpp"

namespace quillon::camber {

namespace ff = quillon::fixedform;

namespace {

constexpr int kLineTextWidth = 80;
// Eleven fields of seven columns fill columns 1-77 of a line.
constexpr int kFieldsPerLine = 11;
constexpr int kFieldWidth = 7;

// "SPEL(i), i=1, 5": the name of a list read, with its count in I2.
std::string ListReadText(const char* name, int count) {
    return ff::Record().Text(name).Text("(i), i=1,").I(count, 2).str();
}

// "SPAN( 1), GEOEL( 1-10)": the name of one row of a span's points.
std::string SpanReadText(const char* name, int span, int firstPoint, int lastPoint) {
    return ff::Record()
        .Text("SPAN(")
        .I(span, 2)
        .Text("), ")
        .Text(name)
        .Text("(")
        .I(firstPoint, 2)
        .Text("-")
        .I(lastPoint, 2)
        .Text(")")
        .str();
}

}  // namespace

void CamberInputReader::BeginRead(std::string what) {
    ++readNumber_;
    reading_ = std::move(what);
}

void CamberInputReader::BeginRead(const SpanRowRead& row) {
    ++readNumber_;
    reading_ = row;
}

bool CamberInputReader::NextLine() { return ff::ReadTextLine(input_, current_); }

// Only ReadError carries the read's number, its name padded to 80 columns and the line; the
// end-of-input statuses carry the status alone.
ReadOutcome CamberInputReader::Failure(ReadStatus status) const {
    ReadOutcome outcome;
    outcome.status = status;
    if (status == ReadStatus::ReadError) {
        outcome.readNumber = readNumber_;
        // A span row's name is built only here, when a read of it has failed.
        const SpanRowRead* row = std::get_if<SpanRowRead>(&reading_);
        outcome.readName =
            ff::PadRight(row ? SpanReadText(row->name, row->span, row->firstPoint, row->lastPoint)
                             : std::get<std::string>(reading_),
                         kLineTextWidth);
        outcome.badLine = current_;
    }
    return outcome;
}

ReadOutcome CamberInputReader::ReadCards(CamberProblem& problem) {
    // Starting from an empty problem keeps no tables or counts from the one before.
    problem = CamberProblem{};

    readNumber_ = 0;
    BeginRead("IFLAG, I, DSCRPT");
    // Running out at card 1 is the normal end of the input; running out at any later read is
    // EndInsideProblem.
    if (!NextLine()) return Failure(ReadStatus::NoMoreProblems);
    auto iflag = ff::ReadInteger(current_, 1, 1);
    auto points = ff::ReadInteger(current_, 2, 1);
    if (!iflag.ok() || !points.ok()) return Failure(ReadStatus::ReadError);
    problem.supplementalFlag = iflag.value;
    // Any points value other than 2, including a blank read as 0, gives tenth points.
    problem.pointsOption = points.value == 2 ? 2 : 1;
    problem.description = ff::ReadText(current_, 3, kDescriptionWidth);

    BeginRead("ISPAN, ISPL");
    if (!NextLine()) return Failure(ReadStatus::EndInsideProblem);
    // ISPAN is columns 1-5 and ISPL columns 6-10.
    auto spans = ff::ReadInteger(current_, 1, 5);
    auto splices = ff::ReadInteger(current_, 6, 5);
    if (!spans.ok() || !splices.ok()) return Failure(ReadStatus::ReadError);
    problem.spansAsRead = spans.value;
    problem.splicesAsRead = splices.value;
    // The counts are not checked here; the caller chooses ReadTables or SkipTables from them.
    return {};
}

ReadOutcome CamberInputReader::ReadTables(CamberProblem& problem) {
    return ReadValueLines(problem, &problem);
}

ReadOutcome CamberInputReader::SkipTables(const CamberProblem& problem) {
    return ReadValueLines(problem, nullptr);
}

ReadOutcome CamberInputReader::ReadValueLines(const CamberProblem& counts, CamberProblem* tables) {
    const int splices = counts.SpliceCount();
    const int spans = counts.SpanCount();
    // Sizing every table before reading keeps the data() pointers handed out below valid; a read
    // that fails partway leaves the remaining values at zero.
    if (tables) {
        tables->spliceElevations.assign(static_cast<size_t>(splices), 0.0f);
        tables->spliceLocations.assign(static_cast<size_t>(splices), 0.0f);
        tables->spanLengths.assign(static_cast<size_t>(spans), 0.0f);
        tables->geometricElevations.assign(static_cast<size_t>(spans), SpanPoints{});
        tables->deflections.assign(static_cast<size_t>(spans), SpanPoints{});
    }

    // The read names carry the counts as read, while the number of values read comes from
    // SpliceCount and SpanCount.
    BeginRead(ListReadText("SPEL", counts.splicesAsRead));
    ReadOutcome outcome =
        ReadValues(splices, 4, tables ? tables->spliceElevations.data() : nullptr);
    if (!outcome.ok()) return outcome;

    BeginRead(ListReadText("SPLOC", counts.splicesAsRead));
    outcome = ReadValues(splices, 3, tables ? tables->spliceLocations.data() : nullptr);
    if (!outcome.ok()) return outcome;

    BeginRead(ListReadText("SPANL", counts.spansAsRead));
    outcome = ReadValues(spans, 4, tables ? tables->spanLengths.data() : nullptr);
    if (!outcome.ok()) return outcome;

    outcome = ReadSpanRows("GEOEL", spans, counts.PointsPerSpan(),
                           tables ? &tables->geometricElevations : nullptr);
    if (!outcome.ok()) return outcome;
    return ReadSpanRows("DEFEL", spans, counts.PointsPerSpan(),
                        tables ? &tables->deflections : nullptr);
}

ReadOutcome CamberInputReader::ReadSpanRows(const char* name, int spans, int pointsPerSpan,
                                            std::vector<SpanPoints>* rows) {
    for (int s = 0; s < spans; ++s) {
        float* points = rows ? (*rows)[static_cast<size_t>(s)].data() : nullptr;
        // With twentieth points a span's first line holds points 1-10, its
        // second points 11-21; with tenth points one line holds points 1-11.
        const int firstRow = pointsPerSpan == 21 ? 10 : 11;
        BeginRead(SpanRowRead{name, s + 1, 1, firstRow});
        ReadOutcome outcome = ReadValues(firstRow, 4, points);
        if (!outcome.ok()) return outcome;
        if (pointsPerSpan == 21) {
            BeginRead(SpanRowRead{name, s + 1, 11, 21});
            // The second line fills points 11-21, indices 10 to 20 of the span's row.
            outcome = ReadValues(11, 4, points ? points + 10 : nullptr);
            if (!outcome.ok()) return outcome;
        }
    }
    return {};
}

// `count` values of 7 columns, 11 a line, each new line starting at column 1.
// A value beyond the range of single precision cannot be held and is a field
// that cannot be read.
ReadOutcome CamberInputReader::ReadValues(int count, int decimals, float* destination) {
    for (int i = 0; i < count; ++i) {
        // A new line is read at values 0, 11, 22 and so on; value 12 is field 1 of the second
        // line, columns 8-14.
        const int field = i % kFieldsPerLine;
        if (field == 0 && !NextLine()) return Failure(ReadStatus::EndInsideProblem);
        auto value = ff::ReadReal(current_, 1 + field * kFieldWidth, kFieldWidth, decimals);
        if (!value.ok() || std::fabs(value.value) > FLT_MAX) return Failure(ReadStatus::ReadError);
        // With no destination the value is still parsed and range-checked, so a skipped problem
        // fails on the same fields as a read one.
        if (destination) destination[i] = static_cast<float>(value.value);
    }
    return {};
}

}  // namespace quillon::camber
