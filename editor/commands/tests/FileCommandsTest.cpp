// File New, Open, Save, Save As and Print with a fake chooser, and the
// question before unsaved edits are left behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "converters/common/tests/TempFolder.hpp"
#include "editor/commands/FileCommands.hpp"
#include "editor/commands/tests/CommandFakes.hpp"
#include "editor/commands/tests/TestFiles.hpp"
#include "editor/deck/DeckReader.hpp"
#include "testsupport/CaseName.hpp"
#include "testsupport/SystemText.hpp"

namespace quillon::editor::test {
namespace {

using converters::testing::ReadFile;
using converters::testing::TempFolder;

// The sample deck from the source tree. These tests rely on it reading without failure, holding
// five girder lines and starting with the card 00BR 47-0317.
const std::filesystem::path kSample =
    std::filesystem::path(QUILLON_SOURCE_DIR) / "samples/bridge.dat";

// Each test has its own temporary folder, fakes and empty session, so no deck name or edits carry
// over from another test.
class FileCommandsTest : public ::testing::Test {
protected:
    std::string In(const std::string& relative) const {
        return (folder.path() / relative).string();
    }

    // The forms hold the sample deck, read as File Open reads it.
    void HoldSample() {
        // Warnings from reading the sample are dropped; only a failed read stops the test.
        CollectedWarnings ignored;
        ASSERT_TRUE(ReadInputFile(kSample, session.deck, ignored).ok);
    }

