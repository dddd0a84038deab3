/*
 * Builds program calls, runs them either waiting or detached, turns their endings into messages,
 * and stamps files so that a caller can tell whether a run wrote them. GeometryRun, for example,
 * stamps its listing with StampOf, runs with RunToItsEnd, then asks WrittenSince and builds its
 * report from EndedWithStatus and ConsoleMessage.
 */
#include "editor/commands/ProgramRuns.hpp"

#include <sys/stat.h>

#include "editor/commands/SystemText.hpp"

namespace quillon::editor {

ProgramCall CallOf(const std::filesystem::path& appFolder, std::string_view name,
                   std::vector<std::string> arguments, const std::filesystem::path& folder) {
    // For example, the folder "/opt/q" and the name "QlEngl" give "/opt/q/QlEngl".
    return ProgramCall{appFolder / std::string(name), std::move(arguments), folder};
}

std::filesystem::path FolderOf(const std::string& file) {
    std::filesystem::path folder = std::filesystem::path(file).parent_path();
    // A bare "deck.dat" has an empty parent, so the current folder is given as ".".
    return folder.empty() ? std::filesystem::path(".") : folder;
}

bool RunToItsEnd(ProgramRunner& runner, MessageSink& messages, const ProgramCall& call,
                 ProgramOutcome& outcome) {
    outcome = runner.RunAndWait(call);
    switch (outcome.ending) {
        case ProgramOutcome::Ending::Exited:
            return true;
        case ProgramOutcome::Ending::NotStarted:
            messages.Warning("Cannot start " + SystemText(call.program.string()) + ": " +
                             SystemText(outcome.reason));
            return false;
        case ProgramOutcome::Ending::Crashed:
            messages.Warning(SystemText(call.program.string()) +
                             " stopped before its end: " + SystemText(outcome.reason));
            return false;
        // A cancelled wait returns false without any message.
        case ProgramOutcome::Ending::Cancelled:
            return false;
    }
    return false;
}

std::string EndedWithStatus(const ProgramCall& call, const ProgramOutcome& outcome) {
    return SystemText(call.program.filename().string()) + " ended with status " +
           std::to_string(outcome.exitStatus);
}

std::string_view ConsoleMessage(std::string_view console) {
    // For example, "Bad card\r\n" gives "Bad card", and text made only of blanks gives an empty
    // view.
    const std::size_t end = console.find_last_not_of(" \t\r\n");
    return end == std::string_view::npos ? std::string_view() : console.substr(0, end + 1);
}

bool StartWithoutWaiting(ProgramRunner& runner, MessageSink& messages, const ProgramCall& call) {
    const std::optional<std::string> refused = runner.StartDetached(call);
    if (!refused) return true;
    messages.Warning("Cannot start " + SystemText(call.program.string()) + ": " +
                     SystemText(*refused));
    return false;
}

FileStamp StampOf(const std::filesystem::path& file) {
    // A file that stat cannot read gives the default stamp, whose exists is false.
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) return {};
    return FileStamp{
        true, status.st_dev, status.st_ino,
        static_cast<long long>(status.st_mtim.tv_sec) * 1000000000LL + status.st_mtim.tv_nsec,
        static_cast<long long>(status.st_size)};
}

bool WrittenSince(const FileStamp& before, const std::filesystem::path& file) {
    const FileStamp now = StampOf(file);
    // All five fields are compared: a file replaced under the same name differs in inode, and one
    // rewritten in place differs in time or size.
    return now.exists && now != before;
}

}  // namespace quillon::editor
