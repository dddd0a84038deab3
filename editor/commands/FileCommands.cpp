#include "editor/commands/FileCommands.hpp"

#include <string>
#include <vector>

#include "editor/commands/SystemText.hpp"
#include "editor/deck/DeckReader.hpp"
#include "editor/deck/DeckWriter.hpp"

namespace quillon::editor {

std::string UnwrittenHeading(const std::string& name, std::size_t count) {
    return "Cannot write " + SystemText(name) + ": " + std::to_string(count) +
           " values cannot be written; the deck is not saved.";
}

namespace {

// Whether the person, told the warnings that the deck as saved would give
// when opened, still saves it; true when it would open without one.
bool MaySaveAsItStands(const EditorSession& session, CommandServices& services,
                       const std::string& name) {
    const std::vector<std::string> warnings = WarningsOnOpening(session.deck);
    if (warnings.empty()) return true;
    return services.question.SaveDespiteWarnings(
        SystemText(name) + " would open with " + WarningCount(warnings.size()), warnings);
}

// Writes the forms to `name`; on success the edits count as saved.
bool WriteDeck(EditorSession& session, CommandServices& services, const std::string& name) {
    if (!name.empty() && !MaySaveAsItStands(session, services, name)) return false;
    const DeckFileResult result = WriteInputFile(name, session.deck, services.messages);
    if (result.ok) {
        session.deck.modified = false;
        return true;
    }
    // With no name the writer has said so itself. Several values that
    // cannot be written are listed together, each naming its card and field,
    // under what the single box says: the deck is not written, and why.
    if (result.unwritten.size() > 1)
        services.messages.Warnings(UnwrittenHeading(name, result.unwritten.size()),
                                   result.unwritten);
    else if (!name.empty())
        services.messages.Warning("Cannot write " + SystemText(name) + ": " +
                                  SystemText(result.reason));
    return false;
}

}  // namespace

bool MayLeaveEdits(EditorSession& session, CommandServices& services) {
    if (!session.deck.modified) return true;
    switch (services.question.AskAboutUnsavedEdits()) {
        case UnsavedEditsAnswer::Save:
            return session.deckFileName.empty() ? FileSaveAs(session, services)
                                                : FileSave(session, services);
        case UnsavedEditsAnswer::Discard:
            return true;
        case UnsavedEditsAnswer::Cancel:
            return false;
    }
    return false;
}

bool FileNew(EditorSession& session, CommandServices& services) {
    session.dialog.filter = kNewFileFilter;
    session.dialog.title = kNewFileTitle;
    std::string chosen = ShowFileDialog(services.chooser, session.dialog, FileDialogMode::Open);
    if (chosen.empty()) return false;
    session.deckFileName = std::move(chosen);
    // The forms' content is not in the new file until it is saved.
    session.deck.modified = true;
    return true;
}

bool FileOpen(EditorSession& session, CommandServices& services) {
    if (!MayLeaveEdits(session, services)) return false;
    session.dialog.filter = kOpenFileFilter;
    std::string chosen = ShowFileDialog(services.chooser, session.dialog, FileDialogMode::Open);
    if (chosen.empty()) return false;
    CollectedWarnings warnings;
    const DeckFileResult result = ReadInputFile(chosen, session.deck, warnings);
    if (!warnings.warnings.empty())
        services.messages.Warnings(WarningCount(warnings.warnings.size()), warnings.warnings);
    if (!result.ok) {
        services.messages.Warning("Cannot read " + SystemText(chosen) + ": " +
                                  SystemText(result.reason));
        return false;
    }
    session.deck.modified = false;
    session.deckFileName = std::move(chosen);
    return true;
}

bool FileSave(EditorSession& session, CommandServices& services) {
    return WriteDeck(session, services, session.deckFileName);
}

bool FileSaveAs(EditorSession& session, CommandServices& services) {
    session.dialog.filter = kSaveAsFilter;
    std::string chosen = ShowFileDialog(services.chooser, session.dialog, FileDialogMode::Save);
    if (chosen.empty() || !WriteDeck(session, services, chosen)) return false;
    session.deckFileName = std::move(chosen);
    return true;
}

void FilePrint(Printer& printer, std::string_view text) {
    const std::optional<int> copies = printer.ChooseCopies();
    if (copies && *copies > 0) printer.PrintCopies(text, *copies);
}

}  // namespace quillon::editor