    TempFolder folder;
    Fakes fakes;
    EditorSession session;
};

// New followed by a cancelled Open: both dialogs are titled Open New File but use different
// filters, and Open offers the name New just chose.
TEST_F(FileCommandsTest, NewThenOpenShowsOpenNewFile) {
    fakes.chooser.answers = {In("new.dat"), ""};
    FileNew(session, fakes.services);
    EXPECT_EQ(session.deckFileName, In("new.dat"));
    fakes.question.answer = UnsavedEditsAnswer::Discard;
    FileOpen(session, fakes.services);

    ASSERT_EQ(fakes.chooser.shown.size(), 2u);
    EXPECT_EQ(fakes.chooser.shown[0].dialog.title, "Open New File");
    EXPECT_EQ(fakes.chooser.shown[0].dialog.filter, "All Files (*.dat)|*.dat");
    EXPECT_EQ(fakes.chooser.shown[1].dialog.title, "Open New File");
    EXPECT_EQ(fakes.chooser.shown[1].dialog.filter, "Geometry Input Files (*.dat)|*.dat");
    // The dialog offers the name chosen last.
    EXPECT_EQ(fakes.chooser.shown[1].dialog.fileName, In("new.dat"));
    EXPECT_EQ(fakes.chooser.shown[1].mode, FileDialogMode::Open);
}

// New changes only the file name. The forms keep the sample's values and nothing is written until
// Save, which writes them so that a re-read gives back the same location.
TEST_F(FileCommandsTest, NewKeepsTheFormsAndSaveWritesThemUnderTheNewName) {
    HoldSample();
    const std::string project = session.deck.description.location;
    ASSERT_FALSE(project.empty());
    fakes.chooser.answers = {In("copy.dat")};
    FileNew(session, fakes.services);
    EXPECT_EQ(session.deck.description.location, project);
    EXPECT_FALSE(std::filesystem::exists(In("copy.dat")));

    ASSERT_TRUE(FileSave(session, fakes.services));
    DeckModel reread;
    CollectedWarnings warnings;
    ASSERT_TRUE(ReadInputFile(In("copy.dat"), reread, warnings).ok);
    EXPECT_EQ(reread.description.location, project);
}

// Opening the sample sets the name, fills the forms with its five girder lines, ticks the girder
// line form and clears the modified flag.
TEST_F(FileCommandsTest, OpenReadsTheDeckAndNamesIt) {
    fakes.chooser.answers = {kSample.string()};
    ASSERT_TRUE(FileOpen(session, fakes.services));
    EXPECT_EQ(session.deckFileName, kSample.string());
    EXPECT_EQ(session.deck.girderLineCount, 5);
    EXPECT_TRUE(session.deck.ticks.girderLine);
    EXPECT_FALSE(session.deck.modified);
}

// A failed read leaves the previous deck and name in place. The message joins the path and the
// system's text for ENOENT.
TEST_F(FileCommandsTest, OpenOfAMissingFileKeepsFormsAndName) {
    HoldSample();
    session.deckFileName = kSample.string();
    session.deck.modified = false;
    // A copy kept to compare with after the failed Open.
    const DeckModel before = session.deck;
    fakes.chooser.answers = {In("missing.dat")};
    EXPECT_FALSE(FileOpen(session, fakes.services));
    EXPECT_EQ(fakes.messages.texts,
              (std::vector<std::string>{"Cannot read " + In("missing.dat") + ": " +
                                        testsupport::SystemText(ENOENT)}));
    EXPECT_EQ(session.deckFileName, kSample.string());
    EXPECT_EQ(session.deck.description.structureId, before.description.structureId);
    EXPECT_EQ(session.deck.girderLine.rows.size(), before.girderLine.rows.size());
}

// The warnings of one Open come together, in card order, in one box: a
// girder line of line type 9, then bent lines with the skew directions X, R
// and Q.
TEST_F(FileCommandsTest, OpenShowsTheReadersWarningsInOneListInCardOrder) {
    // Of the three bent cards only X and Q draw the skew warning, because R is one of the two
    // allowed letters.
    WriteFile(In("warned.dat"),
              LinesText({"00BR 47-0317", "01R 28300000   25000000 4000000 20000 20000",
                         "02  3000000 30000   245000  6325000 30000 20000   320000  6156250",
                         "03C  2000600",
                         "04   235000000R10000000111                                   "
                         "19000000   31000000",
                         "050 -2000004        0 -105000GIRDER G1 EXT LEFT      E",
                         "059 -1000004        0 -105000GIRDER G2 INTERIOR      I",
                         "06       00X        0 10    CL ABUT 1      A",
                         "06  9000000R        0 10    CL PIER 2      B",
                         "06 21000000Q        0 10    CL PIER 3      C"}));
    fakes.chooser.answers = {In("warned.dat")};
    ASSERT_TRUE(FileOpen(session, fakes.services));
    // The warnings go only to the list box, never to single boxes.
    EXPECT_TRUE(fakes.messages.texts.empty());
    ASSERT_EQ(fakes.messages.lists.size(), 1u);
    const std::string skew = "Warning: (06) Skew direction invalid. Should be L or R";
    EXPECT_EQ(
        fakes.messages.lists[0],
        (std::vector<std::string>{"Warning: (05) Girder line data, bad line type.", skew, skew}));
}

// A new deck saved as it stands would open with the warnings of the two
// lists of its Reference Line form that have no item chosen: Save names them
// first. Cancel writes nothing; saving anyway writes the deck, and Open then
// gives the warnings it was told of, no other.
TEST_F(FileCommandsTest, SaveNamesTheWarningsTheDeckWouldOpenWithAndLetsThePersonChoose) {
    // New names new.dat on empty forms. With saveAnyway false, Save stops before writing and the
    // deck stays modified. The question got the two Reference Line warnings under a heading with
    // the path and the count.
    fakes.chooser.answers = {In("new.dat")};
    FileNew(session, fakes.services);
    fakes.question.saveAnyway = false;
    EXPECT_FALSE(FileSave(session, fakes.services));
    EXPECT_FALSE(std::filesystem::exists(In("new.dat")));
    EXPECT_TRUE(session.deck.modified);
    const std::vector<std::string> told = {
        "Warning: (04) Reference line data, bad \"Skew is with respect to\" value.  Valid values "
        "are 1 to 4.",
        "Warning: (04) Reference line data, bad \"Layout line is\" value."};
    ASSERT_EQ(fakes.question.saveWarnings.size(), 1u);
    EXPECT_EQ(fakes.question.saveWarnings[0], told);
    EXPECT_EQ(fakes.question.saveHeadings[0], In("new.dat") + " would open with 2 warnings:");

    // Saving anyway writes the deck and clears the flag. Reopening it shows exactly those two
    // warnings, under a heading that gives only the count.
    fakes.question.saveAnyway = true;
    ASSERT_TRUE(FileSave(session, fakes.services));
    EXPECT_FALSE(session.deck.modified);
    fakes.chooser.answers = {In("new.dat")};
    ASSERT_TRUE(FileOpen(session, fakes.services));
    ASSERT_EQ(fakes.messages.lists.size(), 1u);
    EXPECT_EQ(fakes.messages.lists[0], told);
    EXPECT_EQ(fakes.messages.headings[0], "2 warnings:");

    // Both lists chosen, Save asks nothing more.
    session.deck.refLine.skewWithRespectTo.Choose({1});
    session.deck.refLine.layoutLineIs.Choose({0});
    ASSERT_TRUE(FileSave(session, fakes.services));
    EXPECT_EQ(fakes.question.saveWarnings.size(), 2u);
}

// Several values refused: the list says first, as the single box does, that
// the deck is not written and why.
TEST_F(FileCommandsTest, ASaveRefusedForSeveralValuesSaysTheDeckIsNotSaved) {
    // Two bad horizontal values give one list box whose heading names the path, the count and that
    // nothing is saved, and no file appears on disk.
    HoldSample();
    session.deck.horizontal.radius = "abc";
    session.deck.horizontal.delta = "12-30-15.5";
    session.deckFileName = In("deck.dat");
    EXPECT_FALSE(FileSave(session, fakes.services));
    ASSERT_EQ(fakes.messages.lists.size(), 1u);
    EXPECT_EQ(
        fakes.messages.headings[0],
        "Cannot write " + In("deck.dat") + ": 2 values cannot be written; the deck is not saved.");
    EXPECT_EQ(fakes.messages.lists[0].size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(In("deck.dat")));
}

// A file name comes from the system as UTF-8; a message holds the deck's
// single-byte characters, so "ü" is byte 252 there.
TEST_F(FileCommandsTest, AFileNameInAMessageIsInTheDecksCharacters) {
    // The name is split into two literals so that the hex escape ends where intended, since the
    // letter c after it would otherwise be read as a further hex digit.
    fakes.chooser.answers = {
        In("Br\xC3\xBC"
           "cke.dat")};
    EXPECT_FALSE(FileOpen(session, fakes.services));
    ASSERT_EQ(fakes.messages.texts.size(), 1u);
    // The two UTF-8 bytes must have become one byte in the message. Only the start is compared,
    // because the system's reason follows it.
    EXPECT_EQ(fakes.messages.texts[0].rfind("Cannot read " +
                                                In("Br\xFC"
                                                   "cke.dat") +
                                                ": ",
                                            0),
              0u)
        << fakes.messages.texts[0];
}

// A deck of just two cards reads without warnings, so neither kind of box appears.
TEST_F(FileCommandsTest, OpenOfADeckWithoutWarningsShowsNoList) {
    WriteFile(In("quiet.dat"), LinesText({"00BRIDGE", "01"}));
    fakes.chooser.answers = {In("quiet.dat")};
    ASSERT_TRUE(FileOpen(session, fakes.services));
    EXPECT_TRUE(fakes.messages.lists.empty());
    EXPECT_TRUE(fakes.messages.texts.empty());
}

// Save As asks in Save mode with its own filter and takes over the name. The file it wrote is
// removed so that the later Save can be seen to write the new name and not the old one.
TEST_F(FileCommandsTest, SaveAfterSaveAsWritesTheSaveAsName) {
    HoldSample();
    session.deckFileName = In("first.dat");
    fakes.chooser.answers = {In("second.dat")};
    ASSERT_TRUE(FileSaveAs(session, fakes.services));
    EXPECT_EQ(fakes.chooser.shown[0].mode, FileDialogMode::Save);
    EXPECT_EQ(fakes.chooser.shown[0].dialog.filter, "Quillon input (*.dat)|*.dat");
    EXPECT_EQ(session.deckFileName, In("second.dat"));
    std::filesystem::remove(In("second.dat"));

    ASSERT_TRUE(FileSave(session, fakes.services));
    EXPECT_TRUE(std::filesystem::exists(In("second.dat")));
    EXPECT_FALSE(std::filesystem::exists(In("first.dat")));
}

// An existing file is replaced by the whole deck; its start shows the sample's first card.
TEST_F(FileCommandsTest, SaveAsReplacesAnExistingFile) {
    HoldSample();
    WriteFile(In("old.dat"), "old\n");
    fakes.chooser.answers = {In("old.dat")};
    ASSERT_TRUE(FileSaveAs(session, fakes.services));
    EXPECT_EQ(ReadFile(In("old.dat")).rfind("00BR 47-0317", 0), 0u);
}

// With no name, Save opens no dialog: it says so and leaves the folder empty.
TEST_F(FileCommandsTest, SaveWithNoNameSaysSoAndWritesNothing) {
    HoldSample();
    EXPECT_FALSE(FileSave(session, fakes.services));
    EXPECT_EQ(fakes.messages.texts, (std::vector<std::string>{"No file specified for output."}));
    EXPECT_EQ(folder.EntryCount(), 0u);
    EXPECT_TRUE(fakes.chooser.shown.empty());
}

// Even the empty forms of a new session can be saved, and a good write clears the flag.
TEST_F(FileCommandsTest, SaveClearsTheModifiedFlag) {
    session.deckFileName = In("deck.dat");
    session.deck.modified = true;
    ASSERT_TRUE(FileSave(session, fakes.services));
    EXPECT_FALSE(session.deck.modified);
}

// A missing folder makes the write fail. The flag and the name stay, so the edits can still be
// saved elsewhere. Only the start of the message is fixed, because the system's reason follows it.
TEST_F(FileCommandsTest, SaveIntoAMissingFolderFailsAndKeepsTheEdits) {
    HoldSample();
    session.deck.modified = true;
    session.deckFileName = In("gone/deck.dat");
    EXPECT_FALSE(FileSave(session, fakes.services));
    ASSERT_EQ(fakes.messages.texts.size(), 1u);
    EXPECT_EQ(fakes.messages.texts[0].rfind("Cannot write " + In("gone/deck.dat") + ": ", 0), 0u)
        << fakes.messages.texts[0];
    EXPECT_TRUE(session.deck.modified);
    EXPECT_EQ(session.deckFileName, In("gone/deck.dat"));
}

// No temporary file can be made in a folder that may not be written: a deck
// in it that may be written is saved in place, as other editors do.
TEST_F(FileCommandsTest, SaveIntoAReadOnlyFolderWritesTheDeckInPlace) {
    // Root is not held back by the folder's permissions, so this case cannot show up under root.
    if (::geteuid() == 0) GTEST_SKIP() << "a read-only folder does not stop root";
    std::filesystem::create_directories(In("locked"));
    WriteFile(In("locked/deck.dat"), "old deck\n");
    // With 0555 the folder can be read and entered but no file can be made in it, so the deck
    // itself must be written over.
    ASSERT_EQ(::chmod(In("locked").c_str(), 0555), 0);
    HoldSample();
    session.deckFileName = In("locked/deck.dat");
    EXPECT_TRUE(FileSave(session, fakes.services));
    ::chmod(In("locked").c_str(), 0755);
    EXPECT_TRUE(fakes.messages.texts.empty());
    EXPECT_NE(ReadFile(In("locked/deck.dat")), "old deck\n");
    // A single entry means no temporary file was left beside the deck.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(In("locked")),
                            std::filesystem::directory_iterator()),
              1);
}

