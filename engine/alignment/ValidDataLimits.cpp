/*
 * Reads the begin and end stations of the valid data limits from the reference line card, writes
 * the limits section of the listing, and widens the limits by kLimitSlack on each side.
 * ReadValidDataLimits can only move each limit inward, and it keeps a printed station text for
 * each limit it takes. An unreadable field writes a message box, sets the run error flag and
 * leaves both limits as they were. WriteLimitsSection prints those stored texts as two rows under
 * the title.
 */
#include "engine/alignment/ValidDataLimits.hpp"

#include "cards/CardFields.hpp"
#include "cards/CardLayouts.hpp"
#include "engine/alignment/ElevationListing.hpp"
#include "engine/run/StationEquation.hpp"
#include "engine/run/StationText.hpp"
#include "fixedform/RecordWriter.hpp"
#include "listing/LimitsLayout.hpp"

namespace quillon::engine {

namespace ff = quillon::fixedform;

namespace {

// Fills both parts of the limit's station text and sets both label fields to ten blanks, so the
// row beneath the station prints empty in those columns.
void SetLimitText(const RunState& state, const Stationing& stationing, double station,
                  std::string (&text)[2], std::string (&label)[2]) {
    const TextPair texts = MakeStationText(state, stationing, station);
    text[0] = texts.first;
    text[1] = texts.second;
    label[0] = std::string(10, ' ');
    label[1] = std::string(10, ' ');
}

// Each of the four texts is padded to 10 characters, so the end pair always starts at its own
// column whatever the begin texts hold.
std::string LimitsRecord(const std::string (&begin)[2], const std::string (&end)[2]) {
    namespace l = listing::limits_section;
    return ff::Record()
        .Column(l::kBegin.first)
        .Text(ff::PadRight(begin[0], 10))
        .Text(ff::PadRight(begin[1], 10))
        .Column(l::kEnd.first)
        .Text(ff::PadRight(end[0], 10))
        .Text(ff::PadRight(end[1], 10))
        .str();
}

// A limit that does not read: the box that says the limits stay as they
// were. The run then cannot end cleanly.
void WriteUnreadableLimit(EngineRun& run, const cards::Field& field, const char* name) {
    // The message names the field's first and last card columns, in the form "INVALID NUMBER IN
    // COLUMNS a-b (LIMIT BEGIN STATION)".
    const std::string message = "INVALID NUMBER IN COLUMNS " + std::to_string(field.first) + "-" +
                                std::to_string(field.last) + " (" + name + ")";
    // Each line starts at the box's text column plus the blanks CentredBoxBlanks returns for that
    // text, which centres it.
    const auto centred = [](const std::string& text) {
        return std::make_pair(kBoxTextColumn + CentredBoxBlanks(text), text);
    };
    WriteMessageBox(run, {centred("04 CARD"), centred(message), centred("LIMITS UNCHANGED")});
    run.state.runErrorFlag = true;
}

}  // namespace

void ReadValidDataLimits(EngineRun& run, const Stationing& stationing, ValidDataLimits& limits) {
    const std::string& card = run.state.cardImage;
    const cards::Field& beginField = cards::kReferenceLineCard["RefLine.LimitBegSta"];
    const cards::Field& endField = cards::kReferenceLineCard["RefLine.LimitEndSta"];
    const auto begin = cards::Number(card, beginField);
    const auto end = cards::Number(card, endField);
    // Only one box is written: when the begin field fails, a bad end field gets no message of its
    // own.
    if (!begin.ok())
        WriteUnreadableLimit(run, beginField, "LIMIT BEGIN STATION");
    else if (!end.ok())
        WriteUnreadableLimit(run, endField, "LIMIT END STATION");
    // If either field fails, neither limit changes, not even the one that read correctly.
    if (begin.ok() && end.ok()) {
        // A blank field keeps that side's current limit.
        if (!cards::IsBlank(card, beginField)) {
            const double station =
                StationToDistance(run, stationing, begin.value, cards::kReferenceLineCard.type);
            // A new begin is taken only if it is no more than kLimitSlack before the current
            // begin, so the range can narrow but not grow on this side.
            if (station + kLimitSlack >= limits.begin) {
                limits.begin = station;
                SetLimitText(run.state, stationing, station, limits.beginText, limits.beginLabel);
            }
        }
        if (!cards::IsBlank(card, endField)) {
            const double station =
                StationToDistance(run, stationing, end.value, cards::kReferenceLineCard.type);
            // This mirrors the begin test: a new end is taken only if it is no more than
            // kLimitSlack past the current end.
            if (station - kLimitSlack <= limits.end) {
                limits.end = station;
                SetLimitText(run.state, stationing, station, limits.endText, limits.endLabel);
            }
        }
    }
    // When the limits were not yet marked valid, they are set to the empty range here and then
    // marked valid.
    if (!limits.valid) {
        limits.SetEmpty();
        limits.valid = true;
    }
}

void WriteLimitsSection(EngineRun& run, const ValidDataLimits& limits) {
    ListingWriter& out = run.listing;
    out.WritePageHeading(6, 6);
    out.WriteEmpty();
    out.WriteEmpty();
    out.WriteEmpty();
    namespace l = listing::limits_section;
    out.Write(ff::Record()
                  .Column(l::kTitle.first)
                  .Text(l::kTitle.text)
                  .Column(l::kBeginCaption.first)
                  .Text(l::kBeginCaption.text)
                  .Column(l::kEndCaption.first)
                  .Text(l::kEndCaption.text)
                  .str());
    // The station texts go on the first row and the labels on the row below it.
    out.Write(LimitsRecord(limits.beginText, limits.endText));
    out.Write(LimitsRecord(limits.beginLabel, limits.endLabel));
}

void WidenValidDataLimits(ValidDataLimits& limits) {
    // Lowers begin and raises end by the same slack that the reading tests allow.
    limits.begin -= kLimitSlack;
    limits.end += kLimitSlack;
}

}  // namespace quillon::engine
