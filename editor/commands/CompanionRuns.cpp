#include "editor/commands/CompanionRuns.hpp"

#include <iterator>

#include "converters/common/ConverterFiles.hpp"
#include "editor/commands/ProgramRuns.hpp"
#include "editor/commands/SystemText.hpp"
#include "platform/FileContents.hpp"

namespace quillon::editor {

namespace {

using converters::ConverterFileName;

std::string ChooseListing(EditorSession& session, CommandServices& services) {
    return ShowFileDialog(services.chooser, session.dialog, FileDialogMode::Open);
}

// Whether a camber input holds a problem: any line that is not blank.
bool HoldsCamberProblem(const std::string& camberInput) {
    const FileContents file = ReadFileContents(camberInput);
    return file.ok && file.bytes.find_first_not_of(" \t\r\n") != std::string::npos;
}

// After a run that did not reach its end: a crash has been reported and the
// run is over; a program that did not start, or a cancelled wait, leaves the
// form to try again.
RunFormAfterOk AfterUnfinishedRun(const ProgramOutcome& outcome) {
    return outcome.ending == ProgramOutcome::Ending::Crashed ? RunFormAfterOk::Close
                                                             : RunFormAfterOk::StayOpen;
}

// Runs a program whose files the editor does not read and waits for it. A
// failure status shows what the program printed; a normal run says nothing.
// After a failure status or a crash the form does as `afterFailure` says.
RunFormAfterOk RunAndReport(CommandServices& services, const ProgramCall& call, int doneStatus,
                            RunFormAfterOk afterFailure) {
    ProgramOutcome outcome;
    if (!RunToItsEnd(services.runner, services.messages, call, outcome)) {
        return outcome.ending == ProgramOutcome::Ending::Crashed ? afterFailure
                                                                 : AfterUnfinishedRun(outcome);
    }
    if (outcome.exitStatus != 0 && outcome.exitStatus != doneStatus) {
        const std::string_view said = ConsoleMessage(outcome.consoleText);
        services.messages.Warning(said.empty() ? EndedWithStatus(call, outcome) + "." : said);
        return afterFailure;
    }
    return RunFormAfterOk::Close;
}

}  // namespace

RunFormAfterOk ProjectCoordOk(EditorSession& session, CommandServices& services,
                              const ProjectCoordFields& fields) {
    session.dialog.filter = kProjectCoordFilter;
    session.dialog.title = kProjectCoordTitle;
    const std::string listing = ChooseListing(session, services);
    if (listing.empty() || !converters::FileNameExtension(listing)) {
        return RunFormAfterOk::StayOpen;
    }
    const std::string base = converters::BaseName(listing);
    const ProgramCall call =
        CallOf(session.programFolder, kQlPrCo,
               {ConverterFileName(base, "lis"), ConverterFileName(base, "pcf"),
                fields.northingOffset, fields.eastingOffset, fields.northSouth, fields.degrees,
                fields.minutes, fields.seconds, fields.eastWest},
               FolderOf(listing));
    // A failed run keeps the form and the seven values typed for the next try.
    return RunAndReport(services, call, converters::kQlPrCoDoneStatus, RunFormAfterOk::StayOpen);
}

RunFormAfterOk StickOk(EditorSession& session, CommandServices& services, int chosenItem) {
    session.dialog.filter = kListingFilter;
    session.dialog.fileName.clear();
    const std::string listing = ChooseListing(session, services);
    if (listing.empty()) return RunFormAfterOk::StayOpen;
    if (chosenItem < 0 || chosenItem >= static_cast<int>(std::size(kStickOutputCodes))) {
        return RunFormAfterOk::Close;
    }
    const ProgramCall call =
        CallOf(session.programFolder, kQlStFi,
               {listing, std::string(kStickOutputCodes[chosenItem])}, FolderOf(listing));
    return RunAndReport(services, call, converters::kQlStFiDoneStatus, RunFormAfterOk::Close);
}

RunFormAfterOk CamberOk(EditorSession& session, CommandServices& services,
                        std::string_view girderList) {
    session.dialog.filter = kListingFilter;
    session.dialog.fileName.clear();
    const std::string listing = ChooseListing(session, services);
    if (listing.empty() || !converters::FileNameExtension(listing)) {
        return RunFormAfterOk::StayOpen;
    }
    const std::string base = converters::BaseName(listing);
    const std::filesystem::path folder = FolderOf(listing);
    const std::string camberInput = ConverterFileName(base, "CMB");
    const FileStamp before = StampOf(camberInput);
    ProgramOutcome outcome;
    const ProgramCall toCamber =
        CallOf(session.programFolder, kQl2Cmb,
               {ConverterFileName(base, "lis"), std::string(girderList)}, folder);
    if (!RunToItsEnd(services.runner, services.messages, toCamber, outcome)) {
        return AfterUnfinishedRun(outcome);
    }
    const bool written = WrittenSince(before, camberInput);
    const bool failed = outcome.exitStatus == kAbortedStatus;
    const std::string_view said = ConsoleMessage(outcome.consoleText);
    if (failed || !written || !HoldsCamberProblem(camberInput)) {
        // QlCamb is not started, so its last listing stays. What Ql2Cmb
        // printed comes first, so that its own words are never lost. They
        // explain an abort or a camber input without a problem (a girder list
        // that selected nothing); where they do not, the editor's finding
        // follows: the input missing, or holding no problem.
        if (!said.empty()) services.messages.Warning(said);
        const bool explained = !said.empty() && (failed || written);
        if (!explained)
            services.messages.Warning("File" + SystemText(camberInput) +
                                      (written ? " holds no camber problem." : " does not exist.") +
                                      "  Camber run aborted.");
        return RunFormAfterOk::Close;
    }
    // A girder list taken in part (a reversed range after the girders it
    // selected) gives the problems of the girders taken and says why the
    // rest are missing: that is shown before QlCamb runs on the problems.
    if (!said.empty()) services.messages.Warning(said);
    const ProgramCall camber = CallOf(session.programFolder, kQlCamb,
                                      {camberInput, ConverterFileName(base, "out")}, folder);
    return StartWithoutWaiting(services.runner, services.messages, camber)
               ? RunFormAfterOk::Close
               : RunFormAfterOk::StayOpen;
}

}  // namespace quillon::editor