// When the deck cannot be written, the message carries the text for EACCES, and the old bytes and
// the flag stay.
TEST_F(FileCommandsTest, SaveOverAReadOnlyDeckFailsAndKeepsItsBytes) {
    WriteFile(In("deck.dat"), "old deck\n");
    ASSERT_EQ(::chmod(In("deck.dat").c_str(), 0444), 0);
    HoldSample();
    session.deck.modified = true;
    session.deckFileName = In("deck.dat");
    EXPECT_FALSE(FileSave(session, fakes.services));
    EXPECT_EQ(fakes.messages.texts,
              (std::vector<std::string>{"Cannot write " + In("deck.dat") + ": " +
                                        testsupport::SystemText(EACCES)}));
    EXPECT_EQ(ReadFile(In("deck.dat")), "old deck\n");
    EXPECT_TRUE(session.deck.modified);
    ::chmod(In("deck.dat").c_str(), 0644);
}

// One value the cards cannot hold: one message with the file's name. Several:
// one list, each value with its card and field; nothing is written.
TEST_F(FileCommandsTest, ValuesTheCardsCannotHoldAreNamedAndNothingIsWritten) {
    // With one bad value, the single box names the file, then the card, the field and how many
    // decimals its columns hold.
    HoldSample();
    session.deck.modified = true;
    session.deckFileName = In("deck.dat");
    session.deck.horizontal.radius = "12345.678";
    EXPECT_FALSE(FileSave(session, fakes.services));
    EXPECT_EQ(fakes.messages.texts,
              (std::vector<std::string>{"Cannot write " + In("deck.dat") +
                                        ": Cannot write card 01: Radius \"12345.678\" does not "
                                        "fit its columns: they hold 2 decimals."}));

    // A second bad value turns the single box into one list. Each entry names its card and field
    // but, unlike the single box, not the file.
    session.deck.deadLoad.rows[1].deflections[2] = "1.0225";
    EXPECT_FALSE(FileSave(session, fakes.services));
    EXPECT_EQ(fakes.messages.lists,
              (std::vector<std::vector<std::string>>{
                  {"Cannot write card 01: Radius \"12345.678\" does not fit its columns: they hold "
                   "2 decimals.",
                   "Cannot write card 07, dead load row 2: Deflection at tenth point 2 \"1.0225\" "
                   "does not fit its columns: in a deck in feet they hold 3 decimals."}}));
    EXPECT_FALSE(std::filesystem::exists(In("deck.dat")));
    EXPECT_TRUE(session.deck.modified);
}

