/*
 * Fits and lists the dead-load sets of a line set, then checks that each span asking for dead load
 * has a set. ProcessDeadLoad clears every record's results. Then, for each initial card,
 * ProcessDeadLoadSet writes the set header and claims a girder-and-bent key when a bent line
 * carries the set's letter. It passes the cards through the curve steps of DeadLoadCurve (end
 * mode, gathering, fit, span-fraction curve) and then lists the curve lines. Page control goes
 * through WritePageHeading, each call naming how many lines follow it, and fatal conditions only
 * set run.state.fatalFlag. CheckDeadLoadCodes runs last because it reads the serves keys that
 * every set has left behind.
 */
#include "engine/deadload/DeadLoad.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "engine/deadload/DeadLoadCurve.hpp"
#include "engine/run/CodePunch.hpp"
#include "engine/run/ListedLength.hpp"
#include "fixedform/FieldReader.hpp"
#include "fixedform/RecordWriter.hpp"

namespace quillon::engine {

namespace ff = quillon::fixedform;

namespace {

// Index of a card's last tenth point.
constexpr int kLastTenth = kTenthPoints - 1;
constexpr int kOpeningLines = 26;  // the opening heading starts a new page unless these are left
constexpr int kSetRoom = 20;       // a set continues the section on a new page below 21 lines
constexpr double kInchesPerFoot = 12.0;
constexpr double kMillimetresPerMetre = 1000.0;
// Millimetres per inch for the coefficients of QlMetr: 25.4 held in single
// precision (25.399999618530273), so that the listed digits are those of the
// reference listings.
constexpr double kMillimetresPerInch = static_cast<double>(25.4f);
constexpr double kUplift = 0.001;  // feet per span: a rising end

const std::string kUnknownName = " * UNKNOWN";
const std::string kNoBentYet = "*         ";
const std::string kAndOthers = "AND OTHERS";

// Box lines: "ERROR" in columns 26-30 and 96-100, the text centred between
// them or after `blanks` blanks.
std::string InnerLine(const std::string& text, int blanks = -1) {
    // A negative count asks for centring; the boxes of CheckDeadLoadCodes pass fixed counts (12,
    // 15, 21) instead.
    if (blanks < 0) blanks = CentredBoxBlanks(text);
    return ErrorBoxLine({{kBoxTextColumn + blanks, text}});
}

// An empty line, the frame, the inner lines and the frame, after asking for
// room for `need` lines and counting all of them.
void WriteBox(EngineRun& run, int need, const std::vector<std::string>& inner) {
    ListingWriter& out = run.listing;
    // Counts the empty line, both frame lines and each inner line, so a box with one inner line
    // asks for 4.
    out.WritePageHeading(need, static_cast<int>(inner.size()) + 3);
    out.WriteEmpty();
    out.Write(ErrorBoxLine());
    for (const std::string& line : inner) out.Write(line);
    out.Write(ErrorBoxLine());
}

// Continued adds " (CONT)" before column 35, otherwise a single blank.
std::string HeadingLine(bool continued) {
    return ff::Record()
        .Text(" DEAD LOAD DEFLECTION DATA")
        .Text(continued ? " (CONT)" : " ")
        .Column(35)
        .Text("DEFLECTIONS AT TENTH POINTS FROM FITTED CURVE")
        .str();
}

// Writes two lines, an empty one and the tenth-point scale, which is why callers ask for 2 before
// it.
void WriteScaleLines(ListingWriter& out) {
    out.WriteEmpty();
    out.Write(ff::Record()
                  .Column(11)
                  .Text("0.0      0.1      0.2      0.3      0.4      0.5")
                  .Column(65)
                  .Text("0.6      0.7      0.8      0.9      1.0")
                  .str());
}

// The two rows of deflections and their words, by build.
struct DeflectionRow {
    std::string label;    // columns 1-5
    std::string closing;  // columns 108-111
    // Only the metric millimetre row lists 2 decimals; the other three rows keep 4.
    int decimals = 4;
};

struct SetTexts {
    std::string name = kUnknownName;
    // Others also serves as the match flag: it leaves kNoBentYet only at the first matching bent
    // line, and BentMatched reads it.
    std::string others = kNoBentYet;
    std::string girder;
    bool BentMatched() const { return others != kNoBentYet; }
};

// The set's texts; its bent line is the first in the bent-line order whose
// DeadLoadFlag is the set's BentLineCode (a code "0" names none).
SetTexts MakeSetTexts(const LineSetState& lineSet, const DeadLoadRecord& record,
                      const CodePunch& bentLine) {
    SetTexts texts;
    const char girder = record.label.girder;
    texts.girder =
        girder == ' ' ? ff::PadRight("(BLANK)", 10) : ff::PadRight(std::string(1, girder), 10);
    for (const BentOrderEntry& entry : lineSet.bentLineOrder) {
        const BentLine& bent = lineSet.bents.Slot(entry.slot);
        // An empty code matches no bent line, so the set keeps " * UNKNOWN" and serves no spans.
        if (!bentLine || bent.designation.deadLoadLetter != bentLine) continue;
        // The first match in bent-line order names the set; each later match only sets the second
        // column to "AND OTHERS".
        if (!texts.BentMatched()) {
            texts.name = ff::PadRight(bent.designation.description, 10);
            texts.others = kBlankTen;
        } else {
            texts.others = kAndOthers;
        }
    }
    return texts;
}

void WriteSetHeader(EngineRun& run, const SetTexts& texts, int cards) {
    ListingWriter& out = run.listing;
    // The continuation check runs first, so with 20 or fewer lines left the (CONT) heading opens
    // the page before the 3-line header asks for room.
    WriteDeadLoadHeading(run, DeadLoadHeading::Continuation);
    out.WritePageHeading(0, 3);
    out.WriteEmpty();
    out.WriteEmpty();
    out.Write(ff::Record()
                  .Column(6)
                  .Text("FOR BENT LINE:  ")
                  .Text(texts.name)
                  .Column(33)
                  .Text(texts.others)
                  .Column(48)
                  .Text("07 CARD(S):")
                  .I(cards, 3)
                  .Column(71)
                  .Text("GIRDER LINES REFERENCED BY:  ")
                  .Text(texts.girder)
                  .str());
}

void WriteGatherEvents(EngineRun& run, const std::vector<GatherEvent>& events) {
    for (GatherEvent event : events) {
        // Anything other than InconsistentDeflections is TooManyValues, the only other
        // GatherEvent.
        const char* text = event == GatherEvent::InconsistentDeflections
                               ? "INCONSISTENT DEFLECTIONS GIVEN AT THE SAME POINT"
                               : "TOO MANY DEFLECTION VALUES GIVEN";
        WriteBox(run, 0, {InnerLine(text)});
    }
}

void WriteFitLines(EngineRun& run, const DeflectionFit& fit) {
    ListingWriter& out = run.listing;
    // Both flags can be set together: with three or four values given, the warning is followed by
    // the second-degree line.
    if (fit.notEnoughValues) {
        out.WritePageHeading(0, 2);
        out.WriteEmpty();
        out.Write(ff::Record()
                      .Column(9)
                      .Text("WARNING:  NOT ENOUGH DEFLECTION VALUES GIVEN FOR")
                      .Text(" ORDINARY CURVE FIT")
                      .str());
    }
    if (fit.secondDegreeTry) {
        out.WritePageHeading(0, 1);
        out.Write(ff::Record().Column(19).Text("NOW TRYING FOR A SECOND DEGREE CURVE FIT").str());
    }
}

void WriteNoValidFit(EngineRun& run, bool servesBent) {
    ListingWriter& out = run.listing;
    // A set serving no spans gets a plain line; only a set that serves spans is boxed and sets
    // fatalFlag.
    if (!servesBent) {
        out.WritePageHeading(0, 2);
        out.WriteEmpty();
        out.Write(ff::Record().Column(31).Text("**** NO VALID CURVE FIT FOUND ****").str());
        return;
    }
    WriteBox(run, 0, {InnerLine("FATAL ERROR -- 07 CARDS"), InnerLine("NO VALID CURVE FIT FOUND")});
    run.state.fatalFlag = true;
}

// The five lines of a fitted set and the uplift line.
void WriteSetCurve(EngineRun& run, const DeadLoadCurveTerms& terms) {
    const RunState& state = run.state;
    const bool metric = ListsMetres(state.variant);
    const std::array<double, kCurveTerms>& curve = terms.curve;

    // The listed coefficients come from the fitted terms, before the open ends are restored: feet
    // times 12 gives inches, and a metric run multiplies further by 25.4 held in single precision
    // to give millimetres.
    std::array<double, kCurveTerms> listed{};
    for (size_t k = 0; k < listed.size(); ++k) {
        listed[k] = terms.fitted[k] * kInchesPerFoot;
        if (metric) listed[k] *= kMillimetresPerInch;
    }
    std::array<double, kTenthPoints> tenth{};
    // The rows evaluate the restored curve at t = 0.0, 0.1, ... 1.0, the positions of the scale
    // line.
    for (int p = 0; p <= kLastTenth; ++p)
        tenth[static_cast<size_t>(p)] = EvaluateCurve(curve, p / 10.0);
    double endSlope = 0.0;
    // The end slope is the derivative at t = 1, the sum of k times A_k; the start slope is the
    // derivative at t = 0, which is A1. For the curve 0.01t - 0.01t², the start slope is 0.01 and
    // the end slope is 0.01 - 0.02 = -0.01.
    for (int k = 1; k < kCurveTerms; ++k) endSlope += k * curve[static_cast<size_t>(k)];
    const double startSlope = curve[1];

    const DeflectionRow first =
        metric ? DeflectionRow{"   mm", "mm  ", 2} : DeflectionRow{" INCH", "INCH", 4};
    const DeflectionRow second =
        metric ? DeflectionRow{"    m", " m  ", 4} : DeflectionRow{" FOOT", "FOOT", 4};
    // English rows are inches, then feet; metric rows take ListedLength's result for the metre row
    // and that times 1000 for the millimetre row.
    auto rowValue = [&](bool firstRow, double feet) {
        if (!metric) return firstRow ? feet * kInchesPerFoot : feet;
        const double metres = ListedLength(state, feet);
        return firstRow ? metres * kMillimetresPerMetre : metres;
    };
    // Each row lists every tenth-point value in width 9, then its unit word at column 108 and one
    // coefficient at column 119.
    auto row = [&](const DeflectionRow& words, bool firstRow, const char* name, double a) {
        ff::Record record;
        record.Text(words.label);
        for (double feet : tenth) record.F(rowValue(firstRow, feet), 9, words.decimals);
        return record.Column(108).Text(words.closing).Column(119).Text(name).G(a, 12, 6).str();
    };
    auto coefficient = [](const char* name, double a) {
        return ff::Record().Column(119).Text(name).G(a, 12, 6).str();
    };

    ListingWriter& out = run.listing;
    // The five lines are asked for together; the coefficients run from A4 at the top down to A0 on
    // the slope line, around the two deflection rows.
    out.WritePageHeading(0, 5);
    out.Write(coefficient("A4=", listed[4]));
    out.Write(row(first, true, "A3=", listed[3]));
    out.Write(row(second, false, "A2=", listed[2]));
    out.Write(coefficient("A1=", listed[1]));
    out.Write(ff::Record()
                  .Text(" SLOPE")
                  .F(startSlope, 10, 6)
                  .Column(97)
                  .F(endSlope, 10, 6)
                  .Text(" SLOPE")
                  .Column(119)
                  .Text("A0=")
                  .G(listed[0], 12, 6)
                  .str());
    // Deflection is positive downward, so a start slope of -0.001 or less, or an end slope of
    // 0.001 or more, means the curve lies above its end value just inside that end. For example, a
    // start slope of -0.002 writes the uplift line.
    if (startSlope <= -kUplift || endSlope >= kUplift) {
        out.WritePageHeading(0, 1);
        out.Write(ff::Record().Column(40).Text("DEFLECTIONS SHOW SIGNIFICANT UPLIFT").str());
    }
}

// One set from its initial record i: header, what it serves, points, fit,
// curve.
void ProcessDeadLoadSet(EngineRun& run, LineSetState& lineSet, size_t i) {
    std::vector<DeadLoadRecord>& records = lineSet.deadLoad.records;
    DeadLoadRecord& record = records[i];
    // The card count is clipped to the records left from i and raised to at least 1: a count of 5
    // with 3 records left gives 3, and a count of 0 gives 1.
    const int cards = std::max(1, std::min(record.cardCount, static_cast<int>(records.size() - i)));
    const CodePunch bentLine = CodePunchOf(record.label.bentLine);
    const SetTexts texts = MakeSetTexts(lineSet, record, bentLine);
    WriteSetHeader(run, texts, cards);

    record.serves.reset();
    if (texts.BentMatched()) {
        // The key pairs the girder column's code with the bent code; the code is non-empty here
        // because MakeSetTexts matches only a non-empty code.
        record.serves = DeadLoadSpanKey{CodePunchOf(record.label.girder), *bentLine};
        // Only earlier records are compared, so each duplicate is boxed on the later set, once per
        // earlier set with the same key. Continuation records hold no key and never match.
        for (size_t e = 0; e < i; ++e) {
            if (records[e].serves != record.serves) continue;
            WriteBox(run, 0,
                     {InnerLine("FATAL ERROR -- 07 CARD"),
                      InnerLine("MATCHING CHARACTERS (COLS 3, 4) NOT UNIQUE")});
            run.state.fatalFlag = true;
        }
    }

    // The end mode must come first: it decides the division in GatherDeflections, the tolerance,
    // and which ends CurveInSpanFraction restores.
    const EndMode endMode = EndModeOf(records, i, cards);
    const DeflectionPoints gathered = GatherDeflections(records, i, cards, endMode);
    WriteGatherEvents(run, gathered.events);
    const DeflectionFit fit = FitDeflections(gathered, FitTolerance(endMode));
    WriteFitLines(run, fit);
    if (!fit.Valid()) {
        // An invalid fit leaves fitted false and the curve zeroed, as ProcessDeadLoad set them.
        WriteNoValidFit(run, record.serves.has_value());
        return;
    }
    const DeadLoadCurveTerms terms = CurveInSpanFraction(fit.c, endMode);
    // Only the restored curve is kept in the record; the fitted terms go only to the listing.
    record.curve = terms.curve;
    record.fitted = true;
    WriteSetCurve(run, terms);
}

// An empty serves never equals an engaged key, so continuation records and unmatched sets are
// never found.
bool HasSet(const std::vector<DeadLoadRecord>& records, const DeadLoadSpanKey& key) {
    for (const DeadLoadRecord& r : records)
        if (r.serves == key) return true;
    return false;
}

bool HasSetForGirder(const std::vector<DeadLoadRecord>& records, const CodePunch& girder) {
    for (const DeadLoadRecord& r : records)
        if (r.serves && r.serves->girder == girder) return true;
    return false;
}

// Boxes each span asked for without a set: a girder line and bent line whose
// letters no 07 card pairs, or a bent line's letter that no 07 card carries
// (its letter is then dropped).
void CheckDeadLoadCodes(EngineRun& run, LineSetState& lineSet) {
    const std::vector<DeadLoadRecord>& records = lineSet.deadLoad.records;
    const GirderLineTable& girders = lineSet.girders;
    const bool hasGirders = girders.Count() > 0;
    for (const BentOrderEntry& entry : lineSet.bentLineOrder) {
        BentLine& bent = lineSet.bents.Slot(entry.slot);
        if (!bent.designation.deadLoadLetter) continue;
        const PunchedCharacter bentLine = *bent.designation.deadLoadLetter;
        bool girderAsks = false;
        // With no girder lines this loop is skipped, and the bent line falls to the bent-only
        // check below.
        for (int g = 1; hasGirders && g <= girders.Count(); ++g) {
            const GirderLine& line = girders.Line(g);
            if (!line.deadLoadLetter) continue;
            girderAsks = true;
            // A girder line is boxed only when it has sets for other bent lines but none for this
            // one; a girder line with no set at all passes.
            if (HasSet(records, {line.deadLoadLetter, bentLine}) ||
                !HasSetForGirder(records, line.deadLoadLetter))
                continue;
            WriteBox(run, 6,
                     {InnerLine("GIRDER LINE:  " + ff::PadRight(line.description[0], 10) +
                                    ff::PadRight(line.description[1], 10),
                                15),
                      InnerLine("NO 07 CARD FOUND WITH MATCHING CHARACTER FOR"),
                      InnerLine("SPAN BEGINNING AT BENT LINE:  " +
                                    ff::PadRight(bent.designation.description, 10),
                                12)});
        }
        // Any girder line carrying a letter settles the bent line. Otherwise a set is needed with
        // this bent's letter and a blank girder code, or any girder code when the table is empty.
        if (girderAsks) continue;
        bool found = false;
        for (const DeadLoadRecord& r : records)
            if (r.serves && r.serves->bentLine == bentLine && (!hasGirders || !r.serves->girder))
                found = true;
        if (found) continue;
        // Clears the letter on the bent line itself, so later uses of deadLoadLetter see none.
        bent.designation.deadLoadLetter.reset();
        WriteBox(
            run, 6,
            {InnerLine("BENT LINE:  " + ff::PadRight(bent.designation.description, 10), 21),
             InnerLine("NO 07 CARD FOUND WITH MATCHING CHARACTER"), InnerLine("COL 44 IGNORED")});
    }
}

}  // namespace

void WriteDeadLoadHeading(EngineRun& run, DeadLoadHeading which) {
    ListingWriter& out = run.listing;
    // Opening and Continuation both end with the scale line below; ScaleLine takes neither branch
    // and writes only that.
    if (which == DeadLoadHeading::Opening) {
        out.WritePageHeading(kOpeningLines, 4);
        out.WriteEmpty();
        out.WriteEmpty();
        out.Write(HeadingLine(false));
    } else if (which == DeadLoadHeading::Continuation) {
        // With more than 20 lines left, the set continues on this page with no heading and no
        // scale line.
        if (out.LinesLeft() > kSetRoom) return;
        // The scale line closes the current page's block before the continuation heading.
        WriteScaleLines(out);
        out.WritePageHeading(-1, 4);
        out.WriteEmpty();
        out.WriteEmpty();
        out.Write(HeadingLine(true));
    }
    out.WritePageHeading(0, 2);
    WriteScaleLines(out);
}

void ProcessDeadLoad(EngineRun& run, AlignmentState&, LineSetState& lineSet) {
    std::vector<DeadLoadRecord>& records = lineSet.deadLoad.records;
    WriteDeadLoadHeading(run, DeadLoadHeading::Opening);
    for (size_t i = 0; i < records.size(); ++i) {
        DeadLoadRecord& record = records[i];
        // Results are cleared on each call, continuation cards included, so the look back in
        // ProcessDeadLoadSet sees only keys set in this pass.
        record.serves.reset();
        record.fitted = false;
        record.curve = {};
        if (!record.label.StartsSet()) continue;  // a continuation card
        ProcessDeadLoadSet(run, lineSet, i);
    }
    // The closing scale line follows the last set, then the span check, which needs the keys that
    // all sets have set.
    WriteDeadLoadHeading(run, DeadLoadHeading::ScaleLine);
    CheckDeadLoadCodes(run, lineSet);
}

}  // namespace quillon::engine
