/*
 * Runs a chosen deck through the converter and the engine, then shows the listing they write.
 * RunGeometry checks the chosen name, reads the file to decide its units and stamps the listing.
 * It then calls RunPrograms, which fills an EngineRun with the engine's call and outcome. Once the
 * viewer is emptied, the stamp decides whether the new listing is shown or NoNewListing reports
 * the engine's status and console text. The stamp has to be taken before any program starts, or an
 * older listing could not be told from a new one.
 */
#include "editor/commands/GeometryRun.hpp"

#include "cards/DeckRules.hpp"
#include "converters/common/ConverterFiles.hpp"
#include "editor/commands/ListingText.hpp"
#include "editor/commands/ProgramRuns.hpp"
#include "editor/commands/SystemText.hpp"
#include "fixedform/TextLines.hpp"
#include "platform/FileContents.hpp"

namespace quillon::editor {

namespace {

// The engine's run: its call and how it ended.
struct EngineRun {
    // Read only after RunPrograms returned true. Each path that returns true has set the call, and
    // RunToItsEnd has filled the outcome.
    ProgramCall call;
    ProgramOutcome outcome;
};

// Runs the programs of the deck's units; true when the engine ran to its end.
bool RunPrograms(const EditorSession& session, CommandServices& services, const std::string& deck,
                 bool metric, const std::string& base, const std::string& listing,
                 EngineRun& engine) {
    const std::filesystem::path folder = FolderOf(deck);
    if (!metric) {
        engine.call = CallOf(session.programFolder, kQlEngl, {deck, listing}, folder);
        return RunToItsEnd(services.runner, services.messages, engine.call, engine.outcome);
    }
    // The converter's English deck stands beside the chosen one: a deck "/p/bridge.dat" has the
    // base "/p/bridge" and so gives "/p/bridge.BIP".
    const std::string english = converters::ConverterFileName(base, "BIP");
    const ProgramCall m2e = CallOf(session.programFolder, kQlM2e, {deck, english}, folder);
    ProgramOutcome outcome;
    if (!RunToItsEnd(services.runner, services.messages, m2e, outcome)) return false;
    // The converter ran to its end but aborted, so QlMetr has no English deck to read. The
    // converter's log is in the deck's folder, which is the working folder of the run.
    if (outcome.exitStatus == kAbortedStatus) {
        services.messages.Warning(std::string(kQlM2e) + " could not convert " + SystemText(deck) +
                                  "; its messages are in " +
                                  SystemText((folder / std::string(kM2eLogName)).string()));
        return false;
    }
    engine.call = CallOf(session.programFolder, kQlMetr, {english, listing}, folder);
    return RunToItsEnd(services.runner, services.messages, engine.call, engine.outcome);
}

// An engine that ended without writing its listing: its status, whether an
// older listing is left, and what it printed.
std::string NoNewListing(const EngineRun& engine, const std::string& listing) {
    // Whether any listing stands now picks between the older-listing message and the not-found
    // message.
    std::string message =
        StampOf(listing).exists
            ? EndedWithStatus(engine.call, engine.outcome) + " and wrote no new listing; " +
                  SystemText(listing) + " is left from an earlier run."
            : std::string(kOutputFileNotFound) + SystemText(listing) + ": " +
                  EndedWithStatus(engine.call, engine.outcome) + " without writing it.";
    const std::string_view said = ConsoleMessage(engine.outcome.consoleText);
    if (!said.empty()) message += "\n\n" + std::string(said);
    return message;
}

}  // namespace

bool RunGeometry(EditorSession& session, CommandServices& services, ListingViewer& viewer) {
    session.dialog.filter = kGeometryRunFilter;
    const std::string deck = ShowFileDialog(services.chooser, session.dialog, FileDialogMode::Open);
    if (deck.empty()) return false;
    const std::string base = converters::BaseName(deck);
    // A bare ".dat" gives an empty base, and "/p/.dat" gives the base "/p/", which ends in '/'.
    // Neither can name a listing.
    if (!converters::FileNameExtension(deck) || base.empty() || base.back() == '/') {
        services.messages.Warning(kNoInputFileSelected);
        return false;
    }
    const FileContents chosen = ReadFileContents(deck);
    if (!chosen.ok) {
        services.messages.Warning("Cannot read " + SystemText(deck) + ": " +
                                  SystemText(chosen.reason));
        return false;
    }
    // The units come from the file as saved, so edits not yet saved and DeckModel::metric play no
    // part.
    const bool metric = cards::IsMetricDeck(fixedform::SplitTextLines(chosen.bytes));

    const std::string listing = converters::ConverterFileName(base, "lis");
    const FileStamp before = StampOf(listing);
    EngineRun engine;
    const bool ran = RunPrograms(session, services, deck, metric, base, listing, engine);
    // The last listing goes before anything is said about this run's.
    viewer.ShowListing({});
    // Any failure before this point has already been reported. The viewer stays empty and the
    // function still returns true.
    if (!ran) return true;

    // A listing replaced since the stamp, with a new inode, time or size, counts as written; an
    // older one left untouched does not.
    if (!WrittenSince(before, listing)) {
        services.messages.Warning(NoNewListing(engine, listing));
        return true;
    }
    const FileContents written = ReadFileContents(listing);
    if (!written.ok) {
        services.messages.Warning("Cannot read " + SystemText(listing) + ": " +
                                  SystemText(written.reason));
        return true;
    }
    const ListingDisplay display = ListingForDisplay(written.bytes);
    if (display.tooLarge) services.messages.Warning(kListingTooLarge);
    viewer.ShowListing(display.text);
    return true;
}

}  // namespace quillon::editor