// The chosen name runs through a plain file as if it were a folder, so the write fails with
// ENOTDIR and the old name stays.
TEST_F(FileCommandsTest, FailedSaveAsKeepsTheOldName) {
    HoldSample();
    session.deckFileName = In("deck.dat");
    WriteFile(In("plain-file"), "not a folder\n");
    fakes.chooser.answers = {In("plain-file/deck.dat")};
    EXPECT_FALSE(FileSaveAs(session, fakes.services));
    EXPECT_EQ(session.deckFileName, In("deck.dat"));
    ASSERT_EQ(fakes.messages.texts.size(), 1u);
    EXPECT_EQ(fakes.messages.texts[0], "Cannot write " + In("plain-file/deck.dat") + ": " +
                                           testsupport::SystemText(ENOTDIR));
}

// The chooser has no answers, so every dialog is cancelled: New keeps the name, Open and Save As
// return false, and nothing is said or written.
TEST_F(FileCommandsTest, CancelledDialogsChangeNothing) {
    session.deckFileName = In("deck.dat");
    FileNew(session, fakes.services);
    EXPECT_FALSE(FileOpen(session, fakes.services));
    EXPECT_FALSE(FileSaveAs(session, fakes.services));
    EXPECT_EQ(session.deckFileName, In("deck.dat"));
    EXPECT_TRUE(fakes.messages.texts.empty());
    EXPECT_EQ(folder.EntryCount(), 0u);
}

