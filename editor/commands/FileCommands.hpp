// The main window's File New, Open, Save, Save As and Print, and the question
// that closing and Open ask while the forms hold edits not yet saved.
//
// A cancelled dialog ends a command without effect or message. The warnings
// of one Open are shown together, in card order, once the deck is read. A
// deck that cannot be read gives "Cannot read <name>: <reason>" and leaves the forms and
// deckFileName as they were; a deck that cannot be written gives "Cannot
// write <name>: <reason>" (several values its cards cannot hold: their list,
// one each, under UnwrittenHeading) and leaves the forms, the old file and
// deckFileName as they were. Before a deck is written that would open with
// warnings (a list left with no item chosen that its card needs), Save and
// Save As show them and ask; the person may go back to the forms or save it
// as it stands.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "editor/commands/CommandServices.hpp"
#include "editor/commands/EditorSession.hpp"

namespace quillon::editor {

inline constexpr std::string_view kNewFileFilter = "All Files (*.dat)|*.dat";
inline constexpr std::string_view kNewFileTitle = "Open New File";
inline constexpr std::string_view kOpenFileFilter = "Geometry Input Files (*.dat)|*.dat";
inline constexpr std::string_view kSaveAsFilter = "Quillon input (*.dat)|*.dat";

// Whether the caller may leave the forms' edits behind (closing, File Open). With unsaved edits the
// user is asked: Save saves them (through Save As while no file is named) and goes on only when
// that succeeded, Discard goes on, Cancel stops.
bool MayLeaveEdits(EditorSession& session, CommandServices& services);

// The heading of the list of a save refused for `count` values:
// "Cannot write <name>: 47 values cannot be written; the deck is not saved."
std::string UnwrittenHeading(const std::string& name, std::size_t count);

// File New: the chosen name becomes deckFileName and nothing is asked. The
// forms keep their content and are marked as edited (the new file does not
// hold them), so the next Save writes them under the new name and closing or
// Open ask first. True when a name was chosen.
bool FileNew(EditorSession& session, CommandServices& services);

// File Open: the chosen deck is read into the forms. True when it was.
bool FileOpen(EditorSession& session, CommandServices& services);

// File Save: the forms written to deckFileName, without a dialog. True
// when they were. With no name yet the deck writer says "No file specified
// for output." and nothing is written.
bool FileSave(EditorSession& session, CommandServices& services);

// File Save As: the forms written to the chosen name, which then becomes
// deckFileName. True when they were.
bool FileSaveAs(EditorSession& session, CommandServices& services);

// File Print: the viewer's text, as many whole printouts as the print dialog
// asks for; nothing when it is cancelled.
void FilePrint(Printer& printer, std::string_view text);

}  // namespace quillon::editor
