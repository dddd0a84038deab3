/*
 * Opens the editor's help page for both Contents and Search through ShowHelp; the two differ only
 * in the search flag handed to the viewer. The page is read first, so a missing or unreadable file
 * gives a warning naming it and its reason, and the viewer is not opened.
 */
#include "editor/commands/HelpCommands.hpp"

#include "editor/commands/SystemText.hpp"
#include "platform/FileContents.hpp"

namespace quillon::editor {

namespace {

void ShowHelp(const std::filesystem::path& helpFolder, HelpViewer& viewer, MessageSink& messages,
              bool search) {
    const std::filesystem::path page = HelpPage(helpFolder);
    const FileContents content = ReadFileContents(page);
    if (!content.ok) {
        messages.Warning("Cannot open the help file " + SystemText(page.string()) + ": " +
                         SystemText(content.reason));
        return;
    }
    viewer.Show(page, search);
}

}  // namespace

std::filesystem::path HelpPage(const std::filesystem::path& helpFolder) {
    return helpFolder / std::string(kHelpPageName);
}

void HelpContents(const std::filesystem::path& helpFolder, HelpViewer& viewer,
                  MessageSink& messages) {
    ShowHelp(helpFolder, viewer, messages, false);
}

void HelpSearch(const std::filesystem::path& helpFolder, HelpViewer& viewer,
                MessageSink& messages) {
    ShowHelp(helpFolder, viewer, messages, true);
}

}  // namespace quillon::editor