// An answer to the unsaved-edits question, and whether the command goes on after it.
struct AskCase {
    std::string name;
    UnsavedEditsAnswer answer;
    bool goesOn;
};

class UnsavedEdits : public FileCommandsTest, public ::testing::WithParamInterface<AskCase> {};

// With edits pending, Open asks once. Save writes edited.dat before the chooser is shown, Discard
// goes on without writing, and Cancel stops before any dialog.
TEST_P(UnsavedEdits, OpenAsksFirst) {
    HoldSample();
    session.deck.modified = true;
    session.deckFileName = In("edited.dat");
    fakes.question.answer = GetParam().answer;
    fakes.chooser.answers = {kSample.string()};
    const bool opened = FileOpen(session, fakes.services);
    EXPECT_EQ(fakes.question.asked, 1);
    EXPECT_EQ(opened, GetParam().goesOn);
    EXPECT_EQ(fakes.chooser.shown.size(), GetParam().goesOn ? 1u : 0u);
    EXPECT_EQ(std::filesystem::exists(In("edited.dat")),
              GetParam().answer == UnsavedEditsAnswer::Save);
    EXPECT_EQ(session.deckFileName, GetParam().goesOn ? kSample.string() : In("edited.dat"));
}

// Only the write made for the Save answer clears the flag.
TEST_P(UnsavedEdits, ClosingAnEditedDeckAsksAndSavesOnlyOnSave) {
    session.deck.modified = true;
    session.deckFileName = In("edited.dat");
    fakes.question.answer = GetParam().answer;
    EXPECT_EQ(MayLeaveEdits(session, fakes.services), GetParam().goesOn);
    EXPECT_EQ(session.deck.modified, GetParam().answer != UnsavedEditsAnswer::Save);
}

INSTANTIATE_TEST_SUITE_P(Answers, UnsavedEdits,
                         ::testing::Values(AskCase{"Save", UnsavedEditsAnswer::Save, true},
                                           AskCase{"Discard", UnsavedEditsAnswer::Discard, true},
                                           AskCase{"Cancel", UnsavedEditsAnswer::Cancel, false}),
                         testsupport::CaseName());

// New only names the file a later Save writes: it asks nothing, and the
// edits stay unsaved, so Open and closing still ask.
TEST_F(FileCommandsTest, NewAsksNothingAndTheEditsStayUnsaved) {
    session.deck.modified = true;
    session.deck.description.structureId = "EDITED";
    session.deckFileName = In("edited.dat");
    fakes.chooser.answers = {In("new.dat")};
    FileNew(session, fakes.services);
    EXPECT_EQ(fakes.question.asked, 0);
    EXPECT_EQ(session.deckFileName, In("new.dat"));
    EXPECT_TRUE(session.deck.modified);
    EXPECT_EQ(session.deck.description.structureId, "EDITED");

    // Cancel at Open leaves the edited forms, and closing asks again, because nothing cleared the
    // flag.
    fakes.question.answer = UnsavedEditsAnswer::Cancel;
    fakes.chooser.answers = {kSample.string()};
    EXPECT_FALSE(FileOpen(session, fakes.services));
    EXPECT_EQ(fakes.question.asked, 1);
    EXPECT_FALSE(MayLeaveEdits(session, fakes.services));
    EXPECT_EQ(fakes.question.asked, 2);
    EXPECT_EQ(session.deck.description.structureId, "EDITED");
}

// A fresh session holds no edits, so leaving needs no question.
TEST_F(FileCommandsTest, NoQuestionWithoutEdits) {
    EXPECT_TRUE(MayLeaveEdits(session, fakes.services));
    EXPECT_EQ(fakes.question.asked, 0);
}

// The Save answer with no name opens a Save dialog. Cancelling it keeps the edits and stops the
// leaving.
TEST_F(FileCommandsTest, SaveAnswerWithNoNameAsksForOneAndStopsWhenCancelled) {
    session.deck.modified = true;
    fakes.question.answer = UnsavedEditsAnswer::Save;
    fakes.chooser.answers = {""};
    EXPECT_FALSE(MayLeaveEdits(session, fakes.services));
    ASSERT_EQ(fakes.chooser.shown.size(), 1u);
    EXPECT_EQ(fakes.chooser.shown[0].mode, FileDialogMode::Save);
    EXPECT_TRUE(session.deck.modified);
}

// The write made for the Save answer fails in a missing folder, so leaving stops and one message
// explains why.
TEST_F(FileCommandsTest, SaveAnswerThatFailsToWriteStops) {
    session.deck.modified = true;
    session.deckFileName = In("gone/deck.dat");
    fakes.question.answer = UnsavedEditsAnswer::Save;
    EXPECT_FALSE(MayLeaveEdits(session, fakes.services));
    EXPECT_EQ(fakes.messages.texts.size(), 1u);
}

// Three copies give three whole texts, one entry each.
TEST_F(FileCommandsTest, PrintSendsOneWholePrintoutPerCopy) {
    FakePrinter printer;
    printer.copies = 3;
    FilePrint(printer, "Geometry Output Display");
    EXPECT_EQ(printer.printed, (std::vector<std::string>(3, "Geometry Output Display")));
}

// The dialog is shown once, and cancelling it prints nothing.
TEST_F(FileCommandsTest, CancelledPrintPrintsNothing) {
    FakePrinter printer;
    printer.copies = std::nullopt;
    FilePrint(printer, "text");
    EXPECT_EQ(printer.dialogs, 1);
    EXPECT_TRUE(printer.printed.empty());
}

}  // namespace
}  // namespace quillon::editor::test
